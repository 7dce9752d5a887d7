// A double-click on a curve opens the curve's own dialog; a confirmed change rescales it.
#include "graph/graph_object.h"

int CGraphObject::ProcessCurveHit(CPoint point) {
  const int index = ChkCurves(point);
  if (index < 0) return -1;
  if (m_Curves.GetAt(index)->DisplayCurveDialog(0, nullptr) == 1) {
    ScaleCurve(index);
    ReScaleLimits();
  }
  return index;
}
