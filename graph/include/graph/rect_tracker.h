#pragma once
// The legend and the results box are trackers of the window layer.
#include "ui/rect_tracker.h"
