#pragma once
// The curve data page's table: each point's x and y as text, and the edited texts written back.
// A cell left as it was shown keeps the point's exact value.
#include <vector>

#include "core/cstring.h"
#include "core/wintypes.h"

class CCurveObj;

namespace vorn::plots {

struct CPointTexts {
  CString x;
  CString y;
};

std::vector<CPointTexts> PointTextsOf(const CCurveObj& curve);
// Checks every changed cell first and writes only when all are numbers. shown is what
// PointTextsOf gave.
struct CPointsCheck {
  int row = 0;  // 0 when stored, else the row (from 1) of the first cell that is no number
  CString message;
};
CPointsCheck StorePointTexts(CCurveObj& curve, const std::vector<CPointTexts>& shown, const std::vector<CPointTexts>& edited);

}  // namespace vorn::plots
