#pragma once
// How the about box grows to fit its picture: the picture control keeps its top-left corner and
// takes the picture's size; the box grows by as much; a control at or right of the picture's
// left edge moves right by half the growth when its left edge lies within the picture's former
// width, else by all of it, and the same downwards; controls left of or above the picture stay.
#include "core/geometry.h"

namespace vorn::shell {

// The growth of a picture control to the picture's size.
CSize AboutBoxGrowth(const CRect& pictureControl, CSize picture);

// Where another control goes, given the picture control's former rectangle and the growth.
CRect MovedAboutBoxControl(const CRect& control, const CRect& pictureControl, CSize growth);

}  // namespace vorn::shell
