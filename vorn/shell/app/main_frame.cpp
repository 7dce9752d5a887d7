// The main frame: its bars, its title and the status-bar sets.
#include "shell/app/main_frame.h"

#include "controls/stringex.h"
#include "model/case/program_version.h"
#include "model/case/vorn_doc.h"
#include "shell/windows/child_frames.h"
#include "shell/app/frame_titles.h"
#include "shell/app/shell_ids.h"
#include "shell/app/splash_wnd.h"
#include "shell/app/vorn_app.h"
#include "ui/menu.h"
#include "ui/windc.h"

using namespace vorn::shell;

IMPLEMENT_DYNAMIC(CMainFrame, CZebMainFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CZebMainFrame)
  ON_WM_CREATE()
  ON_COMMAND_RANGE(ID_TOGGLE_GRAPH_BAR, ID_TOGGLE_CASE_BAR, OnToggleBar)
  ON_COMMAND_RANGE(ID_TOGGLE_MAP_BAR, ID_TOGGLE_MAP_BAR, OnToggleBar)
  ON_COMMAND_RANGE(ID_TOGGLE_VIEW_BAR, ID_TOGGLE_VIEW_BAR, OnToggleBar)
  ON_UPDATE_COMMAND_UI_RANGE(ID_TOGGLE_GRAPH_BAR, ID_TOGGLE_CASE_BAR, OnUpdateToggleBar)
  ON_UPDATE_COMMAND_UI_RANGE(ID_TOGGLE_MAP_BAR, ID_TOGGLE_MAP_BAR, OnUpdateToggleBar)
  ON_UPDATE_COMMAND_UI_RANGE(ID_TOGGLE_VIEW_BAR, ID_TOGGLE_VIEW_BAR, OnUpdateToggleBar)
  ON_MESSAGE(WM_SHOW_PROJECT_PICKER, OnShowProjectPicker)
END_MESSAGE_MAP()

namespace {

constexpr UINT kMainTitleId = 129;

// The bars in the order they are made: resource, title string, control id.
struct CBarRow {
  CToolBar CMainFrame::*bar;
  UINT resource;
  UINT titleId;
  UINT controlId;
};
constexpr CBarRow kBars[] = {
    {&CMainFrame::m_wndProjectBar, IDR_MAINFRAME, 2005, ID_PROJECT_BAR},
    {&CMainFrame::m_wndCaseBar, IDR_CASE_BAR, 2010, ID_CASE_BAR},
    {&CMainFrame::m_wndViewBar, IDR_VIEW_BAR, 2466, ID_VIEW_BAR},
    {&CMainFrame::m_wndPlotBar, IDR_PLOT_BAR, 2154, ID_PLOT_BAR},
    {&CMainFrame::m_wndMapBar, IDR_MAP_BAR, 2450, ID_MAP_BAR},
};

constexpr UINT kDefaultIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
constexpr UINT kPlotIndicators[] = {ID_SEPARATOR, 2118, 2115, 2119, 2116, 2120, 2117,
                                    ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
constexpr UINT kSliderIndicators[] = {ID_SEPARATOR, 2118, 2115, 2119, 2116, 2429, 2430,
                                      ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// Keys beyond the menus' own: undo, cut, copy and paste by their second keys, repeat, the log's
// date and time, and the panes.
constexpr ACCEL kAccelerators[] = {
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},       {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY}, {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY, VK_F3, ID_EDIT_REPEAT},              {FVIRTKEY, VK_F5, ID_INSERT_DATE_TIME},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},                {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
};

}  // namespace

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZebMainFrame::OnCreate(lpCreateStruct) == -1) return -1;
  for (const CBarRow& row : kBars) {
    CToolBar& bar = this->*row.bar;
    if (!bar.CreateEx(this, TBSTYLE_FLAT,
                      WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                      CRect(0, 0, 0, 0), row.controlId) ||
        !bar.LoadToolBar(row.resource)) {
      return -1;
    }
    bar.SetWindowText(CStringEx::LoadStringS(row.titleId));
  }
  EnableDocking(CBRS_ALIGN_ANY);
  for (const CBarRow& row : kBars) DockControlBar(&(this->*row.bar), AFX_IDW_DOCKBAR_TOP);
  if (!m_wndStatusBar.Create(this)) return -1;
  SetAccelerators(kAccelerators, static_cast<int>(std::size(kAccelerators)));
  CSplashWnd::ShowSplashScreen(this);
  return 0;
}

CToolBar* CMainFrame::BarOfCommand(UINT nID) {
  switch (nID) {
    case ID_TOGGLE_GRAPH_BAR:
      return &m_wndPlotBar;
    case ID_TOGGLE_CASE_BAR:
      return &m_wndCaseBar;
    case ID_TOGGLE_MAP_BAR:
      return &m_wndMapBar;
    case ID_TOGGLE_VIEW_BAR:
      return &m_wndViewBar;
    default:
      return nullptr;
  }
}

void CMainFrame::OnToggleBar(UINT nID) {
  CToolBar* bar = BarOfCommand(nID);
  if (!bar) return;
  const BOOL show = !(bar->GetStyle() & WS_VISIBLE);
  ShowControlBar(bar, show, TRUE);
  if (CMenu* menu = GetMenu()) menu->CheckMenuItem(nID, show ? MF_CHECKED : MF_UNCHECKED);
}

void CMainFrame::OnUpdateToggleBar(CCmdUI* pCmdUI) {
  CToolBar* bar = BarOfCommand(pCmdUI->m_nID);
  pCmdUI->SetCheck(bar && (bar->GetStyle() & WS_VISIBLE));
}

void CMainFrame::RecalcLayout(BOOL bNotify) {
  Invalidate();
  for (const CBarRow& row : kBars) {
    if ((this->*row.bar).GetSafeHwnd()) (this->*row.bar).Invalidate();
  }
  CZebMainFrame::RecalcLayout(bNotify);
}

void CMainFrame::OnUpdateFrameTitle(BOOL) {
  const CVornDoc* project = GetProjectDoc();
  const CString program = CStringEx::LoadStringS(kMainTitleId) + " " + kProgramVersion;
  SetWindowText(MainFrameTitle(program, project ? project->GetTitle() : CString()));
}

void CMainFrame::SetIndicatorSet(const UINT* ids, int count, bool valuePanes) {
  if (!m_wndStatusBar.GetSafeHwnd() || !m_wndStatusBar.SetIndicators(ids, count) || !valuePanes) return;
  // The labels have no borders and the values start blank.
  for (int pane = 1; pane <= 6; ++pane) {
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    m_wndStatusBar.GetPaneInfo(pane, id, style, width);
    if (pane % 2 == 1) {
      m_wndStatusBar.SetPaneInfo(pane, id, SBPS_NOBORDERS, width);
    } else {
      m_wndStatusBar.SetPaneText(pane, " ");
    }
  }
}

void CMainFrame::SetDefaultIndicators() {
  SetIndicatorSet(kDefaultIndicators, static_cast<int>(std::size(kDefaultIndicators)), false);
}

void CMainFrame::SetPlotIndicators() {
  SetIndicatorSet(kPlotIndicators, static_cast<int>(std::size(kPlotIndicators)), true);
}

void CMainFrame::SetSliderIndicators() {
  SetIndicatorSet(kSliderIndicators, static_cast<int>(std::size(kSliderIndicators)), true);
}

int CMainFrame::PointsToHeight(int points) {
  CClientDC dc(this);
  return -MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
}

int CMainFrame::HeightToPoints(int height) {
  CClientDC dc(this);
  return -MulDiv(height, 72, dc.GetDeviceCaps(LOGPIXELSY));
}

LRESULT CMainFrame::OnShowProjectPicker(WPARAM, LPARAM) {
  if (CVornApp* app = GetVornApp()) app->ShowProjectPicker();
  return 0;
}
