#pragma once
// The production summary of the analysis reports: the cumulative production and injection at
// every point of the analysis, in the columns of the project's fluid.
class CApparentOHIP;
class CBandedReport;

class CAnalysisProductionReportSection {
 public:
  CAnalysisProductionReportSection(CApparentOHIP* analysis, CBandedReport* writer)
      : m_pAnalysis(analysis), m_pWriter(writer) {}
  virtual ~CAnalysisProductionReportSection() = default;

  // Nothing without an analysis or a writer.
  void Write();

 private:
  CApparentOHIP* m_pAnalysis;  // not owned
  CBandedReport* m_pWriter;    // not owned
};
