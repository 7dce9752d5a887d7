#include "fluidprops/two_dim_grid.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTwoDimGrid, CZebGrid)

BEGIN_MESSAGE_MAP(CTwoDimGrid, CZebGrid)
  ON_COMMAND(ID_ZEBGRID_INSERTCOLUMN, OnInsertColumn)
END_MESSAGE_MAP()

void CTwoDimGrid::Initialize(CTwoDimArray& table, int) {
  if (!IsInitialized()) Initialize();
  for (int c = 0; c < table.GetColCount(); ++c) AddColumn(new CZGDblColAttrib(this, -1), CString());
  SetRowCount(ROWCOL(table.GetRowCount()));
  CGXGridParam* param = GetParam();
  const BOOL lock = param->IsLockReadOnly();
  param->SetLockReadOnly(FALSE);
  for (ROWCOL r = 1; r <= GetRowCount(); ++r) SetValueRange(CGXRange(r, 0), CString());
  for (ROWCOL c = 1; c <= GetColCount(); ++c) SetValueRange(CGXRange(0, c), CString());
  param->SetLockReadOnly(lock);
}

BOOL CTwoDimGrid::SetContents(CTwoDimArray& table) {
  CGXGridParam* param = GetParam();
  const BOOL locked = param->SetLockUpdate(TRUE);
  const BOOL lock = param->IsLockReadOnly();
  param->SetLockReadOnly(FALSE);
  const int rows = std::min<int>(table.GetRowCount(), int(GetRowCount()));
  const int columns = std::min<int>(table.GetColCount(), GetColAttribs().GetSize());
  for (int r = 0; r < rows; ++r) SetValueRange(CGXRange(ROWCOL(r + 1), 0), TwoDimHeaderText(table.GetRowHdrValue(r), m_rowAxis));
  for (int c = 0; c < columns; ++c) {
    SetValueRange(CGXRange(0, ROWCOL(c + 1)), TwoDimHeaderText(table.GetColHdrValue(c), m_colAxis));
  }
  for (int c = 0; c < columns; ++c) {
    auto* attribute = static_cast<CZGDblColAttrib*>(GetColAttrib(c + 1));
    for (int r = 0; r < rows; ++r) attribute->SetContents(r + 1, table.GetValue(r, c));
  }
  param->SetLockReadOnly(lock);
  param->SetLockUpdate(locked);
  Redraw();
  return TRUE;
}

BOOL CTwoDimGrid::GetContents(CTwoDimArray& table) {
  const int rows = int(GetRowCount());
  const int columns = int(GetColCount());
  if (rows == 0 || columns == 0) return FALSE;
  CTwoDimGridCells cells;
  for (int r = 1; r <= rows; ++r) cells.rowHeaders.push_back(GetValueRowCol(ROWCOL(r), 0));
  for (int c = 1; c <= columns; ++c) cells.columnHeaders.push_back(GetValueRowCol(0, ROWCOL(c)));
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      auto* attribute = dynamic_cast<CZGDblColAttrib*>(GetColAttrib(c));
      cells.values.push_back(attribute ? attribute->GetContents(r) : 0.0);
    }
  }
  return TableFromTwoDimGridCells(table, cells, m_rowAxis, m_colAxis);
}

BOOL CTwoDimGrid::SetColTitle_Style(unsigned long first, unsigned long count) {
  const ROWCOL last = count <= 1 ? ROWCOL(first) : ROWCOL(first + count);
  CGXStyle title;
  title.SetEnabled(FALSE).SetBold(TRUE);
  SetStyleRange(CGXRange(0, ROWCOL(first), 0, last), title, gxOverride, GX_INVALIDATE);
  return TRUE;
}

void CTwoDimGrid::OnInsertColumn() { InsertColumn(new CZGDblColAttrib(this, -1)); }

BOOL CTwoDimGrid::InsertCols(ROWCOL column, ROWCOL count, UINT flags) {
  if (!CGXGridCore::InsertCols(column, count, flags)) return FALSE;
  if (GetRowCount() > 0) {
    for (ROWCOL c = column; c <= column + count && c <= ROWCOL(GetColAttribs().GetSize()); ++c) {
      CGXRange cells(1, c, GetRowCount(), c);
      GetColAttrib(int(c))->SetStyle(cells);
    }
  }
  while (GetColAttribs().GetSize() < int(GetColCount())) {
    auto* attribute = new CZGDblColAttrib(this, GetColAttribs().GetSize() + 1);
    GetColAttribs().Add(attribute);
    if (GetRowCount() > 0) {
      CGXRange cells(1, ROWCOL(attribute->GetColNum()), GetRowCount(), ROWCOL(attribute->GetColNum()));
      attribute->SetStyle(cells);
    }
  }
  return TRUE;
}
