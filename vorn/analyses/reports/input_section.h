#pragma once
// The input section of the Havlena & Odeh, Tehrani and CARET reports: each aquifer and gas-cap
// parameter the analysis used beside the case's own value from its input data, with their
// ratio, and the aquifer constants restated for other programs.
//
// A report sets the values its analysis found (U, the m ratio), and a value it set is shown as
// it is: a fit that failed shows "??", never the case's value in its place. Every value left
// unset is the one the analysis took: the case's own U and m ratio, and for a, rD, zD and J
// the values of the analysis' sensitivity study when the study was active (the run used them)
// or else the case's (the run used those).
#include <optional>

#include "core/cstring.h"

class CApparentOHIP;
class CBandedReport;
class CVornCase;

class CReportInputSection {
 public:
  CReportInputSection(CVornCase* vornCase, CApparentOHIP* analysis, CBandedReport* writer);
  virtual ~CReportInputSection() = default;

  void SetAnalysisU(double u) { m_U = u; }
  void SetAnalysisMRatio(double m) { m_MRatio = m; }

  // Nothing without a case or a writer.
  void Write();

 private:
  void WriteRow(const CString& label, double analysis, double theory, bool scientific) const;
  void WriteAquiferEquivalents() const;
  // The study's value when the analysis' sensitivity study is active and the value was
  // entered, else the case's.
  double StudyValue(double study, double theory) const;

  CVornCase* m_pCase;          // not owned
  CApparentOHIP* m_pAnalysis;  // not owned
  CBandedReport* m_pWriter;    // not owned
  // Set by the report, or taken when the row is written.
  std::optional<double> m_U;
  std::optional<double> m_ZD;
  std::optional<double> m_RD;
  std::optional<double> m_MRatio;
  std::optional<double> m_A;
  std::optional<double> m_J;
};
