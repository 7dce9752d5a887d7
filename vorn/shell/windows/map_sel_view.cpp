#include "shell/windows/map_sel_view.h"

#include <memory>

#include "core/resources.h"
#include "shell/app/main_frame.h"
#include "shell/app/shell_ids.h"
#include "shell/app/vorn_app.h"
#include "ui/dialogbar.h"

using namespace vorn::shell;

IMPLEMENT_DYNCREATE(CMapSelView, CMapSelectView)

BEGIN_MESSAGE_MAP(CMapSelView, CMapSelectView)
  ON_COMMAND(ID_MAP_SELECT_WELL, OnClickWell)
  ON_UPDATE_COMMAND_UI(ID_MAP_SELECT_WELL, OnUpdateClickWell)
  ON_COMMAND(ID_MAP_SELECT_WELLS, OnPolySurround)
  ON_UPDATE_COMMAND_UI(ID_MAP_SELECT_WELLS, OnUpdatePolySurround)
  ON_COMMAND(ID_MAP_DESELECT_ALL, OnDeselect)
  ON_COMMAND(ID_MAP_SELECT_ALL, OnSelectAll)
  ON_COMMAND(ID_MAP_ZOOM_IN, OnZoomIn)
  ON_UPDATE_COMMAND_UI(ID_MAP_ZOOM_IN, OnUpdateZoomIn)
  ON_COMMAND(ID_MAP_ZOOM_OUT, OnZoomOut)
  ON_UPDATE_COMMAND_UI(ID_MAP_ZOOM_OUT, OnUpdateZoomOut)
  ON_COMMAND(ID_MAP_ATTRIBUTES, OnMapAttributes)
  ON_COMMAND(ID_MAP_COORDINATES, OnCoordinateSelection)
  ON_COMMAND(ID_MAP_NOTIFY, OnNotifyApplication)
  ON_COMMAND(ID_MAP_WELL_SELECTIONS, OnViewSelectionsDlg)
  ON_CBN_SELCHANGE(CMapSelView::kMethodCombo, OnMethodChanged)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CMapSelView::CMapSelView() = default;

CMapSelView::~CMapSelView() = default;

void CMapSelView::OnInitialUpdate() {
  m_bLoadOnUpdate = 1;
  CMapSelectView::OnInitialUpdate();
  CMainFrame* frame = GetVornApp() ? GetVornApp()->GetMainFrame() : nullptr;
  if (!frame) return;
  frame->RecalcLayout();
  CRect mapBar;
  frame->m_wndMapBar.GetWindowRect(&mapBar);
  mapBar.OffsetRect(1, 0);
  auto bar = std::make_unique<CDialogBar>();
  if (!bar->Create(frame, kMethodBar, WS_VISIBLE | CBRS_TOP, kMethodBarId)) return;
  m_pDialogBar = bar.release();
  // The bars sit in one row: the new one comes right of the Map tool bar.
  frame->DockControlBar(m_pDialogBar, AFX_IDW_DOCKBAR_TOP, &mapBar);
  {
    // The selection methods are named by the program's texts where it has them.
    CResourceModuleScope scope(FindResourceModule("vorn"));
    InitializeSelectionMethodCombo(m_pDialogBar, kMethodCombo, &frame->m_wndMapBar, frame);
  }
  if (!m_bShowMethodBar) frame->ShowControlBar(m_pDialogBar, FALSE, FALSE);
}

void CMapSelView::EnableMethodBar(BOOL enable) {
  if (!m_pDialogBar || !m_pDialogBar->GetSafeHwnd()) return;
  m_pDialogBar->EnableWindow(enable);
  for (UINT id : {kMethodCombo, kMethodLabel}) {
    if (CWnd* control = m_pDialogBar->GetDlgItem(static_cast<int>(id))) control->EnableWindow(enable);
  }
}

void CMapSelView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
  CMapSelectView::OnActivateView(bActivate, pActivateView, pDeactiveView);
  EnableMethodBar(bActivate);
  // The map has no plot coordinates.
  if (CVornApp* app = GetVornApp(); bActivate && app && app->GetMainFrame()) app->GetMainFrame()->SetDefaultIndicators();
}

void CMapSelView::OnDestroy() {
  CMapSelectView::OnDestroy();
  if (CVornApp* app = GetVornApp()) app->FreeDatabaseLink();
  if (m_pDialogBar) {
    if (m_pDialogBar->GetSafeHwnd()) m_pDialogBar->DestroyWindow();
    delete m_pDialogBar;
    m_pDialogBar = nullptr;
    if (CVornApp* app = GetVornApp(); app && app->GetMainFrame()) app->GetMainFrame()->RecalcLayout();
  }
}
