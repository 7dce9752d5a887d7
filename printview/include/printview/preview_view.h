#pragma once
// The layout preview: a window showing one page of a print view's output at the printer's
// page, in which the user drags and resizes the placed views. A drag turns the layout into
// the Application Defined placement (one view per page stays one per page); a click brings a
// view on a shared page to the top. Which command opens it is the deriving views' business.
#include <memory>

#include "printview/preview_dc.h"
#include "printview/print_view.h"

// The preview's page commands and the text of its page-count button.
constexpr UINT ID_PREVIEW_NUMPAGE = 58113;
constexpr UINT ID_PREVIEW_NEXT = 58114;
constexpr UINT ID_PREVIEW_PREV = 58115;
constexpr UINT IDS_PREVIEW_TWO_PAGE = 61506;

class CPreviewVw : public CView {
  DECLARE_DYNCREATE(CPreviewVw)

 public:
  CPreviewVw();
  ~CPreviewVw() override;

  // Shows the print view's pages, on the current printer's page (AfxGetPrinterPage): runs its
  // OnPreparePrinting and OnBeginPrinting as a preview. FALSE when it refused.
  BOOL StartPreview(CPrintView* view);
  // Ends the print view's preview job (OnEndPrinting); going away does it too.
  void EndPreview();

  CPrintView* GetPrintView() const { return m_pPrintView; }
  UINT GetCurrentPage() const { return m_info.m_nCurPage; }
  UINT GetPageCount() const { return m_info.GetMaxPage(); }
  // The tracker under the mouse or of the page shown, while the print view still holds it.
  CRectTrackerObject* GetCurrentTracker() const;
  // Printer units of the page to the window, for the window's present size.
  const CPreviewMapping& Mapping() const { return m_mapping; }

  void OnNextPage();
  void OnPrevPage();

  void OnDraw(CDC* pDC) override;
  // A zero hint repaints the current tracker, any other the whole window.
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

 protected:
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnUpdateNextPage(CCmdUI* pCmdUI);
  void OnUpdatePrevPage(CCmdUI* pCmdUI);
  void OnUpdateNumPageChange(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  // The tracker of the placed view under a point (styled for the preview), or nullptr.
  CRectTrackerObject* TrackerAt(CPoint point);
  // The page's place in a window of that size.
  CPreviewMapping LayoutFor(const CRect& client) const;
  bool Previewing() const;
  void ShowPage(UINT page);

  CPrintView* m_pPrintView = nullptr;
  CPrintInfo m_info;
  CDeviceInfo m_printer;
  CPreviewMapping m_mapping;
  std::unique_ptr<CPreviewDC> m_dc;
  CRectTrackerObject* m_pCurrentTracker = nullptr;
  CRect m_rectBounds;
  CRect m_rectLast;
  int m_bClick = 0;
};
