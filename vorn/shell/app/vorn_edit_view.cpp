#include "shell/app/vorn_edit_view.h"

#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "shell/app/case_commands.h"
#include "shell/app/log_stamp.h"
#include "shell/app/shell_ids.h"
#include "shell/app/vorn_tree_view.h"

using namespace vorn::shell;

IMPLEMENT_DYNCREATE(CVornEditView, CEditView)

BEGIN_MESSAGE_MAP(CVornEditView, CEditView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
  ON_COMMAND(ID_INSERT_DATE_TIME, InsertDateTime)
  ON_CASE_COMMANDS()
  ON_UPDATE_COMMAND_UI(ID_ANALYSIS_OPTIONS, OnUpdateAnalysisOptions)
  ON_COMMAND(ID_PROJECT_OPTIONS, OnProjectOptions)
  ON_COMMAND(ID_SELECT_CASE, OnSelectCase)
  ON_COMMAND(ID_NEW_CASE, OnNewCase)
END_MESSAGE_MAP()

BOOL CVornEditView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL | WS_VSCROLL;
  return CEditView::PreCreateWindow(cs);
}

int CVornEditView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CEditView::OnCreate(lpCreateStruct) == -1) return -1;
  JoinProject();
  if (m_pProject) SetWindowText(m_pProject->GetLog());
  return 0;
}

void CVornEditView::OnDestroy() {
  StoreText();
  LeaveProject();
  CEditView::OnDestroy();
}

void CVornEditView::StoreText() {
  if (!m_pProject || !GetSafeHwnd()) return;
  CString text;
  GetWindowText(text);
  m_pProject->SetLog(text);
}

void CVornEditView::OnChange() {
  // A changed log is a change of the project.
  if (m_pProject && !m_pProject->IsModified()) {
    CString text;
    GetWindowText(text);
    if (text != m_pProject->GetLog()) m_pProject->SetModifiedFlag(TRUE);
  }
  StoreText();
}

void CVornEditView::OnProjectUpdate(const CProjectUpdate& update) {
  if (update.hint == kHintLogText && update.text) SetWindowText(*update.text);
}

void CVornEditView::InsertDateTime() { GetEditCtrl().ReplaceSel(LogStampNow(), TRUE); }

CVornCase* CVornEditView::CurrentCase() const { return m_pProject ? m_pProject->GetCurrentCase() : nullptr; }

CVornTreeView* CVornEditView::Outline() const {
  return m_pProject ? dynamic_cast<CVornTreeView*>(m_pProject->GetTreeView()) : nullptr;
}

void CVornEditView::OnCaseCommand(UINT nID) { RunMenuCaseCommand(CurrentCase(), nID); }

void CVornEditView::OnUpdateBoRsPlot(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pProject && BoRsPlotApplies(m_pProject->GetReservoirType()));
}

void CVornEditView::OnUpdateCfPlot(CCmdUI* pCmdUI) { pCmdUI->Enable(CfPlotApplies(CurrentCase())); }

void CVornEditView::OnUpdateAnalysisOptions(CCmdUI* pCmdUI) {
  if (CVornTreeView* outline = Outline()) outline->UpdateAnalysisMenus();
  pCmdUI->Enable(FALSE);
}

void CVornEditView::OnProjectOptions() {
  if (CVornTreeView* outline = Outline()) outline->DoOptions();
}

void CVornEditView::OnSelectCase() {
  if (CVornTreeView* outline = Outline()) outline->DoSelectCase();
}

void CVornEditView::OnNewCase() {
  if (CVornTreeView* outline = Outline()) outline->DoNewCase();
}

BOOL CVornEditView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  CVornCase* vornCase = CurrentCase();
  if (vornCase && nID >= ID_DYNAMIC_FIRST && nID <= ID_DYNAMIC_LAST && !pHandlerInfo) {
    if (nCode == CN_UPDATE_COMMAND_UI) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      return TRUE;
    }
    if (nCode == CN_COMMAND) return RunDynamicCommand(*vornCase, nID);
  }
  return CEditView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
