#pragma once
// The numbers of a plot window that need no window: the cursor readout's texts, the date
// axis' ticks and the ends of an analysis' fitted line.
#include <optional>

#include "core/cstring.h"

namespace vorn::plots {

// A value on an axis of the scale type (2: dates as mm/dd/yyyy); "%.3e" above 99999 or below
// 0.01, else "%.3f".
CString FormatReadout(double value, int scaleType);
// The second-Y pane without a second Y axis.
inline constexpr const char* kNoReadout = "N/A";

// The ticks of a date axis over the calendar months between two day numbers.
struct CDateTicks {
  double increment;  // days
  int minorTicks;
};
int MonthSpan(double firstDay, double lastDay);
CDateTicks DateTicks(int months);

// The line y = slope x + intercept between the X axis' limits, cut at the Y axis' limits.
struct CLineEnds {
  double x0, y0, x1, y1;
};
struct CLineFrame {
  double xMinimum, xMaximum, yMinimum, yMaximum;
  // Subtracted from x before the line is evaluated (the start date on a calendar axis).
  double xOffset = 0.0;
};
// Whether a fit gave a line at all: slope and intercept both hold values.
bool HasFittedLine(double slope, double intercept);
// None when there is no line, or when a flat or unbounded line would have to be cut.
std::optional<CLineEnds> FittedLineEnds(double slope, double intercept, const CLineFrame& frame);

}  // namespace vorn::plots
