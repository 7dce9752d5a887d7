// The report window's printer, page setup and printing: pages end at the form feeds of the text
// (the writer's or the loading's), so the printed pages are those the report was paginated for.
#include <memory>

#include "general/report_page_setup.h"
#include "general/report_print_fit.h"
#include "general/report_view.h"
#include "general/report_view_settings.h"
#include "gdi/surfaces.h"
#include "report_view_ui.h"
#include "rtf_report_ctrl.h"
#include "ui/page_setup_dialog.h"
#include "ui/print.h"

namespace {

constexpr UINT IDS_GETTING_PRINTER_INFO = 336;
// How far the text's right edge lies past the right margin, so report lines are never wrapped.
constexpr int kNoWrapTwips = 10000;

// The printer's page with the paper the device is told of, as it lies.
CPrinterPage WithPaper(CPrinterPage page, const CDevicePaper& paper) {
  const double length = paper.paperLength / 254.0;
  const double width = paper.paperWidth / 254.0;
  const bool landscape = paper.orientation == kLandscape;
  page.paperWidthInches = landscape ? length : width;
  page.paperHeightInches = landscape ? width : length;
  return page;
}

}  // namespace

void CReportView::OnPrinterChanged(const CPrinterPage& printer, bool keepPaper) {
  BeginWaitCursor();
  m_printer = printer;
  m_bHasPrinter = TRUE;
  SetPaperMetrics(!keepPaper);
  EndWaitCursor();
}

// The job prints on the paper the report was laid out for (its Page Setup's), not the last job's.
void CReportView::SetPrinterDeviceDefaults() { AfxSetPrinterPage(ViewPrinterPage()); }

CPrinterPage CReportView::ViewPrinterPage() const {
  return m_bHasPrinter ? m_printer : WithPaper(AfxGetPrinterPage(), DevicePaperFor(m_sizePaper));
}

std::unique_ptr<CDC> CReportView::GetPrinterDC() {
  BeginWaitCursor();
  SetStatusText(ploska::LibraryString(IDS_GETTING_PRINTER_INFO));
  auto printer = std::make_unique<CPdfDC>(nullptr, ViewPrinterPage());
  SetStatusText(ploska::IdlePrompt());
  EndWaitCursor();
  return printer;
}

void CReportView::SetPaperMetrics(bool applyPaper) {
  if (!m_bHasPrinter) return;
  BeginWaitCursor();
  if (applyPaper) {
    m_devicePaper = DevicePaperFor(m_sizePaper);
    m_printer = WithPaper(m_printer, m_devicePaper);
  }
  const std::unique_ptr<CDC> printer = GetPrinterDC();
  m_rcMargins = FitMargins(m_rcMargins, SmallestMargins(*printer));
  EndWaitCursor();
}

int CReportView::CalculateLinesPerPage() {
  // While a job runs its own printer counts; otherwise the view's.
  std::unique_ptr<CDC> own;
  CDC* printer = m_pJobPrinter;
  if (!printer) {
    own = GetPrinterDC();
    printer = own.get();
  }
  // The pages' length is not known yet: the width alone sets the type.
  const int twips = FitPrintTwips(*printer, CReportTextExtent{m_nPrintWidestColumns, 0});
  return RowsPerPage(PageMetricsOf(*printer), m_rcMargins.top, m_rcMargins.bottom,
                     PrintCellMeasure(*printer)(twips).rowHeight);
}

void CReportView::OnFilePageSetup() {
  CPageSetupDialog dialog(PSD_MARGINS | PSD_MINMARGINS | PSD_INTHOUSANDTHSOFINCHES, this);
  dialog.m_psd.ptPaperSize = POINT{m_sizePaper.cx, m_sizePaper.cy};
  const CRect shown = MarginsForDialog(m_rcMargins);
  dialog.m_psd.rtMargin = shown;
  const std::unique_ptr<CDC> printer = GetPrinterDC();
  dialog.m_psd.rtMinMargin = SmallestMargins(*printer);
  const INT_PTR answer = dialog.DoModal();
  if (answer == IDOK) {
    m_sizePaper = dialog.GetPaperSize();
    CRect margins;
    dialog.GetMargins(&margins, nullptr);
    m_rcMargins = MarginsFromDialog(margins);
    SetPaperMetrics(true);
    SaveReportPageSetup(GetRuntimeClass()->m_lpszClassName, m_sizePaper, m_rcMargins);
    RenumberPages();
  } else if (answer < 0) {
    AfxMessageBox("Invalid page setup", MB_ICONEXCLAMATION);
  }
}

namespace {

// A report too wide for portrait at a readable size goes across the paper; the printer's page
// is given back afterwards.
class CWideReportAcross {
 public:
  explicit CWideReportAcross(int portraitTwips) : m_page(AfxGetPrinterPage()) {
    // A file's page is fixed: there the type gets smaller instead.
    const bool portraitPage = m_page.paperHeightInches > m_page.paperWidthInches;
    if (!portraitPage || portraitTwips >= kSmallestPortraitPrintTwips || CPrintToFile::Current()) return;
    CPrinterPage across = m_page;
    std::swap(across.paperWidthInches, across.paperHeightInches);
    AfxSetPrinterPage(across);
    m_turned = true;
  }
  ~CWideReportAcross() {
    if (m_turned) AfxSetPrinterPage(m_page);
  }

 private:
  CPrinterPage m_page;
  bool m_turned = false;
};

}  // namespace

void CReportView::OnFilePrint() {
  SetPrinterDeviceDefaults();
  {
    const std::unique_ptr<CDC> printer = GetPrinterDC();
    const CWideReportAcross across(FittedPrintTwips(*printer));
    AfxPrintView(this, FALSE);
  }
  // The printer as the print dialog left it; the view keeps its paper and margins.
  OnPrinterChanged(AfxGetPrinterPage(), true);
}

CRect CReportView::PrintedTextTwips(CDC& printer) const {
  const int dpiX = printer.GetDeviceCaps(LOGPIXELSX);
  const int dpiY = printer.GetDeviceCaps(LOGPIXELSY);
  const bool landscape = printer.GetDeviceCaps(VERTSIZE) <= printer.GetDeviceCaps(HORZSIZE);
  const CRect page(0, 0, MulDiv(printer.GetDeviceCaps(PHYSICALWIDTH), kTwipsPerInch, landscape ? dpiY : dpiX),
                   MulDiv(printer.GetDeviceCaps(PHYSICALHEIGHT), kTwipsPerInch, landscape ? dpiX : dpiY));
  return CRect(page.left + m_rcMargins.left, page.top + m_rcMargins.top, page.right - m_rcMargins.right,
               page.bottom - m_rcMargins.bottom);
}

// The printer size the font command sets with the window's font (and the profile keeps).
int CReportView::ChosenPrintTwips() const { return m_nPrinterPointSize * 20; }

CPrintCellMeasure CReportView::PrintCellMeasure(CDC& printer) const {
  // The font the text is drawn in: the window's, once it shows.
  CHARFORMAT shown{};
  shown.cbSize = sizeof shown;
  const bool showing = m_pReportCtrl && m_pReportCtrl->GetSafeHwnd() && m_pReportCtrl->GetDefaultCharFormat(shown) != 0;
  return [this, &printer, showing, shown](int twips) {
    const int dpi = printer.GetDeviceCaps(LOGPIXELSY);
    LOGFONT sized = m_lfReportFont;
    sized.lfHeight = -MulDiv(twips, dpi, kTwipsPerInch);
    if (showing) {
      CHARFORMAT printed = shown;
      printed.yHeight = twips;
      sized = LogFontOf(printed, dpi);
    }
    CFont font;
    if (!font.CreateFontIndirect(&sized)) return CPrintCell{};
    CFont* previous = printer.SelectObject(&font);
    TEXTMETRIC metrics{};
    printer.GetTextMetrics(&metrics);
    // Ten characters, so that a fraction of a dot per character is counted.
    const CSize ten = printer.GetTextExtent("0000000000", 10);
    printer.SelectObject(previous);
    return CPrintCell{(static_cast<int>(ten.cx) + 9) / 10, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading)};
  };
}

int CReportView::FitPrintTwips(CDC& printer, const CReportTextExtent& extent) const {
  const CRect area = PrintedTextTwips(printer);
  return FitReportPrintTwips(extent, ChosenPrintTwips(),
                             MulDiv(area.Width(), printer.GetDeviceCaps(LOGPIXELSX), kTwipsPerInch),
                             MulDiv(area.Height(), printer.GetDeviceCaps(LOGPIXELSY), kTwipsPerInch),
                             PrintCellMeasure(printer));
}

int CReportView::FittedPrintTwips(CDC& printer) {
  if (!m_pReportCtrl || !m_pReportCtrl->GetSafeHwnd()) return ChosenPrintTwips();
  CString text;
  m_pReportCtrl->GetWindowText(text);
  return FitPrintTwips(printer, MeasureReportText(text.GetString()));
}

void CReportView::OnFilePrintDirect() {
  SetPrinterDeviceDefaults();
  AfxPrintView(this, TRUE);
}

BOOL CReportView::OnPreparePrinting(CPrintInfo* pInfo) {
  BeginWaitCursor();
  const BOOL prepared = DoPreparePrinting(pInfo);
  EndWaitCursor();
  return prepared;
}

void CReportView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
  m_aPageStarts.assign(1, 0);
  if (pInfo && !pInfo->m_bPreview) {
    // Paginated again for the job's printer.
    m_pJobPrinter = pDC;
    RenumberPages();
    m_pJobPrinter = nullptr;
  }
  if (m_pReportCtrl) {
    m_pReportCtrl->FormatRange(nullptr);
    if (pDC) m_pReportCtrl->SetPrintCharHeight(FittedPrintTwips(*pDC));
  }
}

void CReportView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  if (!pDC || !pInfo) return;
  pDC->SetMapMode(MM_TEXT);
  if (pInfo->GetMaxPage() != CPrintInfo::kUnknownMaxPage && pInfo->m_nCurPage > pInfo->GetMaxPage()) {
    pInfo->m_bContinuePrinting = FALSE;
  } else if (pInfo->m_nCurPage > m_aPageStarts.size() && !PaginateTo(pDC, pInfo)) {
    pInfo->m_bContinuePrinting = FALSE;
  }
}

BOOL CReportView::PaginateTo(CDC* pDC, CPrintInfo* pInfo) {
  const CRect drawing = pInfo->m_rectDraw;
  const UINT wanted = pInfo->m_nCurPage;
  const int saved = pDC->SaveDC();
  pDC->IntersectClipRect(0, 0, 0, 0);
  BOOL reached = TRUE;
  while (m_aPageStarts.size() < wanted) {
    const std::size_t known = m_aPageStarts.size();
    pInfo->m_nCurPage = static_cast<UINT>(known);
    OnPrepareDC(pDC, pInfo);
    if (!pInfo->m_bContinuePrinting) {
      reached = FALSE;
      break;
    }
    CRect printable(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(&printable);
    pInfo->m_rectDraw = printable;
    OnPrint(pDC, pInfo);
    if (m_aPageStarts.size() == known) {
      reached = FALSE;
      break;
    }
  }
  pDC->RestoreDC(saved);
  pInfo->m_rectDraw = drawing;
  pInfo->m_nCurPage = wanted;
  return reached;
}

void CReportView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  const UINT page = pInfo->m_nCurPage;
  if (!m_pReportCtrl || page == 0 || page > m_aPageStarts.size()) {
    pInfo->m_bContinuePrinting = FALSE;
    return;
  }
  const long next = PrintPage(pDC, m_aPageStarts[page - 1], -1);
  if (next >= m_pReportCtrl->GetTextLength()) {
    pInfo->SetMaxPage(page);
  } else if (page == m_aPageStarts.size()) {
    m_aPageStarts.push_back(next);
  }
}

long CReportView::PrintPage(CDC* pDC, long start, long stop) {
  if (!m_pReportCtrl || !pDC) return start;
  // Coordinates count from the paper's edge.
  pDC->SetViewportOrg(-pDC->GetDeviceCaps(PHYSICALOFFSETX), -pDC->GetDeviceCaps(PHYSICALOFFSETY));
  const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
  const int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
  const bool landscape = pDC->GetDeviceCaps(VERTSIZE) <= pDC->GetDeviceCaps(HORZSIZE);
  const CRect page(0, 0, MulDiv(pDC->GetDeviceCaps(PHYSICALWIDTH), kTwipsPerInch, landscape ? dpiY : dpiX),
                   MulDiv(pDC->GetDeviceCaps(PHYSICALHEIGHT), kTwipsPerInch, landscape ? dpiX : dpiY));
  CRect text = PrintedTextTwips(*pDC);
  text.right += kNoWrapTwips;
  const long length = m_pReportCtrl->GetTextLength();
  if (stop < 0 || stop > length) stop = length;
  FINDTEXTEX formFeed{{static_cast<LONG>(start), static_cast<LONG>(stop)}, "\f", {-1, -1}};
  const long feed = m_pReportCtrl->FindText(0, &formFeed);
  FORMATRANGE range{pDC->GetSafeHdc(), pDC->GetSafeHdc(), text, page,
                    {static_cast<LONG>(start), static_cast<LONG>(feed >= 0 ? feed : stop)}};
  const long printed = m_pReportCtrl->FormatRange(&range, TRUE);
  if (feed < 0 || printed < feed) return printed;
  // The next page starts after the form feed and its line end.
  const int line = m_pReportCtrl->LineFromChar(feed);
  const long following = m_pReportCtrl->LineIndex(line + 1);
  return following == feed + 2 ? following : feed + 1;
}

void CReportView::OnEndPrinting(CDC*, CPrintInfo*) {
  if (m_pReportCtrl) {
    m_pReportCtrl->FormatRange(nullptr);
    m_pReportCtrl->SetPrintCharHeight(0);
  }
  m_aPageStarts.clear();
}
