#pragma once
// One print job of a view on the toolkit's print framework: the printout the framework drives
// page by page, and the printer context the view draws on.
#include <functional>

#include <wx/print.h>

#include "gdi/dc.h"
#include "ui/print.h"

typedef struct _cairo cairo_t;

namespace vorn::ui {

// The printer's context for a job: measures like the printer throughout, draws while a page
// is open on the job's cairo context (whose transformation the page gives it).
class CPrinterDC : public CDC {
 public:
  explicit CPrinterDC(const CDeviceInfo& info);
  ~CPrinterDC() override;
  void OpenPage(cairo_t* cr);
  void ClosePage();

 private:
  CDeviceInfo m_info;
};

// Runs the view's printing members as the framework asks for pages. The page setup comes
// from `pageOfJob` once the framework has begun the job (its dots per inch given).
class CViewPrintout : public wxPrintout {
 public:
  using PageOfJob = std::function<CPrinterPage(int dpi)>;

  CViewPrintout(CView* view, CPrintInfo& info, PageOfJob pageOfJob);
  ~CViewPrintout() override;

  // wx's order: OnPreparePrinting (the view's OnBeginPrinting here, so that a page count it
  // sets there is the one the framework asks for), GetPageInfo, HasPage and OnPrintPage per
  // page, OnEndPrinting.
  void OnPreparePrinting() override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool HasPage(int page) override;
  bool OnPrintPage(int page) override;
  void OnEndPrinting() override;

  bool Begun() const { return m_dc != nullptr; }
  bool Ended() const { return m_ended; }
  int PagesPrinted() const { return m_pages; }
  const CPrinterPage& Page() const { return m_page; }

 private:
  // Runs the pages without output until the view says there are no more.
  void CountPages();

  CView* m_view;
  CPrintInfo& m_info;
  PageOfJob m_pageOfJob;
  CPrinterPage m_page;
  CPrinterDC* m_dc = nullptr;
  bool m_stopped = false;
  bool m_ended = false;
  int m_pages = 0;
};

// What a job did.
struct PrintJobOutcome {
  bool completed = false;  // every page went to the printer or the file
  int pages = 0;
  bool begun = false;  // the view's OnBeginPrinting ran
  CPrinterPage page;   // the job's page setup, once begun
};

// The two ways a job runs, on GTK: to a printer through the print dialog (or without it),
// and to a PDF file on a fixed page with no dialog.
PrintJobOutcome RunOnPrinter(CView* view, CPrintInfo& info, wxWindow* parent, bool prompt);
PrintJobOutcome RunToFile(CView* view, CPrintInfo& info, const CString& pdfPath, const CPrinterPage& page);
// Whether a printer that is not a file is there to print to without the dialog.
bool HavePrinter();
// The next job on a printer starts on the page's paper, as it lies.
void KeepPrinterPaper(const CPrinterPage& page);

}  // namespace vorn::ui
