#pragma once
// The family's frames: the MDI main frame, the MDI child frame, and the split frame of one row
// and two panes that the analysis windows use.
#include "ui/mdi.h"
#include "ui/splitter.h"

class CZebMainFrame : public CMDIFrameWnd {
  DECLARE_DYNAMIC(CZebMainFrame)

 public:
  CZebMainFrame() = default;
  ~CZebMainFrame() override = default;

 protected:
  // -1 when the frame cannot be made; derived frames call it first.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  DECLARE_MESSAGE_MAP()
};

class CZebMDIChildWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CZebMDIChildWnd)

 public:
  CZebMDIChildWnd() = default;
};

class CZebSplitFrm : public CZebMDIChildWnd {
  DECLARE_DYNCREATE(CZebSplitFrm)

 public:
  CZebSplitFrm() = default;

  // Makes the splitter of one row and two columns; the derived frame creates the panes.
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  // Lays the two panes out side by side once both exist.
  void SplitViews();
  // One pane (0 or 1) takes the whole frame.
  void MaximizeView(int nPane);
  CSplitterWnd& GetSplitter() { return m_wndSplitter; }

 protected:
  CSplitterWnd m_wndSplitter;
};
