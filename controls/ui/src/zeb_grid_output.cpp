// CZebGrid's column sizing and text export.
#include <algorithm>
#include <string>

#include "controls/zeb_grid.h"

namespace {
// The system width of a vertical scroll bar.
constexpr int kScrollBarWidth = 17;
}  // namespace

int CZebGrid::ClientWidth() {
  if (!GetSafeHwnd()) return 0;
  CRect client;
  GetClientRect(&client);
  return client.right;
}

// No room is kept for a bar the window shows itself or one outside it (a decorating frame's).
int CZebGrid::VerticalScrollBarWidth() {
  if (GetSafeHwnd() && (GetStyle() & WS_VSCROLL)) return 0;
  if (GetScrollBarCtrl(SB_VERT)) return 0;
  return kScrollBarWidth + 2;
}

void CZebGrid::RefreshGridColumnSizes() {
  if (m_arrColWidths.GetSize() > 0) AdjustColSizes(m_nRowHeaderWidth, m_arrColWidths);
  else AdjustColSize(m_nRowHeaderWidth);
}

BOOL CZebGrid::AdjustColSize(int rowHeaderWidth) {
  m_nRowHeaderWidth = rowHeaderWidth;
  const ROWCOL n = GetColCount();
  int hidden = 0;
  for (ROWCOL c = 0; c <= n; ++c) hidden += IsColHidden(c) ? 1 : 0;
  const int w = ClientWidth() - (VerticalScrollBarWidth() + 1);
  const int k = std::max(1, int(n) - hidden);
  const int each = (w - rowHeaderWidth) / k;
  if (!SetColWidth(0, 0, std::max(0, w - each * k), GX_INVALIDATE)) return FALSE;
  if (n == 0) return TRUE;
  return SetColWidth(1, n, std::max(0, each), GX_INVALIDATE);
}

BOOL CZebGrid::AdjustColSizes(int rowHeaderWidth, CWordArray& percentages) {
  const ROWCOL n = GetColCount();
  if (percentages.GetSize() != int(n)) return FALSE;
  const int a = ClientWidth() - rowHeaderWidth;
  int sum = 0;
  for (ROWCOL i = 1; i <= n; ++i) {
    const int width = static_cast<int>(percentages[int(i) - 1] / 100.0 * a);
    if (!SetColWidth(i, i, std::max(0, width), GX_INVALIDATE)) return FALSE;
    sum += width;
  }
  const int rest = std::max(0, a - (sum + 3));
  m_nRowHeaderWidth = rowHeaderWidth;
  if (&percentages != &m_arrColWidths) m_arrColWidths.Copy(percentages);
  return SetColWidth(0, 0, rowHeaderWidth + rest, GX_INVALIDATE);
}

BOOL CZebGrid::OutputToFile(CFile* file, char separator, BOOL rowHeaders, BOOL columnHeaders, BOOL selectionOnly) {
  if (!file || !file->IsOpen()) return FALSE;
  ROWCOL firstCol = rowHeaders ? 0 : 1, lastCol = GetColCount();
  ROWCOL firstRow = columnHeaders ? 0 : 1, lastRow = GetRowCount();
  if (selectionOnly) {
    CRowColArray columns, rows;
    if (GetSelectedRows(rows) == 0) return FALSE;
    // Whole rows are written with every column: the kit counts no column of them selected.
    if (!IsSelectedRow(rows.front())) {
      if (GetSelectedCols(columns) == 0) return FALSE;
      firstCol = columns.front();
      lastCol = columns.back();
    }
    firstRow = rows.front();
    lastRow = rows.back();
    if (firstCol == 0 && !rowHeaders) firstCol = 1;
    if (firstRow == 0 && !columnHeaders) firstRow = 1;
    if (firstCol > lastCol || firstRow > lastRow) return FALSE;
  }
  for (ROWCOL r = firstRow; r <= lastRow; ++r) {
    std::string line;
    for (ROWCOL c = firstCol; c <= lastCol; ++c) {
      if (c > firstCol) line += separator;
      line += GetValueRowCol(r, c).str();
    }
    line += "\r\n";
    file->Write(line.data(), static_cast<UINT>(line.size()));
  }
  return TRUE;
}
