#include "model/dataentry/fluids_page_model.h"

#include "controls/stringex.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/missing_value.h"
#include "model/dataentry/value_rules.h"
#include "model/engine/calc_state.h"

namespace vorn::model {

namespace {

constexpr unsigned kInvalidMRatio = 3192;
constexpr unsigned kOOIPName = 2087;
constexpr unsigned kOGIPName = 2215;

// What the case keeps for a value left blank.
double Stored(double v) { return IsMissing(v) ? -1.0 : v; }

}  // namespace

CFluidsLayout FluidsLayout(int reservoirType, int gasCap) {
  if (reservoirType != CVornDoc::kBlackOil) return {false, false, true};
  return {true, gasCap != 0, false};
}

CFluidsInPlace FluidsInPlaceOf(const CVornCase& vornCase) {
  return {ShownValue(vornCase.GetInitialOOIP()), ShownValue(vornCase.GetMRatio()), ShownValue(vornCase.GetInitialOGIP())};
}

CPageCommit CommitFluidsInPlace(CVornCase& vornCase, CVornDoc& project, const CFluidsInPlace& values,
                                const CCloseDependentWindows& askToClose) {
  const CFluidsLayout layout = FluidsLayout(project.GetReservoirType(), project.GetGasCap());
  const double ooip = layout.ooip ? values.ooip : vornCase.GetInitialOOIP();
  const double mRatio = layout.mRatio ? values.mRatio : vornCase.GetMRatio();
  const double ogip = layout.ogip ? values.ogip : vornCase.GetInitialOGIP();
  if (layout.mRatio && IsMissing(mRatio)) {
    return CPageCommit::Refused(CStringEx::LoadStringS(kInvalidMRatio), kMRatioEdit);
  }
  // A value typed must be one: a volume in place above 0 (a blank one stays missing), m not
  // below 0. -1 typed is no "not entered" either.
  constexpr CValueRule kOOIP{"OOIP", "a volume", 0.0, false, kNoLimit, false};
  constexpr CValueRule kOGIP{"OGIP", "a volume", 0.0, false, kNoLimit, false};
  constexpr CValueRule kM{"m Ratio", "a ratio", 0.0, true, kNoLimit, false};
  const auto typed = [](bool offered, double v) { return offered && vorn::HasValue(v); };
  if (typed(layout.ooip, values.ooip)) {
    if (CPageCommit check = CheckValue(kOOIP, values.ooip, kOOIPEdit); !check.committed) return check;
  }
  if (typed(layout.mRatio, values.mRatio)) {
    if (CPageCommit check = CheckValue(kM, values.mRatio, kMRatioEdit); !check.committed) return check;
  }
  if (typed(layout.ogip, values.ogip)) {
    if (CPageCommit check = CheckValue(kOGIP, values.ogip, kOGIPEdit); !check.committed) return check;
  }
  // Only the values the reservoir type uses can be missing for its plots.
  const bool ooipMissing = layout.ooip && IsMissing(ooip);
  const bool ogipMissing = layout.ogip && IsMissing(ogip);
  if ((ooipMissing || ogipMissing) && project.HasPredictionPlotView()) {
    if (!askToClose || !askToClose(CStringEx::LoadStringS(ogipMissing ? kOGIPName : kOOIPName))) {
      return CPageCommit::Refused(CString(), ooipMissing ? kOOIPEdit : kOGIPEdit);
    }
    project.CloseFluidInPlaceDependentWindows();
  }
  vornCase.SetInitialOOIP(Stored(ooip));
  vornCase.SetMRatio(Stored(mRatio));
  vornCase.SetInitialOGIP(Stored(ogip));
  LoadStepConstants(vornCase);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

}  // namespace vorn::model
