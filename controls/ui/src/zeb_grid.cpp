// CZebGrid: construction, the window class, columns and the kit's overrides.
#include "controls/zeb_grid.h"

#include "core/messages.h"
#include "ui/propsheet.h"
#include "ui/wndclass.h"

IMPLEMENT_DYNCREATE(CZebGrid, CWnd)

BEGIN_MESSAGE_MAP(CZebGrid, CGXGridWnd)
  ON_COMMAND(ID_ZEBGRID_EDIT_COPY, OnCopy)
  ON_COMMAND(ID_ZEBGRID_EDIT_PASTE, OnPaste)
  ON_COMMAND(ID_ZEBGRID_APPENDROW, OnAppendRow)
  ON_COMMAND(ID_ZEBGRID_INSERTROW, OnInsertRow)
  ON_COMMAND(ID_ZEBGRID_DELETEROW, OnDeleteRow)
  ON_COMMAND(ID_ZEBGRID_INSERTCOLUMN, OnInsertColumn)
  ON_COMMAND(ID_ZEBGRID_DELETECOLUMN, OnDeleteColumn)
  ON_COMMAND(ID_ZEBGRID_FILLDOWN, OnFillDown)
  ON_COMMAND(ID_ZEBGRID_COPYCOLHEADERS, OnCopyColHeaders)
  ON_COMMAND(ID_ZEBGRID_COPYROWHEADERS, OnCopyRowHeaders)
  ON_COMMAND(ID_ZEBGRID_COPYDATA, OnCopyData)
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CZebGrid::CZebGrid() = default;

CZebGrid::~CZebGrid() {
  // The view reads the attributes' cells while the window lives: leave them until the end.
}

const char* CZebGrid::RegisterClass() {
  RegisterSelfOwnedClass("CZebGrid", [] { return new CZebGrid; });
  return "CZebGrid";
}

void CZebGrid::UnregisterClass() { UnregisterWindowClass("CZebGrid"); }

BOOL CZebGrid::KitHandlesMouseMove(BOOL hasCapture, BOOL dragMovePending, DWORD selectionFlags) {
  if (hasCapture && !dragMovePending) return (selectionFlags & GX_SELMULTIPLE) != 0;
  return TRUE;
}

void CZebGrid::OnMouseMove(UINT nFlags, CPoint point) {
  if (KitHandlesMouseMove(HasMouseCapture(), IsDragMovePending(), GetParam()->GetSelectionFlags()))
    CGXGridWnd::OnMouseMove(nFlags, point);
}

void CZebGrid::OnGridInitialUpdate() {
  CGXGridWnd::OnGridInitialUpdate();
  CGXGridParam* param = GetParam();
  param->SetActivateCellFlags(GX_CAFOCUS_DBLCLICKONCELL);
  param->EnableMoveRows(FALSE);
  param->EnableMoveCols(FALSE);
  if (GetSafeHwnd()) ModifyStyle(0, WS_BORDER);
  m_wReadOnlyStyle = param->GetStylesMap().RegisterStyle(
      "Read-Only Style",
      CGXStyle().SetBold(TRUE).SetTextColor(RGB(0, 0, 255)).SetHorizontalAlignment(GX_HALIGN_RIGHT).SetReadOnly(FALSE));
  param->GetRowHeaderStyle().SetReadOnly(FALSE);
  param->GetColHeaderStyle().SetReadOnly(FALSE);
  param->SetClipboardFlags((param->GetClipboardFlags() & ~GX_DNDSTYLES) | GX_DNDTEXT);
}

void CZebGrid::ApplyAttributeStyle(CZGColAttrib* attribute, ROWCOL firstRow, ROWCOL lastRow) {
  if (!attribute || firstRow > lastRow || firstRow == 0) return;
  CGXRange rows(firstRow, ROWCOL(attribute->GetColNum()), lastRow, ROWCOL(attribute->GetColNum()));
  attribute->SetStyle(rows);
}

int CZebGrid::AddColumn(CZGColAttrib* attribute, const CString& title, const char* toolTip) {
  const int n = m_arrColAttribs.GetSize();
  if (!attribute || (attribute->GetColNum() != n + 1 && attribute->GetColNum() != -1)) return -1;
  if (attribute->GetColNum() == -1) attribute->SetColNum(n + 1);
  m_arrColAttribs.Add(attribute);
  CGXGridParam* param = GetParam();
  param->SetLockReadOnly(FALSE);
  SetColCount(ROWCOL(n + 1), GX_INVALIDATE);
  SetValueRange(CGXRange(0, ROWCOL(n + 1)), title);
  if (GetRowCount() > 0) ApplyAttributeStyle(attribute, 1, GetRowCount());
  if (toolTip) SetToolTip(n + 1, toolTip);
  param->SetLockReadOnly(TRUE);
  return n;
}

int CZebGrid::InsertColumn(int column, CZGColAttrib* attribute, const CString& title, const char* toolTip) {
  if (!attribute || column < 1 || column > m_arrColAttribs.GetSize() + 1) return 0;
  m_arrColAttribs.InsertAt(column - 1, attribute);
  CGXGridParam* param = GetParam();
  param->SetLockReadOnly(FALSE);
  CGXGridCore::InsertCols(ROWCOL(column), 1, GX_INVALIDATE);
  m_arrColAttribs.ReOrderColNumbers();
  SetValueRange(CGXRange(0, ROWCOL(column)), title);
  param->SetLockReadOnly(TRUE);
  if (GetRowCount() > 0) ApplyAttributeStyle(attribute, 1, GetRowCount());
  if (toolTip) SetToolTip(column, toolTip);
  return m_arrColAttribs.GetSize();
}

void CZebGrid::SetToolTip(int column, const char* toolTip) {
  CGXGridParam* param = GetParam();
  if (!param->GetEnableToolTips()) {
    param->EnableToolTips(TRUE);
    param->GetStylesMap().AddUserAttribute(GX_IDS_UA_TOOLTIPTEXT);
  }
  SetStyleRange(CGXRange(0, ROWCOL(column)), CGXStyle().SetUserAttribute(GX_IDS_UA_TOOLTIPTEXT, toolTip));
}

BOOL CZebGrid::InsertColumn(CZGColAttrib* attribute) {
  if (!attribute) attribute = new CZGStringColAttrib(this, -1);
  CRowColArray columns;
  if (GetSelectedCols(columns) == 0) {
    AddColumn(attribute, CString());
    return TRUE;
  }
  const ROWCOL first = columns.front();
  if (first == GetColCount() && AfxMessageBox("Do you want to append the new Column?", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    AddColumn(attribute, CString());
    return TRUE;
  }
  if (InsertColumn(int(first == 0 ? 1 : first), attribute, CString()) == 0) {
    delete attribute;
    AfxMessageBox("A new Column could not be inserted.");
    return FALSE;
  }
  return TRUE;
}

void CZebGrid::EnableColumn(int column, BOOL enable, BOOL recolor) {
  if (CZGColAttrib* attribute = m_arrColAttribs.GetAt(column)) attribute->SetEnabled(enable, recolor);
  CRowColArray columns;
  if (GetSelectedCols(columns) > 0 && columns.front() == ROWCOL(column))
    SetCurrentCell(0, ROWCOL(column), GX_SCROLLINVIEW | GX_INVALIDATE);
}

BOOL CZebGrid::SetColumnTitles(CStringArray& titles) {
  const int count = static_cast<int>(GetColCount());
  const int n = std::min(titles.GetSize(), count);
  CGXGridParam* param = GetParam();
  const BOOL lock = param->IsLockReadOnly();
  param->SetLockReadOnly(FALSE);
  for (int i = 1; i <= count; ++i) {
    if (!SetValueRange(CGXRange(0, ROWCOL(i)), i <= n ? titles[i - 1] : CString())) {
      param->SetLockReadOnly(lock);
      return FALSE;
    }
  }
  param->SetLockReadOnly(lock);
  return TRUE;
}

BOOL CZebGrid::SetColumnTitles(const char** titles) {
  CStringArray array;
  for (ROWCOL i = 0; i < GetColCount(); ++i) {
    if (!titles || !titles[i]) return FALSE;
    array.Add(titles[i]);
  }
  return SetColumnTitles(array);
}

void CZebGrid::SetColAndRowCount(ULONG columns, ULONG rows, UINT flags) {
  SetColCount(columns, flags);
  SetRowCount(rows, flags);
}

void CZebGrid::ClearGrid(int firstRow, int endRow, int firstColumn, int endColumn) {
  for (int r = firstRow; r < endRow; ++r)
    for (int c = firstColumn; c < endColumn; ++c) SetValueRange(CGXRange(ROWCOL(r), ROWCOL(c)), CString());
}

BOOL CZebGrid::ValidateGrid() {
  TransferCurrentCell(TRUE, GX_INVALIDATE, TRUE);
  for (int c = 1; CZGColAttrib* attribute = m_arrColAttribs.GetAt(c); ++c) {
    if (IsColHidden(ROWCOL(c))) continue;
    if (!attribute->ValidateColumn()) return FALSE;
  }
  return TRUE;
}

BOOL CZebGrid::SetStyle(CGXRange& range) {
  CGXRange cells = range;
  if (range.IsTable() || range.IsRows()) {
    cells = CGXRange(range.IsTable() ? 1 : range.top, 1, range.IsTable() ? GetRowCount() : range.bottom, GetColCount());
  }
  if (cells.top == 0) cells.top = 1;
  if (GetRowCount() == 0 || cells.top > cells.bottom) return TRUE;
  for (ROWCOL c = cells.left; c <= cells.right; ++c) {
    if (CZGColAttrib* attribute = m_arrColAttribs.GetAt(int(c)))
      if (!attribute->SetStyle(cells)) return FALSE;
  }
  return TRUE;
}

BOOL CZebGrid::SetRowCount(ROWCOL rows, UINT flags) {
  const ROWCOL old = GetRowCount();
  const BOOL ok = CGXGridCore::SetRowCount(rows, flags);
  if (rows != 0 && rows > old)
    for (int c = 1; CZGColAttrib* attribute = m_arrColAttribs.GetAt(c); ++c) ApplyAttributeStyle(attribute, old + 1, rows);
  return ok;
}

BOOL CZebGrid::InsertRows(ROWCOL row, ROWCOL count, UINT flags) {
  if (!CGXGridCore::InsertRows(row, count, flags)) return FALSE;
  const ROWCOL last = std::min(row + count - 1, GetRowCount());
  for (int c = 1; CZGColAttrib* attribute = m_arrColAttribs.GetAt(c); ++c) ApplyAttributeStyle(attribute, row, last);
  return TRUE;
}

BOOL CZebGrid::InsertCols(ROWCOL column, ROWCOL count, UINT flags) {
  if (!CGXGridCore::InsertCols(column, count, flags)) return FALSE;
  // The new columns get text attributes at their places; those after them are renumbered.
  for (ROWCOL i = 0; i < count && m_arrColAttribs.GetSize() < int(GetColCount()); ++i) {
    const int index = std::min<int>(int(column - 1 + i), m_arrColAttribs.GetSize());
    m_arrColAttribs.InsertAt(index, new CZGStringColAttrib(this, index + 1));
  }
  while (m_arrColAttribs.GetSize() < int(GetColCount()))
    m_arrColAttribs.Add(new CZGStringColAttrib(this, m_arrColAttribs.GetSize() + 1));
  m_arrColAttribs.ReOrderColNumbers();
  if (GetRowCount() > 0) {
    CGXRange table = CGXRange().SetTable();
    SetStyle(table);
  }
  return TRUE;
}

BOOL CZebGrid::OnValidateCell(ROWCOL, ROWCOL) { return TRUE; }

BOOL CZebGrid::OnEndEditing(ROWCOL row, ROWCOL column) {
  if (row != 0)
    if (CZGColAttrib* attribute = m_arrColAttribs.GetAt(int(column))) {
      CGXRange cell(row, column);
      attribute->SetStyle(cell);
    }
  return TRUE;
}

void CZebGrid::OnModifyCell(ROWCOL row, ROWCOL column) {
  SetModifiedFlag(TRUE);
  CGXGridCore::OnModifyCell(row, column);
}

void CZebGrid::SetModifiedFlag(BOOL modified) {
  CGXGridCore::SetModifiedFlag(modified);
  // Only a change tells the page: a grid just filled (flag cleared) leaves its Apply alone.
  if (!modified || !GetSafeHwnd()) return;
  if (auto* page = dynamic_cast<CPropertyPage*>(GetParent())) page->SetModified(TRUE);
}

void CZebGrid::OnClickedButtonRowCol(ROWCOL, ROWCOL column) {
  if (!dynamic_cast<CZGPBtnColAttrib*>(m_arrColAttribs.GetAt(int(column)))) return;
  if (!GetSafeHwnd()) return;
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, ID_ZEBGRID_PUSHBUTTON, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
