// Mapping modes: logical units to device pixels through the window and viewport.
#include <cmath>
#include <cstdlib>

#include "dc_impl.h"

using namespace vorn::gdi;

namespace {

LONG Round(double v) { return static_cast<LONG>(std::lround(v)); }

// Logical units per inch of the metric and English modes.
int UnitsPerInch(int mode) {
  switch (mode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
  }
}

// In the isotropic mode one logical unit is as long in x as in y: the viewport shrinks on
// the axis whose scale is larger.
void MakeIsotropic(DCState& s) {
  const double sx = std::abs(double(s.viewportExt.cx) / s.windowExt.cx);
  const double sy = std::abs(double(s.viewportExt.cy) / s.windowExt.cy);
  if (sx > sy) {
    const LONG cx = Round(std::abs(double(s.windowExt.cx)) * sy);
    s.viewportExt.cx = s.viewportExt.cx < 0 ? -cx : cx;
  } else if (sy > sx) {
    const LONG cy = Round(std::abs(double(s.windowExt.cy)) * sx);
    s.viewportExt.cy = s.viewportExt.cy < 0 ? -cy : cy;
  }
}

bool ScalableMode(int mode) { return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC; }

}  // namespace

POINT CDC::Impl::ToDevice(POINT p) const {
  const DCState& s = state;
  return {Round((p.x - s.windowOrg.x) * ScaleX() + s.viewportOrg.x),
          Round((p.y - s.windowOrg.y) * ScaleY() + s.viewportOrg.y)};
}

POINT CDC::Impl::ToLogical(POINT p) const {
  const DCState& s = state;
  return {Round((p.x - s.viewportOrg.x) / ScaleX() + s.windowOrg.x),
          Round((p.y - s.viewportOrg.y) / ScaleY() + s.windowOrg.y)};
}

RECT CDC::Impl::ToDevice(const RECT& r) const {
  const POINT a = ToDevice(POINT{r.left, r.top});
  const POINT b = ToDevice(POINT{r.right, r.bottom});
  return Normalized(RECT{a.x, a.y, b.x, b.y});
}

RECT CDC::Impl::ToLogical(const RECT& r) const {
  const POINT a = ToLogical(POINT{r.left, r.top});
  const POINT b = ToLogical(POINT{r.right, r.bottom});
  return Normalized(RECT{a.x, a.y, b.x, b.y});
}

int CDC::Impl::ToLogicalX(double deviceLength) const { return Round(deviceLength / std::abs(ScaleX())); }
int CDC::Impl::ToLogicalY(double deviceLength) const { return Round(deviceLength / std::abs(ScaleY())); }

int CDC::SetMapMode(int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  DCState& s = m_impl->state;
  const int previous = s.mapMode;
  s.mapMode = mode;
  if (mode == MM_TEXT) {
    s.windowExt = {1, 1};
    s.viewportExt = {1, 1};
  } else if (const int units = UnitsPerInch(mode)) {
    s.windowExt = {units, units};
    s.viewportExt = {m_impl->info.logPixelsX, -m_impl->info.logPixelsY};
  } else if (mode == MM_ISOTROPIC) {
    MakeIsotropic(s);
  }
  return previous;
}

int CDC::GetMapMode() const { return m_impl->state.mapMode; }

CPoint CDC::SetWindowOrg(int x, int y) { return std::exchange(m_impl->state.windowOrg, POINT{x, y}); }

CPoint CDC::OffsetWindowOrg(int dx, int dy) {
  const POINT o = m_impl->state.windowOrg;
  return SetWindowOrg(o.x + dx, o.y + dy);
}

CPoint CDC::GetWindowOrg() const { return m_impl->state.windowOrg; }

CPoint CDC::SetViewportOrg(int x, int y) { return std::exchange(m_impl->state.viewportOrg, POINT{x, y}); }

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  const POINT o = m_impl->state.viewportOrg;
  return SetViewportOrg(o.x + dx, o.y + dy);
}

CPoint CDC::GetViewportOrg() const { return m_impl->state.viewportOrg; }

CSize CDC::SetWindowExt(int cx, int cy) {
  DCState& s = m_impl->state;
  const CSize previous = s.windowExt;
  if (!ScalableMode(s.mapMode) || cx == 0 || cy == 0) return previous;
  s.windowExt = {cx, cy};
  if (s.mapMode == MM_ISOTROPIC) MakeIsotropic(s);
  return previous;
}

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
  const SIZE e = m_impl->state.windowExt;
  if (xDenom == 0 || yDenom == 0) return e;
  return SetWindowExt(MulDiv(e.cx, xNum, xDenom), MulDiv(e.cy, yNum, yDenom));
}

CSize CDC::GetWindowExt() const { return m_impl->state.windowExt; }

CSize CDC::SetViewportExt(int cx, int cy) {
  DCState& s = m_impl->state;
  const CSize previous = s.viewportExt;
  if (!ScalableMode(s.mapMode) || cx == 0 || cy == 0) return previous;
  s.viewportExt = {cx, cy};
  if (s.mapMode == MM_ISOTROPIC) MakeIsotropic(s);
  return previous;
}

CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
  const SIZE e = m_impl->state.viewportExt;
  if (xDenom == 0 || yDenom == 0) return e;
  return SetViewportExt(MulDiv(e.cx, xNum, xDenom), MulDiv(e.cy, yNum, yDenom));
}

CSize CDC::GetViewportExt() const { return m_impl->state.viewportExt; }

void CDC::LPtoDP(LPPOINT points, int count) const {
  for (int i = 0; i < count; ++i) points[i] = m_impl->ToDevice(points[i]);
}

void CDC::LPtoDP(LPRECT rect) const { LPtoDP(reinterpret_cast<LPPOINT>(rect), 2); }

void CDC::LPtoDP(SIZE* size) const {
  size->cx = Round(size->cx * std::abs(m_impl->ScaleX()));
  size->cy = Round(size->cy * std::abs(m_impl->ScaleY()));
}

void CDC::DPtoLP(LPPOINT points, int count) const {
  for (int i = 0; i < count; ++i) points[i] = m_impl->ToLogical(points[i]);
}

void CDC::DPtoLP(LPRECT rect) const { DPtoLP(reinterpret_cast<LPPOINT>(rect), 2); }

void CDC::DPtoLP(SIZE* size) const {
  size->cx = m_impl->ToLogicalX(size->cx);
  size->cy = m_impl->ToLogicalY(size->cy);
}
