#pragma once
// The measured pressures against recovery for the review plots, and the straight line of
// log10 p against recovery that a prediction may use to find the recovery at abandonment.
class CCurveObj;
class CVornCase;

namespace vorn::model {

// Where the last pressure-against-recovery fit keeps its results among the prediction data's
// fit results. The reference pressure and the recovery there mark one point of the line: the
// abandonment pressure and its recovery when the prediction uses the regression result, else
// the fitted pressure at no recovery.
enum EPressureRecoveryFit : int {
  kFitSlope = 0,
  kFitIntercept = 1,
  // The coefficient of variation in percent.
  kFitError = 2,
  kFitReferencePressure = 3,
  kFitReferenceRecovery = 4,
};

// The stored point selection of this plot among the prediction data's two.
inline constexpr int kPressureRecoverySelection = 0;

// One point per pressure entry: x the recovery at the entry's time from the production history
// (Np, or in percent of N by the "X Axis" option), y its pressure. Points take the stored
// selection; without the regression result the first point (the initial pressure) is left out
// of the fit. An entry without a pressure, or outside the production history, has no value.
// The first pressure becomes the fit's reference pressure. The caller owns the curve.
CCurveObj* CreatePressureVsRecoveryCurve(CVornCase& vornCase);

// The curve above with log10 p fitted against recovery over its selected points that have
// values (pressures above 0). The slope, intercept and error go to the prediction data, then the
// reference point: with the regression result the abandonment pressure and the recovery where
// the line reaches it (no value for a flat line), else 10^intercept at no recovery. A fit that
// cannot be made leaves slope, intercept and error without value and, without the regression
// result, the first pressure at no recovery. Returns the curve of pressures, not logarithms.
CCurveObj* FitPressureVsRecovery(CVornCase& vornCase);

}  // namespace vorn::model
