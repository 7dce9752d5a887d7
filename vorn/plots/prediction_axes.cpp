#include "plots/prediction_axes.h"

#include <algorithm>
#include <cmath>

#include "analyses/axis_units.h"
#include "controls/stringex.h"
#include "core/no_value.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_doc.h"
#include "model/plotdata/plot_data.h"
#include "plots/plot_geometry.h"

namespace vorn::plots {

namespace {

constexpr int kFixedRange = 1;
constexpr int kFixedTicks = 2;
constexpr double kWideningPower = 0.1;

// A value that counts as 0 next to a million: too small to take a logarithm's ratio from.
bool Distinguishable(double v) { return v + 1000000.0 != 1000000.0; }

template <class Limits>
CValueRange RangeOf(std::initializer_list<const CCurveObj*> curves, Limits limits) {
  bool any = false;
  CValueRange range{0.0, 0.0};
  for (const CCurveObj* curve : curves) {
    if (curve == nullptr || curve->GetNumPoints() == 0) continue;
    const CValueRange own = limits(*curve);
    if (!vorn::HasValue(own.minimum) || !vorn::HasValue(own.maximum)) continue;
    range = any ? CValueRange{std::min(range.minimum, own.minimum), std::max(range.maximum, own.maximum)} : own;
    any = true;
  }
  return range;
}

}  // namespace

CValueRange HeadroomRange(double minimum, double maximum, double factor) {
  if (minimum == 0.0 && maximum == 0.0) return {0.0, 1.0};
  return {minimum, maximum + factor * (maximum - minimum)};
}

CValueRange WidenedLogRange(double minimum, double maximum) {
  if (!Distinguishable(minimum) || !Distinguishable(maximum)) return {minimum, maximum};
  const double w = std::pow(maximum / minimum, kWideningPower);
  if (!std::isfinite(w) || w <= 0.0) return {minimum, maximum};
  return {minimum / w, maximum * w};
}

CValueRange YRangeOf(std::initializer_list<const CCurveObj*> curves) {
  return RangeOf(curves, [](const CCurveObj& c) { return CValueRange{c.GetYMin(), c.GetYMax()}; });
}

CValueRange XRangeOf(std::initializer_list<const CCurveObj*> curves) {
  return RangeOf(curves, [](const CCurveObj& c) { return CValueRange{c.GetXMin(), c.GetXMax()}; });
}

void FixAxis(CPlotAxisData& axis, const CString& title, int type, CValueRange range) {
  axis.m_csTitle = title;
  axis.SetScale(type, kFixedRange, range.minimum, range.maximum);
}

void SetTimeAxis(CPlotAxisData& axis, double end) {
  const bool dates = vorn::model::ProjectUsesDates();
  FixAxis(axis, vorn::analyses::TimeAxisTitle(), dates ? CPlotAxisData::kDates : CPlotAxisData::kNumeric,
          {vorn::model::ProjectTimeOrigin(), end});
}

void SetDateRangeAxis(CPlotAxisData& axis, double first, double last) {
  const bool dates = vorn::model::ProjectUsesDates();
  // Elapsed days count from the project's start date for the month span.
  const CVornDoc* project = GetProjectDoc();
  const double offset = dates || !project ? 0.0 : project->GetStartDate()->JulianValue();
  const CDateTicks ticks = DateTicks(MonthSpan(first + offset, last + offset));
  axis.m_csTitle = vorn::analyses::TimeAxisTitle();
  axis.SetScale(dates ? CPlotAxisData::kDates : CPlotAxisData::kNumeric, kFixedTicks, first, last);
  axis.m_dDivision = ticks.increment;
  axis.m_nDivisions = ticks.minorTicks;
}

CString TitleWithUnitInParentheses(const CString& title, const CString& unit) {
  return CStringEx::FormatS("%s %s", title.GetString(), unit.GetString());
}

}  // namespace vorn::plots
