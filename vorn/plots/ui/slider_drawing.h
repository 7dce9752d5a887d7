#pragma once
// Painting a plot's slider (the data objects' CSliderObj keeps its geometry): the band with its
// track and button, and the line the button marks across the plot.
#include "core/wintypes.h"

class CDC;
class CSliderObj;

// The band at the bottom of the slider's rectangle, filled with the background, the track
// between its limits and the button in the slider's line colour.
void DrawSliderBar(CDC* dc, const CSliderObj& slider, COLORREF background);
// The line across the plot at the button's position.
void DrawSliderLine(CDC* dc, const CSliderObj& slider);
