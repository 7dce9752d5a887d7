#pragma once
// What a device reports about itself through GetDeviceCaps and IsPrinting.
#include "gdi/gditypes.h"

struct CDeviceInfo {
  int logPixelsX = 96;
  int logPixelsY = 96;
  int horzRes = 1024;  // drawable width and height in device pixels
  int vertRes = 768;
  int physicalWidth = 0;  // paper size and the offset of the drawable area (printers)
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
  int numColors = -1;  // -1: more than 256 colours
  int bitsPixel = 32;
  int technology = DT_RASDISPLAY;
  bool printing = false;

  // A display of the size at the resolution.
  static CDeviceInfo Screen(int width, int height, int dpiX = 96, int dpiY = 96);
};

// The screen the program runs on: used for fonts made without a device context and for
// memory device contexts compatible with none. The UI layer sets it at start-up.
const CDeviceInfo& GdiScreenInfo();
void SetGdiScreenInfo(const CDeviceInfo& info);
