#pragma once
// The tracker rectangle that the legend and the results box are: its rectangle, style and
// sizes. Dragging it with the mouse belongs to the window layer and is added with it.
#include "core/geometry.h"

class CRectTracker {
 public:
  CRectTracker() = default;
  CRectTracker(LPCRECT rect, UINT style) : m_rect(*rect), m_nStyle(style) {}
  CRectTracker(const CRectTracker&) = default;
  CRectTracker& operator=(const CRectTracker&) = default;
  virtual ~CRectTracker() = default;

  // Called while the rectangle changes, to keep it where it may be.
  virtual void AdjustRect(int /*handle*/, LPRECT /*rect*/) {}
  virtual void OnChangedRect(const CRect& /*oldRect*/) {}
  virtual UINT GetHandleMask() const { return 0xFF; }
  virtual int GetHandleSize(LPCRECT /*rect*/ = nullptr) const { return m_nHandleSize; }

  CRect m_rect;
  UINT m_nStyle = 0;
  CSize m_sizeMin;
  int m_nHandleSize = 0;
};
