// CZebGrid's copy and paste, header copies and the context menu.
#include <algorithm>

#include "controls/zeb_grid.h"
#include "core/messages.h"
#include "ui/menu.h"

BOOL CZebGrid::Copy() {
  CGXRangeList ranges;
  if (!CopyRangeList(ranges, TRUE)) return FALSE;
  const DWORD flags = GetParam()->GetClipboardFlags();
  const ROWCOL bottom = m_bCopyColHeadersOnly ? 0 : GetRowCount();
  ROWCOL right = m_bCopyRowHeadersOnly ? 0 : GetColCount();
  const ROWCOL top = (flags & GX_DNDCOLHEADER) ? 0 : GetHeaderRows() + 1;
  const ROWCOL left = (flags & GX_DNDROWHEADER) ? 0 : GetHeaderCols() + 1;
  const int count = m_arrColAttribs.GetSize();
  // The item pointers of a last pointer column are not copied.
  if ((count == int(left) - 1 + int(right) || count == int(right)) &&
      dynamic_cast<CZGPtrColAttrib*>(m_arrColAttribs.GetAt(count)))
    --right;
  for (CGXRange& range : ranges) {
    if (range.IsRows()) range = CGXRange(range.top, left, std::min(range.bottom, GetRowCount()), right);
    else if (range.IsCols()) range = CGXRange(top, range.left, bottom, std::min(range.right, GetColCount()));
    else if (range.IsTable()) range = CGXRange(top, left, bottom, right);
  }
  return CopyRangeListToClipboard(ranges);
}

BOOL CZebGrid::Paste() {
  const ROWCOL rows = GetRowCount(), columns = GetColCount();
  const BOOL result = CGXGridCore::Paste();
  if (GetRowCount() != rows && !m_bRowEdit) CGXGridCore::SetRowCount(rows, GX_INVALIDATE);
  if (GetColCount() != columns && !m_bColumnEdit) {
    while (m_arrColAttribs.GetSize() > int(columns)) {
      CZGColAttrib* attribute = m_arrColAttribs.GetAt(m_arrColAttribs.GetSize());
      m_arrColAttribs.RemoveAt(m_arrColAttribs.GetSize() - 1);
      delete attribute;
    }
    SetColCount(columns, GX_INVALIDATE);
  }
  return result;
}

void CZebGrid::OnCopy() { Copy(); }

void CZebGrid::OnPaste() {
  SetModifiedFlag(TRUE);
  const BOOL lock = GetParam()->SetLockUpdate(TRUE);
  Paste();
  CGXRange table = CGXRange().SetTable();
  SetStyle(table);
  GetParam()->SetLockUpdate(lock);
  Redraw(GX_INVALIDATE, TRUE);
  RefreshGridColumnSizes();
}

void CZebGrid::OnCopyRowHeaders() {
  m_bCopyRowHeadersOnly = TRUE;
  Copy();
  m_bCopyRowHeadersOnly = FALSE;
}

void CZebGrid::OnCopyColHeaders() {
  m_bCopyColHeadersOnly = TRUE;
  Copy();
  m_bCopyColHeadersOnly = FALSE;
}

void CZebGrid::OnCopyData() {
  CGXGridParam* param = GetParam();
  const DWORD flags = param->GetClipboardFlags();
  param->SetClipboardFlags(flags & ~(GX_DNDROWHEADER | GX_DNDCOLHEADER));
  Copy();
  param->SetClipboardFlags(flags);
}

std::vector<CZebGridMenuItem> CZebGrid::ContextMenuItems(ROWCOL row, ROWCOL column) {
  std::vector<CZebGridMenuItem> items;
  const DWORD flags = GetParam()->GetClipboardFlags();
  const bool rowTitles = flags & GX_DNDROWHEADER, colTitles = flags & GX_DNDCOLHEADER;
  if (row == 0 && column == 0 && (rowTitles || colTitles)) {
    items.push_back({ID_ZEBGRID_EDIT_COPY, "&Copy All\tCtrl+C"});
    items.push_back({ID_ZEBGRID_COPYDATA, "&Copy Data"});
  } else {
    items.push_back({ID_ZEBGRID_EDIT_COPY, "&Copy\tCtrl+C"});
  }
  if (column == 0 && colTitles) items.push_back({ID_ZEBGRID_COPYROWHEADERS, "Copy Row Header(s)"});
  if (row == 0 && rowTitles) items.push_back({ID_ZEBGRID_COPYCOLHEADERS, "Copy Column Header(s)"});
  BOOL canPaste = CanPaste();
  for (int c = 1; CZGColAttrib* attribute = m_arrColAttribs.GetAt(c); ++c)
    if ((column == 0 || ROWCOL(c) == column) && !attribute->GetStyle().GetEnabled()) canPaste = FALSE;
  items.push_back({ID_ZEBGRID_EDIT_PASTE, "&Paste\tCtrl+V", canPaste});
  if (m_bRowEdit && row != 0) {
    items.push_back({});
    items.push_back({ID_ZEBGRID_INSERTROW, "&Insert Row"});
    items.push_back({ID_ZEBGRID_APPENDROW, "&Append Row"});
    items.push_back({ID_ZEBGRID_DELETEROW, "&Delete Row"});
  }
  if (m_bColumnEdit && column != 0) {
    items.push_back({});
    items.push_back({ID_ZEBGRID_INSERTCOLUMN, "&Insert Column"});
    items.push_back({ID_ZEBGRID_DELETECOLUMN, "&Delete Column"});
  }
  if (m_bFillDown && row != 0) {
    items.push_back({});
    items.push_back({ID_ZEBGRID_FILLDOWN, "Fill &Down"});
  }
  return items;
}

BOOL CZebGrid::OnRButtonHitRowCol(ROWCOL row, ROWCOL column, ROWCOL dragRow, ROWCOL dragColumn, CPoint point,
                                  UINT flags, WORD hitState) {
  if (!(hitState & GX_HITEND))
    return CGXGridWnd::OnRButtonHitRowCol(row, column, dragRow, dragColumn, point, flags, hitState);
  SetCurrentCell(row, column, GX_SCROLLINVIEW | GX_INVALIDATE);
  const std::vector<CZebGridMenuItem> items = ContextMenuItems(row, column);
  if (GetSafeHwnd()) {
    CMenu menu;
    menu.CreatePopupMenu();
    for (const CZebGridMenuItem& item : items) {
      if (item.id == 0) menu.AppendMenu(MF_SEPARATOR);
      else menu.AppendMenu(MF_STRING | (item.enabled ? 0 : MF_GRAYED), item.id, item.text);
    }
    ClientToScreen(&point);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
  }
  SetHitState(0);
  return TRUE;
}
