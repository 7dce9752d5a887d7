#include "appframe/zeb_frames.h"

IMPLEMENT_DYNAMIC(CZebMainFrame, CMDIFrameWnd)
IMPLEMENT_DYNCREATE(CZebMDIChildWnd, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CZebSplitFrm, CZebMDIChildWnd)

BEGIN_MESSAGE_MAP(CZebMainFrame, CMDIFrameWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int CZebMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CMDIFrameWnd::OnCreate(lpCreateStruct); }

BOOL CZebSplitFrm::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
  return m_wndSplitter.CreateStatic(this, 1, 2);
}

void CZebSplitFrm::SplitViews() {
  m_wndSplitter.RecalcLayout();
  RecalcLayout();
}

void CZebSplitFrm::MaximizeView(int nPane) {
  if (nPane == 0 || nPane == 1) m_wndSplitter.ShowSinglePane(0, nPane);
}
