#pragma once
// Cell addresses and ranges of the grid kit: rows and columns count from 0, row 0 holding the
// column titles and column 0 the row titles. A range is a block of cells, whole rows, whole
// columns or the whole table.
#include <vector>

#include "core/wintypes.h"

using ROWCOL = DWORD;

// Redraw and modify flags the kit's operations take.
constexpr UINT GX_INVALIDATE = 2;
constexpr UINT GX_SCROLLINVIEW = 8;
constexpr UINT GX_UPDATENOW = 1;
constexpr UINT GX_SMART = 4;

enum GXModifyType { gxOverride = 0, gxApplyNew = 1, gxCopy = 2, gxExclude = 3, gxRemove = 4 };

class CGXRange {
 public:
  enum Kind { cells = 0, rows = 1, cols = 2, table = 3 };

  CGXRange() = default;
  CGXRange(ROWCOL row, ROWCOL col) : top(row), left(col), bottom(row), right(col) {}
  CGXRange(ROWCOL topRow, ROWCOL leftCol, ROWCOL bottomRow, ROWCOL rightCol)
      : top(topRow), left(leftCol), bottom(bottomRow), right(rightCol) {}

  CGXRange& SetCells(ROWCOL topRow, ROWCOL leftCol, ROWCOL bottomRow, ROWCOL rightCol);
  CGXRange& SetRows(ROWCOL topRow, ROWCOL bottomRow);
  CGXRange& SetRows(ROWCOL row) { return SetRows(row, row); }
  CGXRange& SetCols(ROWCOL leftCol, ROWCOL rightCol);
  CGXRange& SetCols(ROWCOL col) { return SetCols(col, col); }
  CGXRange& SetTable();

  BOOL IsCells() const { return kind == cells; }
  BOOL IsRows() const { return kind == rows; }
  BOOL IsCols() const { return kind == cols; }
  BOOL IsTable() const { return kind == table; }
  BOOL IsValid() const { return valid; }

  // The range with whole rows, columns or table turned into cells of a grid of that size.
  CGXRange Expanded(ROWCOL rowCount, ROWCOL colCount) const;
  BOOL IsCellInRange(ROWCOL row, ROWCOL col) const;
  ROWCOL GetHeight() const { return bottom >= top ? bottom - top + 1 : 0; }
  ROWCOL GetWidth() const { return right >= left ? right - left + 1 : 0; }

  ROWCOL top = 0;
  ROWCOL left = 0;
  ROWCOL bottom = 0;
  ROWCOL right = 0;
  Kind kind = cells;
  BOOL valid = TRUE;
};

using CGXRangeList = std::vector<CGXRange>;
using CRowColArray = std::vector<ROWCOL>;
