#include "ui/docview.h"

#include <algorithm>

#include <wx/panel.h>

#include "ui/app.h"
#include "ui/doctemplate.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/windc.h"
#include "ui/wndclass.h"
#include "window_record.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_PAINT()
  ON_WM_CREATE()
  ON_WM_SETFOCUS()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_INITMENUPOPUP()
  ON_WM_CLOSE()
  ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// The window class of child frames: a panel, so its children take part in keyboard traversal
// and it shows the background of a dialog.
constexpr const char* kChildFrameClass = "VornChildFrame";

void RegisterChildFrameClass() {
  if (IsWindowClassRegistered(kChildFrameClass)) return;
  RegisterWindowClass(kChildFrameClass, [](wxWindow* parent, int id, DWORD style, const CSize& size) -> wxWindow* {
    if (!parent) return nullptr;
    const long border = (style & WS_BORDER) ? wxBORDER_SIMPLE : wxBORDER_NONE;
    return new wxPanel(parent, id, wxDefaultPosition, wxSize(size.cx > 0 ? size.cx : -1, size.cy > 0 ? size.cy : -1),
                       wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE | border);
  });
}

// The frame's control bars that are not hidden (whether or not the frame is on screen yet), in
// the order the toolkit keeps its children.
std::vector<CControlBar*> VisibleBars(const CWnd& frame) {
  std::vector<CControlBar*> bars;
  const wxWindow* window = frame.GetWxWindow();
  if (!window) return bars;
  for (wxWindow* child : window->GetChildren()) {
    const vorn::ui::WindowRecord* record = vorn::ui::FindRecord(child);
    auto* bar = record ? dynamic_cast<CControlBar*>(record->permanent) : nullptr;
    if (bar && (bar->GetStyle() & WS_VISIBLE)) bars.push_back(bar);
  }
  return bars;
}

}  // namespace

// ---- CDocument

namespace {

std::vector<CDocument*>& OpenDocuments() {
  static std::vector<CDocument*> documents;
  return documents;
}

}  // namespace

CDocument::CDocument() { OpenDocuments().push_back(this); }

CDocument::~CDocument() {
  for (CView* view : m_views) view->m_pDocument = nullptr;
  std::erase(OpenDocuments(), this);
}

std::vector<CDocument*> AfxGetOpenDocuments() { return OpenDocuments(); }

void CDocument::AddView(CView* pView) {
  if (!pView || std::find(m_views.begin(), m_views.end(), pView) != m_views.end()) return;
  m_views.push_back(pView);
  pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
  const auto before = m_views.size();
  m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
  if (pView && pView->m_pDocument == this) pView->m_pDocument = nullptr;
  // A template's document goes with its last view.
  if (before != m_views.size() && m_views.empty() && m_bAutoDelete && m_pDocTemplate) OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
  for (CView* view : std::vector<CView*>(m_views)) {
    if (view != pSender) view->OnUpdate(pSender, lHint, pHint);
  }
}

// ---- CView

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
  if (bActivate && pActivateView == this && GetSafeHwnd() && CWnd::GetFocus() != this) SetFocus();
}

CFrameWnd* CView::GetParentFrame() const {
  for (CWnd* parent = GetParent(); parent; parent = parent->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) return frame;
  }
  return nullptr;
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnDraw(&dc);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams)) {
    m_bMadeByFrame = true;
    context->m_pLastView = this;
    if (context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  }
  return 0;
}

void CView::OnSetFocus(CWnd* pOldWnd) {
  CWnd::OnSetFocus(pOldWnd);
  CFrameWnd* frame = GetParentFrame();
  if (frame && frame->GetActiveView() != this) frame->SetActiveView(this);
}

void CView::OnDestroy() {
  if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
  if (m_bMadeByFrame) delete this;
}

// ---- CFrameWnd

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR, DWORD dwExStyle, void* pContext) {
  if (!(dwStyle & WS_CHILD))
    return CreateEx(dwExStyle, lpszClassName ? lpszClassName : "VornFrame", lpszWindowName, dwStyle, rect, pParentWnd,
                    0, pContext);
  if (!pParentWnd || !pParentWnd->GetSafeHwnd()) return FALSE;
  RegisterChildFrameClass();
  return CreateEx(dwExStyle, lpszClassName ? lpszClassName : kChildFrameClass, lpszWindowName, dwStyle, rect,
                  pParentWnd, 0, pContext);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
  if (context) context->m_bFrameCreated = true;
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  return OnCreateClient(lpCreateStruct, context) ? 0 : -1;
}

CRect CFrameWnd::GetPaneRect() const {
  CRect rest;
  GetClientRect(&rest);
  for (CControlBar* bar : VisibleBars(*this)) rest.top += bar->CalcFixedLayout(FALSE, TRUE).cy;
  rest.top = std::min(rest.top, rest.bottom);
  return rest;
}

void CFrameWnd::RecalcLayout(BOOL) {
  if (!GetSafeHwnd() || !(GetStyle() & WS_CHILD)) return;
  CRect client;
  GetClientRect(&client);
  int top = 0;
  for (CControlBar* bar : VisibleBars(*this)) {
    const int height = bar->CalcFixedLayout(FALSE, TRUE).cy;
    bar->MoveWindow(0, top, client.Width(), height);
    top += height;
  }
  if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) {
    const CRect rest = GetPaneRect();
    pane->MoveWindow(&rest);
  }
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  RecalcLayout();
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
  CView* old = m_pViewActive;
  if (old == pViewNew) return;
  m_pViewActive = pViewNew;
  if (!bNotify) return;
  if (old) old->OnActivateView(FALSE, pViewNew, old);
  if (pViewNew && m_pViewActive == pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() const { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
  if (!bSysMenu) AfxUpdateMenuCommands(pPopupMenu, this, m_bAutoMenuEnable);
}

void CFrameWnd::OnClose() {
  // The last frame of a document closes the document, after it agreed.
  CDocument* doc = GetActiveDocument();
  if (!doc) {
    for (CView* view : GetViews()) {
      if ((doc = view->GetDocument())) break;
    }
  }
  if (doc && !doc->CanCloseFrame(this)) return;
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) {
    // The main window takes every document with it.
    if (!app->SaveAllModified()) return;
    app->CloseAllDocuments(FALSE);
    if (GetSafeHwnd()) DestroyWindow();
    return;
  }
  if (doc && doc->m_pDocTemplate && doc->m_bAutoDelete) {
    bool otherFrame = false;
    for (CView* view : doc->Views()) otherFrame = otherFrame || view->GetParentFrame() != this;
    if (!otherFrame) {
      doc->OnCloseDocument();
      return;
    }
  }
  DestroyWindow();
}

void CFrameWnd::PostNcDestroy() {
  // The application forgets its main window when that goes.
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  delete this;
}

DROPEFFECT CView::OnDragEnter(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
DROPEFFECT CView::OnDragOver(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
BOOL CView::OnDrop(COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
void CView::OnDragLeave() {}
