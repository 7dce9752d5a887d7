#include "plots/sensitivity_values.h"

#include <cmath>

#include "controls/double.h"
#include "controls/stringex.h"
#include "core/no_value.h"
#include "dataobjects/curve_obj.h"
#include "model/prediction/sensitivity_data.h"

namespace vorn::plots {

namespace {

constexpr int kPageValues = 6;
constexpr int kFewestAround = 2;
constexpr int kMostAround = 6;

}  // namespace

void SetSensitivityValuesLogSpaced(CSensitivityData& data, double minimum, double maximum) {
  const std::vector<double> values = SensitivityRunValues(minimum, maximum, kPageValues);
  for (int i = 1; i <= kPageValues; ++i) data.SetCurveValue(i, values[static_cast<std::size_t>(i - 1)]);
}

void SetSensitivityValuesAroundCurrent(CSensitivityData& data, double a, int count) {
  if (count < 1 || !(a > 0.0)) return;
  const int half = count / 2;
  int offset = half - count;
  for (int k = 1; k <= count && k < CSensitivityData::kCurveValues; ++k, ++offset) {
    if (offset == 0) ++offset;
    data.SetCurveValue(k, std::pow(10.0, std::log10(a) + static_cast<double>(offset) / half));
  }
}

int StepAroundCount(int count, int delta) {
  const int next = count + 2 * delta;
  if (next > kMostAround) return kFewestAround;
  if (next < kFewestAround) return kMostAround;
  return next;
}

std::vector<double> SensitivityRunValues(double minimum, double maximum, int n) {
  std::vector<double> values;
  if (n < 1 || !(minimum > 0.0) || !(maximum > 0.0)) return values;
  const double step = n > 1 ? std::log10(maximum / minimum) / (n - 1) : 0.0;
  for (int w = 0; w < n; ++w) values.push_back(std::pow(10.0, std::log10(minimum) + w * step));
  return values;
}

double SnapToCurvePoint(const CCurveObj& curve, double x) {
  const int n = curve.GetNumPoints();
  if (n == 0) return x;
  const auto xOf = [&](int i) {
    double px = 0.0;
    double py = 0.0;
    curve.GetCurveData(i, &px, &py);
    return px;
  };
  if (x <= xOf(0)) return xOf(0);
  for (int r = 0; r + 1 < n; ++r) {
    const double left = xOf(r);
    const double right = xOf(r + 1);
    if (x >= left && x <= right) return x >= left + (right - left) / 2.0 ? right : left;
  }
  return xOf(n - 1);
}

CString SliderStatusText(const CSensitivityData& data) {
  const double v = data.GetParameter1Value();
  if (!vorn::HasValue(v)) return CString();
  if (data.GetParameter1().CompareNoCase("a") == 0) return CDouble::Format(v, 3, 1, 1);
  return CStringEx::FormatS("%.5f", v);
}

}  // namespace vorn::plots
