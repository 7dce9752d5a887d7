#include "engine/curve_calculation.h"

#include <cstdlib>

#include "dates/date.h"
#include "engine/periodic_table_info.h"

namespace curve_calculation {

namespace {

using Op = CPeriodicTableInfoArray;

// Start empty; each present slot in the order given joins the sum.
CCurveObj Sum(const Operands& operands, std::initializer_list<Slot> slots) {
  CCurveObj sum;
  for (Slot s : slots) {
    const CCurveObj* curve = operands[s];
    if (!curve) continue;
    sum = sum.GetNumPoints() == 0 ? *curve : sum + *curve;
  }
  return sum;
}

bool AnyPresent(const Operands& operands, std::initializer_list<Slot> slots) {
  for (Slot s : slots) {
    if (operands[s]) return true;
  }
  return false;
}

template <class F>
void EachValue(CCurveObj& curve, F&& change) {
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    double x = 0, y = 0;
    curve.GetCurveData(i, &x, &y);
    if (IsCurveMarker(y)) continue;
    curve.SetCurveData(i, x, change(x, y));
  }
}

void Scale(CCurveObj& curve, double factor) {
  EachValue(curve, [factor](double, double y) { return y * factor; });
}

// A marker adds nothing; every point takes the total after its own value.
void RunningTotal(CCurveObj& curve) {
  const double zero = 0.0;
  curve.CumCurve(&zero);
}

CCurveObj Quotient(const CCurveObj& numerator, const CCurveObj& divisor) { return numerator / divisor; }

}  // namespace

std::vector<Slot> SlotOrder(int operation) {
  switch (operation) {
    case Op::kAdd2:
    case Op::kCum:
    case Op::kMCum:
    case Op::kAvr2:
    case Op::kDiv1:
    case Op::kGor1:
    case Op::kGlr1:
      return {A, B};
    case Op::kAdd3:
    case Op::kAvr3:
    case Op::kDiv2:
    case Op::kGor2:
    case Op::kGlr2:
    case Op::kDgr2:
    case Op::kTGor1:
    case Op::kTGlr1:
      return {A, C, B};
    case Op::kDiv3:
    case Op::kGlr3:
    case Op::kDgr3:
      return {A, D, C, B};
    case Op::kCum4:
      return {A, B, C, D};
    case Op::kAvr1:
    case Op::kDivC:
      return {A};
    case Op::kTGor2:
    case Op::kTGlr2:
      return {A, C, B, D};
    case Op::kTGlr3:
      return {A, C, B, D, E};
    case Op::kYld1:
      return {B, C};
    case Op::kYld2:
      return {B, A, C};
    default:
      return {};
  }
}

CCurveObj Calculate(int operation, const Operands& o, double constant) {
  CCurveObj r;
  switch (operation) {
    case Op::kAdd2:
    case Op::kAdd3:
      return Sum(o, {B, C, A});
    case Op::kCum:
    case Op::kMCum: {
      r = Sum(o, {A, B});
      RunningTotal(r);
      if (operation == Op::kMCum && r.GetNumPoints() > 0) {
        double x = 0, y = 0;
        r.GetCurveData(r.GetNumPoints() - 1, &x, &y);
        CCurveObj last(r);
        last.ResetCurveData(1);
        last.SetCurveData(0, x, y);
        return last;
      }
      return r;
    }
    case Op::kCum4:
      r = Sum(o, {A, B, C, D});
      RunningTotal(r);
      return r;
    case Op::kAvr1:
    case Op::kAvr2:
    case Op::kAvr3:
      r = Sum(o, {A, C, B});
      EachValue(r, [](double x, double y) {
        const int days = CDate::DaysInMonth(CDate::GetYear(x), CDate::GetMonth(x));
        return days > 0 ? y / days : y;
      });
      return r;
    case Op::kDivC:
      if (!o[A] || constant == 0) return r;
      r = *o[A];
      EachValue(r, [constant](double, double y) { return y / constant; });
      return r;
    case Op::kDiv1:
    case Op::kDiv2:
    case Op::kDiv3: {
      const CCurveObj s = Sum(o, {B, C, D});
      return s.GetNumPoints() > 0 && o[A] ? Quotient(*o[A], s) : r;
    }
    case Op::kGor1:
    case Op::kGor2: {
      const CCurveObj s = Sum(o, {B, C});
      if (s.GetNumPoints() == 0 || !o[A]) return r;
      r = Quotient(*o[A], s);
      Scale(r, constant);
      return r;
    }
    case Op::kTGor1:
    case Op::kTGor2: {
      const CCurveObj s = Sum(o, {B, D});
      if (s.GetNumPoints() == 0) return r;
      r = Quotient(Sum(o, {A, C}), s);
      Scale(r, constant);
      return r;
    }
    case Op::kGlr1:
    case Op::kGlr2:
    case Op::kGlr3: {
      if (!AnyPresent(o, {B, C, D}) || !o[A]) return r;
      CCurveObj n = *o[A];
      Scale(n, constant);
      return Quotient(n, Sum(o, {B, C, D}));
    }
    case Op::kTGlr1:
    case Op::kTGlr2:
    case Op::kTGlr3: {
      if (!AnyPresent(o, {B, D, E})) return r;
      CCurveObj n = Sum(o, {A, C});
      Scale(n, constant);
      return Quotient(n, Sum(o, {B, D, E}));
    }
    case Op::kYld1:
    case Op::kYld2: {
      const CCurveObj n = Sum(o, {A, C});
      if (n.GetNumPoints() == 0) return r;
      r = Quotient(n, o[B] ? *o[B] : CCurveObj());
      Scale(r, constant);
      return r;
    }
    case Op::kDgr2:
    case Op::kDgr3: {
      if (!o[B] || o[B]->GetNumPoints() == 0) return r;
      return Quotient(Sum(o, {A, C, D}), *o[B]);
    }
    default:
      return r;
  }
}

BOOL ReadNumber(const CString& token, double& value) {
  const char* text = token.GetString();
  char* end = nullptr;
  value = std::strtod(text, &end);
  if (end == text) {
    value = 0;
    return FALSE;
  }
  return TRUE;
}

}  // namespace curve_calculation
