// MDI children: pages of the MDI frame's client.
#include "core/resources.h"
#include "mdi_windows.h"
#include "ui/app.h"
#include "ui/doctemplate.h"
#include "ui/mdi.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  m_strTitle = vorn::ui::FrameTitleOfResource(nIDResource);
  m_nIDHelp = nIDResource;
  if (pContext && pContext->m_pNewDocTemplate) m_pMenuShared = pContext->m_pNewDocTemplate->GetMenu();
  auto* parent = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
  return Create(nullptr, m_strTitle, dwDefaultStyle, RECT{0, 0, 0, 0}, parent, pContext);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
  CMDIFrameWnd* frame = pParentWnd ? pParentWnd : dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  if (!frame || !frame->GetMDIClient()) return FALSE;
  vorn::ui::RegisterMDIClasses();
  // A page is shown when the book shows it: the style only keeps what a child frame has.
  const DWORD style = WS_CHILD | WS_VISIBLE | (dwStyle & (WS_BORDER | WS_CLIPCHILDREN));
  return CFrameWnd::Create(lpszClassName ? lpszClassName : "VornMDIChild", lpszWindowName, style, rect,
                           frame->GetMDIClient(), nullptr, 0, pContext);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  for (CWnd* parent = GetParent(); parent; parent = parent->GetParent()) {
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(parent)) return frame;
  }
  return nullptr;
}

void CMDIChildWnd::MDIActivate() {
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIActivate(this);
}

void CMDIChildWnd::ActivateFrame(int) { MDIActivate(); }

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*) {
  if (CView* view = GetActiveView()) view->OnActivateView(bActivate, view, view);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if (bAddToTitle) {
    CDocument* doc = GetActiveDocument();
    SetWindowText(doc && !doc->GetTitle().IsEmpty() ? doc->GetTitle() : m_strTitle);
  }
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(bAddToTitle);
}

BOOL CMDIChildWnd::DestroyWindow() {
  if (!GetSafeHwnd()) return FALSE;
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->ChildGoing(this);
  return CFrameWnd::DestroyWindow();
}
