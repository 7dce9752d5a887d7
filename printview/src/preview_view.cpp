// The layout preview: the page drawn through the print view's own printing, its placed views
// found under the mouse, dragged and brought to the top.
#include "printview/preview_view.h"

#include <cairo.h>

#include <algorithm>

#include "core/resources.h"
#include "ui/cmdtarget.h"
#include "ui/windc.h"

IMPLEMENT_DYNCREATE(CPreviewVw, CView)

BEGIN_MESSAGE_MAP(CPreviewVw, CView)
  ON_WM_LBUTTONDOWN()
  ON_WM_SETCURSOR()
  ON_WM_MOUSEMOVE()
  ON_COMMAND(ID_PREVIEW_NEXT, OnNextPage)
  ON_COMMAND(ID_PREVIEW_PREV, OnPrevPage)
  ON_UPDATE_COMMAND_UI(ID_PREVIEW_NEXT, OnUpdateNextPage)
  ON_UPDATE_COMMAND_UI(ID_PREVIEW_PREV, OnUpdatePrevPage)
  ON_UPDATE_COMMAND_UI(ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kDesk = RGB(128, 128, 128);
constexpr COLORREF kShadow = RGB(64, 64, 64);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr int kGap = 12;     // pixels around the page
constexpr int kShadowSize = 4;

}  // namespace

CPreviewVw::CPreviewVw() = default;

CPreviewVw::~CPreviewVw() { EndPreview(); }

bool CPreviewVw::Previewing() const { return m_dc && CPrintView::IsAlive(m_pPrintView); }

BOOL CPreviewVw::StartPreview(CPrintView* view) {
  EndPreview();
  if (!view) return FALSE;
  m_info = CPrintInfo();
  m_info.m_bPreview = TRUE;
  if (!view->OnPreparePrinting(&m_info)) return FALSE;
  m_pPrintView = view;
  m_printer = PrinterDeviceInfo(AfxGetPrinterPage());
  m_dc = std::make_unique<CPreviewDC>(m_printer, m_mapping);
  view->OnBeginPrinting(m_dc.get(), &m_info);
  m_info.m_nCurPage = m_info.GetMinPage();
  if (GetSafeHwnd()) Invalidate(TRUE);
  return TRUE;
}

void CPreviewVw::EndPreview() {
  if (Previewing()) m_pPrintView->OnEndPrinting(m_dc.get(), &m_info);
  m_dc.reset();
  m_pPrintView = nullptr;
  m_pCurrentTracker = nullptr;
}

CRectTrackerObject* CPreviewVw::GetCurrentTracker() const {
  if (!m_pCurrentTracker || !Previewing()) return nullptr;
  // A view that went took its tracker with it.
  for (int i = 0; i < m_pPrintView->GetSelRectTrackerSize(); ++i) {
    if (m_pPrintView->GetAtSelRectTracker(i) == m_pCurrentTracker) return m_pCurrentTracker;
  }
  return nullptr;
}

CPreviewMapping CPreviewVw::LayoutFor(const CRect& client) const {
  CPreviewMapping mapping;
  const int paperWidth = std::max(m_printer.physicalWidth, 1);
  const int paperHeight = std::max(m_printer.physicalHeight, 1);
  const int roomX = std::max(client.Width() - 2 * kGap, 1);
  const int roomY = std::max(client.Height() - 2 * kGap, 1);
  // One scale both ways: the page's width on screen against its width in dots.
  int pageWidth = roomX;
  if (static_cast<long long>(roomX) * paperHeight > static_cast<long long>(roomY) * paperWidth) {
    pageWidth = static_cast<int>(static_cast<long long>(roomY) * paperWidth / paperHeight);
  }
  pageWidth = std::max(pageWidth, 1);
  const int pageHeight = static_cast<int>(static_cast<long long>(pageWidth) * paperHeight / paperWidth);
  mapping.previewViewportExt = CSize(pageWidth, pageWidth);
  mapping.previewWindowExt = CSize(paperWidth, paperWidth);
  const CPoint paper(client.left + (client.Width() - pageWidth) / 2, client.top + (client.Height() - pageHeight) / 2);
  mapping.topLeft = paper;
  const CPoint offset = mapping.PrinterToScreen(CPoint(m_printer.physicalOffsetX, m_printer.physicalOffsetY));
  mapping.topLeft = CPoint(offset.x, offset.y);
  return mapping;
}

void CPreviewVw::OnDraw(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  CImageDC picture(client.Width(), client.Height());
  picture.FillSolidRect(&client, kDesk);
  if (Previewing()) {
    m_mapping = LayoutFor(client);
    // The paper, from its corner (the printer's origin less its offsets).
    const CPoint corner = m_mapping.PrinterToScreen(CPoint(-m_printer.physicalOffsetX, -m_printer.physicalOffsetY));
    const CPoint far = m_mapping.PrinterToScreen(CPoint(m_printer.physicalWidth - m_printer.physicalOffsetX,
                                                        m_printer.physicalHeight - m_printer.physicalOffsetY));
    CRect paper(corner, far);
    CRect shadow = paper;
    shadow.OffsetRect(kShadowSize, kShadowSize);
    picture.FillSolidRect(&shadow, kShadow);
    picture.FillSolidRect(&paper, kPaper);
    if (cairo_surface_t* surface = picture.Surface()) {
      cairo_surface_flush(surface);
      cairo_t* cr = cairo_create(surface);
      m_dc->SetMapping(m_mapping);
      m_dc->Open(cr);
      const int saved = m_dc->SaveDC();
      m_pPrintView->OnPrepareDC(m_dc.get(), &m_info);
      m_info.m_rectDraw.SetRect(0, 0, m_printer.horzRes, m_printer.vertRes);
      m_dc->DPtoLP(&m_info.m_rectDraw);
      m_pPrintView->OnPrint(m_dc.get(), &m_info);
      m_dc->RestoreDC(saved);
      m_dc->Close();
      cairo_destroy(cr);
      cairo_surface_mark_dirty(surface);
    }
  }
  pDC->BitBlt(0, 0, client.Width(), client.Height(), &picture, 0, 0, SRCCOPY);
  if (CRectTrackerObject* current = GetCurrentTracker()) current->Draw(pDC);
}

void CPreviewVw::OnUpdate(CView*, LPARAM lHint, CObject*) {
  // Hints of the document are not rectangles of this window: anything but 0 repaints it all.
  if (lHint != 0) {
    Invalidate(TRUE);
    return;
  }
  CRectTrackerObject* current = GetCurrentTracker();
  if (!current) return;
  CRect outline;
  current->GetTrueRect(&outline);
  InvalidateRect(&outline, TRUE);
}

CRectTrackerObject* CPreviewVw::TrackerAt(CPoint point) {
  if (!Previewing()) return nullptr;
  CPrintView* view = m_pPrintView;
  m_rectBounds = view->GetValidPageRect();
  const int count = view->GetSelRectTrackerSize();
  const UINT placedStyle = CRectTracker::resizeInside | (view->GetGraphBorder() ? 0 : CRectTracker::dottedLine);
  if (!view->IsOneViewPerPage()) {
    for (int i = 0; i < count; ++i) {
      CRectTrackerObject* tracker = view->GetAtSelRectTracker(i);
      tracker->m_nStyle = 0;
      if (!tracker->m_rect.PtInRect(point)) continue;
      tracker->m_nStyle = placedStyle;
      if (m_bClick) {
        view->AdjustZOrderArray(i, count);
        m_bClick = 0;
      }
      return tracker;
    }
    return nullptr;
  }
  const UINT page = m_info.m_nCurPage;
  if (page < 1 || static_cast<int>(page) > count) return nullptr;
  CRectTrackerObject* tracker = view->GetAtSelRectTracker(static_cast<int>(page) - 1);
  tracker->m_nStyle = 0;
  if (!tracker->m_rect.PtInRect(point)) return nullptr;
  tracker->m_nStyle = placedStyle;
  return tracker;
}

void CPreviewVw::OnLButtonDown(UINT, CPoint point) {
  m_bClick = 1;
  m_pCurrentTracker = TrackerAt(point);
  // The press's own hit test made its change of order; later moves make none.
  m_bClick = 0;
  CRectTrackerObject* tracker = m_pCurrentTracker;
  if (!tracker) {
    InvalidateRect(&m_rectLast, TRUE);
    m_rectLast.SetRectEmpty();
    return;
  }
  tracker->m_rectStart = tracker->m_rect;
  tracker->m_rectBounds = m_rectBounds;
  tracker->m_rectLast = tracker->m_rect;
  m_rectLast = tracker->m_rect;
  const int hit = tracker->HitTest(point);
  tracker->m_bResizing = hit >= CRectTracker::hitTopLeft && hit <= CRectTracker::hitLeft ? 1 : 0;
  if (tracker->Track(this, point, FALSE, nullptr)) {
    CRect placed = tracker->m_rect;
    placed.left = std::max(placed.left, m_rectBounds.left);
    placed.top = std::max(placed.top, m_rectBounds.top);
    placed.right = std::min(placed.right, m_rectBounds.right);
    placed.bottom = std::min(placed.bottom, m_rectBounds.bottom);
    tracker->m_rect = placed;
    m_rectLast = placed;
    tracker->m_rectPrinter =
        CRect(m_mapping.ScreenToPrinter(placed.TopLeft()), m_mapping.ScreenToPrinter(placed.BottomRight()));
    m_pPrintView->ConvertPrinterRectToPercentage(tracker);
    // One view per page stays one per page; a shared page stays shared.
    const int placement = m_pPrintView->GetPlacement();
    if (placement != 3) m_pPrintView->SetAppPlacement(placement == 0 ? 1 : 0);
    m_pPrintView->SetPlacement(3);
  }
  Invalidate(TRUE);
}

void CPreviewVw::OnMouseMove(UINT nFlags, CPoint point) {
  CRectTrackerObject* previous = m_pCurrentTracker;
  m_pCurrentTracker = TrackerAt(point);
  if (m_pCurrentTracker != previous) Invalidate(FALSE);
  CView::OnMouseMove(nFlags, point);
}

BOOL CPreviewVw::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CRectTrackerObject* current = GetCurrentTracker();
  if (current && pWnd == this && current->SetCursor(this, nHitTest)) return TRUE;
  return CView::OnSetCursor(pWnd, nHitTest, message);
}

void CPreviewVw::ShowPage(UINT page) {
  const UINT last = std::max(m_info.GetMaxPage(), m_info.GetMinPage());
  m_info.m_nCurPage = std::clamp(page, m_info.GetMinPage(), last);
  m_pCurrentTracker = nullptr;
  if (Previewing() && static_cast<int>(m_info.m_nCurPage) <= m_pPrintView->GetSelRectTrackerSize()) {
    m_pCurrentTracker = m_pPrintView->GetAtSelRectTracker(static_cast<int>(m_info.m_nCurPage) - 1);
    m_pCurrentTracker->m_nStyle = 0;
  }
  if (GetSafeHwnd()) Invalidate(TRUE);
}

void CPreviewVw::OnNextPage() { ShowPage(m_info.m_nCurPage + 1); }

void CPreviewVw::OnPrevPage() { ShowPage(m_info.m_nCurPage > 1 ? m_info.m_nCurPage - 1 : 1); }

// A page to go to only where there is one: a preview of one page greys both.
void CPreviewVw::OnUpdateNextPage(CCmdUI* pCmdUI) {
  pCmdUI->Enable(Previewing() && m_info.m_nCurPage < m_info.GetMaxPage());
}

void CPreviewVw::OnUpdatePrevPage(CCmdUI* pCmdUI) {
  pCmdUI->Enable(Previewing() && m_info.m_nCurPage > m_info.GetMinPage());
}

void CPreviewVw::OnUpdateNumPageChange(CCmdUI* pCmdUI) {
  CString text;
  LoadResourceString(IDS_PREVIEW_TWO_PAGE, text);
  pCmdUI->SetText(text);
  pCmdUI->Enable(FALSE);
}
