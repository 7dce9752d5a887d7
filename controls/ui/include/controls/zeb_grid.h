#pragma once
// CZebGrid: the data-entry table of the system. A grid window of the grid kit with typed
// columns (CZGColAttribArray), whole-grid validation, a context menu, plain-text copy and
// paste, fill down, row and column editing that the parent window may take over, column
// sizing, text export and a push-button command. Everything but the window itself works on
// the kit's core, so the grid can be built, filled and checked without a display.
#include <vector>

#include "controls/col_attrib.h"
#include "core/collections.h"
#include "core/file.h"
#include "grid/gxwnd.h"
#include "ui/msgmap.h"

// Commands of the grid's context menu and of its decorated form.
constexpr UINT ID_ZEBGRID_INSERTROW = 34000;
constexpr UINT ID_ZEBGRID_APPENDROW = 34001;
constexpr UINT ID_ZEBGRID_DELETEROW = 34002;
constexpr UINT ID_ZEBGRID_INSERTCOLUMN = 34003;
constexpr UINT ID_ZEBGRID_DELETECOLUMN = 34004;
constexpr UINT ID_ZEBGRID_COPYROWHEADERS = 34005;
constexpr UINT ID_ZEBGRID_COPYCOLHEADERS = 34006;
constexpr UINT ID_ZEBGRID_COPYDATA = 34007;
constexpr UINT ID_ZEBGRID_FILLDOWN = 34008;
// Sent to the parent when a push-button cell is clicked; LPARAM is the grid's handle.
constexpr UINT ID_ZEBGRID_PUSHBUTTON = 34011;
constexpr UINT ID_ZEBGRID_EDIT_COPY = 57634;
constexpr UINT ID_ZEBGRID_EDIT_PASTE = 57637;

// One item of the context menu: a separator has id 0.
struct CZebGridMenuItem {
  UINT id = 0;
  CString text;
  BOOL enabled = TRUE;
  friend bool operator==(const CZebGridMenuItem&, const CZebGridMenuItem&) = default;
};

class CZebGrid : public CGXGridWnd {
  DECLARE_DYNCREATE(CZebGrid)

 public:
  CZebGrid();
  ~CZebGrid() override;

  // The window class "CZebGrid" for dialog templates: each window made by that name gets its
  // own CZebGrid, deleted with the window (reach it with GetDlgItem).
  static const char* RegisterClass();
  static void UnregisterClass();

  // Columns.
  int AddColumn(CZGColAttrib* attribute, const CString& title, const char* toolTip = nullptr);
  int InsertColumn(int column, CZGColAttrib* attribute, const CString& title, const char* toolTip = nullptr);
  BOOL InsertColumn(CZGColAttrib* attribute);
  void EnableColumn(int column, BOOL enable, BOOL recolor);
  BOOL SetColumnTitles(CStringArray& titles);
  BOOL SetColumnTitles(const char** titles);
  void SetColAndRowCount(ULONG columns, ULONG rows, UINT flags = GX_INVALIDATE);
  void ClearGrid(int firstRow, int endRow, int firstColumn, int endColumn);
  CZGColAttribArray& GetColAttribs() { return m_arrColAttribs; }
  CZGColAttrib* GetColAttrib(int column) const { return m_arrColAttribs.GetAt(column); }

  // Rows.
  BOOL InsertRow(int count);
  BOOL DeleteSelectedRows();
  void TruncateEmptyRows();
  BOOL DeleteSelectedColumns();

  // Validation, style and size.
  virtual BOOL ValidateGrid();
  virtual BOOL SetStyle(CGXRange& range);
  virtual void RefreshGridColumnSizes();
  BOOL AdjustColSize(int rowHeaderWidth);
  BOOL AdjustColSizes(int rowHeaderWidth, CWordArray& percentages);
  BOOL OutputToFile(CFile* file, char separator, BOOL rowHeaders, BOOL columnHeaders, BOOL selectionOnly);

  // The context menu for a click on (row, column).
  std::vector<CZebGridMenuItem> ContextMenuItems(ROWCOL row, ROWCOL column);

  // Kit overrides.
  void OnGridInitialUpdate() override;
  BOOL SetRowCount(ROWCOL rows, UINT flags = GX_INVALIDATE) override;
  BOOL InsertRows(ROWCOL row, ROWCOL count, UINT flags = GX_INVALIDATE) override;
  BOOL InsertCols(ROWCOL column, ROWCOL count, UINT flags = GX_INVALIDATE) override;
  BOOL OnValidateCell(ROWCOL row, ROWCOL column) override;
  BOOL OnEndEditing(ROWCOL row, ROWCOL column) override;
  void OnModifyCell(ROWCOL row, ROWCOL column) override;
  void SetModifiedFlag(BOOL modified = TRUE) override;
  void OnClickedButtonRowCol(ROWCOL row, ROWCOL column) override;
  BOOL OnRButtonHitRowCol(ROWCOL row, ROWCOL column, ROWCOL dragRow, ROWCOL dragColumn, CPoint point, UINT flags,
                          WORD hitState) override;
  BOOL Copy() override;
  BOOL Paste() override;
  // Deletes the grid that a window class made for its window.
  void PostNcDestroy() override;

  // Command handlers (public so a derived grid's map can reach them).
  void OnCopy();
  void OnPaste();
  void OnAppendRow();
  void OnInsertRow();
  void OnDeleteRow();
  void OnInsertColumn();
  void OnDeleteColumn();
  void OnFillDown();
  void OnCopyColHeaders();
  void OnCopyRowHeaders();
  void OnCopyData();
  // While the grid holds the mouse (a drag) and no rows or columns are being moved, a move
  // extends the selection only when the kit's selection flags allow selecting by dragging.
  void OnMouseMove(UINT nFlags, CPoint point);
  static BOOL KitHandlesMouseMove(BOOL hasCapture, BOOL dragMovePending, DWORD selectionFlags);

  BOOL m_bColumnEdit = FALSE;
  BOOL m_bRowEdit = TRUE;
  BOOL m_bFillDown = TRUE;
  BOOL m_bCopyRowHeadersOnly = FALSE;
  BOOL m_bCopyColHeadersOnly = FALSE;

  WORD GetReadOnlyStyle() const { return m_wReadOnlyStyle; }
  int GetRowHeaderWidth() const { return m_nRowHeaderWidth; }

 protected:
  // Appends a row and makes its first cell current.
  void AppendRowAndGo();
  // Deletes the selected rows when whole rows are selected, else says how.
  void DeleteWholeSelectedRows();
  // Offers the command to the parent first; TRUE when the parent handled it.
  BOOL ParentHandled(UINT command);
  void SetToolTip(int column, const char* toolTip);
  void ApplyAttributeStyle(CZGColAttrib* attribute, ROWCOL firstRow, ROWCOL lastRow);
  // Registers className for dialog templates: every window made by that name gets the grid
  // makeGrid returns, attached to it and deleted with it. TRUE when the name is (already) there.
  static BOOL RegisterSelfOwnedClass(const char* className, CZebGrid* (*makeGrid)());
  // The client width the sizing divides; the window's, or 0 without one.
  virtual int ClientWidth();
  virtual int VerticalScrollBarWidth();
  // Deletes rows first..last of the selection, one block at a time from the bottom.
  BOOL RemoveSelectedNumbers(const CRowColArray& numbers, bool rows);

  CZGColAttribArray m_arrColAttribs;
  WORD m_wReadOnlyStyle = 0;
  int m_nRowHeaderWidth = 15;
  CWordArray m_arrColWidths;
  // Made by the window class for its window; deleted when the window goes.
  BOOL m_bOwnedByWindow = FALSE;

  DECLARE_MESSAGE_MAP()
};
