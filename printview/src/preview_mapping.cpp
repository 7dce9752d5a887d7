#include "printview/preview_mapping.h"

#include <climits>

int ScaleRounded(long long value, long long a, long long b, long long c, long long d) {
  const long long numerator = value * a * b;
  const long long divisor = c * d;
  if (divisor == 0) return numerator < 0 ? INT_MIN : INT_MAX;
  // Half the divisor added, then the quotient.
  const long long result = (numerator + divisor / 2) / divisor;
  if (result < INT_MIN) return INT_MIN;
  if (result > INT_MAX) return INT_MAX;
  return static_cast<int>(result);
}

CPoint CPreviewMapping::PrinterToScreen(CPoint printer) const {
  return CPoint(topLeft.x + ScaleRounded(printer.x, printerWindowExt.cx, previewViewportExt.cx, printerViewportExt.cx,
                                         previewWindowExt.cx),
                topLeft.y + ScaleRounded(printer.y, printerWindowExt.cy, previewViewportExt.cy, printerViewportExt.cy,
                                         previewWindowExt.cy));
}

CPoint CPreviewMapping::ScreenToPrinter(CPoint screen) const {
  return CPoint(ScaleRounded(screen.x - topLeft.x, printerViewportExt.cx, previewWindowExt.cx, printerWindowExt.cx,
                             previewViewportExt.cx),
                ScaleRounded(screen.y - topLeft.y, printerViewportExt.cy, previewWindowExt.cy, printerWindowExt.cy,
                             previewViewportExt.cy));
}
