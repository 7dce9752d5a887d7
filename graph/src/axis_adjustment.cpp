// The adjustment buttons at the ends of an axis: each lowers or raises one end of the range by
// a fraction of the range, or on a log axis by the power of ten of the end it changes.
#include <cmath>

#include "controls/double.h"
#include "graph/graph_object.h"

namespace {

constexpr int kButtonsPerAxis = 4;
constexpr double kPowerOfTenTolerance = 0.0005;
constexpr int kRoundingDecimals = 4;

// The axis and button of a button region, or false.
bool ButtonOf(GRAPHREGION region, int* axis, int* button) {
  struct Range {
    int first;
    int axis;
  };
  for (const Range r : {Range{REGION_XBTN0, kAxisX}, Range{REGION_YBTN0, kAxisY}, Range{REGION_Y2BTN0, kAxisY2}}) {
    if (region >= r.first && region < r.first + kButtonsPerAxis) {
      *axis = r.axis;
      *button = region - r.first;
      return true;
    }
  }
  return false;
}

// The step on a log axis: the power of ten of v, a tenth of it when a lowering button starts
// from a power of ten (so 10 goes to 9, not to 0).
double DecadeStep(double v, bool lowers) {
  // A log axis never holds a value at or below 0; such an end steps by 1 and is mended after.
  if (!(v > 0) || !std::isfinite(v)) return 1.0;
  double scaled = v;
  int exponent = 0;
  while (scaled >= 10) {
    scaled /= 10;
    ++exponent;
  }
  while (scaled < 1) {
    scaled *= 10;
    --exponent;
  }
  double step = std::pow(10.0, exponent);
  if (lowers && std::fabs((v - step) / v) <= kPowerOfTenTolerance) step /= 10;
  return step;
}

}  // namespace

BOOL CGraphObject::ProcessAdjustButton(GRAPHREGION region) {
  int a = 0, button = 0;
  if (!ButtonOf(region, &a, &button)) return FALSE;
  const _AXIS& axis = m_Axis[a];
  // On a reversed axis the buttons at the start change the maximum.
  if (axis.Direction == 1) button ^= 2;
  double lo = axis.GPAxisMin, hi = axis.GPAxisMax;
  const bool onMinimum = button == ADJ_MIN_DOWN || button == ADJ_MIN_UP;
  const bool lowers = button == ADJ_MIN_DOWN || button == ADJ_MAX_DOWN;
  const double step = axis.Type == AXIS_LOG ? DecadeStep(onMinimum ? lo : hi, lowers)
                                            : std::fabs(hi - lo) * axis.AdjFraction;
  double& end = onMinimum ? lo : hi;
  end += lowers ? -step : step;
  if (axis.Type == AXIS_LOG || axis.Type == AXIS_DATE) {
    const bool log = axis.Type == AXIS_LOG;
    if (lo <= 0) lo = log ? 0.0001 : 1.0;
    if (hi <= 0) hi = log ? 0.0002 : 2.0;
  }
  if (hi <= lo) hi = lo + 0.0001;
  SetAxisScaling(a, SCALE_RANGE);
  SetAxisMinimum(a, CDouble::RoundDouble(lo, kRoundingDecimals));
  SetAxisMaximum(a, CDouble::RoundDouble(hi, kRoundingDecimals));
  return TRUE;
}
