#include "grid/gxrange.h"

#include <algorithm>

CGXRange& CGXRange::SetCells(ROWCOL topRow, ROWCOL leftCol, ROWCOL bottomRow, ROWCOL rightCol) {
  top = topRow;
  left = leftCol;
  bottom = bottomRow;
  right = rightCol;
  kind = cells;
  return *this;
}

CGXRange& CGXRange::SetRows(ROWCOL topRow, ROWCOL bottomRow) {
  top = topRow;
  bottom = bottomRow;
  left = 0;
  right = 0;
  kind = rows;
  return *this;
}

CGXRange& CGXRange::SetCols(ROWCOL leftCol, ROWCOL rightCol) {
  left = leftCol;
  right = rightCol;
  top = 0;
  bottom = 0;
  kind = cols;
  return *this;
}

CGXRange& CGXRange::SetTable() {
  top = left = bottom = right = 0;
  kind = table;
  return *this;
}

CGXRange CGXRange::Expanded(ROWCOL rowCount, ROWCOL colCount) const {
  CGXRange out = *this;
  if (kind == rows || kind == table) {
    out.left = 0;
    out.right = colCount;
  }
  if (kind == cols || kind == table) {
    out.top = 0;
    out.bottom = rowCount;
  }
  out.bottom = std::min(out.bottom, rowCount);
  out.right = std::min(out.right, colCount);
  out.kind = cells;
  return out;
}

BOOL CGXRange::IsCellInRange(ROWCOL row, ROWCOL col) const {
  bool rowIn = row >= top && row <= bottom;
  bool colIn = col >= left && col <= right;
  switch (kind) {
    case rows: return rowIn;
    case cols: return colIn;
    case table: return TRUE;
    default: return rowIn && colIn;
  }
}
