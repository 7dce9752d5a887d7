// The core's row and column editing: insertion, removal, hiding and widths.
#include "grid/gxcore.h"

BOOL CGXGridCore::InsertRows(ROWCOL row, ROWCOL count, UINT) {
  if (count == 0 || !m_data.InsertRows(row, count)) return FALSE;
  ShiftRowHeights(row, long(count));
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::RemoveRows(ROWCOL fromRow, ROWCOL toRow, UINT) {
  if (!m_data.RemoveRows(fromRow, toRow)) return FALSE;
  ShiftRowHeights(fromRow, -long(toRow - fromRow + 1));
  m_selection.clear();
  if (m_hasCurrent && m_currentRow > GetRowCount()) ResetCurrentCell();
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::InsertCols(ROWCOL col, ROWCOL count, UINT) {
  if (count == 0 || !m_data.InsertCols(col, count)) return FALSE;
  m_colWidths.insert(m_colWidths.begin() + col, count, GetDefaultColWidth());
  m_hiddenCols.insert(m_hiddenCols.begin() + col, count, false);
  m_colStyles.insert(m_colStyles.begin() + col, count, CGXStyle());
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::RemoveCols(ROWCOL fromCol, ROWCOL toCol, UINT) {
  if (!m_data.RemoveCols(fromCol, toCol)) return FALSE;
  m_colWidths.erase(m_colWidths.begin() + fromCol, m_colWidths.begin() + toCol + 1);
  m_hiddenCols.erase(m_hiddenCols.begin() + fromCol, m_hiddenCols.begin() + toCol + 1);
  m_colStyles.erase(m_colStyles.begin() + fromCol, m_colStyles.begin() + toCol + 1);
  m_selection.clear();
  if (m_hasCurrent && m_currentCol > GetColCount()) ResetCurrentCell();
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::HideCols(ROWCOL fromCol, ROWCOL toCol, BOOL hide, UINT) {
  if (toCol < fromCol || toCol > GetColCount()) return FALSE;
  for (ROWCOL c = fromCol; c <= toCol; ++c) m_hiddenCols[c] = hide != FALSE;
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::IsColHidden(ROWCOL col) const { return col < m_hiddenCols.size() && m_hiddenCols[col]; }

BOOL CGXGridCore::SetColWidth(ROWCOL fromCol, ROWCOL toCol, int width, UINT) {
  if (toCol < fromCol || toCol > GetColCount() || width < 0) return FALSE;
  for (ROWCOL c = fromCol; c <= toCol; ++c) m_colWidths[c] = width;
  NotifyChanged();
  return TRUE;
}

int CGXGridCore::GetColWidth(ROWCOL col) const {
  if (col >= m_colWidths.size()) return 0;
  return m_hiddenCols[col] ? 0 : m_colWidths[col];
}
