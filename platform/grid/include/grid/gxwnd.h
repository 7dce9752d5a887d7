#pragma once
// The grid window: a CWnd over a wxGrid that shows a CGXGridCore through a virtual table
// (no toolkit object per cell) and turns the user's clicks, edits and keys into the core's
// operations and hooks. Without a window the core works alone.
#include <memory>

#include "grid/gxcore.h"
#include "ui/msgmap.h"
#include "ui/wnd.h"

class CScrollBar;

// The framework's standard Edit Copy and Edit Paste commands.
constexpr UINT GX_ID_EDIT_COPY = 57634;
constexpr UINT GX_ID_EDIT_PASTE = 57637;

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

  // Scroll-bar controls of the owner's that scroll the grid in place of its own (SB_HORZ,
  // SB_VERT): while there are any, the grid's own bars are hidden and these show where the
  // grid is scrolled. None here.
  virtual CScrollBar* GetScrollBarCtrl(int bar) const;
  // Puts the grid's scrolling on those controls again (after they were made or moved).
  void UpdateScrollBars();
  // The first row and column scrolled into view (1 when nothing is scrolled).
  ROWCOL GetTopRow() const;
  ROWCOL GetLeftCol() const;
  // The grid holds the mouse: the button went down on its cells and is not released yet, or
  // the grid window (or a part of it) has the toolkit's capture.
  BOOL HasMouseCapture() const;
  // A drag moving selected rows or columns is pending: never, the window does not move them.
  BOOL IsDragMovePending() const { return FALSE; }

  // Ctrl+C and Ctrl+V: the window's Edit Copy and Edit Paste commands, where a derived grid
  // handles them (its paste also marks the grid modified and sizes its columns), else the
  // kit's own copy and paste. TRUE when the command ran or the kit's copy or paste succeeded.
  BOOL CopyFromKeyboard();
  BOOL PasteFromKeyboard();

  // The messages of the owner's scroll bars scroll the grid; the grid's own bars are the
  // toolkit's. A mouse move over the cells gets the toolkit's handling (a selection extended
  // while the button is held) when it reaches this handler.
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnMouseMove(UINT nFlags, CPoint point);
  // Every key is the grid's: Enter takes the typed cell and moves on, Escape ends the cell's
  // edit; in a dialog neither presses OK or Cancel.
  UINT OnGetDlgCode();
  // Escape while a cell is edited puts the cell back as it was and ends the edit.
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void ScrollFromBar(int bar, UINT code, CScrollBar& scrollBar);
  BOOL RunEditCommand(UINT command, BOOL (CGXGridCore::*kitAction)());
  void AttachView();
  std::unique_ptr<vorn::grid::GridView> m_gridView;
};
