#include "grid/gxwnd.h"

#include "grid_view.h"
#include "ui/controls.h"
#include "ui/wndclass.h"

BEGIN_MESSAGE_MAP(CGXGridWnd, CWnd)
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_MOUSEMOVE()
  ON_WM_GETDLGCODE()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CGXGridWnd::CGXGridWnd() = default;

CGXGridWnd::~CGXGridWnd() {
  SetView(nullptr);
  SetClipboard(nullptr);
}

BOOL CGXGridWnd::RegisterGridWindowClass(LPCTSTR className) {
  if (IsWindowClassRegistered(className)) return TRUE;
  return RegisterWindowClass(className, [](wxWindow* parent, int id, DWORD, const CSize& size) {
    return CreateGridWindow(parent, id, size);
  });
}

wxWindow* CGXGridWnd::CreateGridWindow(wxWindow* parent, int id, const CSize& size) {
  return vorn::grid::GridView::CreateWindow(parent, id, size);
}

BOOL CGXGridWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  RegisterGridWindowClass("GXWND");
  if (!CWnd::Create("GXWND", "", style, rect, parent, id)) return FALSE;
  AttachView();
  return TRUE;
}

BOOL CGXGridWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!CWnd::SubclassDlgItem(id, parent)) return FALSE;
  AttachView();
  return TRUE;
}

void CGXGridWnd::AttachView() {
  m_gridView = std::make_unique<vorn::grid::GridView>(*this, *this);
  SetView(m_gridView.get());
  SetClipboard(m_gridView->Clipboard());
  Initialize();
  m_gridView->GridChanged();
}

UINT CGXGridWnd::OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS; }

void CGXGridWnd::OnKeyDown(UINT nChar, UINT, UINT) {
  if (nChar == VK_ESCAPE && m_gridView && m_gridView->CancelEditor()) return;
  Default();
}

void CGXGridWnd::OnGridInitialUpdate() { CGXGridCore::OnGridInitialUpdate(); }

CScrollBar* CGXGridWnd::GetScrollBarCtrl(int) const { return nullptr; }

void CGXGridWnd::UpdateScrollBars() {
  if (m_gridView) m_gridView->SyncScrollBars();
}

ROWCOL CGXGridWnd::GetTopRow() const { return m_gridView ? m_gridView->GetTopRow() : 1; }
ROWCOL CGXGridWnd::GetLeftCol() const { return m_gridView ? m_gridView->GetLeftCol() : 1; }
BOOL CGXGridWnd::HasMouseCapture() const { return m_gridView && m_gridView->HasMouseCapture(); }

// The message's position has 16 bits; the bar itself knows the whole position.
void CGXGridWnd::ScrollFromBar(int bar, UINT code, CScrollBar& scrollBar) {
  m_gridView->Scroll(bar, code, scrollBar.GetScrollPos());
}

BOOL CGXGridWnd::RunEditCommand(UINT command, BOOL (CGXGridCore::*kitAction)()) {
  if (OnCmdMsg(command, CN_COMMAND, nullptr, nullptr)) return TRUE;
  return (this->*kitAction)();
}

BOOL CGXGridWnd::CopyFromKeyboard() { return RunEditCommand(GX_ID_EDIT_COPY, &CGXGridCore::Copy); }
BOOL CGXGridWnd::PasteFromKeyboard() { return RunEditCommand(GX_ID_EDIT_PASTE, &CGXGridCore::Paste); }

void CGXGridWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  CScrollBar* own = GetScrollBarCtrl(SB_HORZ);
  if (m_gridView && own && pScrollBar == own) ScrollFromBar(SB_HORZ, nSBCode, *own);
  else CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CGXGridWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  CScrollBar* own = GetScrollBarCtrl(SB_VERT);
  if (m_gridView && own && pScrollBar == own) ScrollFromBar(SB_VERT, nSBCode, *own);
  else CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CGXGridWnd::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_gridView && m_gridView->IsDispatchingMove()) m_gridView->PassMouseMove();
  else CWnd::OnMouseMove(nFlags, point);
}
