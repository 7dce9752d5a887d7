#pragma once
// The grid kit's core without a window: data, styles, current cell, selection, clipboard
// text and row and column editing, with the hooks derived grids override. A window
// (CGXGridWnd) shows a core and turns the user's mouse and keys into these operations; the
// core tells it what changed through IGXGridView.
#include <map>
#include <memory>
#include <vector>

#include "core/cstring.h"
#include "core/geometry.h"
#include "grid/gxdata.h"
#include "grid/gxfit.h"
#include "grid/gxparam.h"
#include "grid/gxrange.h"
#include "grid/gxstyle.h"

// What the core needs of the window that shows it.
class IGXGridView {
 public:
  virtual ~IGXGridView() = default;
  // Row or column counts changed, or cells need a redraw.
  virtual void GridChanged() = 0;
  virtual void CurrentCellChanged(ROWCOL row, ROWCOL col) = 0;
  // The text of the open editor, and closing it.
  virtual BOOL GetEditorText(CString& text) = 0;
  virtual void CloseEditor() = 0;
  // The extent of one line of a cell's text in the window's font (titles in the titles' font).
  virtual CSize MeasureText(const CString& line, BOOL title) {
    (void)title;
    return GXEstimateTextExtent(line);
  }
};

// The clipboard as the core sees it: plain text.
class IGXClipboard {
 public:
  virtual ~IGXClipboard() = default;
  virtual BOOL SetText(const CString& text) = 0;
  virtual BOOL GetText(CString& text) = 0;
  virtual BOOL HasText() = 0;
};

// A clipboard held in memory: the default of a core without window, and the tests'.
class CGXMemoryClipboard : public IGXClipboard {
 public:
  BOOL SetText(const CString& text) override { m_text = text; m_has = TRUE; return TRUE; }
  BOOL GetText(CString& text) override { text = m_text; return m_has; }
  BOOL HasText() override { return m_has; }

 private:
  CString m_text;
  BOOL m_has = FALSE;
};

// Hit states of a mouse hit: bit 4 the end of the hit (button released).
constexpr WORD GX_HITSTART = 1;
constexpr WORD GX_HITMOVE = 2;
constexpr WORD GX_HITEND = 4;

class CGXGridCore {
 public:
  CGXGridCore();
  virtual ~CGXGridCore();
  CGXGridCore(const CGXGridCore&) = delete;
  CGXGridCore& operator=(const CGXGridCore&) = delete;

  // Set up: the hook derived grids extend; the window calls it once.
  virtual void OnGridInitialUpdate();
  void Initialize();
  BOOL IsInitialized() const { return m_initialized; }

  CGXGridParam* GetParam() { return &m_param; }
  CGXData& GetData() { return m_data; }
  void SetView(IGXGridView* view) { m_view = view; }
  void SetClipboard(IGXClipboard* clipboard) { m_clipboard = clipboard ? clipboard : &m_memoryClipboard; }
  IGXClipboard& GetClipboard() { return *m_clipboard; }

  // Counts without the title row and column.
  ROWCOL GetRowCount() const { return m_data.GetRowCount(); }
  ROWCOL GetColCount() const { return m_data.GetColCount(); }
  virtual BOOL SetRowCount(ROWCOL rows, UINT flags = GX_INVALIDATE);
  virtual BOOL SetColCount(ROWCOL cols, UINT flags = GX_INVALIDATE);
  ROWCOL GetHeaderRows() const { return 0; }
  ROWCOL GetHeaderCols() const { return 0; }

  // Values and styles.
  CString GetValueRowCol(ROWCOL row, ROWCOL col) const;
  // What the row header of a row shows: its own text, or its number when rows are numbered.
  CString GetRowHeaderText(ROWCOL row) const;
  // With the read-only lock on, read-only cells are not written and the result is FALSE.
  BOOL SetValueRange(const CGXRange& range, const CString& text, GXModifyType mode = gxOverride,
                     UINT flags = GX_INVALIDATE);
  // The cell's own style with its value.
  BOOL GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode = gxCopy) const;
  // The style the cell shows: standard, title, base style, then its own.
  CGXStyle ComposeStyle(ROWCOL row, ROWCOL col) const;
  // A whole-column range is kept as the columns' style, under the cells' own styles and for
  // rows added later too; other ranges are written into each cell.
  BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mode = gxOverride,
                     UINT flags = GX_INVALIDATE);
  BOOL IsReadOnlyCell(ROWCOL row, ROWCOL col) const;
  // A read-only grid shows every cell read-only, whatever the cells' own styles say.
  void SetReadOnly(BOOL readOnly = TRUE) { m_readOnly = readOnly; }
  BOOL IsReadOnly() const { return m_readOnly; }

  // Current cell and its editor.
  BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = GX_SCROLLINVIEW | GX_INVALIDATE);
  BOOL GetCurrentCell(ROWCOL& row, ROWCOL& col) const;
  BOOL GetCurrentCell(ROWCOL* row, ROWCOL* col) const;
  void ResetCurrentCell();
  // Stores the open editor's text into the current cell (save) or drops it.
  BOOL TransferCurrentCell(BOOL save = TRUE, UINT flags = GX_INVALIDATE, BOOL hint = TRUE);
  // The user's edit of a cell ending with `text`: the path every typed edit takes.
  BOOL StoreEditedText(ROWCOL row, ROWCOL col, const CString& text);

  // Selection.
  void SelectRange(const CGXRange& range, BOOL select = TRUE);
  void ClearSelection();
  const CGXRangeList& GetSelectionList() const { return m_selection; }
  // The selected rows (or columns) in ascending order, each once; `rangeOnly`: only from
  // whole-row (whole-column) ranges; the current cell stands in when nothing is selected.
  ROWCOL GetSelectedRows(CRowColArray& rows, BOOL rangeOnly = FALSE, BOOL canUseCurrentCell = TRUE) const;
  ROWCOL GetSelectedCols(CRowColArray& cols, BOOL rangeOnly = FALSE, BOOL canUseCurrentCell = TRUE) const;
  BOOL CopyRangeList(CGXRangeList& list, BOOL canUseCurrentCell) const;
  BOOL IsSelectedRow(ROWCOL row) const;

  // Clipboard text: tabs between cells, CR LF after each row.
  CString CopyTextToString(const CGXRangeList& ranges) const;
  // Pastes the text with its first cell at (row, col); rows are added as needed (columns
  // too, through InsertCols). Read-only cells keep their text.
  BOOL PasteTextFromString(const CString& text, ROWCOL row, ROWCOL col);
  BOOL CopyRangeListToClipboard(const CGXRangeList& ranges);
  BOOL CanPaste();
  virtual BOOL Copy();
  virtual BOOL Paste();

  // Rows and columns.
  virtual BOOL InsertRows(ROWCOL row, ROWCOL count, UINT flags = GX_INVALIDATE);
  virtual BOOL InsertCols(ROWCOL col, ROWCOL count, UINT flags = GX_INVALIDATE);
  BOOL RemoveRows(ROWCOL fromRow, ROWCOL toRow, UINT flags = GX_INVALIDATE);
  BOOL RemoveCols(ROWCOL fromCol, ROWCOL toCol, UINT flags = GX_INVALIDATE);
  BOOL HideCols(ROWCOL fromCol, ROWCOL toCol, BOOL hide = TRUE, UINT flags = GX_INVALIDATE);
  BOOL IsColHidden(ROWCOL col) const;
  BOOL SetColWidth(ROWCOL fromCol, ROWCOL toCol, int width, UINT flags = GX_INVALIDATE);
  int GetColWidth(ROWCOL col) const;
  int GetDefaultColWidth() const { return 64; }
  // Heights of rows given one of their own (row 0 is the title row); the others keep the
  // window's default height.
  BOOL SetRowHeight(ROWCOL fromRow, ROWCOL toRow, int height, UINT flags = GX_INVALIDATE);
  // 0 for a row of the default height.
  int GetRowHeight(ROWCOL row) const;
  const std::map<ROWCOL, int>& GetRowHeights() const { return m_rowHeights; }
  // Each row of the range as high as the texts of its cells in the range need (each column as
  // wide); a range without any text keeps its sizes. Hidden columns do not count.
  BOOL ResizeRowHeightsToFit(const CGXRange& range, UINT flags = GX_INVALIDATE);
  BOOL ResizeColWidthsToFit(const CGXRange& range, UINT flags = GX_INVALIDATE);
  // Each column from fromCol to toCol as wide as its title and its widest cell, and at least
  // minWidth. One cell of each form (its text with every digit read as 0) is measured: the
  // grid's fonts draw all digits equally wide, so a column of a million numbers fits as fast
  // as a short one.
  BOOL FitColWidthsToValues(ROWCOL fromCol, ROWCOL toCol, int minWidth, UINT flags = GX_INVALIDATE);
  // The lines a cell shows: its text split at line breaks, a title (row 0) also wrapped at
  // spaces to its column's width.
  std::vector<CString> GetCellLines(ROWCOL row, ROWCOL col) const;

  // Hooks.
  virtual BOOL OnValidateCell(ROWCOL row, ROWCOL col);
  virtual void OnModifyCell(ROWCOL row, ROWCOL col);
  virtual BOOL OnEndEditing(ROWCOL row, ROWCOL col);
  virtual void OnClickedButtonRowCol(ROWCOL row, ROWCOL col);
  virtual BOOL OnRButtonHitRowCol(ROWCOL row, ROWCOL col, ROWCOL dragRow, ROWCOL dragCol, CPoint point,
                                  UINT flags, WORD hitState);
  virtual void SetModifiedFlag(BOOL modified = TRUE);
  BOOL GetModifiedFlag() const { return m_param.GetModifiedFlag(); }
  WORD GetHitState() const { return m_hitState; }
  void SetHitState(WORD state) { m_hitState = state; }

  // A left click on a cell as the window reports it: the cell becomes current; a push
  // button is pressed, a check box toggled; the editor never opens on a single click.
  void OnLButtonClickedRowCol(ROWCOL row, ROWCOL col);
  // Redraw after a batch of changes.
  void Redraw(UINT flags = GX_INVALIDATE, BOOL hint = TRUE);

 protected:
  void NotifyChanged();

 private:
  CGXRangeList ExpandedSelection() const;
  GXMeasureText Measure(BOOL title) const;
  void ShiftRowHeights(ROWCOL from, long delta);
  ROWCOL SelectedNumbers(CRowColArray& out, bool rows, BOOL rangeOnly, BOOL canUseCurrentCell) const;

  CGXData m_data;
  CGXGridParam m_param;
  IGXGridView* m_view = nullptr;
  CGXMemoryClipboard m_memoryClipboard;
  IGXClipboard* m_clipboard = &m_memoryClipboard;
  CGXRangeList m_selection;
  std::vector<int> m_colWidths = std::vector<int>(1, 64);
  std::vector<bool> m_hiddenCols = std::vector<bool>(1, false);
  std::vector<CGXStyle> m_colStyles = std::vector<CGXStyle>(1);
  std::map<ROWCOL, int> m_rowHeights;
  ROWCOL m_currentRow = 0;
  ROWCOL m_currentCol = 0;
  BOOL m_hasCurrent = FALSE;
  BOOL m_initialized = FALSE;
  BOOL m_readOnly = FALSE;
  WORD m_hitState = 0;
};
