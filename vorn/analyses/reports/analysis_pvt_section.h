#pragma once
// The PVT table of the analysis reports: at every point its date (in a project with calendar
// dates), its time, its pressure and the fluid properties there, in the columns of the
// project's fluid. The first row is the initial state, whatever its flags.
class CApparentOHIP;
class CBandedReport;

class CAnalysisPVTReportSection {
 public:
  CAnalysisPVTReportSection(CApparentOHIP* analysis, CBandedReport* writer)
      : m_pAnalysis(analysis), m_pWriter(writer) {}
  virtual ~CAnalysisPVTReportSection() = default;

  // Nothing without an analysis or a writer.
  void Write();

 private:
  CApparentOHIP* m_pAnalysis;  // not owned
  CBandedReport* m_pWriter;    // not owned
};
