#pragma once
// Cutting a line to a rectangle, one side at a time.
#include <algorithm>

namespace torvix {

// Liang-Barsky: narrows the span [t0, t1] of a line's parameter to where p·t <= q; false when
// nothing of it is left.
inline bool NarrowToSide(double p, double q, double* t0, double* t1) {
  if (p == 0) return q >= 0;
  const double t = q / p;
  if (p < 0) {
    if (t > *t1) return false;
    *t0 = std::max(*t0, t);
  } else {
    if (t < *t0) return false;
    *t1 = std::min(*t1, t);
  }
  return true;
}

// Narrows [t0, t1] to where (x, y) + t·(dx, dy) lies in the box from (left, low) to (right,
// high), its edges included.
inline bool NarrowToBox(double x, double y, double dx, double dy, double left, double low, double right, double high,
                        double* t0, double* t1) {
  return NarrowToSide(-dx, x - left, t0, t1) && NarrowToSide(dx, right - x, t0, t1) &&
         NarrowToSide(-dy, y - low, t0, t1) && NarrowToSide(dy, high - y, t0, t1);
}

}  // namespace torvix
