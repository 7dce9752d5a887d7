// Limits of a curve's points and moving the points by a delta.
#include <cmath>

#include "dataobjects/curve_obj.h"
#include "value_range.h"

namespace {

double Shifted(double v, double delta, int linear) {
  if (IsCurveMarker(v)) return v;
  if (linear) return v + delta;
  return v > 0 ? std::pow(10.0, std::log10(v) + delta) : v;
}

}  // namespace

void CCurveObj::ScaleCurve() {
  helvar::ValueRange x, y;
  for (const CURVEPOINT& p : m_Points) {
    x.Take(p.x);
    y.Take(p.y);
  }
  x.Store(&m_dXMin, &m_dXMax, &m_dXPosMin);
  y.Store(&m_dYMin, &m_dYMax, &m_dYPosMin);
}

void CCurveObj::GetMaxMin(double* xMin, double* yMin, double* xMax, double* yMax, double* xPosMin,
                          double* yPosMin) const {
  if (xMin) *xMin = m_dXMin;
  if (yMin) *yMin = m_dYMin;
  if (xMax) *xMax = m_dXMax;
  if (yMax) *yMax = m_dYMax;
  if (xPosMin) *xPosMin = m_dXPosMin;
  if (yPosMin) *yPosMin = m_dYPosMin;
}

void CCurveObj::AddDelta(DPOINT delta, int xLinear, int yLinear) {
  for (CURVEPOINT& p : m_Points) {
    p.x = Shifted(p.x, delta.x, xLinear);
    p.y = Shifted(p.y, delta.y, yLinear);
  }
  ScaleCurve();
}
