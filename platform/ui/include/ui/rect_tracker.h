#pragma once
// The rectangle tracker of the window layer. Its geometry and look need no display and are the
// drawing layer's (gdi/rect_tracker.h, in platform_gdi); the members that drag with the mouse
// of the user (Track, TrackRubberBand, SetCursor) are defined here, in platform_ui: code that
// calls them links the window layer.
#include "gdi/rect_tracker.h"
