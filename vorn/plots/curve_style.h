#pragma once
// What the curve attribute page edits of a curve, how its Apply stores it (into the curve and,
// for the defaults, as the profile's "Curve Defaults" that new curves take), and the data
// page's hold on the curve's "Read Only" flag.
#include "core/wintypes.h"

class CCurveObj;

namespace vorn::plots {

struct CCurveStyle {
  int showLine = 0;
  COLORREF lineColour = 0;
  int lineWidth = 1;
  int lineType = 0;
  int showSymbols = 1;
  int symbolType = 0;
  int symbolSize = 9;
  COLORREF symbolColour = 0;
  COLORREF deselectedColour = 0;
};

CCurveStyle StyleOf(const CCurveObj& curve);
void ApplyStyle(CCurveObj& curve, const CCurveStyle& style);
// The nine keys of "Curve Defaults", in order; colours as the text of a number with automatic
// decimals ("255.").
void StoreCurveDefaults(const CCurveStyle& style);

// While the data page is open the curve is marked "Read Only"; whatever the sheet's end (OK,
// Apply, Cancel), the flag it had before comes back, so no curve stays locked.
class CReadOnlyHold {
 public:
  explicit CReadOnlyHold(CCurveObj* curve);
  ~CReadOnlyHold();
  CReadOnlyHold(const CReadOnlyHold&) = delete;
  CReadOnlyHold& operator=(const CReadOnlyHold&) = delete;

 private:
  CCurveObj* m_pCurve;
  int m_nWas;
};

}  // namespace vorn::plots
