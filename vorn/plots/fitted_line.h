#pragma once
// Draws an analysis' fitted line over a curve of a laid-out graph, on any device: blue,
// solid, one pixel, between the X axis' limits and cut at the curve's Y axis' limits.
#include <optional>

#include "core/wintypes.h"
#include "graph/graph_object.h"

class CCurveObj;
class CDC;

namespace vorn::plots {

inline constexpr COLORREF kFittedLineColour = RGB(0, 0, 255);

// xOffset is taken from x before the line is evaluated (the start date on a calendar axis).
// False when the fit gave no line to draw.
bool DrawFittedLine(CDC& dc, CGraphObject& graph, const CCurveObj& curve, double slope, double intercept,
                    double xOffset);

// The same line for the graph to keep its legend and results box clear of: the whole line,
// cut by the graph at its axes' limits. None when the fit gave no line.
std::optional<CGraphObject::KeptClearLine> FittedLineKeptClear(const CCurveObj& curve, double slope,
                                                               double intercept, double xOffset);

}  // namespace vorn::plots
