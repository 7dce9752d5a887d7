// Gathering the data limits of the axes from what the graph holds.
#include <algorithm>

#include "graph/graph_object.h"
#include "core/no_value.h"

namespace {

bool IsLimitMarker(double v) { return !vorn::HasValue(v) || v == DBL_MAX || v == -DBL_MAX; }

// A source without positive values reports DBL_MAX as its smallest positive one, which leaves
// the axis's smallest positive value as it is.
void Fold(_GEOMETRY& g, int axis, double lo, double posLo, double hi) {
  g.GPMin[axis] = std::min(g.GPMin[axis], lo);
  if (posLo > 0) g.GPPosMin[axis] = std::min(g.GPPosMin[axis], posLo);
  g.GPMax[axis] = std::max(g.GPMax[axis], hi);
}

}  // namespace

void CGraphObject::ReScaleLimits() {
  _GEOMETRY& g = m_Geometry;
  for (int a = 0; a < kAxisCount; ++a) {
    g.GPPosMin[a] = DBL_MAX;
    g.GPMin[a] = DBL_MAX;
    g.GPMax[a] = -DBL_MAX;
    m_Axis[a].Active = 0;
  }

  bool usesY2 = false, usesX2 = false;
  for (int c = 0; c < m_Curves.GetSize(); ++c) {
    const CCurveObj* curve = m_Curves.GetAt(c);
    if (!curve || curve->GetDraw() != 1) continue;
    const int xa = curve->GetXAxis(), ya = curve->GetYAxis();
    // A curve on an axis the graph does not have is neither scaled nor drawn.
    if ((xa != kAxisX && xa != kAxisX2) || (ya != kAxisY && ya != kAxisY2)) continue;
    usesY2 = usesY2 || ya == kAxisY2;
    usesX2 = usesX2 || xa == kAxisX2;
    double xMin, yMin, xMax, yMax, xPos, yPos;
    curve->GetMaxMin(&xMin, &yMin, &xMax, &yMax, &xPos, &yPos);
    // Values without a positive one still set the limits of a linear axis.
    if (IsLimitMarker(xMin) || IsLimitMarker(xMax) || !vorn::HasValue(xPos)) continue;
    Fold(g, xa, xMin, xPos, xMax);
    if (IsLimitMarker(yMin) || IsLimitMarker(yMax) || !vorn::HasValue(yPos)) continue;
    Fold(g, ya, yMin, yPos, yMax);
  }

  for (int a = 0; a < kAxisCount; ++a) {
    const double lo = m_SymbolGroups.GetMinDrawableCoordinate(a);
    const double hi = m_SymbolGroups.GetMaxDrawableCoordinate(a);
    if (vorn::HasValue(lo) && vorn::HasValue(hi)) Fold(g, a, lo, lo > 0 ? lo : 0.1, hi);
  }

  for (int i = 0; i < m_PlotAnnotations.GetSize(); ++i) {
    const CGraphAnnotation* annotation = m_PlotAnnotations.GetAt(i);
    const int xa = annotation->m_nXAxis, ya = annotation->m_nYAxis;
    if ((xa != kAxisX && xa != kAxisX2) || (ya != kAxisY && ya != kAxisY2)) continue;
    const DPOINT lo = annotation->GetLowestPoint();
    const DPOINT hi = annotation->GetHighestPoint();
    const DPOINT pos = annotation->GetLowestPositivePoint();
    if (!vorn::HasValue(lo.x) || !vorn::HasValue(hi.x) || !vorn::HasValue(pos.x)) continue;
    Fold(g, xa, lo.x, pos.x, hi.x);
    if (!vorn::HasValue(lo.y) || !vorn::HasValue(hi.y) || !vorn::HasValue(pos.y)) continue;
    Fold(g, ya, lo.y, pos.y, hi.y);
  }

  for (int a = 0; a < kAxisCount; ++a) {
    if (g.GPMin[a] == DBL_MAX || g.GPMax[a] == -DBL_MAX) {
      g.GPPosMin[a] = 0.1;
      g.GPMin[a] = 0;
      g.GPMax[a] = 1;
    } else {
      // Data, but none of it positive: a log axis starts where an empty one would.
      if (g.GPPosMin[a] == DBL_MAX) g.GPPosMin[a] = 0.1;
      m_Axis[a].Active = 1;
    }
  }
  m_Axis[kAxisX].Active = 1;
  if (!m_Axis[kAxisY].Active && !m_Axis[kAxisY2].Active) m_Axis[kAxisY].Active = 1;
  if (usesY2) m_Axis[kAxisY2].Active = 1;
  if (usesX2) m_Axis[kAxisX2].Active = 1;
}
