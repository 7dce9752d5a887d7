#pragma once
// The axis rules the prediction plots share: ranges with headroom, widened logarithmic ranges,
// time axes and the date range of the drive-index and fluid-volume plots.
#include <initializer_list>

#include "core/cstring.h"

class CCurveObj;
class CPlotAxisData;

namespace vorn::plots {

// The graph's logarithmic axis type, beside CPlotAxisData's numeric and date types.
inline constexpr int kLogScale = 0;

struct CValueRange {
  double minimum;
  double maximum;
};

// min to max + f (max - min); 0 to 1 when min and max are both 0.
CValueRange HeadroomRange(double minimum, double maximum, double factor);
// With both ends distinguishable from 0, w = (max / min)^0.1 widens the range to min / w and
// max * w; otherwise it stays as it is.
CValueRange WidenedLogRange(double minimum, double maximum);

// The smallest and largest y (or x) over curves that may be null; {0, 0} without any.
CValueRange YRangeOf(std::initializer_list<const CCurveObj*> curves);
CValueRange XRangeOf(std::initializer_list<const CCurveObj*> curves);

// An axis fixed from minimum to maximum (axis scaling 1).
void FixAxis(CPlotAxisData& axis, const CString& title, int type, CValueRange range);
// "Time", from 0 (elapsed days) or from the project start date (dates) to the end.
void SetTimeAxis(CPlotAxisData& axis, double end);
// "Time" from first to last with ticks every 30.5 days and the date tick rule's minor ticks,
// axis scaling 2, on a date scale when the project uses dates.
void SetDateRangeAxis(CPlotAxisData& axis, double first, double last);

// "%s %s" with the project's unit in parentheses: "Liquid Rate (STB/D)".
CString TitleWithUnitInParentheses(const CString& title, const CString& unit);

}  // namespace vorn::plots
