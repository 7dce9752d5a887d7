#include "model/plotdata/pressure_recovery_curves.h"

#include <cmath>
#include <memory>
#include <vector>

#include "dataobjects/curve_obj.h"
#include "model/engine/calc_state.h"
#include "model/plotdata/default_curve.h"
#include "model/plotdata/line_fit.h"
#include "model/common/numerics.h"
#include "model/plotdata/result_curves.h"
#include "model/case/vorn_case.h"

namespace vorn::model {
namespace {

// Entries whose pressure was never entered hold this.
constexpr double kNoPressure = -1.0;

// The selected points that can be logged: a pressure of 0 or below has no logarithm.
std::vector<DPOINT> LoggedSelectedPoints(const CCurveObj& curve) {
  std::vector<DPOINT> points;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    CURVEPOINT p{};
    curve.GetCurvePoint(i, &p);
    if (p.flag != 0 && HasValue(p.x) && HasValue(p.y) && p.y > 0.0) points.push_back({p.x, std::log10(p.y)});
  }
  return points;
}

}  // namespace

CCurveObj* CreatePressureVsRecoveryCurve(CVornCase& vornCase) {
  CPredictionData& prediction = vornCase.GetPredictionData();
  const std::unique_ptr<CCurveObj> history(vornCase.GetPressureArray().CreatePressureCurve(kNoPressure));
  const std::vector<UINT>& selection = prediction.GetPointSelection(kPressureRecoverySelection);
  const bool percent = prediction.GetXAxis() != 0;
  const bool regression = prediction.GetRegressionResult() != 0;
  const double ooip = vornCase.GetInitialOOIP();
  const CProductionArray& production = vornCase.GetProductionArray();

  const int n = history->GetNumPoints();
  CCurveObj* curve = CreateDefaultCurve(n);
  {
    const CCalculationBracket bracket(vornCase);
    for (int i = 0; i < n; ++i) {
      double t = kNoValue;
      double p = kNoValue;
      history->GetCurveData(i, &t, &p);
      const double x = HasValue(t) ? RecoveryOf(production.GetNpAt(t), ooip, percent) : kNoValue;
      const char flag = i == 0 && !regression ? 0 : StoredSelectionFlag(selection, i);
      curve->SetCurvePoint(i, CURVEPOINT{flag, x, p});
    }
  }
  double firstTime = kNoValue;
  double firstPressure = kNoValue;
  history->GetCurveData(0, &firstTime, &firstPressure);
  prediction.SetFitResult(kFitReferencePressure, firstPressure);
  SetRecoveryPointsStyle(*curve);
  return curve;
}

CCurveObj* FitPressureVsRecovery(CVornCase& vornCase) {
  CCurveObj* curve = CreatePressureVsRecoveryCurve(vornCase);
  CPredictionData& prediction = vornCase.GetPredictionData();
  const std::vector<DPOINT> points = LoggedSelectedPoints(*curve);
  const std::optional<CFittedLine> line = FitLineWithIntercept(points);
  prediction.SetFitResult(kFitSlope, line ? line->slope : kNoValue);
  prediction.SetFitResult(kFitIntercept, line ? line->intercept : kNoValue);
  prediction.SetFitResult(kFitError, line ? line->error : kNoValue);

  if (prediction.GetRegressionResult() != 0) {
    const double abandonment = prediction.GetAbandonmentPressure();
    prediction.SetFitResult(kFitReferencePressure, abandonment);
    const bool reaches = line && abandonment > 0.0;
    prediction.SetFitResult(kFitReferenceRecovery,
                            reaches ? Quotient(std::log10(abandonment) - line->intercept, line->slope) : kNoValue);
  } else {
    if (line) prediction.SetFitResult(kFitReferencePressure, GuardedPow(10.0, line->intercept));
    prediction.SetFitResult(kFitReferenceRecovery, 0.0);
  }
  return curve;
}

}  // namespace vorn::model
