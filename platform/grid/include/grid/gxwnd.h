#pragma once
// The grid window: a CWnd over a wxGrid that shows a CGXGridCore through a virtual table
// (no toolkit object per cell) and turns the user's clicks, edits and keys into the core's
// operations and hooks. Without a window the core works alone.
#include <memory>

#include "grid/gxcore.h"
#include "ui/wnd.h"

namespace vorn::grid {
class GridView;
}

class CGXGridWnd : public CWnd, public CGXGridCore {
 public:
  CGXGridWnd();
  ~CGXGridWnd() override;

  // Creates the grid window as a child of `parent` and runs the initial update.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Takes over a dialog's placeholder control (a window of the class "GXWND" or a class
  // registered through RegisterGridWindowClass) and runs the initial update.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // Registers a window class whose windows are grid windows, for dialog templates.
  static BOOL RegisterGridWindowClass(LPCTSTR className);
  // The toolkit window every grid window is: for window classes that make their own grids.
  static wxWindow* CreateGridWindow(wxWindow* parent, int id, const CSize& size);

  // The window's share of the initial update; derived grids call it from theirs.
  void OnGridInitialUpdate() override;

 private:
  void AttachView();
  std::unique_ptr<vorn::grid::GridView> m_gridView;
};
