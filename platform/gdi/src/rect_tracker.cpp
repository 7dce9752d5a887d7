// The tracker's geometry and look: handles, hit tests, the rectangle a drag makes, drawing.
#include "gdi/rect_tracker.h"

#include <algorithm>
#include <cstdlib>

#include "gdi/dc.h"

namespace {

constexpr COLORREF kTrackerColor = RGB(0, 0, 0);
constexpr int kHatchStep = 6;

// Which sides of the rectangle follow the mouse for each handle.
struct HandleSides {
  bool left, top, right, bottom;
};
constexpr HandleSides kSides[] = {
    {true, true, false, false},   // top left
    {false, true, true, false},   // top right
    {false, false, true, true},   // bottom right
    {true, false, false, true},   // bottom left
    {false, true, false, false},  // top
    {false, false, true, false},  // right
    {false, false, false, true},  // bottom
    {true, false, false, false},  // left
    {true, true, true, true},     // inside: everything moves
};

bool IsHandle(int handle) { return handle >= CRectTracker::hitTopLeft && handle <= CRectTracker::hitMiddle; }

CRect Normalized(CRect r) {
  r.NormalizeRect();
  return r;
}

// Diagonal lines across area, clipped to it.
void Hatch(CDC* dc, const CRect& area) {
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(&area);
  CPen pen(PS_SOLID, 1, kTrackerColor);
  CPen* old = dc->SelectObject(&pen);
  for (int d = -area.Height(); d < area.Width(); d += kHatchStep) {
    dc->MoveTo(area.left + d, area.bottom);
    dc->LineTo(area.left + d + area.Height(), area.top);
  }
  dc->SelectObject(old);
  dc->RestoreDC(saved);
}

void Outline(CDC* dc, const CRect& r, int penStyle) {
  CPen pen(penStyle, 1, kTrackerColor);
  CPen* oldPen = dc->SelectObject(&pen);
  CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(&r);
  dc->SelectObject(oldPen);
  if (oldBrush) dc->SelectObject(static_cast<CBrush*>(oldBrush));
}

}  // namespace

CRect CRectTracker::DraggedRect(int handle, const CRect& start, CPoint from, CPoint to) {
  if (!IsHandle(handle)) return start;
  const HandleSides sides = kSides[handle];
  const int dx = to.x - from.x, dy = to.y - from.y;
  CRect r = start;
  if (sides.left) r.left += dx;
  if (sides.right) r.right += dx;
  if (sides.top) r.top += dy;
  if (sides.bottom) r.bottom += dy;
  return r;
}

void CRectTracker::DragStep(int handle, const CRect& start, CPoint from, CPoint to, BOOL allowInvert) {
  CRect r = DraggedRect(handle, start, from, to);
  AdjustRect(handle, &r);
  if (!allowInvert) r.NormalizeRect();
  if (r != m_rect) {
    const CRect old = m_rect;
    m_rect = r;
    OnChangedRect(old);
  }
}

void CRectTracker::AdjustRect(int handle, LPRECT rect) {
  if (!IsHandle(handle) || handle == hitMiddle) return;
  const HandleSides sides = kSides[handle];
  // The dragged side gives way, in the direction the rectangle has; a side lying on the
  // opposite one stays on the side of it where it was (the rectangle as it stands now).
  auto keep = [](LONG& moving, LONG fixed, int minimum, LONG wasMoving, LONG wasFixed) {
    const LONG size = moving - fixed;
    if (std::abs(size) >= minimum) return;
    const int direction = size < 0 ? -1 : size > 0 ? 1 : (wasMoving < wasFixed ? -1 : 1);
    moving = fixed + direction * minimum;
  };
  const CRect was = m_rect;
  if (sides.left) keep(rect->left, rect->right, m_sizeMin.cx, was.left, was.right);
  if (sides.right) keep(rect->right, rect->left, m_sizeMin.cx, was.right, was.left);
  if (sides.top) keep(rect->top, rect->bottom, m_sizeMin.cy, was.top, was.bottom);
  if (sides.bottom) keep(rect->bottom, rect->top, m_sizeMin.cy, was.bottom, was.top);
}

void CRectTracker::OnChangedRect(const CRect&) {}

UINT CRectTracker::GetHandleMask() const {
  UINT mask = 0x0F;  // the corners
  const int size = GetHandleSize() * 3;
  const CRect r = Normalized(m_rect);
  if (r.Width() > size) mask |= (1u << hitTop) | (1u << hitBottom);
  if (r.Height() > size) mask |= (1u << hitLeft) | (1u << hitRight);
  return mask;
}

int CRectTracker::GetHandleSize(LPCRECT rect) const {
  int size = m_nHandleSize;
  if (!(m_nStyle & resizeOutside)) {
    const CRect r = Normalized(rect ? CRect(*rect) : m_rect);
    size = std::min(size, std::min(r.Width(), r.Height()) / 2);
  }
  return std::max(size, 0);
}

void CRectTracker::GetHandleRect(int handle, CRect* rect) const {
  const CRect r = Normalized(m_rect);
  const int size = GetHandleSize();
  // Outside handles lie beyond the sides, inside ones within them.
  const bool outside = (m_nStyle & resizeOutside) != 0;
  const int lo = outside ? -size : 0, hi = outside ? 0 : -size;
  const int xs[3] = {r.left + lo, (r.left + r.right - size) / 2, r.right + hi};
  const int ys[3] = {r.top + lo, (r.top + r.bottom - size) / 2, r.bottom + hi};
  // Column and row of each handle of the normalised rectangle.
  static constexpr int kColumn[8] = {0, 2, 2, 0, 1, 2, 1, 0};
  static constexpr int kRow[8] = {0, 0, 2, 2, 0, 1, 2, 1};
  const int n = NormalizeHit(handle);
  const int x = xs[kColumn[n]], y = ys[kRow[n]];
  rect->SetRect(x, y, x + size, y + size);
}

int CRectTracker::NormalizeHit(int handle) const {
  if (handle < hitTopLeft || handle > hitLeft) return handle;
  static constexpr int kMirrorX[8] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight,
                                      hitTop,      hitLeft,    hitBottom,     hitRight};
  static constexpr int kMirrorY[8] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft,
                                      hitBottom,     hitRight,       hitTop,      hitLeft};
  if (m_rect.right < m_rect.left) handle = kMirrorX[handle];
  if (m_rect.bottom < m_rect.top) handle = kMirrorY[handle];
  return handle;
}

int CRectTracker::HitTestHandles(CPoint point) const {
  if (m_nStyle & (resizeInside | resizeOutside)) {
    const UINT mask = GetHandleMask();
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
      if (!(mask & (1u << handle))) continue;
      CRect r;
      GetHandleRect(handle, &r);
      if (r.PtInRect(point)) return handle;
    }
  }
  return Normalized(m_rect).PtInRect(point) ? hitMiddle : hitNothing;
}

int CRectTracker::HitTest(CPoint point) const {
  CRect outer;
  GetTrueRect(&outer);
  if (!outer.PtInRect(point)) return hitNothing;
  const int hit = HitTestHandles(point);
  // A hatched border drags the whole rectangle.
  return hit == hitNothing && (m_nStyle & hatchedBorder) ? hitMiddle : hit;
}

void CRectTracker::GetTrueRect(LPRECT trueRect) const {
  CRect r = Normalized(m_rect);
  if (m_nStyle & (resizeOutside | hatchedBorder)) r.InflateRect(m_nHandleSize, m_nHandleSize);
  *trueRect = r;
}

void CRectTracker::Draw(CDC* dc) const {
  const CRect r = Normalized(m_rect);
  if (m_nStyle & (solidLine | dottedLine)) Outline(dc, r, (m_nStyle & dottedLine) ? PS_DOT : PS_SOLID);
  if (m_nStyle & hatchInside) Hatch(dc, r);
  if ((m_nStyle & hatchedBorder) && m_nHandleSize > 0) {
    CRect outer = r;
    outer.InflateRect(m_nHandleSize, m_nHandleSize);
    const int saved = dc->SaveDC();
    dc->ExcludeClipRect(&r);
    Hatch(dc, outer);
    dc->RestoreDC(saved);
  }
  if ((m_nStyle & (resizeInside | resizeOutside)) && GetHandleSize() > 0) {
    CBrush brush(kTrackerColor);
    const UINT mask = GetHandleMask();
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
      if (!(mask & (1u << handle))) continue;
      CRect h;
      GetHandleRect(handle, &h);
      dc->FillRect(&h, &brush);
    }
  }
}

void CRectTracker::DrawTrackerRect(LPCRECT rect, CWnd*, CDC* dc, CWnd*) {
  CRect r(*rect);
  r.NormalizeRect();
  // A dotted frame one unit wide, as the drag outline always was.
  Outline(dc, r, PS_DOT);
}
