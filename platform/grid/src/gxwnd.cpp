#include "grid/gxwnd.h"

#include "grid_view.h"
#include "ui/wndclass.h"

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

void CGXGridWnd::OnGridInitialUpdate() { CGXGridCore::OnGridInitialUpdate(); }
