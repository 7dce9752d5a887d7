#pragma once
// CVornReportFrame: the report list window, the list of dragged report items left and a report
// view right, in a static splitter of one row and two columns.
#include "shell/windows/child_frames.h"
#include "ui/splitter.h"

class CVornReportFrame : public CChildFrame {
  DECLARE_DYNCREATE(CVornReportFrame)

 public:
  CVornReportFrame() = default;
  // FALSE, and no frame, when the splitter or a pane cannot be made.
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  CSplitterWnd& GetSplitter() { return m_wndSplitter; }

 private:
  CSplitterWnd m_wndSplitter;
};
