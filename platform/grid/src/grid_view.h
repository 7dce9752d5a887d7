#pragma once
// The wxGrid side of a grid window: a virtual table over the core (wx row i is the core's
// row i + 1, the labels are row 0 and column 0), cell attributes from the core's styles, and
// the events turned into the core's operations.
#include <wx/grid.h>

#include "grid/gxcore.h"

class CWnd;

namespace vorn::grid {

class GridView : public IGXGridView {
 public:
  GridView(CGXGridCore& core, CWnd& wnd);
  ~GridView() override;

  static wxWindow* CreateWindow(wxWindow* parent, int id, const CSize& size);

  void GridChanged() override;
  void CurrentCellChanged(ROWCOL row, ROWCOL col) override;
  BOOL GetEditorText(CString& text) override;
  void CloseEditor() override;
  IGXClipboard* Clipboard();

 private:
  void Bind();
  wxGrid* Grid() const { return m_grid; }

  CGXGridCore& m_core;
  CWnd& m_wnd;
  wxGrid* m_grid = nullptr;
  class Table;
  Table* m_table = nullptr;
  class WxClipboard;
  std::unique_ptr<WxClipboard> m_clipboard;
  bool m_syncing = false;
};

}  // namespace vorn::grid
