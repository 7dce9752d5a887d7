#pragma once
// The smallest, largest and smallest positive of a run of values, markers left out.
#include <cfloat>

#include "core/no_value.h"
#include "dataobjects/curvepoint.h"

namespace helvar {

struct ValueRange {
  double min = DBL_MAX;
  double max = -DBL_MAX;
  double posMin = DBL_MAX;
  bool any = false;

  void Take(double v) {
    if (IsCurveMarker(v)) return;
    any = true;
    if (v < min) min = v;
    if (v > max) max = v;
    if (v > 0 && v < posMin) posMin = v;
  }
  // Without values every limit is "none" (DBL_MIN); without a positive value the smallest
  // positive one is DBL_MAX, above any value.
  void Store(double* lo, double* hi, double* pos) const {
    *lo = any ? min : vorn::kNoValue;
    *hi = any ? max : vorn::kNoValue;
    *pos = any ? posMin : vorn::kNoValue;
  }
};

}  // namespace helvar
