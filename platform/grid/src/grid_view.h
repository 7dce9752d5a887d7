#pragma once
// The wxGrid side of a grid window: a virtual table over the core (wx row i is the core's
// row i + 1, the labels are row 0 and column 0), cell attributes from the core's styles, and
// the events turned into the core's operations.
#include <wx/grid.h>

#include "grid/gxcore.h"

class CWnd;
class CScrollBar;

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
  // Ends the cell's edit with the cell as it was before; FALSE when no cell is edited.
  BOOL CancelEditor();
  IGXClipboard* Clipboard();
  CSize MeasureText(const CString& text, BOOL title) override;

  // Scrolling by a scroll-bar code (SB_LINEDOWN ...) or to a thumb position, in lines (a data
  // row is a line, so the vertical position is the first row shown).
  void Scroll(int bar, UINT code, int thumbPosition);
  // Puts the position and size of the grid's scrolling on the owner's own scroll-bar controls
  // and keeps the toolkit's bars hidden while the owner has them.
  void SyncScrollBars();
  int GetScrollPos(int bar) const;
  // The first row and column scrolled into view (1 when nothing is scrolled).
  ROWCOL GetTopRow() const;
  ROWCOL GetLeftCol() const;
  BOOL HasMouseCapture() const;
  // The mouse move being dispatched goes on to the toolkit's own handling.
  void PassMouseMove() { m_passMove = true; }
  bool IsDispatchingMove() const { return m_dispatchingMove; }

 private:
  void Bind();
  CScrollBar* OwnerBar(int bar) const;
  void ScrollTo(int bar, int position);
  bool ScrollByWheel(const wxMouseEvent& wheel);
  ROWCOL FirstShown(int bar) const;
  wxGrid* Grid() const { return m_grid; }

  CGXGridCore& m_core;
  CWnd& m_wnd;
  wxGrid* m_grid = nullptr;
  class Table;
  Table* m_table = nullptr;
  class WxClipboard;
  std::unique_ptr<WxClipboard> m_clipboard;
  bool m_syncing = false;
  bool m_syncingBars = false;
  bool m_ownBarsHidden[2] = {false, false};
  bool m_dispatchingMove = false;
  bool m_passMove = false;
  int m_wheelRotation = 0;
  bool m_buttonHeld = false;
};

}  // namespace vorn::grid
