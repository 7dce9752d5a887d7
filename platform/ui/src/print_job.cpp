// The printout of a view's print job and the printer context it draws on.
#include "print_job.h"

#include <cairo.h>

#include "ui/docview.h"

namespace vorn::ui {

CPrinterDC::CPrinterDC(const CDeviceInfo& info) : m_info(info) { SetTarget(nullptr, m_info); }

CPrinterDC::~CPrinterDC() { ClearTarget(); }

void CPrinterDC::OpenPage(cairo_t* cr) { SetTarget(cr, m_info); }

void CPrinterDC::ClosePage() { SetTarget(nullptr, m_info); }

namespace {

wxString JobTitle(CView* view) {
  const CString title = view ? view->GetTitle() : CString();
  return title.IsEmpty() ? wxString("VORN") : wxString::FromUTF8(static_cast<LPCTSTR>(title));
}

// The printable area in the context's logical units, as the page's drawing rectangle.
CRect DrawRect(CDC& dc) {
  CRect rect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
  dc.DPtoLP(&rect);
  return rect;
}

}  // namespace

CViewPrintout::CViewPrintout(CView* view, CPrintInfo& info, PageOfJob pageOfJob)
    : wxPrintout(JobTitle(view)), m_view(view), m_info(info), m_pageOfJob(std::move(pageOfJob)) {}

CViewPrintout::~CViewPrintout() { delete m_dc; }

void CViewPrintout::OnPreparePrinting() {
  if (m_dc) return;
  int dpiX = 0;
  int dpiY = 0;
  GetPPIPrinter(&dpiX, &dpiY);
  m_page = m_pageOfJob(dpiX > 0 ? dpiX : 600);
  m_dc = new CPrinterDC(PrinterDeviceInfo(m_page));
  m_view->OnBeginPrinting(m_dc, &m_info);
  if (m_info.GetMaxPage() == CPrintInfo::kUnknownMaxPage) CountPages();
}

void CViewPrintout::CountPages() {
  const UINT first = m_info.GetMinPage();
  UINT last = first - 1;
  for (UINT page = first; page < CPrintInfo::kUnknownMaxPage; ++page) {
    m_info.m_nCurPage = page;
    m_view->OnPrepareDC(m_dc, &m_info);
    if (!m_info.m_bContinuePrinting) break;
    // No page is open: the context measures but draws nowhere.
    m_info.m_rectDraw = DrawRect(*m_dc);
    m_view->OnPrint(m_dc, &m_info);
    last = page;
    if (!m_info.m_bContinuePrinting) break;
  }
  // The framework prints at least one page; a job without any gives a blank one.
  m_stopped = last < first;
  m_info.SetMaxPage(last < first ? first : last);
  m_info.m_nCurPage = first;
  m_info.m_bContinuePrinting = TRUE;
}

void CViewPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = static_cast<int>(m_info.GetMinPage());
  *maxPage = static_cast<int>(m_info.GetMaxPage());
  *pageFrom = static_cast<int>(m_info.GetFromPage());
  *pageTo = static_cast<int>(m_info.GetToPage());
}

bool CViewPrintout::HasPage(int page) {
  return !m_stopped && page >= static_cast<int>(m_info.GetMinPage()) && page <= static_cast<int>(m_info.GetMaxPage());
}

bool CViewPrintout::OnPrintPage(int page) {
  wxDC* wxdc = GetDC();
  cairo_t* cr = wxdc ? static_cast<cairo_t*>(wxdc->GetHandle()) : nullptr;
  if (!cr || !m_dc || m_stopped) return false;
  // The framework's page starts at the paper's corner in printer dots; ours at the corner of
  // the printable area.
  cairo_save(cr);
  cairo_translate(cr, m_dc->GetDeviceCaps(PHYSICALOFFSETX), m_dc->GetDeviceCaps(PHYSICALOFFSETY));
  m_dc->OpenPage(cr);
  m_info.m_nCurPage = static_cast<UINT>(page);
  m_view->OnPrepareDC(m_dc, &m_info);
  if (m_info.m_bContinuePrinting) {
    m_info.m_rectDraw = DrawRect(*m_dc);
    m_view->OnPrint(m_dc, &m_info);
    ++m_pages;
  } else {
    m_stopped = true;
  }
  m_dc->ClosePage();
  cairo_restore(cr);
  return true;
}

void CViewPrintout::OnEndPrinting() {
  if (!m_dc || m_ended) return;
  m_ended = true;
  m_view->OnEndPrinting(m_dc, &m_info);
}

}  // namespace vorn::ui
