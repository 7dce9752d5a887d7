// Regenerating and checking the values of a curve's axis by its increment.
#include "dataobjects/curve_obj.h"
#include "dates/date.h"

namespace {

struct CalendarStep {
  char unit;
  int count;
};

// The calendar step of an increment kind; a unit of 0 for N/A (and unknown kinds).
CalendarStep StepOf(int kind) {
  switch (kind) {
    case CCurveObj::INC_DAY: return {'D', 1};
    case CCurveObj::INC_WEEK: return {'D', 7};
    case CCurveObj::INC_MONTH: return {'M', 1};
    case CCurveObj::INC_QUARTER: return {'Q', 1};
    case CCurveObj::INC_YEAR: return {'Y', 1};
    default: return {0, 0};
  }
}

// Dates of monthly and longer steps fall on the first of a month, quarters in the months
// that begin a quarter.
bool OnStepBoundary(double day, int kind) {
  if (kind != CCurveObj::INC_MONTH && kind != CCurveObj::INC_QUARTER && kind != CCurveObj::INC_YEAR) return true;
  if (CDate::GetDay(day) != 1) return false;
  return kind != CCurveObj::INC_QUARTER || (CDate::GetMonth(day) - 1) % 3 == 0;
}

double& Coordinate(CURVEPOINT& p, bool isX) { return isX ? p.x : p.y; }

}  // namespace

void CCurveObj::ResetValues(bool isX, double start, int firstIndex, double step) {
  const bool dates = (isX ? m_cXType : m_cYType) == 'J';
  const CalendarStep calendar = StepOf(isX ? m_nXIncrement : m_nYIncrement);
  double value = start;
  for (int i = firstIndex < 0 ? 0 : firstIndex; i < GetNumPoints(); ++i) {
    Coordinate(m_Points[i], isX) = value;
    value = dates && calendar.unit ? CDate::Increment(value, calendar.unit, calendar.count) : value + step;
  }
  ScaleCurve();
}

void CCurveObj::ResetXValues(double start, int firstIndex, double step) { ResetValues(true, start, firstIndex, step); }
void CCurveObj::ResetYValues(double start, double step) { ResetValues(false, start, 0, step); }

BOOL CCurveObj::ValidateValues(bool isX) const {
  const int kind = isX ? m_nXIncrement : m_nYIncrement;
  const CalendarStep calendar = StepOf(kind);
  if ((isX ? m_cXType : m_cYType) != 'J' || !calendar.unit) return TRUE;
  for (int i = 0; i < GetNumPoints(); ++i) {
    CURVEPOINT p = m_Points[i];
    const double day = Coordinate(p, isX);
    if (IsCurveMarker(day) || !OnStepBoundary(day, kind)) return FALSE;
    if (i > 0) {
      CURVEPOINT previous = m_Points[i - 1];
      if (day != CDate::Increment(Coordinate(previous, isX), calendar.unit, calendar.count)) return FALSE;
    }
  }
  return TRUE;
}

BOOL CCurveObj::ValidateXValues() const { return ValidateValues(true); }
BOOL CCurveObj::ValidateYValues() const { return ValidateValues(false); }
