// Dragging one text of an annotation: a tracker over the text's box that keeps the box inside
// the area the text may go, over a picture of the window.
#include "gdi/dc.h"
#include "graph/graph_object.h"
#include "ui/windc.h"

namespace {

// Moves a text's box, never out of bounds.
class CTextTracker : public CRectTracker {
 public:
  CTextTracker(const RECT& box, const RECT& bounds) : CRectTracker(&box, 0), m_bounds(bounds) {}

  void AdjustRect(int handle, LPRECT rect) override {
    CRectTracker::AdjustRect(handle, rect);
    CRect r(*rect);
    if (r.right > m_bounds.right) r.OffsetRect(m_bounds.right - r.right, 0);
    if (r.bottom > m_bounds.bottom) r.OffsetRect(0, m_bounds.bottom - r.bottom);
    if (r.left < m_bounds.left) r.OffsetRect(m_bounds.left - r.left, 0);
    if (r.top < m_bounds.top) r.OffsetRect(0, m_bounds.top - r.top);
    *rect = r;
  }

 private:
  CRect m_bounds;
};

}  // namespace

int CGraphAnnotation::TrackText(CWnd* wnd, CText* text, CPoint point, int relative) {
  RECT bounds;
  if (relative) {
    m_pGraph->GetDrawRect(&bounds);
  } else {
    m_pGraph->GetPlotRect(&bounds);
  }
  const CRect before(text->GetBounds());
  CTextTracker tracker(before, bounds);
  const BOOL moved = tracker.Track(wnd, point, FALSE, nullptr);
  // A cancelled drag keeps the text's position exactly as it was.
  if (!moved) return FALSE;
  const POINT was = text->GetLocation();
  const POINT at{was.x + tracker.m_rect.left - before.left, was.y + tracker.m_rect.top - before.top};
  text->SetLocation(at);
  const CRect r(bounds);
  DPOINT position;
  if (relative) {
    position = DPOINT{r.Width() ? static_cast<double>(at.x) / r.Width() : 0.0,
                      r.Height() ? static_cast<double>(at.y) / r.Height() : 0.0};
  } else {
    m_pGraph->LPtoGP(m_nYAxis, &at, &position, m_nXAxis);
  }
  text->SetPosition(position);
  // The text measures its box at its new place.
  double xFactor = 1.0, yFactor = 1.0;
  m_pGraph->GetFactors(&xFactor, &yFactor);
  CClientDC dc(wnd);
  ANNOTATIONATTRIB copy = GetAttributes();
  text->SetAttributes(&dc, &copy, xFactor, 0);
  SetAttributes(copy);
  return moved;
}
