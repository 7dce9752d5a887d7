#pragma once
// The segments of a converted curve as its line is drawn: straight through the points, or by
// its records where it broke (breaks lift the pen, deselected points are passed over).
#include <vector>

#include "graph/graph_object.h"

namespace torvix {

// Calls test on each segment until it gives true; whether one did.
template <typename Test>
bool AnySegment(const std::vector<POINT>& points, const std::vector<SYMBOLS>& records, bool broken, Test test) {
  if (!broken) {
    for (size_t i = 1; i < points.size(); ++i) {
      if (test(points[i - 1], points[i])) return true;
    }
    return false;
  }
  bool penDown = false;
  POINT last{};
  for (const SYMBOLS& r : records) {
    if (r.Code == SYMCODE_BREAK) {
      penDown = false;
    } else if (r.Code == SYMCODE_SELECTED) {
      const POINT here{r.x, r.y};
      if (penDown && test(last, here)) return true;
      last = here;
      penDown = true;
    }
  }
  return false;
}

inline int CurveYAxis(const CCurveObj& curve) { return curve.GetYAxis() == kAxisY2 ? kAxisY2 : kAxisY; }

}  // namespace torvix
