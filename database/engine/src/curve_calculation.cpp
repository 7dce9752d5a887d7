#include "engine/curve_calculation.h"

#include <algorithm>
#include <cstdlib>

#include "dates/date.h"
#include "engine/periodic_table_info.h"

namespace curve_calculation {

namespace {

using Op = CPeriodicTableInfoArray;

// Start empty; each operand with data, in the order given, joins the sum.
CCurveObj Sum(const Operands& operands, std::initializer_list<Operand> order) {
  CCurveObj sum;
  for (Operand o : order) {
    const CCurveObj* curve = operands[o];
    if (!curve) continue;
    sum = sum.GetNumPoints() == 0 ? *curve : sum + *curve;
  }
  return sum;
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
CCurveObj RunningTotal(CCurveObj curve) {
  const double zero = 0.0;
  curve.CumCurve(&zero);
  return curve;
}

// The numerator over the denominator; nothing when either has no points.
CCurveObj Quotient(const CCurveObj& numerator, const CCurveObj& denominator) {
  if (numerator.GetNumPoints() == 0 || denominator.GetNumPoints() == 0) return CCurveObj();
  return numerator / denominator;
}

// K x numerator / denominator, K applied to the quotient's values.
CCurveObj ScaledQuotient(const CCurveObj& numerator, const CCurveObj& denominator, double k) {
  CCurveObj r = Quotient(numerator, denominator);
  Scale(r, k);
  return r;
}

// K x numerator, then over the denominator: the order of the gas-liquid ratios.
CCurveObj QuotientOfScaled(CCurveObj numerator, const CCurveObj& denominator, double k) {
  Scale(numerator, k);
  return Quotient(numerator, denominator);
}

CCurveObj Copy(const CCurveObj* curve) { return curve ? *curve : CCurveObj(); }

}  // namespace

Shape ShapeOf(int operation) {
  switch (operation) {
    case Op::kAvr1: case Op::kDivC: return {1, {a, a}};
    case Op::kAdd2: case Op::kCum: case Op::kMCum: case Op::kAvr2: case Op::kDiv1: case Op::kGor1: case Op::kGlr1:
      return {2, {a, b}};
    case Op::kYld1: return {2, {a, a}};
    case Op::kAdd3: case Op::kAvr3: case Op::kDiv2: case Op::kGor2: case Op::kTGor1: case Op::kGlr2:
    case Op::kTGlr1: case Op::kDgr2:
      return {3, {a, c}};
    case Op::kYld2: return {3, {a, b}};
    case Op::kCum4: case Op::kDiv3: case Op::kGlr3: case Op::kDgr3: return {4, {a, d}};
    case Op::kTGor2: case Op::kTGlr2: return {4, {a, c}};
    case Op::kTGlr3: return {5, {a, c}};
    default: return {};
  }
}

CCurveObj Calculate(int operation, const Operands& o, double k) {
  switch (operation) {
    case Op::kAdd2: return Sum(o, {b, a});
    case Op::kAdd3: return Sum(o, {c, b, a});
    case Op::kCum: return RunningTotal(Sum(o, {a, b}));
    case Op::kMCum: {
      CCurveObj total = RunningTotal(Sum(o, {a, b}));
      if (total.GetNumPoints() == 0) return total;
      double x = 0, y = 0;
      total.GetCurveData(total.GetNumPoints() - 1, &x, &y);
      total.ResetCurveData(1);
      total.SetCurveData(0, x, y);
      return total;
    }
    case Op::kCum4: return RunningTotal(Sum(o, {a, d, c, b}));
    case Op::kAvr1:
    case Op::kAvr2:
    case Op::kAvr3: {
      CCurveObj r = Sum(o, {a, b, c});
      EachValue(r, [](double x, double y) {
        const int days = CDate::DaysInMonth(CDate::GetYear(x), CDate::GetMonth(x));
        return days > 0 ? y / days : y;
      });
      return r;
    }
    case Op::kDivC: {
      if (!o[a] || k == 0) return CCurveObj();
      CCurveObj r = *o[a];
      EachValue(r, [k](double, double y) { return y / k; });
      return r;
    }
    case Op::kDiv1: return Quotient(Copy(o[a]), Sum(o, {b}));
    case Op::kDiv2: return Quotient(Copy(o[a]), Sum(o, {c, b}));
    case Op::kDiv3: return Quotient(Copy(o[a]), Sum(o, {d, c, b}));
    case Op::kGor1: return ScaledQuotient(Copy(o[a]), Sum(o, {b}), k);
    case Op::kGor2: return ScaledQuotient(Copy(o[a]), Sum(o, {c, b}), k);
    case Op::kTGor1: return ScaledQuotient(Sum(o, {a, b}), Sum(o, {c}), k);
    case Op::kTGor2: return ScaledQuotient(Sum(o, {a, b}), Sum(o, {c, d}), k);
    case Op::kGlr1: return QuotientOfScaled(Copy(o[a]), Sum(o, {b}), k);
    case Op::kGlr2: return QuotientOfScaled(Copy(o[a]), Sum(o, {c, b}), k);
    case Op::kGlr3: return QuotientOfScaled(Copy(o[a]), Sum(o, {d, c, b}), k);
    case Op::kTGlr1: return QuotientOfScaled(Sum(o, {a, b}), Sum(o, {c}), k);
    case Op::kTGlr2: return QuotientOfScaled(Sum(o, {a, b}), Sum(o, {c, d}), k);
    case Op::kTGlr3: return QuotientOfScaled(Sum(o, {a, b}), Sum(o, {c, d, e}), k);
    case Op::kYld1: return ScaledQuotient(Sum(o, {b}), Copy(o[a]), k);
    case Op::kYld2: return ScaledQuotient(Sum(o, {b, c}), Copy(o[a]), k);
    case Op::kDgr3: return Quotient(Sum(o, {a, c, b}), Copy(o[d]));
    case Op::kDgr2: return Quotient(Sum(o, {a, b}), Copy(o[c]));
    default: return CCurveObj();
  }
}

bool Offered(int operation, const std::array<bool, kOperands>& selected) {
  const int count = ShapeOf(operation).operands;
  // Whether an operand from `first` to the last named one, `but` excepted, is selected.
  const auto anyFrom = [&](int first, int but = -1) {
    for (int i = first; i < count; ++i) {
      if (i != but && selected[i]) return true;
    }
    return false;
  };
  switch (operation) {
    case Op::kAdd2: case Op::kAdd3: case Op::kAvr1: case Op::kAvr2: case Op::kAvr3: case Op::kCum4:
      return anyFrom(a);
    case Op::kCum: case Op::kMCum: case Op::kDivC:
      return selected[a];
    case Op::kDiv1: case Op::kGor1: case Op::kGlr1:
      return selected[a] && selected[b];
    case Op::kDiv2: case Op::kGor2: case Op::kGlr2: case Op::kDiv3: case Op::kGlr3: case Op::kYld1: case Op::kYld2:
      return selected[a] && anyFrom(b);
    case Op::kTGor1: case Op::kTGor2: case Op::kTGlr1: case Op::kTGlr2: case Op::kTGlr3:
      return (selected[a] || selected[b]) && anyFrom(c);
    case Op::kDgr2: case Op::kDgr3:
      return selected[count - 1] && anyFrom(a, count - 1);
    default:
      return false;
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
