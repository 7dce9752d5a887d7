#include "plots/plot_geometry.h"

#include <cmath>

#include "controls/stringex.h"
#include "core/no_value.h"
#include "dates/date.h"

namespace vorn::plots {

namespace {

constexpr int kDateScale = 2;
constexpr double kLargest = 99999.0;
constexpr double kSmallest = 0.01;
constexpr double kMonthDays = 30.5;

}  // namespace

CString FormatReadout(double value, int scaleType) {
  if (scaleType == kDateScale) {
    CString text;
    CDate::FmtMMsDDsYYYY(value, text);
    return text;
  }
  const bool scientific = value > kLargest || value < kSmallest;
  return CStringEx::FormatS(scientific ? "%.3e" : "%.3f", value);
}

int MonthSpan(double firstDay, double lastDay) {
  return (CDate::GetYear(lastDay) - CDate::GetYear(firstDay)) * 12 + CDate::GetMonth(lastDay) -
         CDate::GetMonth(firstDay);
}

CDateTicks DateTicks(int months) {
  const int n = months > 6 ? months / 7 : 1;
  int c = n;
  if (n > 3 && n < 8) c = 12;
  else if (n > 8 && n < 14) c = 18;
  else if (n > 14 && n < 20) c = 24;
  else if (n > 20 && n < 28) c = 36;
  else if (n > 28 && n < 42) c = 48;
  else if (n >= 42) c = 60;
  return {kMonthDays, c};
}

bool HasFittedLine(double slope, double intercept) {
  return vorn::HasValue(slope) && vorn::HasValue(intercept) && std::isfinite(slope) && std::isfinite(intercept);
}

std::optional<CLineEnds> FittedLineEnds(double slope, double intercept, const CLineFrame& frame) {
  if (!HasFittedLine(slope, intercept)) return std::nullopt;
  CLineEnds ends{frame.xMinimum, slope * (frame.xMinimum - frame.xOffset) + intercept, frame.xMaximum,
                 slope * (frame.xMaximum - frame.xOffset) + intercept};
  if (frame.xMinimum == 0.0) ends.y0 = intercept;
  // The line through both ends, as clipping sees it.
  const double m = (ends.x1 != ends.x0) ? (ends.y1 - ends.y0) / (ends.x1 - ends.x0) : 0.0;
  const double b = ends.y0 - m * ends.x0;
  const bool flat = vorn::IsZeroDivisor(m) || !std::isfinite(m);
  auto cut = [&](double& x, double& y, double limit) {
    x = (limit - b) / m;
    y = limit;
  };
  for (auto [x, y] : {std::pair<double*, double*>{&ends.x0, &ends.y0}, {&ends.x1, &ends.y1}}) {
    const bool below = *y < frame.yMinimum;
    const bool above = *y > frame.yMaximum;
    if ((below || above) && flat) return std::nullopt;
    if (below) cut(*x, *y, frame.yMinimum);
    if (*y > frame.yMaximum) cut(*x, *y, frame.yMaximum);
  }
  return ends;
}

}  // namespace vorn::plots
