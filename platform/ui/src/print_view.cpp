// A view's printing members and the print command that runs them.
#include "print_job.h"
#include "ui/app.h"
#include "ui/docview.h"
#include "ui/page_setup_dialog.h"

namespace {

// The page of the last job's page setup.
CPrinterPage g_printerPage = [] {
  CPrinterPage page;
  page.dpi = 600;
  page.marginLeftInches = page.marginTopInches = page.marginRightInches = page.marginBottomInches = 0.25;
  return page;
}();

CPrintToFile* g_printToFile = nullptr;

wxWindow* DialogParent(CView* view) {
  CWnd* top = view->GetSafeHwnd() ? view->GetTopLevelParent() : nullptr;
  if (!top) top = AfxGetMainWnd();
  return top ? top->GetWxWindow() : nullptr;
}

}  // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  if (!pInfo) return FALSE;
  if (pInfo->GetMaxPage() < pInfo->GetMinPage()) pInfo->SetMaxPage(pInfo->GetMinPage());
  return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
  if (pInfo && pInfo->GetMaxPage() == CPrintInfo::kUnknownMaxPage && pInfo->m_nCurPage > pInfo->GetMinPage()) {
    pInfo->m_bContinuePrinting = FALSE;
  }
}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

CString CView::GetTitle() const { return m_pDocument ? m_pDocument->GetTitle() : CString(); }

void CView::OnFilePrint() { AfxPrintView(this, FALSE); }

BOOL AfxPrintView(CView* pView, BOOL bDirect) {
  if (!pView || !AfxIsUiRunning()) return FALSE;
  CPrintInfo info;
  info.m_bDirect = bDirect;
  if (!pView->OnPreparePrinting(&info)) return FALSE;
  vorn::ui::PrintJobOutcome outcome;
  if (CPrintToFile* file = CPrintToFile::Current()) {
    outcome = vorn::ui::RunToFile(pView, info, file->Path(), file->Page());
    file->RecordJob(outcome.completed ? outcome.pages : 0, pView->GetTitle());
  } else {
    // Printing direct with no printer to print to would wait for one for ever: ask instead.
    const bool prompt = !info.m_bDirect || !vorn::ui::HavePrinter();
    // The dialog starts on the paper the program shows, the first job as every other.
    vorn::ui::KeepPrinterPaper(g_printerPage);
    outcome = vorn::ui::RunOnPrinter(pView, info, DialogParent(pView), prompt);
    if (outcome.begun) g_printerPage = outcome.page;
  }
  return outcome.completed && outcome.pages > 0;
}

CPrinterPage AfxGetPrinterPage() { return g_printToFile ? g_printToFile->Page() : g_printerPage; }

void AfxSetPrinterPage(const CPrinterPage& page) {
  g_printerPage = page;
  vorn::ui::KeepPrinterPaper(page);
}

BOOL AfxDoPrintSetup(CWnd* pParent) {
  constexpr double kUnitsPerInch = 1000.0;
  const auto units = [&](double inches) { return static_cast<LONG>(inches * kUnitsPerInch + 0.5); };
  CPrinterPage printer = AfxGetPrinterPage();
  CPageSetupDialog dialog(PSD_DISABLEMARGINS | PSD_INTHOUSANDTHSOFINCHES, pParent);
  dialog.m_psd.ptPaperSize = POINT{units(printer.paperWidthInches), units(printer.paperHeightInches)};
  dialog.m_psd.rtMargin = RECT{units(printer.marginLeftInches), units(printer.marginTopInches),
                               units(printer.marginRightInches), units(printer.marginBottomInches)};
  if (dialog.DoModal() != IDOK) return FALSE;
  const CSize paper = dialog.GetPaperSize();
  printer.paperWidthInches = paper.cx / kUnitsPerInch;
  printer.paperHeightInches = paper.cy / kUnitsPerInch;
  AfxSetPrinterPage(printer);
  return TRUE;
}

CPrintToFile::CPrintToFile(LPCTSTR pdfPath, const CPrinterPage& page)
    : m_path(pdfPath ? pdfPath : ""), m_page(page), m_previous(g_printToFile) {
  g_printToFile = this;
}

CPrintToFile::~CPrintToFile() {
  if (g_printToFile == this) g_printToFile = m_previous;
}

CPrintToFile* CPrintToFile::Current() { return g_printToFile; }

void CPrintToFile::RecordJob(int pages, const CString& title) {
  ++m_jobs;
  m_lastPages = pages;
  m_lastTitle = title;
}
