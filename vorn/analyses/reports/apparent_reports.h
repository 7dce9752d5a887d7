#pragma once
// The reports of the apparent OGIP and OOIP analyses (kinds 1, 2 against time and voidage for
// a gas; 12, 13 for an oil): the results, the PVT data, the production summary and the
// material-balance terms behind every point.
#include "analyses/reports/vorn_report.h"

class CApparentOGIPReport : public CAnalysisReport {
 public:
  // timeFlag 1: against time (kind 1), 0: against voidage (kind 2).
  CApparentOGIPReport(int timeFlag, CVornCase* vornCase, int kind);
  void Build() override;

 private:
  int m_nTimeFlag;
};

class CApparentOOIPReport : public CAnalysisReport {
 public:
  // timeFlag 1: against time (kind 12), 0: against voidage (kind 13).
  CApparentOOIPReport(int timeFlag, CVornCase* vornCase, int kind);
  void Build() override;

 private:
  int m_nTimeFlag;
};

// The table of the apparent OGIP behind every point.
class CApparentOGIPReportSection {
 public:
  CApparentOGIPReportSection(CApparentOHIP* analysis, CBandedReport* writer) : m_pWriter(writer), m_pAnalysis(analysis) {}
  virtual ~CApparentOGIPReportSection() = default;
  void Write();

 private:
  CBandedReport* m_pWriter;    // not owned
  CApparentOHIP* m_pAnalysis;  // not owned
};

// The table of the apparent OOIP behind every point, with the gas cap's terms when the project
// has one.
class CApparentOOIPReportSection {
 public:
  CApparentOOIPReportSection(CApparentOHIP* analysis, CBandedReport* writer) : m_pWriter(writer), m_pAnalysis(analysis) {}
  virtual ~CApparentOOIPReportSection() = default;
  void Write();

 private:
  CBandedReport* m_pWriter;    // not owned
  CApparentOHIP* m_pAnalysis;  // not owned
};
