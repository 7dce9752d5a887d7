#include "plots/recovery_fit.h"

#include <cmath>
#include <vector>

#include "core/geometry.h"
#include "core/no_value.h"
#include "dataobjects/curve_obj.h"
#include "model/plotdata/line_fit.h"
#include "model/plotdata/pressure_recovery_curves.h"
#include "model/prediction/prediction_data.h"

namespace vorn::plots {

using vorn::HasValue;
using vorn::kNoValue;
using namespace vorn::model;

bool HasRecoveryLine(double slope, double intercept) {
  return HasValue(slope) && HasValue(intercept) && std::isfinite(slope) && std::isfinite(intercept) &&
         !vorn::IsZeroDivisor(slope);
}

CRecoveryFit StoredRecoveryFit(const CPredictionData& prediction, int kind) {
  CRecoveryFit fit{prediction.GetFitResult(kFitSlope), prediction.GetFitResult(kFitIntercept),
                   prediction.GetFitResult(kFitError), prediction.GetFitResult(kFitReferencePressure),
                   prediction.GetFitResult(kFitReferenceRecovery)};
  if (kind == kWORRecoveryKind) {
    fit.level = prediction.GetWORLimit();
  } else if (prediction.GetRegressionResult() == 1) {
    fit.level = prediction.GetAbandonmentPressure();
  }
  return fit;
}

std::optional<CRecoveryLineEnds> RecoveryLineEnds(double slope, double intercept, double xMin, double xMax,
                                                 double yMin, double yMax) {
  if (!HasRecoveryLine(slope, intercept) || !(yMin > 0.0) || !(yMax > 0.0)) return std::nullopt;
  const auto xAt = [&](double y) { return (std::log10(y) - intercept) / slope; };
  const auto yAt = [&](double x) { return std::pow(10.0, slope * x + intercept); };
  CRecoveryLineEnds ends{};
  ends.y0 = slope > 0.0 ? yMin : yMax;
  ends.x0 = xAt(ends.y0);
  const double left = std::trunc(xMin);
  if (left > ends.x0) {
    ends.x0 = left;
    ends.y0 = yAt(left);
  }
  ends.y1 = slope > 0.0 ? yMax : yMin;
  ends.x1 = xAt(ends.y1);
  const double right = std::trunc(xMax);
  if (right < ends.x1) {
    ends.x1 = right;
    ends.y1 = yAt(right);
  }
  return ends;
}

double FitWORVsRecovery(CPredictionData& prediction, const CCurveObj& curve) {
  std::vector<DPOINT> points;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    CURVEPOINT p{};
    curve.GetCurvePoint(i, &p);
    if (p.flag == 0 || !HasValue(p.x) || !HasValue(p.y) || !(p.y > 0.0)) continue;
    points.push_back({p.x, std::log10(p.y)});
  }
  const auto line = FitLineWithIntercept(points);
  prediction.SetFitResult(kFitSlope, line ? line->slope : kNoValue);
  prediction.SetFitResult(kFitIntercept, line ? line->intercept : kNoValue);
  prediction.SetFitResult(kFitError, line ? line->error : kNoValue);
  const double limit = prediction.GetWORLimit();
  const double recovery = line && HasRecoveryLine(line->slope, line->intercept) && limit > 0.0
                              ? (std::log10(limit) - line->intercept) / line->slope
                              : kNoValue;
  prediction.SetFitResult(kFitReferenceRecovery, recovery);
  return recovery;
}

}  // namespace vorn::plots
