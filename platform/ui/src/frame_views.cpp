// Frames of documents: making the frame with its view from a creation context, the first
// update of its views, showing it and its title.
#include "core/resources.h"
#include "ui/docview.h"
#include "ui/doctemplate.h"
#include "mdi_windows.h"
#include "window_record.h"

namespace vorn::ui {

CString FrameTitleOfResource(UINT nIDResource) {
  CString strings;
  LoadResourceString(nIDResource, strings);
  const int end = strings.Find('\n');
  return end < 0 ? strings : strings.Left(end);
}

}  // namespace vorn::ui

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  m_strTitle = vorn::ui::FrameTitleOfResource(nIDResource);
  m_nIDHelp = nIDResource;
  return Create(nullptr, m_strTitle, dwDefaultStyle, CRect(0, 0, 800, 600), pParentWnd, nullptr, 0, pContext);
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (!pContext || !pContext->m_pNewViewClass) return TRUE;
  return CreateView(pContext) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  if (!pContext || !pContext->m_pNewViewClass) return nullptr;
  CObject* made = pContext->m_pNewViewClass->CreateObject();
  auto* view = dynamic_cast<CWnd*>(made);
  if (!view) {
    delete made;
    return nullptr;
  }
  pContext->m_pLastView = nullptr;
  const CRect rest = GetPaneRect();
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rest, this, nID, pContext)) {
    // A view that got its window and lost it again has deleted itself already.
    if (pContext->m_pLastView != view) delete view;
    return nullptr;
  }
  RecalcLayout();
  return view;
}

std::vector<CView*> CFrameWnd::GetViews() const {
  std::vector<CView*> views;
  vorn::ui::WindowRecord* record = vorn::ui::FromHwnd(m_hWnd);
  if (!record) return views;
  std::vector<vorn::ui::WindowRecord*> all;
  vorn::ui::CollectDescendants(record, all);
  for (vorn::ui::WindowRecord* descendant : all) {
    auto* view = dynamic_cast<CView*>(descendant->permanent);
    if (!view || descendant->destroyNotified) continue;
    // Views of frames inside this one (an MDI frame's children) are theirs.
    if (view->GetParentFrame() == this) views.push_back(view);
  }
  return views;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
  std::vector<CView*> views = GetViews();
  if (!GetActiveView() && !views.empty()) SetActiveView(views.front(), FALSE);
  for (CView* view : views) view->OnInitialUpdate();
  if (bMakeVisible) {
    ActivateFrame();
    if (CView* active = GetActiveView()) active->OnActivateView(TRUE, active, active);
  }
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
  ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
  BringWindowToTop();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  CString text = m_strTitle;
  if (CDocument* doc = GetActiveDocument(); bAddToTitle && doc) {
    text = text.IsEmpty() ? doc->GetTitle() : doc->GetTitle() + " - " + text;
  }
  SetWindowText(text);
}
