#pragma once
// The report of the p/z analysis, with the fitted line (kind 3) or with the water-out line
// (kind 6): results, PVT data, production and the p/z table.
#include "analyses/reports/vorn_report.h"

class COGIPPoverZReport : public CAnalysisReport {
 public:
  // kind 3 or 6.
  COGIPPoverZReport(CVornCase* vornCase, int kind);
  void Build() override;
};

// The results of the p/z analysis with water out: the trapped gas saturation, the sweep and the
// OGIP estimate with, for a wet or retrograde gas, its residue gas and condensate.
class CPoverZWaterOutResultsReportSection {
 public:
  CPoverZWaterOutResultsReportSection(CVornCase* vornCase, CApparentOHIP* analysis, CBandedReport* writer)
      : m_pCase(vornCase), m_pAnalysis(analysis), m_pWriter(writer) {}
  virtual ~CPoverZWaterOutResultsReportSection() = default;
  void Write();

 private:
  CVornCase* m_pCase;          // not owned
  CApparentOHIP* m_pAnalysis;  // not owned
  CBandedReport* m_pWriter;    // not owned
};

// The p/z table: A, (1 - A) p/z, p/z and the total gas of every point, and with water out
// the cumulative gas the water-drive line gives at that p/z.
class COGIPPoverZSection {
 public:
  COGIPPoverZSection(CVornCase* vornCase, CApparentOHIP* analysis, CBandedReport* writer, int kind)
      : m_pCase(vornCase), m_pAnalysis(analysis), m_pWriter(writer), m_nKind(kind) {}
  virtual ~COGIPPoverZSection() = default;
  void Write();

 private:
  CVornCase* m_pCase;          // not owned
  CApparentOHIP* m_pAnalysis;  // not owned
  CBandedReport* m_pWriter;    // not owned
  int m_nKind;
};
