#pragma once
// The water influx table of the Havlena & Odeh, Tehrani and CARET reports: at every point the
// pressure, the influx sum S and We = U S with U from the aquifer data, and for the
// unsteady-state model the dimensionless time and the point's pressure step.
class CApparentOHIP;
class CBandedReport;
class CVornCase;

class CWaterInfluxReportSection {
 public:
  CWaterInfluxReportSection(CVornCase* vornCase, CApparentOHIP* analysis, CBandedReport* writer)
      : m_pCase(vornCase), m_pAnalysis(analysis), m_pWriter(writer) {}
  virtual ~CWaterInfluxReportSection() = default;

  // Nothing without a case, an analysis or a writer.
  void Write();

 private:
  CVornCase* m_pCase;          // not owned
  CApparentOHIP* m_pAnalysis;  // not owned
  CBandedReport* m_pWriter;    // not owned
};
