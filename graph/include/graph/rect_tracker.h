#pragma once
// The legend and the results box are trackers of the window layer.
#include "gdi/rect_tracker.h"
