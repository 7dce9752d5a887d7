#pragma once
// The curve property sheet of a plot view: "Symbols" (its Apply also sets the style of new
// curves), "Text" when the curve has labels, "Data" for a curve of the plot.
#include "ui/wnd.h"

class CGraphViewEx;

namespace vorn::plots {

// Curve index -1 edits a new default curve and default labels made for the sheet alone. The
// sheet opens at firstPage (the first one when there is no such page), titled with the curve's
// name; -1 when it does not open (no such curve, or one that allows no editing), else IDOK or
// IDCANCEL.
INT_PTR RunCurveSheet(CGraphViewEx& view, int curve, int firstPage);

}  // namespace vorn::plots
