#pragma once
// The printable view of the family: a view that prints one or several views, one per page or
// together on one page, with margins, a header and a footer with page numbers. It keeps the
// candidate views and the views chosen for output, lays the chosen ones out on the page (see
// rect_tracker_object.h for the rectangles) and hands each a rectangle of the printer's
// context (SetViewRect), in which the view draws itself with OnDraw.
//
// Placement kinds: 0 "Full Page" (one view per page, each filling the graph area), 1 "Tile
// Horizontal" (two rows), 2 "Tile Vertical" (two columns), 3 "Application Defined" (each at
// its tracker's percentages; one per page when the application placement is 1).
//
// Every print view alive is known to the others: one that goes is taken out of every other's
// lists (with its trackers and view name), so the lists never hold a view that is gone.
#include <vector>

#include "core/collections.h"
#include "core/logfont.h"
#include "gdi/gdiobject.h"
#include "printview/rect_tracker_object.h"
#include "ui/docview.h"
#include "ui/print.h"

class CPrintView;

// View lists: CPtrLists of CPrintView*, which never own their views.
// Appends the view unless the list holds it already.
void AddView(CPtrList* list, CPrintView* view);
// Removes the view's entry (a view not in the list leaves it as it was).
void RemoveView(CPtrList* list, CPrintView* view);
// The view at that position, or nullptr.
CPrintView* GetViewFromIndex(CPtrList* list, int index);
// Empties the list (the views stay).
void DeleteViewList(CPtrList* list);
// Adds every print view alive whose window is visible, in the order they were made, and
// returns the list's count.
int BuildViewList(CPtrList* list);

class CPrintView : public CView {
  DECLARE_DYNCREATE(CPrintView)

 public:
  CPrintView();
  ~CPrintView() override;
  // Whether the view is alive (made and not yet gone).
  static bool IsAlive(const CPrintView* view);

  // The settings of a new view: border on, tiled horizontally, margins left and right half
  // an inch, no header or footer, 10-point Times New Roman. Lists and trackers stay.
  void InitializeMembers();

  // ---- Views named in the options dialog instead of by their documents' titles
  int GetUseViewNames() const { return m_bUseViewNames; }
  void SetUseViewNames(int use) { m_bUseViewNames = use; }
  CStringArray& GetViewNameArray() { return m_arViewNames; }
  int AddViewName(const CString& name) { return m_arViewNames.Add(name); }
  // An index outside the array throws CInvalidArgException.
  CString GetAtViewName(int index) const { return m_arViewNames.GetAt(index); }
  void RemoveAtViewName(int index) { m_arViewNames.RemoveAt(index); }
  void RemoveAllViewNames() { m_arViewNames.RemoveAll(); }

  // ---- Trackers: one per candidate view, and one per chosen view (where it goes)
  CRectTrackerArray& GetRectTrackerArray() { return m_arTrackers; }
  void AddRectTracker(CRectTrackerObject* tracker) { m_arTrackers.AddRectTracker(tracker); }
  CRectTrackerObject* GetAtRectTracker(int index) const { return m_arTrackers.GetAtRectTracker(index); }
  int GetRectTrackerSize() const { return m_arTrackers.GetSize(); }
  void DeleteRectTrackerArray() { m_arTrackers.DeleteArray(); }
  CRectTrackerArray& GetSelRectTrackerArray() { return m_arSelTrackers; }
  void AddSelRectTracker(CRectTrackerObject* tracker) { m_arSelTrackers.AddRectTracker(tracker); }
  CRectTrackerObject* GetAtSelRectTracker(int index) const { return m_arSelTrackers.GetAtRectTracker(index); }
  int GetSelRectTrackerSize() const { return m_arSelTrackers.GetSize(); }
  void DeleteSelRectTrackerArray() { m_arSelTrackers.DeleteArray(); }
  // Gives the full array at least `count` trackers, adding default ones.
  void ExtendRectTrackerArray(int count);

  // ---- The candidate views and the chosen ones, in output order. The setters take over the
  // list passed; the one held before is the caller's.
  CPtrList* GetViewList() const { return m_pViewList; }
  void SetViewList(CPtrList* list) { m_pViewList = list; }
  int GetViewListSize() const { return m_pViewList ? m_pViewList->GetCount() : 0; }
  CPtrList* GetSelViewList() const { return m_pSelViewList; }
  void SetSelViewList(CPtrList* list) { m_pSelViewList = list; }
  int GetSelViewListSize() const { return m_pSelViewList ? m_pSelViewList->GetCount() : 0; }

  // ---- Drawing order of the chosen views on a shared page (the last drawn is on top)
  // Brings `key` to the top among the first `count` entries; nothing when it is absent.
  void AdjustZOrderArray(int key, int count);
  void DeleteZOrderArray() { m_zOrder.clear(); }
  const std::vector<int>& GetZOrderArray() const { return m_zOrder; }

  // ---- Settings
  int GetGraphBorder() const { return m_bGraphBorder; }
  void SetGraphBorder(int border) { m_bGraphBorder = border; }
  int GetPreviewOptionsDialog() const { return m_bPreviewOptionsDialog; }
  void SetPreviewOptionsDialog(int flag) { m_bPreviewOptionsDialog = flag; }
  int GetPlacement() const { return m_nPlacement; }
  void SetPlacement(int placement) { m_nPlacement = placement; }
  int GetAppPlacement() const { return m_nAppPlacement; }
  void SetAppPlacement(int placement) { m_nAppPlacement = placement; }
  int GetViewType() const { return m_nViewType; }
  void SetViewType(int type) { m_nViewType = type; }
  int GetViewListType() const { return m_nViewListType; }
  void SetViewListType(int type) { m_nViewListType = type; }
  int GetHeaderFlag() const { return m_bHeader; }
  void SetHeaderFlag(int flag) { m_bHeader = flag; }
  int GetFooterFlag() const { return m_bFooter; }
  void SetFooterFlag(int flag) { m_bFooter = flag; }
  CString& GetHeader() { return m_strHeader; }
  void SetHeader(CString header) { m_strHeader = header; }
  CString& GetFooter() { return m_strFooter; }
  void SetFooter(CString footer) { m_strFooter = footer; }
  int GetPointSize() const { return m_nPointSize; }
  void SetPointSize(int size) { m_nPointSize = size; }
  LOGFONT& GetLogFont() { return m_logFont; }
  void SetLogFont(LOGFONT font) { m_logFont = font; }
  // Margins in inches: left, top, right, bottom.
  void GetPrintMargins(double& left, double& top, double& right, double& bottom) const;
  void SetPrintMargins(double left, double top, double right, double bottom);
  // One-view-per-page layouts: Full Page, and Application Defined with application placement 1.
  bool IsOneViewPerPage() const { return m_nPlacement == 0 || (m_nPlacement == 3 && m_nAppPlacement == 1); }

  // ---- Page geometry of the current job, in printer units
  CRect GetPrintPageRect() const { return m_rectPage; }
  CRect GetPrintGraphRect() const { return m_rectGraph; }
  // The four margin insets (not a rectangle of the page).
  CRect GetPrintMarginRect() const { return m_rectMargins; }
  CRect GetValidPageRectPrinter() const { return m_rectValidPrinter; }
  // The graph area in preview-window coordinates: where preview drags may go.
  CRect GetValidPageRect() const { return m_rectValidPage; }

  // ---- Commands
  // The print command is CView::OnFilePrint. Preview is started by derived views.
  void OnFilePrintPreview() {}
  // The Preview Options dialog: 1 on OK, 2 otherwise. List mode 0 lists this view, 1 every
  // view of the view list.
  int OnPrintPreviewOptions(int listMode);
  // Forgets the view names and empties both view lists.
  void ResetPrintPreview();
  // InitializeMembers, ResetPrintPreview and both tracker arrays emptied.
  void ResetPrintPreviewAll();
  // Copies selected tracker i (printer rectangle, percentages) to the tracker of every
  // position of the view list that holds the view.
  void UpdateTrackerRect(int i, CPrintView* view);

  // ---- Page output
  void PrintHeaderFooter(CDC* pDC, UINT page);
  void PrintPage(CDC* pDC, CPrintInfo* pInfo);
  // Fills the selected tracker array for n chosen views; see rect_tracker_object.h.
  void CalculateGraphPlacement(int n);
  void ConvertPercentageToPrinterRect(CRectTrackerObject* tracker);
  void ConvertPrinterRectToPercentage(CRectTrackerObject* tracker);

  // Places the view's picture in rect (device units of pDC); OnDraw then draws it there.
  virtual void SetViewRect(CDC* pDC, CRect& rect);

  void OnDraw(CDC* pDC) override;
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

 protected:
  void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  // Draws view at tracker's printer rectangle and records it on the preview.
  void OutputView(CDC* pDC, CPrintView* view, CRectTrackerObject* tracker);
  // Takes a view that is going out of this view's lists and its trackers and name.
  void ForgetView(CPrintView* view);

  int m_bUseViewNames = 0;
  CStringArray m_arViewNames;
  CRectTrackerArray m_arTrackers;
  CRectTrackerArray m_arSelTrackers;
  CPtrList* m_pViewList = nullptr;
  CPtrList* m_pSelViewList = nullptr;
  std::vector<int> m_zOrder;
  int m_bGraphBorder = 1;
  int m_bPreviewOptionsDialog = 1;
  int m_nPlacement = 1;
  int m_nAppPlacement = 0;
  int m_nViewType = 0;
  int m_nViewListType = 0;
  int m_bHeader = 0;
  int m_bFooter = 0;
  CString m_strHeader;
  CString m_strFooter;
  CRect m_rectPage;
  CRect m_rectGraph;
  double m_dMarginLeft = 0.5;
  double m_dMarginTop = 0;
  double m_dMarginRight = 0.5;
  double m_dMarginBottom = 0;
  CRect m_rectMargins;
  CRect m_rectValidPrinter;
  CRect m_rectValidPage;
  CString m_strFontFace;
  CString m_strFontStyle;
  int m_nPointSize = 10;
  CFont m_printFont;
  LOGFONT m_logFont{};
};
