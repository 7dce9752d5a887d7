#include "shell/sheets/multicolumn_grid.h"

#include "core/messages.h"

namespace {

constexpr COLORREF kShownColour = RGB(0, 0, 255);
constexpr int kRightAligned = 2;
constexpr int kMinimumColumnWidth = 20;

}  // namespace

CMulticolumnGrid::~CMulticolumnGrid() = default;

void CMulticolumnGrid::Attach(std::unique_ptr<vorn::model::CMulticolumnData> table) {
  if (!IsInitialized()) CGXGridCore::Initialize();
  m_table = std::move(table);
  m_table->SetRepaint([this] {
    if (!m_bRefreshing) Refresh();
  });
  SetColCount(static_cast<ROWCOL>(m_table->ColumnCount()));
  Refresh();
  AdjustColSize(kMinimumColumnWidth);
  ResizeRowHeightsToFit(CGXRange().SetRows(0));
  CGXGridCore::SetModifiedFlag(FALSE);
}

void CMulticolumnGrid::Refresh() {
  if (!m_table) return;
  m_bRefreshing = true;
  const BOOL lock = GetParam()->SetLockUpdate(TRUE);
  CGXGridCore::SetRowCount(static_cast<ROWCOL>(std::max(0, m_table->RowCount())));
  CGXData& data = GetData();
  for (ROWCOL c = 1; c <= GetColCount(); ++c) data.SetValue(0, c, m_table->CellText(0, int(c)));
  for (ROWCOL r = 1; r <= GetRowCount(); ++r) {
    data.SetValue(r, 0, m_table->CellText(int(r), 0));
    for (ROWCOL c = 1; c <= GetColCount(); ++c) {
      const vorn::model::CColumnData* column = m_table->Column(int(c));
      data.SetValue(r, c, m_table->CellText(int(r), int(c)));
      CGXStyle style;
      const bool readOnly = column->IsReadOnly(int(r));
      style.SetReadOnly(readOnly).SetEnabled(!readOnly);
      if (column->IsShown(int(r))) style.SetTextColor(kShownColour).SetBold(TRUE);
      if (column->IsRightAligned()) style.SetHorizontalAlignment(kRightAligned);
      data.SetStyle(r, c, std::make_shared<const CGXStyle>(style));
    }
  }
  GetParam()->SetLockUpdate(lock);
  m_bRefreshing = false;
  Redraw(GX_INVALIDATE, TRUE);
}

BOOL CMulticolumnGrid::StoreChangedCells() {
  BOOL accepted = TRUE;
  for (ROWCOL r = 1; r <= GetRowCount(); ++r) {
    for (ROWCOL c = 1; c <= GetColCount(); ++c) {
      const CString text = GetValueRowCol(r, c);
      if (text == m_table->CellText(int(r), int(c))) continue;
      if (!m_table->StoreCell(int(r), int(c), text)) accepted = FALSE;
    }
  }
  Refresh();
  return accepted;
}

BOOL CMulticolumnGrid::OnValidateCell(ROWCOL, ROWCOL) { return m_table ? StoreChangedCells() : TRUE; }

BOOL CMulticolumnGrid::Paste() {
  const BOOL pasted = CGXGridCore::Paste();
  if (m_table) StoreChangedCells();
  return pasted;
}

void CMulticolumnGrid::InsertChosenRows() {
  CRowColArray rows;
  if (!m_table || GetSelectedRows(rows) == 0) return;
  m_table->InsertRows(int(std::max<ROWCOL>(rows.front(), 1)), int(rows.size()));
  Refresh();
}

void CMulticolumnGrid::AppendTableRow() {
  if (!m_table) return;
  m_table->InsertRows(m_table->RowCount() + 1, 1);
  Refresh();
  SetCurrentCell(GetRowCount(), 1);
}

void CMulticolumnGrid::DeleteChosenRows() {
  CRowColArray rows;
  if (!m_table) return;
  if (GetSelectedRows(rows, TRUE, FALSE) == 0) {
    AfxMessageBox("To delete a row, the entire row must be selected.");
    return;
  }
  m_table->RemoveRows(int(rows.front()), int(rows.back()));
  ClearSelection();
  Refresh();
}
