// What part of a graph lies under a point, and which curve's line passes near it.
#include <cstdlib>
#include <vector>

#include "curve_segments.h"
#include "graph/graph_object.h"

namespace {

constexpr int kCurveTolerance = 5;

bool Holds(const RECT& rect, POINT point) { return CRect(rect).PtInRect(point); }

// The regions of one axis: its area, its title and its first button.
struct AxisRegions {
  int axis;
  GRAPHREGION location;
  GRAPHREGION title;
  int firstButton;
};
// In the order they are tested; the alternate X axis answers with the X axis's buttons.
constexpr AxisRegions kAxisRegions[] = {
    {kAxisX, REGION_XAXIS, REGION_XTITLE, REGION_XBTN0},
    {kAxisX2, REGION_X2AXIS, REGION_X2TITLE, REGION_XBTN0},
    {kAxisY, REGION_YAXIS, REGION_YTITLE, REGION_YBTN0},
    {kAxisY2, REGION_Y2AXIS, REGION_Y2TITLE, REGION_Y2BTN0},
};

}  // namespace

GRAPHREGION CGraphObject::GetHitRegion(CPoint point) const {
  if (IsLegendVisible() && Holds(m_Window.Legend.m_rect, point)) return REGION_LEGEND;
  // A box without texts is not drawn, and the curves under it are drawn and hit.
  if (IsResultsVisible() && m_ResultsWnd.HasText() && Holds(m_ResultsWnd.m_rect, point)) return REGION_RESULTS;
  if (Holds(m_Geometry.LPPlotLoc, point)) return REGION_PLOT;
  for (const AxisRegions& regions : kAxisRegions) {
    const _AXIS& axis = m_Axis[regions.axis];
    if (!axis.Active) continue;
    if (Holds(axis.Location, point)) return regions.location;
    if (axis.Title.Show && Holds(axis.Title.ObjBnd, point)) return regions.title;
  }
  for (int line = 0; line < m_Window.TitleCount && line < kTitleLines; ++line) {
    const _TEXT& title = m_Window.Title[line];
    if (title.Show && Holds(title.ObjBnd, point)) return REGION_TITLE;
  }
  for (const AxisRegions& regions : kAxisRegions) {
    const _AXIS& axis = m_Axis[regions.axis];
    if (!axis.Active) continue;
    std::vector<int> buttons;
    if (axis.ShowMaxAdjBtns) buttons.insert(buttons.end(), {ADJ_MAX_DOWN, ADJ_MAX_UP});
    if (axis.ShowMinAdjBtns) buttons.insert(buttons.end(), {ADJ_MIN_DOWN, ADJ_MIN_UP});
    for (int button : buttons) {
      if (Holds(axis.AdjBtnRect[button], point)) return static_cast<GRAPHREGION>(regions.firstButton + button);
    }
  }
  return REGION_NONE;
}

BOOL CGraphObject::ChkLine(int x1, int y1, int x2, int y2, int px, int py, int tolerance) {
  const int dx = x2 - x1, dy = y2 - y1;
  // Walk along the longer direction; the other steps when the error sum reaches the run.
  const bool steep = std::abs(dx) < std::abs(dy);
  const int major = steep ? dy : dx, minor = steep ? dx : dy;
  const int run = std::abs(major), rise = std::abs(minor);
  const int step = major > 0 ? 1 : -1, side = minor > 0 ? 1 : (minor < 0 ? -1 : 0);
  const int pointAlong = steep ? py : px, pointAcross = steep ? px : py;
  int along = steep ? y1 : x1, across = steep ? x1 : y1, error = 0;
  for (int i = 0; i < run; ++i) {
    error += rise;
    if (error >= run) {
      error -= run;
      across += side;
    }
    along += step;
    const bool onLine = tolerance < 1 ? pointAcross == across : std::abs(pointAcross - across) <= tolerance;
    if (pointAlong == along && onLine) return TRUE;
  }
  return FALSE;
}

int CGraphObject::ChkCurves(CPoint point) {
  auto near = [point](POINT a, POINT b) {
    return ChkLine(a.x, a.y, b.x, b.y, point.x, point.y, kCurveTolerance) != FALSE;
  };
  // The line is tested whether or not the curve shows it.
  return torvix::EachConvertedCurve(*this, [&](const CCurveObj&, const std::vector<POINT>& points,
                                               const std::vector<SYMBOLS>& records, bool broken) {
    return torvix::AnySegment(points, records, broken, near);
  });
}
