#pragma once
// Tool bars: the buttons of a wxToolBar object of a template (see ui/templates.h), whose
// names are the command ids. A button's click reaches the frame as WM_COMMAND; when idle the
// frame's command route updates the buttons (ON_UPDATE_COMMAND_UI), disabling those nobody
// handles when the frame says so.
#include "ui/wnd.h"

class CFrameWnd;
class wxToolBar;

constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | 0x0800;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD TBSTYLE_FLAT = 0x0800;

constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBBS_CHECKED = 0x00010000;
constexpr UINT TBBS_DISABLED = 0x00040000;

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)

 public:
  // Updates the bar's buttons through the target's command route.
  virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
  // The room the bar needs: its window's size unless the bar knows better.
  virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
};

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)

 public:
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);
  // Takes the buttons of the template's tool bar.
  BOOL LoadToolBar(UINT nIDResource);

  int GetCount() const;
  UINT GetItemID(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  UINT GetButtonStyle(int nIndex) const;
  void SetButtonStyle(int nIndex, UINT nStyle);
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  // The size its buttons take (the toolkit's best size for them).
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

  wxToolBar* GetToolBarCtrl() const;
};
