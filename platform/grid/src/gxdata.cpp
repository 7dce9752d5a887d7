#include "grid/gxdata.h"

namespace {
const CString kEmpty;
}

void CGXData::SetRowCount(ROWCOL rows) { m_rows.resize(size_t(rows) + 1, NewRow()); }

void CGXData::SetColCount(ROWCOL cols) {
  m_colCount = cols;
  for (Row& row : m_rows) row.resize(size_t(cols) + 1);
}

const CString& CGXData::GetValue(ROWCOL row, ROWCOL col) const {
  if (row >= m_rows.size() || col > m_colCount) return kEmpty;
  return m_rows[row][col].value;
}

BOOL CGXData::SetValue(ROWCOL row, ROWCOL col, const CString& text) {
  if (row >= m_rows.size() || col > m_colCount) return FALSE;
  m_rows[row][col].value = text;
  return TRUE;
}

const CGXStyle* CGXData::GetStyle(ROWCOL row, ROWCOL col) const {
  if (row >= m_rows.size() || col > m_colCount) return nullptr;
  return m_rows[row][col].style.get();
}

CGXData::StylePtr CGXData::GetStylePtr(ROWCOL row, ROWCOL col) const {
  if (row >= m_rows.size() || col > m_colCount) return nullptr;
  return m_rows[row][col].style;
}

BOOL CGXData::SetStyle(ROWCOL row, ROWCOL col, StylePtr style) {
  if (row >= m_rows.size() || col > m_colCount) return FALSE;
  m_rows[row][col].style = std::move(style);
  return TRUE;
}

BOOL CGXData::InsertRows(ROWCOL row, ROWCOL count) {
  if (row < 1 || row > m_rows.size()) return FALSE;
  m_rows.insert(m_rows.begin() + row, count, NewRow());
  return TRUE;
}

BOOL CGXData::RemoveRows(ROWCOL fromRow, ROWCOL toRow) {
  if (fromRow < 1 || toRow < fromRow || toRow >= m_rows.size()) return FALSE;
  m_rows.erase(m_rows.begin() + fromRow, m_rows.begin() + toRow + 1);
  return TRUE;
}

BOOL CGXData::InsertCols(ROWCOL col, ROWCOL count) {
  if (col < 1 || col > m_colCount + 1) return FALSE;
  for (Row& row : m_rows) row.insert(row.begin() + col, count, Cell{});
  m_colCount += count;
  return TRUE;
}

BOOL CGXData::RemoveCols(ROWCOL fromCol, ROWCOL toCol) {
  if (fromCol < 1 || toCol < fromCol || toCol > m_colCount) return FALSE;
  for (Row& row : m_rows) row.erase(row.begin() + fromCol, row.begin() + toCol + 1);
  m_colCount -= toCol - fromCol + 1;
  return TRUE;
}
