// CZebGrid's row and column editing and the commands that the parent may take over.
#include <algorithm>

#include "controls/zeb_grid.h"
#include "core/messages.h"

BOOL CZebGrid::ParentHandled(UINT command) {
  if (!GetSafeHwnd()) return FALSE;
  CWnd* parent = GetParent();
  return parent && parent->SendMessage(WM_COMMAND, command, 0) != 0;
}

BOOL CZebGrid::InsertRow(int count) {
  CRowColArray rows;
  if (GetSelectedRows(rows) == 0) return SetRowCount(GetRowCount() + 1, GX_INVALIDATE);
  if (count == -1) count = std::max<int>(1, static_cast<int>(rows.size()));
  const ROWCOL first = std::max<ROWCOL>(rows.front(), 1);
  if (count <= 0 || !InsertRows(first, ROWCOL(count), GX_INVALIDATE)) {
    AfxMessageBox("A new row could not be inserted.");
    return FALSE;
  }
  return TRUE;
}

BOOL CZebGrid::RemoveSelectedNumbers(const CRowColArray& numbers, bool rows) {
  // Exactly the selected rows (columns): contiguous blocks, the lowest block last so the
  // numbers of the others stay right.
  size_t end = numbers.size();
  while (end > 0) {
    size_t start = end - 1;
    while (start > 0 && numbers[start - 1] + 1 == numbers[start]) --start;
    const ROWCOL from = numbers[start], to = numbers[end - 1];
    if (rows) {
      if (!RemoveRows(from, to, GX_INVALIDATE)) return FALSE;
    } else {
      if (!RemoveCols(from, to, GX_INVALIDATE)) return FALSE;
      for (ROWCOL c = to; c >= from; --c) {
        CZGColAttrib* attribute = m_arrColAttribs.GetAt(int(c));
        if (attribute) {
          m_arrColAttribs.RemoveAt(int(c) - 1);
          delete attribute;
        }
      }
    }
    end = start;
  }
  return TRUE;
}

BOOL CZebGrid::DeleteSelectedRows() {
  CRowColArray rows;
  if (GetSelectedRows(rows) == 0) return FALSE;
  std::erase(rows, ROWCOL(0));
  std::erase_if(rows, [&](ROWCOL r) { return r > GetRowCount(); });
  if (rows.empty()) return FALSE;
  return RemoveSelectedNumbers(rows, true);
}

BOOL CZebGrid::DeleteSelectedColumns() {
  CRowColArray columns;
  if (GetSelectedCols(columns) == 0 || columns.front() == 0) return FALSE;
  std::erase_if(columns, [&](ROWCOL c) { return c > GetColCount(); });
  if (columns.empty()) return FALSE;
  const BOOL ok = RemoveSelectedNumbers(columns, false);
  m_arrColAttribs.ReOrderColNumbers();
  return ok;
}

void CZebGrid::TruncateEmptyRows() {
  ROWCOL empty = 0;
  for (ROWCOL r = GetRowCount(); r >= 1; --r) {
    bool blank = true;
    for (ROWCOL c = 1; c <= GetColCount() && blank; ++c) blank = GetValueRowCol(r, c).IsEmpty();
    if (!blank) break;
    ++empty;
  }
  if (empty > 0) RemoveRows(GetRowCount() - empty + 1, GetRowCount(), GX_INVALIDATE);
}

void CZebGrid::AppendRowAndGo() {
  const ROWCOL r = GetRowCount();
  if (InsertRows(r + 1, 1, GX_INVALIDATE)) SetCurrentCell(r + 1, 1, GX_SCROLLINVIEW | GX_INVALIDATE);
}

void CZebGrid::DeleteWholeSelectedRows() {
  CRowColArray rows;
  if (GetSelectedRows(rows, TRUE, FALSE) == 0) {
    AfxMessageBox("To delete a row, the entire row must be selected.");
    return;
  }
  DeleteSelectedRows();
}

void CZebGrid::OnAppendRow() {
  if (!ParentHandled(ID_ZEBGRID_APPENDROW)) AppendRowAndGo();
}

void CZebGrid::OnInsertRow() {
  if (ParentHandled(ID_ZEBGRID_INSERTROW)) return;
  InsertRow(-1);
}

void CZebGrid::OnDeleteRow() {
  if (!ParentHandled(ID_ZEBGRID_DELETEROW)) DeleteWholeSelectedRows();
}

void CZebGrid::OnInsertColumn() {
  if (ParentHandled(ID_ZEBGRID_INSERTCOLUMN)) return;
  InsertColumn(nullptr);
}

void CZebGrid::OnDeleteColumn() {
  if (ParentHandled(ID_ZEBGRID_DELETECOLUMN)) return;
  DeleteSelectedColumns();
}

void CZebGrid::OnFillDown() {
  CGXRangeList ranges;
  if (!CopyRangeList(ranges, TRUE)) return;
  const CGXRange first = ranges.front().Expanded(GetRowCount(), GetColCount());
  const ROWCOL source = std::max<ROWCOL>(first.top, 1);
  const ROWCOL last = std::max(first.bottom, source);
  if (source == last) return;
  const BOOL rowTitlesReadOnly = GetParam()->GetRowHeaderStyle().GetReadOnly();
  for (ROWCOL c = first.left; c <= first.right; ++c) {
    if (c == 0 && rowTitlesReadOnly) continue;
    const CString text = GetValueRowCol(source, c);
    for (ROWCOL r = source + 1; r <= last; ++r) {
      if (c != 0) {
        CGXStyle style;
        GetStyleRowCol(r, c, style, gxCopy);
        if (style.GetIncludeEnabled() && !style.GetEnabled()) continue;
      }
      SetValueRange(CGXRange(r, c), text);
    }
  }
  SetModifiedFlag(TRUE);
}
