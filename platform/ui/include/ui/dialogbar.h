#pragma once
// A dialog bar: the controls of a page template (a wxPanel object, see ui/templates.h) as a bar
// in the frame's row of bars, after the bars there. Commands and notifications of its controls
// go to its own map first, then along the frame's command route (the active view), as a tool
// bar's buttons do.
#include "ui/toolbar.h"

class CDialogBar : public CControlBar {
  DECLARE_DYNAMIC(CDialogBar)

 public:
  // nStyle: WS_VISIBLE shows the bar at once; the alignment bits are taken as given (bars sit
  // in one row at the top).
  BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // The bar's controls are its own to enable: nothing is updated through the route.
  void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}

 private:
  CWnd* m_pFrame = nullptr;
};
