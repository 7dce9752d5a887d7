#pragma once
// How a page shown in the layout preview maps to the printer: a printer device point goes
// through the printer context's mapping to logical units, then through the preview's scale
// to the window, from the window position of the printer's (0, 0). Both ways work in 64-bit
// arithmetic and round by adding half the divisor before dividing; a zero divisor gives the most negative or most positive
// int by the sign.
#include "core/geometry.h"

struct CPreviewMapping {
  CPoint topLeft;                 // the window point of printer (0, 0)
  CSize printerViewportExt{1, 1};  // the printer context's mapping (1 to 1 in MM_TEXT)
  CSize printerWindowExt{1, 1};
  CSize previewViewportExt{1, 1};  // window pixels ...
  CSize previewWindowExt{1, 1};    // ... per printer units

  CPoint PrinterToScreen(CPoint printer) const;
  CPoint ScreenToPrinter(CPoint screen) const;
};

// value * a * b / (c * d), half the divisor added first; the extreme int of the sign when c * d is 0.
int ScaleRounded(long long value, long long a, long long b, long long c, long long d);
