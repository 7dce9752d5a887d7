#pragma once
// How a curve's line attributes become a pen, shared by the curves and their legend samples.
#include "dataobjects/curve_obj.h"
#include "gdi/gditypes.h"

namespace torvix {

// "Line Type" is a pen style; anything else draws solid.
inline int CurvePenStyle(int lineType) { return lineType >= PS_SOLID && lineType <= PS_INSIDEFRAME ? lineType : PS_SOLID; }

// "Line Width"; a line wider than one unit grows with the device.
inline int CurvePenWidth(int lineWidth, double xFactor) {
  return lineWidth > 1 ? static_cast<int>(lineWidth * xFactor + 0.5) : lineWidth;
}

}  // namespace torvix
