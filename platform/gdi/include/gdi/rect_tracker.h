#pragma once
// A rectangle the user moves or resizes with the mouse, or draws as a rubber band: its
// rectangle, look and handles, and the drag itself. While a drag runs the window shows a
// picture of itself taken when the drag started, with the outline drawn over it (no raster
// operations). The geometry of a drag needs no display and is defined in platform_gdi; Track,
// TrackRubberBand and SetCursor need a window and are defined in platform_ui (ui/rect_tracker.h).
#include "core/geometry.h"

class CDC;
class CWnd;

class CRectTracker {
 public:
  // Looks; resizeInside and resizeOutside also say where the eight handles lie.
  enum StyleFlags {
    solidLine = 1,
    dottedLine = 2,
    hatchedBorder = 4,
    resizeInside = 8,
    resizeOutside = 16,
    hatchInside = 32,
  };
  // What lies under a point: the corners clockwise from the top left, the sides clockwise
  // from the top, the inside.
  enum TrackerHit {
    hitNothing = -1,
    hitTopLeft = 0,
    hitTopRight = 1,
    hitBottomRight = 2,
    hitBottomLeft = 3,
    hitTop = 4,
    hitRight = 5,
    hitBottom = 6,
    hitLeft = 7,
    hitMiddle = 8,
  };

  CRectTracker() = default;
  CRectTracker(LPCRECT rect, UINT style) : m_rect(*rect), m_nStyle(style) {}
  CRectTracker(const CRectTracker&) = default;
  CRectTracker& operator=(const CRectTracker&) = default;
  virtual ~CRectTracker() = default;

  // ---- Look
  // The rectangle in its style (border, hatching, handles) on dc.
  void Draw(CDC* dc) const;
  // The rectangle with its outside handles and hatched border: everything Draw touches.
  void GetTrueRect(LPRECT trueRect) const;
  // Sets the sizing cursor for the handle under the last point of wnd's mouse when the hit
  // test code is the client area's; TRUE when it set one.
  BOOL SetCursor(CWnd* wnd, UINT hitTest) const;

  // ---- What lies under a point
  int HitTest(CPoint point) const;
  // The handle that means the same on an inverted rectangle (a left handle of a rectangle
  // whose right lies left of its left is its right handle).
  int NormalizeHit(int handle) const;

  // ---- Dragging (with the mouse of the user; nothing happens without a window)
  // Moves the rectangle (point inside it or on a hatched border) or resizes it (point on a
  // handle): what HitTest names. TRUE when the drag ended with the button released and the
  // rectangle changed; Escape, the right button or a lost capture put the rectangle back and
  // give FALSE. allowInvert lets a side pass the opposite one; clipTo is handed to
  // DrawTrackerRect.
  BOOL Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
  // Draws a new rectangle from point to where the button is released.
  BOOL TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert = TRUE);

  // The rectangle that dragging handle from `from` to `to` makes of start; the inside moves
  // the whole rectangle. No adjustment, no minimum size.
  static CRect DraggedRect(int handle, const CRect& start, CPoint from, CPoint to);
  // One step of a drag: the dragged rectangle, then AdjustRect and, without allowInvert,
  // normalised; OnChangedRect hears the old rectangle when it changed. Track and
  // TrackRubberBand move the rectangle by these steps.
  void DragStep(int handle, const CRect& start, CPoint from, CPoint to, BOOL allowInvert);

  // ---- Overridables
  // The outline of a rectangle being dragged, on dc (a frame over the picture of wnd).
  virtual void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* wnd);
  // Keeps a rectangle being resized at least m_sizeMin big, moving the dragged sides.
  virtual void AdjustRect(int handle, LPRECT rect);
  virtual void OnChangedRect(const CRect& oldRect);
  // The handles shown: the corners always, the side handles when the rectangle is long enough.
  virtual UINT GetHandleMask() const;
  // A handle's size; inside handles shrink to half the smaller side of rect (m_rect when null).
  virtual int GetHandleSize(LPCRECT rect = nullptr) const;

  CRect m_rect;
  UINT m_nStyle = 0;
  CSize m_sizeMin;
  int m_nHandleSize = 0;

 protected:
  // The handle under point (hitMiddle inside, hitNothing outside), ignoring hatched borders.
  int HitTestHandles(CPoint point) const;
  // The rectangle of one handle of m_rect.
  void GetHandleRect(int handle, CRect* rect) const;

 private:
  BOOL TrackHandle(int handle, CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo);
};
