#include "shell/app/about_geometry.h"

namespace vorn::shell {

namespace {

// The move along one axis of an edge against the picture's edge, former extent and growth.
int Shift(int edge, int pictureEdge, int pictureExtent, int growth) {
  if (edge < pictureEdge) return 0;
  return edge < pictureEdge + pictureExtent ? growth / 2 : growth;
}

}  // namespace

CSize AboutBoxGrowth(const CRect& pictureControl, CSize picture) {
  return CSize(picture.cx - pictureControl.Width(), picture.cy - pictureControl.Height());
}

CRect MovedAboutBoxControl(const CRect& control, const CRect& pictureControl, CSize growth) {
  CRect moved = control;
  moved.OffsetRect(Shift(control.left, pictureControl.left, pictureControl.Width(), growth.cx),
                   Shift(control.top, pictureControl.top, pictureControl.Height(), growth.cy));
  return moved;
}

}  // namespace vorn::shell
