// The grids' window classes: a window a dialog template places by class name gets a grid
// object of its own, which goes with the window.
#include "controls/zeb_grid.h"
#include "ui/wndclass.h"

BOOL CZebGrid::RegisterSelfOwnedClass(const char* className, CZebGrid* (*makeGrid)()) {
  if (IsWindowClassRegistered(className)) return TRUE;
  return RegisterWindowClass(className, [makeGrid](wxWindow* parent, int id, DWORD, const CSize& size) -> wxWindow* {
    wxWindow* window = CGXGridWnd::CreateGridWindow(parent, id, size);
    // Attached through its parent, as an owner would, so the kit sets up its view.
    CWnd* placeholder = CWnd::FromWxWindow(window);
    CWnd* owner = placeholder ? placeholder->GetParent() : nullptr;
    CZebGrid* grid = makeGrid();
    if (owner && grid->SubclassDlgItem(UINT(placeholder->GetDlgCtrlID()), owner)) grid->m_bOwnedByWindow = TRUE;
    else delete grid;
    return window;
  });
}

void CZebGrid::PostNcDestroy() {
  if (m_bOwnedByWindow) delete this;
}
