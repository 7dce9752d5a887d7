#pragma once
// The live sample of the curve attribute page: a line across the middle and a row of symbols,
// those left of the centre in the symbol colour and those after it in the deselected colour.
#include <vector>

#include "core/geometry.h"
#include "plots/curve_style.h"

class CDC;

namespace vorn::plots {

// The symbols' centres along the middle: x = left + 2s, left + 4s, ... while x < right - 2s.
std::vector<int> SampleSymbolXs(const CRect& client, int size);
// Paints the sample in the client rectangle on the given window colour.
void DrawCurveSample(CDC& dc, const CRect& client, const CCurveStyle& style, COLORREF window);

}  // namespace vorn::plots
