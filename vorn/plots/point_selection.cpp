#include "plots/point_selection.h"

#include <cstdlib>

#include "core/messages.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_object.h"
#include "model/commands/case_analysis_commands.h"

namespace vorn::plots {

namespace {

constexpr UINT kNeedTwoPoints = 2363;
constexpr UINT kNeedOnePoint = 2511;

}  // namespace

bool HitCurvePoint(CGraphObject& graph, CPoint at, int tolerance, CPointHit& hit) {
  long best = static_cast<long>(tolerance) * tolerance;
  bool found = false;
  for (int c = 0; c < graph.m_Curves.GetSize(); ++c) {
    const CCurveObj& curve = *graph.m_Curves.GetAt(c);
    const int yAxis = curve.GetYAxis() == kAxisY2 ? kAxisY2 : kAxisY;
    for (int i = 0; i < curve.GetNumPoints(); ++i) {
      CURVEPOINT p{};
      if (!curve.GetCurvePoint(i, &p) || IsCurveMarker(p.x) || IsCurveMarker(p.y)) continue;
      const DPOINT value{p.x, p.y};
      POINT device{};
      graph.GPtoLP(yAxis, &value, &device);
      const long dx = device.x - at.x;
      const long dy = device.y - at.y;
      if (dx * dx + dy * dy <= best) {
        best = dx * dx + dy * dy;
        hit = {c, i};
        found = true;
      }
    }
  }
  return found;
}

void TogglePointFlag(CCurveObj& curve, int point) {
  CURVEPOINT p{};
  if (!curve.GetCurvePoint(point, &p)) return;
  p.flag = p.flag ? 0 : 1;
  curve.SetCurvePoint(point, p);
}

void SelectAllPoints(CCurveObj& curve) {
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    CURVEPOINT p{};
    if (!curve.GetCurvePoint(i, &p) || p.flag) continue;
    p.flag = 1;
    curve.SetCurvePoint(i, p);
  }
}

int SelectedPointsNeeded(bool throughOrigin) { return throughOrigin ? 1 : 2; }

UINT SelectionShortfall(const CCurveObj& curve, bool throughOrigin) {
  const int needed = SelectedPointsNeeded(throughOrigin);
  int found = 0;
  for (int i = throughOrigin ? 1 : 0; i < curve.GetNumPoints() && found < needed; ++i) {
    if (curve.GetPointFlag(i)) ++found;
  }
  if (found >= needed) return 0;
  return throughOrigin ? kNeedOnePoint : kNeedTwoPoints;
}

bool StoreAnalysisSelection(CVornCase& vornCase, int kind, CCurveObj& curve, CGraphAnnotation& labels,
                            bool throughOrigin) {
  if (const UINT message = SelectionShortfall(curve, throughOrigin)) {
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    return false;
  }
  vorn::model::UpdatePointSelection(vornCase, kind, &curve, &labels);
  return true;
}

}  // namespace vorn::plots
