#pragma once
// The input section of the Havlena & Odeh, Tehrani and CARET reports: each aquifer and gas-cap
// parameter the analysis used beside the case's own value from its input data, with their
// ratio, and the aquifer constants restated for other programs.
//
// A report sets the values its analysis found (U, the m ratio); every value left unset is the
// one the analysis took: the case's own U and m ratio, and for a, rD, zD and J the values of
// the analysis' sensitivity study when the study was active (the run used them) or else the
// case's (the run used those).
#include "core/cstring.h"
#include "model/common/numerics.h"

class CApparentOHIP;
class CBandedReport;
class CVornCase;

class CReportInputSection {
 public:
  CReportInputSection(CVornCase* vornCase, CApparentOHIP* analysis, CBandedReport* writer);
  virtual ~CReportInputSection() = default;

  void SetAnalysisU(double u) { m_dU = u; }
  void SetAnalysisMRatio(double m) { m_dMRatio = m; }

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
  double m_dU = vorn::model::kNoValue;
  double m_dZD = vorn::model::kNoValue;
  double m_dRD = vorn::model::kNoValue;
  double m_dMRatio = vorn::model::kNoValue;
  double m_dA = vorn::model::kNoValue;
  double m_dJ = vorn::model::kNoValue;
};
