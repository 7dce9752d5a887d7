#include "plots/fitted_line.h"

#include "dataobjects/curve_obj.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "graph/graph_object.h"
#include "plots/plot_geometry.h"

namespace vorn::plots {

bool DrawFittedLine(CDC& dc, CGraphObject& graph, const CCurveObj& curve, double slope, double intercept,
                    double xOffset) {
  const int yAxis = curve.GetYAxis() == kAxisY2 ? kAxisY2 : kAxisY;
  CLineFrame frame{graph.GetAxisMinimum(kAxisX), graph.GetAxisMaximum(kAxisX), graph.GetAxisMinimum(yAxis),
                   graph.GetAxisMaximum(yAxis)};
  frame.xOffset = xOffset;
  const auto ends = FittedLineEnds(slope, intercept, frame);
  if (!ends) return false;
  const DPOINT from{ends->x0, ends->y0};
  const DPOINT to{ends->x1, ends->y1};
  POINT a{}, b{};
  graph.GPtoLP(yAxis, &from, &a);
  graph.GPtoLP(yAxis, &to, &b);
  CPen pen(PS_SOLID, 1, kFittedLineColour);
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(a.x, a.y);
  dc.LineTo(b.x, b.y);
  dc.SelectObject(old);
  return true;
}

std::optional<CGraphObject::KeptClearLine> FittedLineKeptClear(const CCurveObj& curve, double slope,
                                                               double intercept, double xOffset) {
  if (!HasFittedLine(slope, intercept)) return std::nullopt;
  const int yAxis = curve.GetYAxis() == kAxisY2 ? kAxisY2 : kAxisY;
  return CGraphObject::KeptClearLine{DPOINT{xOffset, intercept}, DPOINT{xOffset + 1.0, intercept + slope}, yAxis,
                                     true};
}

}  // namespace vorn::plots
