// Conversions between graph units and logical units along the axes, and font scaling for a
// device.
#include <algorithm>
#include <cmath>

#include "graph/graph_object.h"

namespace {

constexpr double kLowestLogical = -32767;
constexpr double kHighestLogical = 32766;

bool IsXAxis(int axis) { return axis == kAxisX || axis == kAxisX2; }

double ClampToDevice(double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, kLowestLogical, kHighestLogical);
}

bool StrictlyBetween(double v, int a, int b) { return v > std::min(a, b) && v < std::max(a, b); }

bool StrictlyInsidePlotBox(const _GEOMETRY& g, double x, double y) {
  return StrictlyBetween(x, g.LPStartX, g.LPEndX) && StrictlyBetween(y, g.LPStartY, g.LPEndY);
}

}  // namespace

double CGraphObject::ConversionValue(int axis, double value) const {
  const double lo = m_Geometry.GPMinS[axis];
  const double hi = m_Geometry.GPMaxS[axis];
  if (m_Axis[axis].Type == AXIS_LOG) {
    const double logLo = std::log10(lo), logHi = std::log10(hi);
    // Off the top one span above the axis; not positive one decade below its minimum.
    if (value == DBL_MAX) return logHi + (logHi - logLo);
    if (value <= 0) return std::log10(lo / 10);
    return std::log10(value);
  }
  // Off-scale values one axis span beyond the end they are off, whatever the axis's sign.
  if (value == DBL_MAX) return hi + (hi - lo);
  if (value == -DBL_MAX) return lo - (hi - lo);
  return value;
}

double CGraphObject::AxisToLogical(int axis, double value) const {
  const bool x = IsXAxis(axis);
  const int start = x ? m_Geometry.LPStartX : m_Geometry.LPStartY;
  const int end = x ? m_Geometry.LPEndX : m_Geometry.LPEndY;
  const double lo = ConversionValue(axis, m_Geometry.GPMinS[axis]);
  const double hi = ConversionValue(axis, m_Geometry.GPMaxS[axis]);
  const double offset = hi == lo ? 0 : (ConversionValue(axis, value) - lo) * (end - start) / (hi - lo);
  return ClampToDevice(m_Axis[axis].Direction == 0 ? start + offset : end - offset);
}

int CGraphObject::GraphtoLogical(int axis, double value) {
  return static_cast<int>(AxisToLogical(axis, value) + 0.5);
}

double CGraphObject::LogicaltoGraph(int axis, int coordinate) {
  const bool x = IsXAxis(axis);
  const int start = x ? m_Geometry.LPStartX : m_Geometry.LPStartY;
  const int end = x ? m_Geometry.LPEndX : m_Geometry.LPEndY;
  const bool log = m_Axis[axis].Type == AXIS_LOG;
  const double lo = log ? std::log10(m_Geometry.GPMinS[axis]) : m_Geometry.GPMinS[axis];
  const double hi = log ? std::log10(m_Geometry.GPMaxS[axis]) : m_Geometry.GPMaxS[axis];
  if (end == start) return m_Geometry.GPMinS[axis];
  const double offset = static_cast<double>(coordinate - start) * (hi - lo) / (end - start);
  const double w = m_Axis[axis].Direction == 0 ? lo + offset : hi - offset;
  return log ? std::pow(10.0, w) : w;
}

void CGraphObject::SetFontFactors(LOGFONT* font, _GEOMETRY* geometry, double factor) {
  geometry->XFactor = factor;
  geometry->YFactor = factor;
  g_dPrintScale = 1.0;
  const double scale = font->lfOrientation > 0 ? geometry->XFactor : geometry->YFactor;
  const LONG height = static_cast<LONG>(font->lfHeight * scale);
  font->lfHeight = height < 1 ? 1 : height;
  font->lfWidth = 0;
}

BOOL CGraphObject::GPtoLP(int yAxis, const DPOINT* in, DPOINT* out, int xAxis) {
  const _GEOMETRY& g = m_Geometry;
  out->x = AxisToLogical(xAxis, in->x);
  out->y = AxisToLogical(yAxis, in->y);
  return StrictlyInsidePlotBox(g, out->x, out->y);
}

BOOL CGraphObject::GPtoLP(int yAxis, const DPOINT* in, POINT* out, int xAxis) {
  DPOINT exact;
  const BOOL inside = GPtoLP(yAxis, in, &exact, xAxis);
  out->x = static_cast<LONG>(exact.x + 0.5);
  out->y = static_cast<LONG>(exact.y + 0.5);
  return inside;
}

BOOL CGraphObject::LPtoGP(int yAxis, const POINT* in, DPOINT* out, int xAxis) {
  const _GEOMETRY& g = m_Geometry;
  out->x = LogicaltoGraph(xAxis, in->x);
  out->y = LogicaltoGraph(yAxis, in->y);
  return StrictlyInsidePlotBox(g, in->x, in->y);
}
