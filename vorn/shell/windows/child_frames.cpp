#include "shell/windows/child_frames.h"

#include "controls/stringex.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "shell/windows/case_window.h"
#include "shell/app/frame_titles.h"
#include "shell/app/shell_ids.h"
#include "shell/app/vorn_app.h"
#include "shell/app/vorn_edit_view.h"
#include "shell/app/vorn_tree_view.h"
#include "ui/doctemplate.h"

using namespace vorn::shell;

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CTreeFrame, CChildFrame)
IMPLEMENT_DYNAMIC(CAnalysisSplitFrame, CZebSplitFrm)
IMPLEMENT_DYNCREATE(CAnalysisFrame, CAnalysisSplitFrame)

BEGIN_MESSAGE_MAP(CTreeFrame, CChildFrame)
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

namespace {

CString NewFileNameOf(const CMultiDocTemplate* docTemplate) {
  CString name;
  if (docTemplate) docTemplate->GetDocString(name, CDocTemplate::fileNewName);
  return name;
}

CString CaseNameOf(const CView* view) {
  const auto* window = dynamic_cast<const ICaseWindow*>(view);
  const CVornCase* vornCase = window ? window->GetWindowCase() : nullptr;
  return vornCase ? CString(vornCase->GetName()) : CString();
}

}  // namespace

void CChildFrame::RebuildTitle() {
  m_strTitle.Empty();
  OnUpdateFrameTitle(TRUE);
}

CString CChildFrame::BuildTitle() const {
  const CView* view = GetActiveView();
  CVornApp* app = GetVornApp();
  if (!view || !app) return CString();
  if (dynamic_cast<const CVornTreeView*>(view)) {
    const CVornDoc* project = GetProjectDoc();
    return OutlineWindowTitle(NewFileNameOf(app->m_pOutlineTemplate), project ? project->GetTitle() : CString());
  }
  if (dynamic_cast<const CVornEditView*>(view)) return NewFileNameOf(app->m_pLogTemplate);
  if (const auto* window = dynamic_cast<const ICaseWindow*>(view)) {
    return CaseWindowTitle(CStringEx::LoadStringS(m_nTitleId), window->GetWindowWord(), CaseNameOf(view));
  }
  return CString();
}

void CChildFrame::OnUpdateFrameTitle(BOOL bAddToTitle) {
  CMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
  if (m_strTitle.IsEmpty() || m_strTitle == " ") m_strTitle = BuildTitle();
  if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
}

void CTreeFrame::OnSysCommand(UINT nID, LPARAM lParam) {
  if ((nID & 0xFFF0) == SC_CLOSE) {
    if (CVornApp* app = GetVornApp()) app->CloseCurrentProject();
    return;
  }
  CChildFrame::OnSysCommand(nID, lParam);
}

BOOL CAnalysisSplitFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
  if (!CZebSplitFrm::OnCreateClient(lpcs, pContext)) return FALSE;
  const CRuntimeClass* sensitivityView = CRuntimeClass::FromName("CSensitivityPlotView");
  if (!pContext || !pContext->m_pNewViewClass || !sensitivityView) return FALSE;
  CRect client;
  GetClientRect(&client);
  if (!m_wndSplitter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(client.Width() / 2, client.Height()), pContext) ||
      !m_wndSplitter.CreateView(0, 1, sensitivityView, CSize(0, 0), pContext)) {
    return FALSE;
  }
  SplitViews();
  m_wndSplitter.SetActivePane(0, m_nActiveColumn);
  return TRUE;
}

void CAnalysisSplitFrame::OnUpdateFrameTitle(BOOL) {
  if (!GetActiveDocument()) return;
  const auto* left = m_wndSplitter.GetSafeHwnd() ? dynamic_cast<const CView*>(m_wndSplitter.GetPane(0, 0)) : nullptr;
  SetWindowText(CaseWindowTitle(CStringEx::LoadStringS(m_nTitleId), "Plot", CaseNameOf(left)));
}
