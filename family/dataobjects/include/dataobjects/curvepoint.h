#pragma once
// One point of a curve, and the tests for the special coordinate values that curves carry.
#include <cfloat>

#include "core/no_value.h"

// flag is 1 for a selected point and 0 for a deselected one.
struct CURVEPOINT {
  char flag;
  double x;
  double y;
};

// No data (DBL_MIN) or off the scale (+DBL_MAX, -DBL_MAX): not a value to compute with.
inline bool IsCurveMarker(double v) { return !vorn::HasValue(v) || v == DBL_MAX || v == -DBL_MAX; }
inline bool IsCurveValue(double v) { return !IsCurveMarker(v); }
