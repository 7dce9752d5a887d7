#pragma once
// The straight line of log10(y) against recovery on the pressure and WOR recovery plots: what
// a view keeps of it, where its drawn ends lie, and the WOR fit that finds the recovery at the
// WOR limit.
#include <optional>

class CCurveObj;
class CPredictionData;

namespace vorn::plots {

inline constexpr int kPressureRecoveryKind = 157;
inline constexpr int kWORRecoveryKind = 160;

struct CRecoveryFit {
  double slope;
  double intercept;
  double error;
  // The limit markers: the level (a pressure or a WOR) and the recovery there.
  double level;
  double recovery;
};

// Whether the fit gives a line that can be drawn and inverted: slope and intercept hold finite
// values and the slope does not count as zero (both ends divide by it).
bool HasRecoveryLine(double slope, double intercept);

// The fit and markers the last build of a recovery kind stored in the prediction data.
CRecoveryFit StoredRecoveryFit(const CPredictionData& prediction, int kind);

struct CRecoveryLineEnds {
  double x0, y0, x1, y1;
};
// The ends of log10(y) = slope x + intercept within the axes: each end starts at a Y limit
// and moves in to the X limit truncated to a whole number when that cuts it first. None
// without a line or when a Y limit has no logarithm.
std::optional<CRecoveryLineEnds> RecoveryLineEnds(double slope, double intercept, double xMin, double xMax,
                                                 double yMin, double yMax);

// Fits log10(WOR) against recovery over the selected points whose WOR is a value other than
// 0; slope, intercept and error (no value without a fit) and the recovery at the WOR limit (no
// value without a line) go to the prediction data. Returns that recovery.
double FitWORVsRecovery(CPredictionData& prediction, const CCurveObj& curve);

}  // namespace vorn::plots
