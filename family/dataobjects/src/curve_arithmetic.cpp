// Interpolation, cumulation, sums and quotients of curves.
#include <cmath>
#include <map>

#include "dataobjects/curve_obj.h"
#include "core/no_value.h"

namespace {

// The value of a curve at each of its x values: the sum of its values there (a curve may
// hold two records of one date). x values without any value are not listed.
std::map<double, double> ValuesByX(const CCurveObj& curve) {
  std::map<double, double> values;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    CURVEPOINT p;
    curve.GetCurvePoint(i, &p);
    if (IsCurveMarker(p.x) || IsCurveMarker(p.y)) continue;
    values[p.x] += p.y;
  }
  return values;
}

bool Interpolable(const CURVEPOINT& p, int xLog, int yLog) {
  if (IsCurveMarker(p.x) || IsCurveMarker(p.y)) return false;
  return (!xLog || p.x > 0) && (!yLog || p.y > 0);
}

double Scaled(double v, int log) { return log ? std::log10(v) : v; }

}  // namespace

BOOL CCurveObj::LinearInterpol(double x, int xLog, int yLog, double& y) const {
  y = vorn::kNoValue;
  if (IsCurveMarker(x) || (xLog && x <= 0)) return FALSE;
  const CURVEPOINT* previous = nullptr;
  for (const CURVEPOINT& p : m_Points) {
    if (!Interpolable(p, xLog, yLog)) continue;
    if (p.x == x) {
      y = p.y;
      return TRUE;
    }
    if (previous && (previous->x - x) * (p.x - x) < 0) {
      const double x1 = Scaled(previous->x, xLog), x2 = Scaled(p.x, xLog);
      const double y1 = Scaled(previous->y, yLog), y2 = Scaled(p.y, yLog);
      const double v = y1 + (Scaled(x, xLog) - x1) * (y2 - y1) / (x2 - x1);
      y = yLog ? std::pow(10.0, v) : v;
      return TRUE;
    }
    previous = &p;
  }
  return FALSE;
}

void CCurveObj::CumCurve(const double* initialTotal) {
  double total = initialTotal ? *initialTotal : 0.0;
  for (CURVEPOINT& p : m_Points) {
    if (IsCurveValue(p.y)) total += p.y;
    p.y = total;
  }
  ScaleCurve();
}

CCurveObj CCurveObj::operator+(const CCurveObj& other) const {
  std::map<double, double> sums = ValuesByX(*this);
  for (const auto& [x, v] : ValuesByX(other)) sums[x] += v;
  // x values of either curve whose points all lack a value stay, as points without data.
  for (const CCurveObj* curve : {this, &other}) {
    for (const CURVEPOINT& p : curve->m_Points) {
      if (IsCurveValue(p.x)) sums.try_emplace(p.x, vorn::kNoValue);
    }
  }
  CCurveObj sum(static_cast<int>(sums.size()));
  sum.CopyCurveCharacteristics(this, 1);
  int i = 0;
  for (const auto& [x, v] : sums) sum.m_Points[i++] = {1, x, v};
  sum.ScaleCurve();
  return sum;
}

CCurveObj CCurveObj::operator/(const CCurveObj& other) const {
  const std::map<double, double> divisors = ValuesByX(other);
  CCurveObj quotient(*this);
  quotient.m_AltPoints.clear();
  for (CURVEPOINT& p : quotient.m_Points) {
    const auto d = divisors.find(p.x);
    const bool defined = IsCurveValue(p.x) && IsCurveValue(p.y) && d != divisors.end() && d->second != 0;
    p.y = defined ? p.y / d->second : vorn::kNoValue;
  }
  quotient.ScaleCurve();
  return quotient;
}
