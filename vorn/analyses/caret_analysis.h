#pragma once
// The CARET analysis: the water influx folded into the expansion term, F against the E-CARET
// term as a line through the origin. Its slope is the in-place value (G for a gas, N for a
// black oil) and U follows from it. One object serves the gas kind (9) and the two oil kinds
// (20 without, 25 with a gas cap); its kind follows the project's fluid at every calculation.
#include "analyses/apparent_ohip.h"
#include "model/common/analysis_kind.h"

class CCurveObj;
class CGraphAnnotation;
class CVornCase;

class COHIPUCaret : public CApparentOHIP {
 public:
  static constexpr int kGasKind = vorn::model::KindId(vorn::model::EAnalysisKind::kOGIPCaret);
  static constexpr int kOilKind = vorn::model::KindId(vorn::model::EAnalysisKind::kOOIPCaret);
  static constexpr int kGasCapOilKind = vorn::model::KindId(vorn::model::EAnalysisKind::kOOIPGasCapCaret);

  explicit COHIPUCaret(CVornCase* vornCase);

  // The kind of the open project's fluid.
  static int KindOfProject();
  // The plot title of the project's fluid: OOIP for a black oil, OGIP otherwise.
  static int GetTitleId();
  int GetXAxisTitleId(int unused) const override;
  int GetYAxisTitleId() const override;

  // One point (E-CARET term, F) per eligible and selected step, the first entry left out;
  // each plotted step keeps its influx sum and its E-CARET term.
  void CalculateCurve(CCurveObj* curve, CGraphAnnotation* labels);

  // The pore volume of the slope times the U factor; no value without a fitted slope.
  double GetCaretU() const override;
};
