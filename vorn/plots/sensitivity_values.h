#pragma once
// The numbers of a sensitivity study that need no window: the curve values the sensitivity
// page offers, the x values of a run, where a released slider comes to rest and the slider's
// status text.
#include <vector>

#include "core/cstring.h"

class CCurveObj;
class CSensitivityData;

namespace vorn::plots {

// Values 1 to 6 from min to max, evenly spaced in log10; value 0 is left as it is.
void SetSensitivityValuesLogSpaced(CSensitivityData& data, double minimum, double maximum);
// Values 1 to count around a: 10^(log10(a) + offset / (count / 2)) with the offsets from
// count / 2 - count upward, 0 skipped (count 6: -3, -2, -1, 1, 2, 3), so a itself is not one.
void SetSensitivityValuesAroundCurrent(CSensitivityData& data, double a, int count);
// The page's spin button: count by 2 within 2 to 6, wrapping at either end.
int StepAroundCount(int count, int delta);

// The run's values of the first parameter: n values from min to max, evenly spaced in log10.
std::vector<double> SensitivityRunValues(double minimum, double maximum, int n);

// A released slider's x moved onto a point of the curve: the first point's x at or left of
// it, the right-hand point of the segment from halfway on, the last point's x past the end.
double SnapToCurvePoint(const CCurveObj& curve, double x);

// Status pane 6: empty without a current value, "a" in exponent form with 3 decimals, else
// "%.5f".
CString SliderStatusText(const CSensitivityData& data);

}  // namespace vorn::plots
