#pragma once
// Point selection on a plot: the user toggles points of the plot's curves; when done, an
// analysis plot stores the choice in its case only when the fit has enough points to go by.
#include "core/geometry.h"
#include "core/wintypes.h"

class CCurveObj;
class CGraphAnnotation;
class CGraphObject;
class CVornCase;

namespace vorn::plots {

// The curve and point index under a window point: the nearest plotted point within the
// tolerance (pixels); false when none is that near.
struct CPointHit {
  int curve = -1;
  int point = -1;
};
bool HitCurvePoint(CGraphObject& graph, CPoint at, int tolerance, CPointHit& hit);
// Selected becomes deselected and back.
void TogglePointFlag(CCurveObj& curve, int point);
// Every point of the curve selected.
void SelectAllPoints(CCurveObj& curve);

// A line through the origin needs one selected point beyond the first (which is the origin
// itself), any other line two from the start.
int SelectedPointsNeeded(bool throughOrigin);
// 0 when the curve has enough selected points, else the message that says what is missing
// ("at least one point" or "at least two points").
UINT SelectionShortfall(const CCurveObj& curve, bool throughOrigin);

// After the user's selection on an analysis plot: too few points show the message and store
// nothing; enough are stored in the case, which refits. True when stored.
bool StoreAnalysisSelection(CVornCase& vornCase, int kind, CCurveObj& curve, CGraphAnnotation& labels,
                            bool throughOrigin);

}  // namespace vorn::plots
