#pragma once
// The report window: a view that shows a plain-text report file in a read-only rich edit
// control filling it. Loading can break pages every so many lines (with page numbers at the top
// or bottom and running headers embedded in the file); the window finds text, copies the
// selection (also as tab-separated columns), saves the report, changes its font, and prints it
// with its own paper and margins. Font and find settings live in the profile's "Report View
// Settings".
//
// Each load paginates with its own state. A load asked for while another one runs (a window
// can load while the first dispatches messages) waits its turn and then shows its report.
#include <memory>
#include <vector>

#include "core/logfont.h"
#include "gdi/surfaces.h"
#include "general/report_page_setup.h"
#include "general/report_pagination.h"
#include "general/report_print_fit.h"
#include "ui/docview.h"
#include "ui/print.h"
#include "ui/toolbar.h"

class CRichEditCtrl;
class CRTFReportCtrl;
class CFindReplaceDialog;

class CReportView : public CView {
  DECLARE_DYNCREATE(CReportView)

 public:
  // The window's commands.
  static constexpr UINT kCmdClose = 57602;
  static constexpr UINT kCmdSaveAs = 57604;
  static constexpr UINT kCmdPageSetup = 57605;
  static constexpr UINT kCmdPrintSetup = 57606;
  static constexpr UINT kCmdPrint = 57607;
  static constexpr UINT kCmdPrintDirect = 57608;
  static constexpr UINT kCmdPrintPreview = 57609;
  static constexpr UINT kCmdCopy = 57634;
  static constexpr UINT kCmdFind = 57636;
  static constexpr UINT kCmdFont = 40101;
  static constexpr UINT kCmdCopyWithTabs = 40102;
  // The control's child id.
  static constexpr UINT kReportControlId = 1001;

  // What the last operation came to (GetOpStatus).
  static constexpr UINT kStatusDone = 1;
  static constexpr UINT kStatusSaveAsFailed = 80;
  static constexpr UINT kStatusOpenFailed = 85;
  static constexpr UINT kStatusNoMoreLines = 513;

  CReportView();
  ~CReportView() override;

  // Shows the file with the title as the frame's caption; loads it now when the window exists.
  BOOL SetReportFileName(const CString& fileName, const CString& title, UINT = 0);
  // Streams the file into the control, paginated when autoPageBreaks says so.
  BOOL Open(const CString& fileName, UINT, BOOL autoPageBreaks);
  // Writes the report to an existing file (replaced whole); FALSE when it cannot be.
  BOOL Save(const CString& fileName);
  void CloseFile() {}
  // Loads the file anew, so its pages are broken again.
  void RenumberPages();

  BOOL IsLoaded() const;
  int GetTotalLines() const;
  CRichEditCtrl* GetRichEditCtrl() const;
  UINT GetOpStatus() const { return m_nOpStatus; }
  BOOL IsReportViewActive() const { return GetSafeHwnd() != nullptr; }
  const LOGFONT& GetReportFont() const { return m_lfReportFont; }

  // Lines of the control, at most 500 characters each; after the last GetNextLine gives an
  // empty text with status 513. ListPosition holds where the current line starts.
  const CString& GetFirstLine();
  const CString& GetNextLine();
  long& ListPosition() { return m_nListPosition; }

  void SetPageNumberLocation(int location) { m_nPageNumberLocation = location; }
  void SetAutoPageBreaks(BOOL on) { m_bAutoPageBreaks = on; }
  void SetUseEmbeddedHeaders(BOOL on) { m_bEmbeddedHeaders = on; }
  void SetSaveAsReportPath(const CString& folder) { m_strSaveAsFolder = folder; }
  void SetSaveAsWindowCaption(const CString& caption) { m_strSaveAsCaption = caption; }
  void SetSaveAsExtension(const CString& extension) { m_strSaveAsExtension = extension; }
  void SetSaveAsInitialFile(const CString& file) { m_strSaveAsInitialFile = file; }
  void SetSaveAsFilter(const CString& filter) { m_strSaveAsFilter = filter; }
  // Thousandths of an inch, width by height.
  void SetPaperSize(const CPoint& size) { m_sizePaper = CSize(size.x, size.y); }
  // Twips.
  void SetMargins(const CRect& margins) { m_rcMargins = margins; }
  const CSize& GetPaperSize() const { return m_sizePaper; }
  const CRect& GetMargins() const { return m_rcMargins; }

  // Destroys the control and the view's frame.
  void CloseReportView();

  // The view's own copy of the printer (so paper chosen for a report changes no other window):
  // taken, with the view's paper written into it unless keepPaper, and the margins fitted to
  // its unprintable edges.
  virtual void OnPrinterChanged(const CPrinterPage& printer, bool keepPaper);
  // Makes the view's printer the one the next job starts with.
  void SetPrinterDeviceDefaults();
  const CPrinterPage& GetPrinter() const { return m_printer; }
  const CDevicePaper& GetDevicePaper() const { return m_devicePaper; }
  // Draws the text from start up to stop (-1: the end) or the first form feed on the printer's
  // page, within the margins and never wrapped; returns where the next page starts.
  long PrintPage(CDC* pDC, long start, long stop);

  void OnInitialUpdate() override;
  void OnDraw(CDC* pDC) override;
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

 protected:
  BOOL DoOpen();
  void InitializePage();
  // Rows on a printed page, in the type the report prints in (its widest line across the page).
  int CalculateLinesPerPage();
  // The type height (twips) the report prints in on `printer`: its widest line across the text
  // area, each page down it (report_print_fit.h).
  int FittedPrintTwips(CDC& printer);
  // The text area of a printed page, in twips from the paper's corner.
  CRect PrintedTextTwips(CDC& printer) const;
  // A context of the view's printer (its paper), for measuring.
  std::unique_ptr<CDC> GetPrinterDC();
  void SetPaperMetrics(bool applyPaper);
  static short GetPaperSizeEnum(long longSide, long shortSide) { return PaperSizeCode(longSide, shortSide); }
  static int GetUnitsPerInch() { return kPageUnitsPerInch; }
  // Lays out the pages up to the one asked for without drawing; false when it does not exist.
  BOOL PaginateTo(CDC* pDC, CPrintInfo* pInfo);
  void OnFilePageSetup();
  void OnFilePrint();
  void OnFilePrintDirect();
  void InitLogFont();
  // Applies the report font (the given one, remembered and, with save, written to the profile).
  void SetReportFont(const LOGFONT* font, BOOL save);
  void InsertPageNumbers(const CString& text, long start, long end);
  void SetStatusText(const CString& text);
  void PostNcDestroy() override;

  void OnFileSaveAs();
  void OnUpdatePrintPreview(CCmdUI* pCmdUI);
  void OnUpdateFilePrintSetup(CCmdUI* pCmdUI);
  void OnCloseView();
  void OnCopy();
  void OnEditCopywithtabs();
  // Both copies need a selection (the menus, the tool bar and the pop-up say so).
  void OnUpdateCopy(CCmdUI* pCmdUI);
  void OnEditFind();
  void OnFileFont();
  LRESULT OnFindReplace(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnSetFocus(CWnd* pOldWnd);
  void OnDestroy();

  LOGFONT m_lfReportFont{};
  CRTFReportCtrl* m_pReportCtrl = nullptr;
  CFindReplaceDialog* m_pFindDialog = nullptr;
  DWORD m_dwFindFlags = 0;
  CString m_strReportFileName;
  CString m_strReportTitle;
  // A new file or title titles the frame once; loading it again, or writing the same file
  // with the same title again (new pages, new paper, a new font), leaves the title the frame
  // has by then.
  bool m_bTitlePending = false;
  bool m_bTitled = false;
  CToolBar m_wndToolBar;
  CString m_strSaveAsFolder;
  CString m_strSaveAsCaption = "SaveAs Report File";
  CString m_strSaveAsExtension = "RPT";
  CString m_strSaveAsInitialFile = "*.RPT";
  CString m_strSaveAsFilter = "All Files(*.*)|*.*||";
  BOOL m_bInitialized = FALSE;
  int m_nPageNumberLocation = kPageNumbersBottom;
  BOOL m_bAutoPageBreaks = TRUE;
  BOOL m_bEmbeddedHeaders = FALSE;
  CString m_strLineBuffer;
  int m_nCurrentLine = 0;
  long m_nListPosition = 0;
  UINT m_nOpStatus = kStatusDone;
  COLORREF m_crTextColor = 0;
  int m_nPrinterPointSize = 10;
  CSize m_sizePaper;
  CRect m_rcMargins;
  // The pagination of the load being prepared.
  CPaginationSettings m_pagination;
  CPrinterPage m_printer;
  CDevicePaper m_devicePaper;
  BOOL m_bHasPrinter = FALSE;
  // Where each page laid out so far begins, during one print job.
  std::vector<long> m_aPageStarts;
  // The printer of the job running, while one runs: loads measure on it and do not dispatch.
  CDC* m_pJobPrinter = nullptr;
  // Columns of the widest line of the text last written or loaded: pages are counted in the
  // type that line lets the report print in.
  int m_nPrintWidestColumns = 0;

 private:
  void RunQueuedLoad();
  // The view's printer with the paper the report is laid out on.
  CPrinterPage ViewPrinterPage() const;
  // The type height (twips) chosen for the report: the largest it prints in.
  int ChosenPrintTwips() const;
  // A character and a row of the report font on `printer`, at a type height.
  CPrintCellMeasure PrintCellMeasure(CDC& printer) const;
  // The type height on `printer` for a text of that extent (report_print_fit.h).
  int FitPrintTwips(CDC& printer, const CReportTextExtent& extent) const;
  // False once the view is gone: a load that dispatched messages checks it before going on.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

  friend class CReportLoads;
  DECLARE_MESSAGE_MAP()
};
