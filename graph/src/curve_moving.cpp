// Moving the movable curves with the mouse: each curve moves by the distance the cursor went
// on its own axes, so a curve on the alternate Y axis stays under the cursor like one on the
// Y axis, and is drawn at its new place over the picture of the window.
#include <cmath>
#include <vector>

#include "curve_segments.h"
#include "curve_style.h"
#include "curve_symbols.h"
#include "gdi/dc.h"
#include "graph/graph_object.h"

namespace {

int CurveXAxis(const CCurveObj& curve) { return curve.GetXAxis() == kAxisX2 ? kAxisX2 : kAxisX; }

bool IsMoving(const CCurveObj* curve) { return curve && curve->GetDraw() && curve->GetMovable(); }

// The line of a moving curve: plain through its points, or by its records where it broke.
void DrawMovingLine(CDC* dc, const std::vector<POINT>& points, const std::vector<SYMBOLS>& records, bool broken) {
  if (!broken) {
    if (points.size() >= 2) dc->Polyline(points.data(), static_cast<int>(points.size()));
    return;
  }
  std::vector<POINT> run;
  auto flush = [&] {
    if (run.size() >= 2) dc->Polyline(run.data(), static_cast<int>(run.size()));
    run.clear();
  };
  for (const SYMBOLS& r : records) {
    if (r.Code == SYMCODE_BREAK) flush();
    else if (r.Code == SYMCODE_SELECTED) run.push_back(POINT{r.x, r.y});
  }
  flush();
}

}  // namespace

void CGraphObject::MoveCurves(CDC* dc, CPoint point, CPoint* previous) {
  PreGraphDraw(dc, FALSE);
  dc->SelectClipRgn(GetGraphRegion());
  const bool raster = dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY;
  // The distance along one axis: in decades on a log axis (linear flag 0).
  auto delta = [&](int axis, int from, int to, int* linear) {
    const double a = LogicaltoGraph(axis, from), b = LogicaltoGraph(axis, to);
    *linear = m_Axis[axis].Type == AXIS_LOG ? 0 : 1;
    return *linear ? b - a : std::log10(b) - std::log10(a);
  };
  std::vector<POINT> points;
  std::vector<SYMBOLS> records;
  for (int c = 0; c < m_Curves.GetSize(); ++c) {
    CCurveObj* curve = m_Curves.GetAt(c);
    if (!IsMoving(curve)) continue;
    const int xAxis = CurveXAxis(*curve), yAxis = torvix::CurveYAxis(*curve);
    int xLinear = 1, yLinear = 1;
    DPOINT d;
    d.x = delta(xAxis, previous->x, point.x, &xLinear);
    d.y = delta(yAxis, previous->y, point.y, &yLinear);
    curve->AddDelta(d, xLinear, yLinear);

    int broken = 0;
    GPstoLPs(yAxis, curve, points, records, &broken, kAxisX);
    if (curve->GetLineOn()) {
      CPen pen(torvix::CurvePenStyle(curve->GetLineType()), curve->GetLineWidth(), curve->GetLineColor());
      CPen* old = dc->SelectObject(&pen);
      DrawMovingLine(dc, points, records, broken != 0);
      dc->SelectObject(old);
    }
    if (curve->GetSymbolOn()) torvix::DrawCurveSymbols(*this, dc, *curve, records, raster, 0, TRUE);
  }
  PostGraphDraw(dc);
}
