// The dialog that belongs to the part of a graph the user double-clicked.
#include "graph/graph_object.h"

int CGraphObject::ProcessDefaultHitRegion(CPoint point, GRAPHREGION* region) {
  const GRAPHREGION hit = region ? *region : GetHitRegion(point);
  switch (hit) {
    case REGION_TITLE: return DisplayTitleDialog();
    case REGION_XTITLE: return DisplayAxisTitleDialog(kAxisX);
    case REGION_YTITLE: return DisplayAxisTitleDialog(kAxisY);
    case REGION_Y2TITLE: return DisplayAxisTitleDialog(kAxisY2);
    case REGION_X2TITLE: return DisplayAxisTitleDialog(kAxisX2);
    case REGION_XAXIS: return DisplayAxisDialog(kAxisX);
    case REGION_YAXIS: return DisplayAxisDialog(kAxisY);
    case REGION_Y2AXIS: return DisplayAxisDialog(kAxisY2);
    case REGION_X2AXIS: return DisplayAxisDialog(kAxisX2);
    default: return 0;
  }
}
