#include "shell/windows/analysis_results_view.h"

#include "analyses/apparent_ohip.h"
#include "analyses/reports/analysis_results_text.h"
#include "analyses/tehrani_kinds.h"
#include "analyses/tehrani_runs.h"
#include "appframe/zeb_frames.h"
#include "gdi/gdiobject.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/analysis_options.h"
#include "model/commands/analysis_results.h"
#include "plots/ui/plot_shell.h"
#include "shell/windows/child_frames.h"
#include "shell/app/outline_commands.h"
#include "shell/sheets/point_selection_pages.h"
#include "shell/app/vorn_tree_view.h"
#include "ui/richedit.h"
#include "ui/splitter.h"
#include "ui/windc.h"

IMPLEMENT_DYNCREATE(CAnalysisResultsView, CBandedReportView)

namespace {

constexpr UINT ID_ANALYSIS_OPTIONS = 32869;
constexpr UINT ID_SHOW_REPORT = 32884;
constexpr UINT ID_PROJECT_OPTIONS = 32855;
constexpr UINT ID_SELECT_CASE = 32885;
constexpr UINT ID_NEW_CASE = 32859;
constexpr UINT ID_SAVE_RESULTS = 32870;
constexpr UINT ID_LOG = 32903;
constexpr UINT ID_CLOSE = 57654;
constexpr UINT ID_UPDATE_ANALYSIS_DATA = 32843;
constexpr COLORREF kActiveBorder = RGB(255, 0, 0);
constexpr COLORREF kInactiveBorder = RGB(255, 255, 255);
constexpr const char* kAnalysisPropertiesTitle = "Analysis Properties";

CVornTreeView* OutlineView() {
  CVornDoc* project = GetProjectDoc();
  if (!project) return nullptr;
  for (IProjectView* view : project->GetViews()) {
    if (auto* outline = dynamic_cast<CVornTreeView*>(view)) return outline;
  }
  return nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAnalysisResultsView, CBandedReportView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_PARENTNOTIFY()
  ON_COMMAND(ID_ANALYSIS_OPTIONS, OnAnalysisOptions)
  ON_UPDATE_COMMAND_UI(ID_ANALYSIS_OPTIONS, OnUpdateAnalysisOptions)
  ON_COMMAND(ID_SHOW_REPORT, OnShowReport)
  ON_COMMAND(ID_PROJECT_OPTIONS, OnProjectOptions)
  ON_COMMAND(ID_SELECT_CASE, OnSelectCase)
  ON_COMMAND(ID_NEW_CASE, OnNewCase)
  ON_COMMAND(ID_SAVE_RESULTS, OnSaveResults)
  ON_UPDATE_COMMAND_UI(ID_SAVE_RESULTS, OnUpdateSaveResults)
  ON_COMMAND(ID_LOG, OnLog)
  ON_COMMAND(ID_CLOSE, OnClose)
  ON_COMMAND(ID_UPDATE_ANALYSIS_DATA, OnUpdateAnalysisData)
  ON_UPDATE_COMMAND_UI(ID_SHOW_REPORT, OnUpdateEnabled)
  ON_UPDATE_COMMAND_UI(ID_PROJECT_OPTIONS, OnUpdateEnabled)
  ON_UPDATE_COMMAND_UI(ID_SELECT_CASE, OnUpdateEnabled)
  ON_UPDATE_COMMAND_UI(ID_NEW_CASE, OnUpdateEnabled)
  ON_UPDATE_COMMAND_UI(ID_LOG, OnUpdateEnabled)
  ON_UPDATE_COMMAND_UI(ID_CLOSE, OnUpdateEnabled)
  ON_UPDATE_COMMAND_UI(ID_UPDATE_ANALYSIS_DATA, OnUpdateEnabled)
END_MESSAGE_MAP()

CAnalysisResultsView::~CAnalysisResultsView() {
  if (CVornDoc* project = GetProjectDoc()) project->RemoveView(this);
}

int CAnalysisResultsView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CBandedReportView::OnCreate(lpCreateStruct) == -1) return -1;
  if (CVornDoc* project = GetProjectDoc()) project->AddView(this);
  return 0;
}

void CAnalysisResultsView::OnDestroy() {
  if (CVornDoc* project = GetProjectDoc()) project->RemoveView(this);
  CBandedReportView::OnDestroy();
}

void CAnalysisResultsView::DestroyFrame() {
  if (CFrameWnd* frame = GetParentFrame()) frame->DestroyWindow();
}
void CAnalysisResultsView::PostCloseToView() { PostMessage(WM_CLOSE); }
void CAnalysisResultsView::PostCloseToFrame() {
  if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
}

void CAnalysisResultsView::SetWindowId(int id, int parameter) {
  m_nKind = id;
  m_nReportId = parameter;
}

void CAnalysisResultsView::OnInitialUpdate() {
  CBandedReportView::OnInitialUpdate();
  // The results pane has no report tool bar.
  if (m_wndToolBar.GetSafeHwnd()) m_wndToolBar.DestroyWindow();
  if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
}

void CAnalysisResultsView::OnProjectUpdate(const CProjectUpdate& update) {
  // The sensitivity plot beside the text announces a new value with hint 14.
  if (update.hint != kHintCasePlots && update.hint != kHintAnalysisWindows) return;
  auto* vornCase = dynamic_cast<CVornCase*>(update.object);
  if (!m_pCase && update.hint == kHintCasePlots) m_pCase = vornCase;
  if (!m_pCase || vornCase != m_pCase) return;
  UpdateResults();
  if (CFrameWnd* frame = GetParentFrame()) frame->OnUpdateFrameTitle(FALSE);
}

void CAnalysisResultsView::UpdateResults() {
  const vorn::analyses::CTehraniKind* tehrani = vorn::analyses::FindTehraniKind(m_nKind);
  if (m_pCase && tehrani && !tehrani->isLine) {
    m_nSensitivity = vorn::analyses::RunTehraniAnalysis(*m_pCase, m_nKind) ? 1 : 0;
    m_pAnalysis = dynamic_cast<CApparentOHIP*>(m_pCase->GetAnalysis(m_nKind));
  }
  FollowSensitivity();
  if (const auto* titled = dynamic_cast<const ITitledFrame*>(GetParentFrame())) m_nTitleId = titled->GetTitleId();
  UpdateReport();
}

void CAnalysisResultsView::FollowSensitivity() {
  auto* frame = dynamic_cast<CZebSplitFrm*>(GetParentFrame());
  if (!frame || !frame->GetSplitter().GetSafeHwnd()) return;
  if (m_nSensitivity) {
    frame->SplitViews();
    frame->GetSplitter().SetActivePane(0, 1);
  } else {
    frame->MaximizeView(0);
    frame->GetSplitter().SetActivePane(0, 0);
  }
}

CString CAnalysisResultsView::GetReportTitle() {
  const CVornDoc* project = GetProjectDoc();
  return project ? project->GetTitle() : CString();
}

void CAnalysisResultsView::GenerateReport(CBandedReport& writer) {
  vorn::analyses::WriteAnalysisResults(writer, m_pCase, m_pAnalysis, {m_nKind, m_nTitleId, m_nSensitivity != 0});
}

void CAnalysisResultsView::OnSize(UINT nType, int cx, int cy) {
  CBandedReportView::OnSize(nType, cx, cy);
  CRichEditCtrl* text = GetRichEditCtrl();
  // A pixel all round for the border.
  if (text && text->GetSafeHwnd() && cx > 2 && cy > 2) text->MoveWindow(1, 1, cx - 2, cy - 2);
}

void CAnalysisResultsView::DrawBorder(CDC& dc, bool active) {
  CRect client;
  GetClientRect(&client);
  CPen pen(PS_SOLID, 1, active ? kActiveBorder : kInactiveBorder);
  CPen* old = dc.SelectObject(&pen);
  const int right = client.Width() - 1;
  const int bottom = client.Height() - 1;
  dc.MoveTo(0, 0);
  dc.LineTo(0, bottom);
  dc.LineTo(right, bottom);
  dc.LineTo(right, 0);
  dc.LineTo(0, 0);
  dc.SelectObject(old);
}

void CAnalysisResultsView::OnDraw(CDC* pDC) {
  CBandedReportView::OnDraw(pDC);
  if (pDC->IsPrinting()) return;
  CFrameWnd* frame = GetParentFrame();
  DrawBorder(*pDC, frame && frame->GetActiveView() == this);
}

void CAnalysisResultsView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
  if (bActivate) {
    if (auto* shell = vorn::plots::GetPlotShell()) shell->InstallSliderIndicators();
    if (m_pCase) {
      if (CVornDoc* project = GetProjectDoc()) project->SetCurrentCase(m_pCase);
    }
  }
  if (GetSafeHwnd()) {
    CClientDC dc(this);
    DrawBorder(dc, bActivate && pActivateView == this);
  }
  CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CAnalysisResultsView::OnParentNotify(UINT message, LPARAM lParam) {
  CBandedReportView::OnParentNotify(message, lParam);
  // The text keeps the focus of a click into it: the pane becomes active all the same.
  if (message != WM_LBUTTONDOWN && message != WM_RBUTTONDOWN && message != WM_MBUTTONDOWN) return;
  CFrameWnd* frame = GetParentFrame();
  if (frame && frame->GetActiveView() != this) frame->SetActiveView(this);
}

BOOL CAnalysisResultsView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CBandedReportView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (pHandlerInfo || !m_pCase) return FALSE;
  // The case's plots, reports, data sheets and review plots, as the outline runs them.
  auto* shell = vorn::plots::GetPlotShell();
  return shell ? shell->RunCaseCommand(*m_pCase, nID, nCode, pExtra) : FALSE;
}

void CAnalysisResultsView::OnUpdateEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CAnalysisResultsView::OnUpdateAnalysisOptions(CCmdUI* pCmdUI) {
  if (CVornTreeView* outline = OutlineView()) outline->UpdateAnalysisMenus();
  pCmdUI->Enable(m_pCase && vorn::model::GetAnalysisOptionsCommand(m_nKind).action ==
                                vorn::model::EAnalysisOptionsAction::kSensitivity);
}

void CAnalysisResultsView::OnAnalysisOptions() {
  if (m_pCase && vorn::model::GetAnalysisOptionsCommand(m_nKind).action == vorn::model::EAnalysisOptionsAction::kSensitivity) {
    vorn::model::EditAnalysisOptions(*m_pCase, m_nKind);
  }
}

void CAnalysisResultsView::OnShowReport() {
  if (!m_pCase) return;
  if (auto* shell = vorn::plots::GetPlotShell()) shell->ShowReport(*m_pCase, m_nReportId);
}

void CAnalysisResultsView::OnProjectOptions() {
  if (CVornTreeView* outline = m_pCase ? OutlineView() : nullptr) outline->DoOptions();
}

void CAnalysisResultsView::OnSelectCase() {
  if (CVornTreeView* outline = m_pCase ? OutlineView() : nullptr) outline->DoSelectCase();
}

void CAnalysisResultsView::OnNewCase() {
  if (CVornTreeView* outline = m_pCase ? OutlineView() : nullptr) outline->DoNewCase();
}

// Without a bound case there is nothing to save.
void CAnalysisResultsView::OnUpdateSaveResults(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pCase != nullptr); }

void CAnalysisResultsView::OnSaveResults() {
  if (m_pCase) vorn::model::SaveResults(*m_pCase, m_nKind);
}

void CAnalysisResultsView::OnLog() {
  if (!m_pCase) return;
  if (auto* shell = vorn::plots::GetPlotShell()) shell->OpenProjectLog();
}

void CAnalysisResultsView::OnClose() {
  if (m_pCase) DestroyFrame();
}

void CAnalysisResultsView::OnUpdateAnalysisData() {
  if (!m_pCase || !m_pAnalysis) return;
  // The text follows through the case's update after an OK.
  vorn::shell::EditAnalysisPointSelection(*m_pCase, *m_pAnalysis, kAnalysisPropertiesTitle);
}
