// Drawn limits and tick steps of an axis from its data limits.
#include <climits>
#include <cmath>

#include "controls/double.h"
#include "date_steps.h"
#include "dates/date.h"
#include "graph/graph_object.h"

namespace {

// More ticks than this cannot be drawn; an axis that would need them is scaled automatically.
constexpr int kMaxTicks = 100000;

int ToTicks(double v) {
  if (std::isnan(v)) return 0;
  if (v >= INT_MAX) return INT_MAX;
  if (v <= INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// The order of magnitude of a span, leaving the span in (1, 10].
int ReduceSpan(double& s) {
  int k = 0;
  if (s > 0 && std::isfinite(s)) {
    while (s >= 10) {
      s /= 10;
      ++k;
    }
    while (s <= 1) {
      s *= 10;
      --k;
    }
  }
  return k;
}

int OrderOfSpan(double span) { return ReduceSpan(span); }

int LinearAxis(double lo, double hi, double* drawnMin, double* drawnMax, TICKMARK* ticks) {
  double r = hi - lo;
  const int k = ReduceSpan(r);
  double step = 1.0;
  int minor = 2;
  if (r > 5 && r <= 10) {
    step = 0.5;
    minor = 4;
  } else if (r > 2 && r <= 5) {
    step = 0.2;
    minor = 5;
  } else if (r >= 1 && r <= 2) {
    step = 0.1;
    minor = 5;
  }
  const double inc = std::pow(10.0, k) * step;
  // Decimals at which limits are compared: enough to tell the step apart.
  int d = 5;
  if (inc < 0.00001) {
    d = 0;
    for (double v = inc; v <= 1 && d < 400; v *= 10) ++d;
  }
  *drawnMin = std::trunc(lo / inc) * inc;
  if (CDouble::RoundDouble(lo, d) < CDouble::RoundDouble(*drawnMin, d)) *drawnMin -= inc;
  ticks->TotalTicks = ToTicks((hi - *drawnMin) / inc + 0.5);
  *drawnMax = ticks->TotalTicks * inc + *drawnMin;
  if (CDouble::RoundDouble(hi, d) > CDouble::RoundDouble(*drawnMax, d) && ticks->TotalTicks < INT_MAX) {
    *drawnMax += inc;
    ++ticks->TotalTicks;
  }
  ticks->MinorTicks = minor;
  ticks->TickIncValue = inc;
  return k;
}

void MantissaAndExponent(double v, double& m, int& e) {
  m = v;
  e = 0;
  while (m >= 10 && e < 10) {
    m /= 10;
    ++e;
  }
  while (m < 1 && e > -10) {
    m *= 10;
    --e;
  }
}

int LogAxis(double lo, double hi, double fallback, double* drawnMin, double* drawnMax, TICKMARK* ticks) {
  if (hi <= 0) {
    hi = fallback;
    lo = 0;
  }
  if (lo <= 0) {
    lo = fallback;
    while (hi < lo) lo /= 100;
  }
  double mLo, mHi;
  int eLo, eHi;
  MantissaAndExponent(lo, mLo, eLo);
  MantissaAndExponent(hi, mHi, eHi);
  *drawnMin = std::trunc(mLo) * std::pow(10.0, eLo);
  *drawnMax = std::trunc(mHi + 0.999999) * std::pow(10.0, eHi);
  if (*drawnMin >= *drawnMax) *drawnMax += std::pow(10.0, eHi);
  ticks->MinorTicks = 9;
  ticks->TotalTicks = ToTicks(9 * mHi);
  ticks->TickIncValue = std::pow(10.0, eLo);
  return eHi;
}

struct CalendarStep {
  double days;  // the step's length as TickIncValue holds it
  char unit;
  int count;
};

constexpr CalendarStep kCalendarSteps[] = {
    {1.0, 'D', 1},     {7.8, 'D', 7},     {15.6, 'D', 14},  {30.5, 'M', 1},   {91.25, 'Q', 1},  {182.5, 'Q', 2},
    {365, 'Y', 1},     {730, 'Y', 2},     {1825, 'Y', 5},   {3650, 'Y', 10},  {7300, 'Y', 20},
};

// Steps from start until the end is reached; FALSE when that takes too many steps.
bool StepDates(double start, double end, const CalendarStep& step, double* drawnMin, double* drawnMax,
               TICKMARK* ticks) {
  *drawnMin = start;
  *drawnMax = start;
  ticks->TotalTicks = 0;
  while (end > *drawnMax) {
    const double next = CDate::Increment(*drawnMax, step.unit, step.count);
    if (!(next > *drawnMax) || ticks->TotalTicks >= kMaxTicks) return false;
    ++ticks->TotalTicks;
    *drawnMax = next;
  }
  return true;
}

int DateAxis(double lo, double hi, double* drawnMin, double* drawnMax, TICKMARK* ticks) {
  const double d1 = std::trunc(lo), d2 = std::trunc(hi);
  const int year = CDate::GetYear(d1);
  const int months = (CDate::GetYear(d2) - year) * 12 + (CDate::GetMonth(d2) - CDate::GetMonth(d1)) + 1;
  const double yearStart = MDYToJulian(1, 1, year);
  const double monthStart = MDYToJulian(CDate::GetMonth(d1), 1, year);
  const double days = months * 30.5;
  struct Choice {
    int step;  // index into kCalendarSteps
    int minor;
    double start;
  };
  const Choice choice = months > 2400   ? Choice{10, 5, yearStart}
                        : months > 1200 ? Choice{9, 5, yearStart}
                        : months > 600  ? Choice{8, 4, yearStart}
                        : months > 240  ? Choice{7, 5, yearStart}
                        : months > 120  ? Choice{6, 5, yearStart}
                        : months > 60   ? Choice{5, 4, monthStart}
                        : months > 24   ? Choice{4, 4, monthStart}
                        : months > 10   ? Choice{3, 6, monthStart}
                        : days > 60     ? Choice{2, 4, lo}
                        : days > 20     ? Choice{1, 4, lo}
                                        : Choice{0, 5, lo};
  const CalendarStep& step = kCalendarSteps[choice.step];
  StepDates(choice.start, hi, step, drawnMin, drawnMax, ticks);
  ticks->MinorTicks = choice.minor;
  ticks->TickIncValue = step.days;
  return OrderOfSpan(*drawnMax - *drawnMin);
}

// The caller's limits and step. Returns FALSE when the step cannot give ticks (not positive,
// or far too many) or a log axis would start at or below 0, so that the axis is scaled
// automatically over the caller's limits.
bool UserAxis(AXISTYPE type, double* drawnMin, double* drawnMax, double* axisMin, double* axisMax,
              TICKMARK* ticks) {
  // A log axis cannot start at or below 0: it is scaled automatically from positive values.
  if (type == AXIS_LOG && !(*axisMin > 0)) return false;
  if (*axisMax <= *axisMin) *axisMax = *axisMin + 1;
  const double inc = ticks->TickIncValue;
  if (type == AXIS_DATE) {
    CalendarStep step{inc, 'D', 1};
    if (!torvix::DateTickStep(inc, &step.unit, &step.count)) return false;
    return StepDates(*axisMin, *axisMax, step, drawnMin, drawnMax, ticks);
  }
  if (!(inc > 0)) return false;
  const double steps = std::ceil((*axisMax - *axisMin) / inc);
  if (!(steps <= kMaxTicks)) return false;
  *drawnMin = *axisMin;
  *drawnMax = steps * inc + *axisMin;
  ticks->TotalTicks = ToTicks((*drawnMax - *drawnMin) / inc + 0.5);
  return true;
}

}  // namespace

bool torvix::DateTickStep(double tickLength, char* unit, int* count) {
  for (const CalendarStep& step : kCalendarSteps) {
    if (step.days == tickLength) {
      *unit = step.unit;
      *count = step.count;
      return true;
    }
  }
  // A length the dialog does not offer: steps of that many whole days.
  const double wholeDays = std::trunc(tickLength + 0.5);
  if (!(wholeDays >= 1 && wholeDays <= INT_MAX)) return false;
  *unit = 'D';
  *count = static_cast<int>(wholeDays);
  return true;
}

int CGraphObject::CalcAxis(AXISTYPE type, double dataMin, double dataMax, AXISSCALE scaling, double fallback,
                           double* drawnMin, double* drawnMax, double* axisMin, double* axisMax, TICKMARK* ticks) {
  if (type != AXIS_LOG && type != AXIS_LINEAR && type != AXIS_DATE) return 0;
  double lo = dataMin, hi = dataMax;
  if (scaling == SCALE_USER) {
    if (UserAxis(type, drawnMin, drawnMax, axisMin, axisMax, ticks)) return OrderOfSpan(*drawnMax - *drawnMin);
    lo = *axisMin;
    hi = *axisMax;
  } else if (scaling == SCALE_RANGE) {
    lo = *axisMin;
    hi = *axisMax;
    if (hi <= lo || !std::isfinite(hi)) hi = lo + 1;
  } else if (hi <= lo) {
    hi = lo + 1;
  }
  int order = 0;
  switch (type) {
    case AXIS_LINEAR: order = LinearAxis(lo, hi, drawnMin, drawnMax, ticks); break;
    case AXIS_LOG: order = LogAxis(lo, hi, fallback, drawnMin, drawnMax, ticks); break;
    case AXIS_DATE: order = DateAxis(lo, hi, drawnMin, drawnMax, ticks); break;
  }
  *axisMin = *drawnMin;
  *axisMax = *drawnMax;
  return order;
}

void CGraphObject::CalcAxes() {
  _GEOMETRY& g = m_Geometry;
  for (int a = 0; a < kAxisCount; ++a) {
    _AXIS& axis = m_Axis[a];
    if (a == kAxisY || a == kAxisY2) {
      if (!axis.Active) continue;
    }
    const int digits = axis.TickLabel.NumDigits;
    const double fallback = digits == -1 ? 10.0 : std::pow(10.0, -digits);
    const double dataMin = axis.Type == AXIS_LOG ? g.GPPosMin[a] : g.GPMin[a];
    axis.GPLogOrder = CalcAxis(axis.Type, dataMin, g.GPMax[a], axis.Scaling, fallback, &g.GPMinS[a], &g.GPMaxS[a],
                               &axis.GPAxisMin, &axis.GPAxisMax, &axis.TickMark);
  }
  for (int a = 0; a < kAxisCount; ++a) {
    g.GPDeltaS[a] = g.GPMaxS[a] - g.GPMinS[a];
    g.GPDelta[a] = g.GPMax[a] - (m_Axis[a].Type == AXIS_LOG ? g.GPPosMin[a] : g.GPMin[a]);
  }
}
