#pragma once
// Printing. A view prints through its print command (CView::OnFilePrint, or AfxPrintView),
// which runs the view's printing members in this order:
//
//   OnPreparePrinting (which calls DoPreparePrinting)   page range, once
//   the print dialog (unless printing direct or to a file)
//   OnBeginPrinting                                     the printer's context, once
//   for each page: OnPrepareDC, then OnPrint            m_nCurPage and m_rectDraw set
//   OnEndPrinting                                       once, when OnBeginPrinting ran
//
// The job runs on the toolkit's print framework (on GTK the GTK print dialog, which prints to
// CUPS printers or to a PDF or PostScript file). The context handed to the view is a CDC
// drawing on the job's cairo context in printer dots, with (0, 0) at the corner of the
// printable area; GetDeviceCaps answers HORZRES, VERTRES, LOGPIXELSX/Y, PHYSICALWIDTH/HEIGHT
// and PHYSICALOFFSETX/Y from the job's page setup.
//
// While a CPrintToFile is alive the jobs go to its PDF file instead, with no dialog and on its
// fixed page: the way tests and batch runs print.
#include "core/geometry.h"
#include "gdi/surfaces.h"

class CView;

// The standard printing commands.
constexpr UINT ID_FILE_PAGE_SETUP = 0xE105;
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
constexpr UINT ID_FILE_PRINT = 0xE107;
constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;

// What the printing members of a view share during one job.
class CPrintInfo {
 public:
  // A maximum page the view has not set: the job counts the pages by running them without
  // output until OnPrepareDC clears m_bContinuePrinting.
  static constexpr UINT kUnknownMaxPage = 0xFFFF;

  void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
  void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
  UINT GetMinPage() const { return m_nMinPage; }
  UINT GetMaxPage() const { return m_nMaxPage; }
  // The pages the user asked for (the whole range unless the print dialog narrowed it).
  UINT GetFromPage() const { return m_nFromPage ? m_nFromPage : m_nMinPage; }
  UINT GetToPage() const { return m_nToPage ? m_nToPage : m_nMaxPage; }

  BOOL m_bDirect = FALSE;   // print without the dialog
  BOOL m_bPreview = FALSE;  // the pages go to a preview window, not to paper
  // Cleared by OnPrepareDC (or OnPrint) when the page asked for does not exist.
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 1;
  UINT m_nFromPage = 0;
  UINT m_nToPage = 0;
  CString m_strPageDesc;
  LPVOID m_lpUserData = nullptr;
  // The printable area of the page in logical units, set after OnPrepareDC of each page.
  CRect m_rectDraw;

 private:
  UINT m_nMinPage = 1;
  UINT m_nMaxPage = kUnknownMaxPage;
};

// Runs the view's printing: to the printer the user picks in the print dialog or, direct, to
// the current printer without the dialog (the dialog still asks when there is no printer to
// print to). TRUE when pages were printed; FALSE when the view refused, the user cancelled or
// the job failed.
BOOL AfxPrintView(CView* pView, BOOL bDirect = FALSE);

// The page of the current printer: that of the last job's page setup; before the first job
// Letter at 600 dpi with quarter-inch unprintable edges. While a CPrintToFile is alive, its page.
CPrinterPage AfxGetPrinterPage();

// Makes this the current printer's page: the next job starts on its paper (width and height as
// the paper lies, so a wider one is printed in landscape), resolution and unprintable edges. The
// print dialog may still change it.
void AfxSetPrinterPage(const CPrinterPage& page);

// Print Setup: the page setup dialog over the current printer's paper, its size and how it lies;
// on OK that paper becomes the current printer's (the margins are the printer's own). TRUE on OK.
class CWnd;
BOOL AfxDoPrintSetup(CWnd* pParent);

// Print jobs go to a PDF file, with no dialog, on a fixed page, while one of these is alive.
// The file is written under a temporary name and put in place only when the job completes.
class CPrintToFile {
 public:
  explicit CPrintToFile(LPCTSTR pdfPath, const CPrinterPage& page = CPrinterPage());
  ~CPrintToFile();
  CPrintToFile(const CPrintToFile&) = delete;
  CPrintToFile& operator=(const CPrintToFile&) = delete;

  const CString& Path() const { return m_path; }
  const CPrinterPage& Page() const { return m_page; }
  // What the jobs run while this was alive did: how many ran, and the pages and name of the
  // last one.
  int Jobs() const { return m_jobs; }
  int LastJobPages() const { return m_lastPages; }
  const CString& LastJobTitle() const { return m_lastTitle; }

  // The one alive (the latest made), or nullptr.
  static CPrintToFile* Current();
  void RecordJob(int pages, const CString& title);

 private:
  CString m_path;
  CPrinterPage m_page;
  CPrintToFile* m_previous;
  int m_jobs = 0;
  int m_lastPages = 0;
  CString m_lastTitle;
};
