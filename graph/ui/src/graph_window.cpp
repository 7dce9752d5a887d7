// A graph in a window: laid out for a client context of the window, its legend and results
// box dragged by the user, their hit tests measured with the window's fonts.
#include "gdi/dc.h"
#include "graph/graph_object.h"
#include "ui/windc.h"

namespace {

constexpr int kRepaintMargin = 2;

double Fraction(LONG value, LONG start, LONG end) {
  return end == start ? 0.0 : static_cast<double>(value - start) / static_cast<double>(end - start);
}

void InvalidateAround(CWnd* wnd, CRect r) {
  r.InflateRect(kRepaintMargin, kRepaintMargin);
  wnd->InvalidateRect(&r, TRUE);
}

// Drags a box; when it moved, gives its anchor corner and that corner as fractions of the
// draw rectangle.
bool TrackBox(CGraphObject& graph, CRectTracker& box, CWnd* wnd, CPoint point, bool anchorLeft, CPoint* corner,
              DPOINT* percent) {
  const CRect old = box.m_rect;
  if (!box.Track(wnd, point, FALSE, nullptr) || box.m_rect == old) return false;
  const CRect moved = box.m_rect;
  RECT d;
  graph.GetDrawRect(&d);
  *corner = CPoint(anchorLeft ? moved.left : moved.right, moved.top);
  *percent = DPOINT{Fraction(corner->x, d.left, d.right), Fraction(corner->y, d.top, d.bottom)};
  return true;
}

}  // namespace

void CGraphObject::UpdateGraphWindow(CWnd* wnd) {
  {
    CClientDC dc(wnd);
    CalcGeometry(&dc);
  }
  wnd->InvalidateRect(nullptr, TRUE);
  wnd->UpdateWindow();
}

void CGraphObject::ScaleObjectRect(const RECT& rect, CWnd* wnd) {
  SetObjectRect(rect);
  CClientDC dc(wnd);
  CalcGeometry(&dc);
}

void CGraphObject::FullWndGraphOnSize(CWnd* wnd, int cx, int cy) { ScaleObjectRect(CRect(0, 0, cx, cy), wnd); }

void CGraphObject::FullWndGraphOnSize(CWnd* wnd, UINT /*type*/, int cx, int cy) { FullWndGraphOnSize(wnd, cx, cy); }

void CGraphObject::FullWndCreateGraph(CWnd* wnd) {
  CRect client;
  wnd->GetClientRect(&client);
  ScaleObjectRect(client, wnd);
}

void CGraphObject::TrackLegend(CWnd* wnd, CPoint point) {
  CLegend& legend = m_Window.Legend;
  const CRect old = legend.m_rect;
  CPoint corner;
  DPOINT percent;
  // Position 1 hangs the box from its top-left corner, the others from its top-right one.
  if (!TrackBox(*this, legend, wnd, point, legend.m_nPosition == 1, &corner, &percent)) return;
  // Where the user puts the box it stays.
  legend.m_bAutoPlace = 0;
  SetLegendPercent(percent);
  DPOINT anchor;
  LPtoGP(kAxisY, &corner, &anchor, kAxisX);
  SetLegendXY(anchor);
  InvalidateAround(wnd, old);
  InvalidateAround(wnd, legend.m_rect);
  wnd->UpdateWindow();
}

void CGraphObject::TrackResultsWnd(CWnd* wnd, CPoint point) {
  const CRect old = m_ResultsWnd.m_rect;
  CPoint corner;
  DPOINT percent;
  if (!TrackBox(*this, m_ResultsWnd, wnd, point, m_ResultsWnd.m_nPosition == 1, &corner, &percent)) return;
  m_ResultsWnd.m_bAutoPlace = 0;
  SetResultPercent(percent);
  InvalidateAround(wnd, old);
  InvalidateAround(wnd, m_ResultsWnd.m_rect);
  wnd->UpdateWindow();
}

BOOL CLegendHit::HitTest(CWnd* wnd, CGraphObject* graph, POINT point) {
  CClientDC dc(wnd);
  return HitTest(static_cast<CDC*>(&dc), graph, point);
}

BOOL CResultsWnd::HitTest(CWnd* wnd, POINT point) {
  CClientDC dc(wnd);
  return HitTest(static_cast<CDC*>(&dc), point);
}

void CResultsWnd::SetStrings(CWnd* wnd, int column, const CRStringArray& texts) {
  if (!wnd || !wnd->GetSafeHwnd()) {
    SetStrings(static_cast<CDC*>(nullptr), column, texts);
    return;
  }
  const CRect old = m_rect;
  const bool shownBefore = m_bShow && HasText();
  {
    CClientDC dc(wnd);
    SetStrings(static_cast<CDC*>(&dc), column, texts);
  }
  if (shownBefore) InvalidateAround(wnd, old);
  if (m_bShow && HasText()) InvalidateAround(wnd, m_rect);
}
