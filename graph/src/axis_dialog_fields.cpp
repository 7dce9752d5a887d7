// The axis dialog's values, control states, type change and checked write-back.
#include "graph/axis_dialog_fields.h"

#include <cfloat>
#include <cmath>

#include "controls/double.h"
#include "core/no_value.h"
#include "dates/date.h"
#include "dialog_texts.h"

namespace torvix {
namespace {

constexpr double kDateIncrements[kDateIncrementCount] = {1.0,   7.8,   15.6,   30.5,   91.25, 182.5,
                                                         365.0, 730.0, 1825.0, 3650.0, 7300.0};
constexpr int kDigitChoices = 12;  // "Auto", "0" ... "10"

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

bool IsDateType(int type) { return type == AXIS_DATE; }

// A number the axis can hold: finite and not one of the marker values.
bool IsPlainNumber(double v) { return std::isfinite(v) && vorn::HasValue(v) && v != DBL_MAX && v != -DBL_MAX; }

bool ReadNumber(const CString& text, double& value) {
  double v = 0;
  CString trimmed = text;
  trimmed.Trim();
  if (trimmed.IsEmpty() || !CDouble::ValidateAndGet(trimmed, v, nullptr, -1, 0, 1) || !IsPlainNumber(v)) return false;
  value = v;
  return true;
}

// A limit as the axis type reads it: a date (or a day number) on a date axis, a number otherwise.
bool ReadLimit(int type, const CString& text, double& value) {
  if (IsDateType(type)) {
    CString trimmed = text;
    trimmed.Trim();
    double day = 0;
    if (CDate::JulianValue(trimmed, &day)) {
      value = day;
      return true;
    }
  }
  return ReadNumber(text, value);
}

// The number text the edits show: it reads back as the same value.
CString NumberText(double v) { return CDouble::FormatExact(v); }

CString LimitText(int type, double v) {
  if (IsDateType(type) && IsPlainNumber(v)) {
    CString text;
    CDate::FmtMMsDDsYYYY(v, text, '/');
    double back = 0;
    if (CDate::JulianValue(text, &back)) return text;
  }
  return NumberText(v);
}

// A limit text left as the dialog showed the stored value keeps that value exactly: a date
// shows whole days, and an unedited OK must not drop a fraction of a day.
bool KeepsStoredLimit(int type, const CString& text, double stored) {
  return IsPlainNumber(stored) && text == LimitText(type, stored);
}

CString IntegerText(int v) { return CDouble::Format(v, 0, 1, 0); }

AxisFieldCheck Refuse(UINT control, const CString& message) { return AxisFieldCheck{false, control, message}; }

}  // namespace

double DateIncrementDays(int index) { return kDateIncrements[Clamp(index, 0, kDateIncrementCount - 1)]; }

int DateIncrementIndex(double tickLength) {
  int found = 0;
  for (int i = 0; i < kDateIncrementCount; ++i) {
    if (kDateIncrements[i] == tickLength) found = i;
  }
  return found;
}

bool IsYAxis(int axis) { return axis == kAxisY || axis == kAxisY2; }

CString AxisDialogCaption(int axis) {
  static const char* const kCaptions[kAxisCount] = {"X Axis Attributes", "Y Axis Attributes",
                                                    "Y Alternate Axis Attributes", "X Alternate Axis Attributes"};
  return axis >= 0 && axis < kAxisCount ? CString(kCaptions[axis]) : CString("Axis Attributes");
}

const char* const* AxisDirectionTexts(int axis) {
  static const char* const kX[] = {"Left to Right", "Right to Left", nullptr};
  static const char* const kY[] = {"Bottom to Top", "Top to Bottom", nullptr};
  return IsYAxis(axis) ? kY : kX;
}

AxisDialogFields LoadAxisFields(int axis, const _AXIS& source) {
  AxisDialogFields f;
  f.type = Clamp(source.Type, AXIS_LOG, AXIS_DATE);
  f.direction = source.Direction != 0 ? 1 : 0;
  f.position = source.Pos == 1 ? 1 : 0;
  f.scaling = Clamp(source.Scaling, SCALE_AUTOMATIC, SCALE_USER);
  f.minimum = LimitText(f.type, source.GPAxisMin);
  f.maximum = LimitText(f.type, source.GPAxisMax);
  const TICKMARK& t = source.TickMark;
  f.tickIncrement = NumberText(t.TickIncValue);
  f.dateIncrement = DateIncrementIndex(t.TickIncValue);
  f.minorTicks = IntegerText(t.MinorTicks);
  const int notation = source.TickLabel.Notation;
  f.numberNotation = notation == NOTATION_SCIENTIFIC ? 1 : 0;
  f.dateNotation = notation >= NOTATION_MDY && notation <= NOTATION_YEARFRACTION ? notation - NOTATION_MDY : 0;
  f.orientation = source.TickLabel.Font.lfOrientation > 0 ? 1 : 0;
  f.digits = Clamp(source.TickLabel.NumDigits + 1, 0, kDigitChoices - 1);
  f.majorInside = t.MajorInside != 0;
  f.majorOutside = t.MajorOutside != 0;
  f.majorGrid = t.MajorGrid != 0;
  f.minorInside = t.MinorInside != 0;
  f.minorOutside = t.MinorOutside != 0;
  f.minorGrid = t.MinorGrid != 0;
  (void)axis;
  return f;
}

AxisControlStates AxisControls(int axis, const AxisDialogFields& f) {
  AxisControlStates s;
  const bool date = IsDateType(f.type);
  const bool user = f.scaling == SCALE_USER;
  s.positionShown = !IsYAxis(axis);
  s.limitsEnabled = f.scaling != SCALE_AUTOMATIC;
  s.minorTicksEnabled = user;
  s.tickIncrementShown = !date;
  s.tickIncrementEnabled = !date && user;
  s.dateIncrementShown = date;
  s.dateIncrementEnabled = date && user;
  s.numberNotationShown = !date;
  s.dateNotationShown = date;
  return s;
}

void ChangeAxisType(AxisDialogFields& f, int newType) {
  const int oldType = f.type;
  f.type = Clamp(newType, AXIS_LOG, AXIS_DATE);
  for (CString* text : {&f.minimum, &f.maximum}) {
    double v = 0;
    if (!ReadLimit(oldType, *text, v)) continue;
    if (f.type == AXIS_LOG && text == &f.minimum && v == 0.0) v = 0.1;
    *text = LimitText(f.type, v);
  }
  // Coming back to a number axis, the increment edit shows what the date list chose.
  if (IsDateType(oldType) && !IsDateType(f.type)) f.tickIncrement = NumberText(DateIncrementDays(f.dateIncrement));
  if (!IsDateType(oldType) && IsDateType(f.type)) {
    double inc = 0;
    if (ReadNumber(f.tickIncrement, inc)) f.dateIncrement = DateIncrementIndex(inc);
  }
}

AxisFieldCheck SaveAxisFields(int axis, const AxisDialogFields& f, _AXIS& target) {
  const int type = Clamp(f.type, AXIS_LOG, AXIS_DATE);
  const AxisControlStates states = AxisControls(axis, f);
  const bool limitsUsed = states.limitsEnabled;

  double lo = target.GPAxisMin, hi = target.GPAxisMax;
  if (!KeepsStoredLimit(type, f.minimum, lo) && !ReadLimit(type, f.minimum, lo)) {
    if (limitsUsed) return Refuse(IDC_AXIS_MINIMUM, LimitUnreadableMessage(kMinimumLabel, IsDateType(type)));
    lo = target.GPAxisMin;
  }
  if (!KeepsStoredLimit(type, f.maximum, hi) && !ReadLimit(type, f.maximum, hi)) {
    if (limitsUsed) return Refuse(IDC_AXIS_MAXIMUM, LimitUnreadableMessage(kMaximumLabel, IsDateType(type)));
    hi = target.GPAxisMax;
  }
  if (limitsUsed && type == AXIS_LOG) {
    if (!(lo > 0)) return Refuse(IDC_AXIS_MINIMUM, LogLimitMessage(kMinimumLabel, lo));
    if (!(hi > 0)) return Refuse(IDC_AXIS_MAXIMUM, LogLimitMessage(kMaximumLabel, hi));
    if (!(hi > lo)) return Refuse(IDC_AXIS_MAXIMUM, LogMaximumMessage(f.minimum));
  }

  double increment = target.TickMark.TickIncValue;
  if (IsDateType(type)) {
    if (states.dateIncrementEnabled) increment = DateIncrementDays(f.dateIncrement);
  } else if (states.tickIncrementEnabled) {
    const double span = hi > lo ? hi - lo : 1.0;
    const double least = span / kMostDialogTicks;
    double inc = 0;
    if (!ReadNumber(f.tickIncrement, inc) || !(inc > 0) || !(std::ceil(span / inc) <= kMostDialogTicks)) {
      return Refuse(IDC_AXIS_TICK_INCREMENT, TickIncrementMessage(least));
    }
    increment = inc;
  }

  int minorTicks = target.TickMark.MinorTicks;
  if (states.minorTicksEnabled) {
    double n = 0;
    if (!ReadNumber(f.minorTicks, n) || n != std::trunc(n) || n < 1 || n > kMostMinorTicks) {
      return Refuse(IDC_AXIS_MINOR_TICKS, MinorTicksMessage());
    }
    minorTicks = static_cast<int>(n);
  }

  target.Type = static_cast<AXISTYPE>(type);
  target.Direction = f.direction != 0 ? 1 : 0;
  target.Pos = axis == kAxisY ? 2 : axis == kAxisY2 ? 3 : (f.position == 1 ? 1 : 0);
  target.Scaling = static_cast<AXISSCALE>(Clamp(f.scaling, SCALE_AUTOMATIC, SCALE_USER));
  target.GPAxisMin = lo;
  target.GPAxisMax = hi;
  TICKMARK& t = target.TickMark;
  t.TickIncValue = increment;
  t.MinorTicks = minorTicks;
  t.MajorInside = f.majorInside != 0;
  t.MajorOutside = f.majorOutside != 0;
  t.MajorGrid = f.majorGrid != 0;
  t.MinorInside = f.minorInside != 0;
  t.MinorOutside = f.minorOutside != 0;
  t.MinorGrid = f.minorGrid != 0;
  _TICKLABEL& labels = target.TickLabel;
  labels.Notation = IsDateType(type) ? static_cast<NOTATION>(NOTATION_MDY + Clamp(f.dateNotation, 0, 3))
                                     : static_cast<NOTATION>(Clamp(f.numberNotation, 0, 1));
  labels.NumDigits = Clamp(f.digits, 0, kDigitChoices - 1) - 1;
  const LONG turn = f.orientation != 0 ? 900 : 0;
  labels.Font.lfEscapement = turn;
  labels.Font.lfOrientation = turn;
  return AxisFieldCheck{};
}

}  // namespace torvix
