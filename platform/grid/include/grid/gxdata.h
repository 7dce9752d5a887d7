#pragma once
// The grid's data store: one value text and one shared style pointer per cell, rows 0 to
// the row count and columns 0 to the column count (titles included). The window reads it
// through a virtual table, so a grid of 100,000 rows holds no toolkit object per cell.
#include <memory>
#include <vector>

#include "core/cstring.h"
#include "grid/gxrange.h"
#include "grid/gxstyle.h"

class CGXData {
 public:
  using StylePtr = std::shared_ptr<const CGXStyle>;

  ROWCOL GetRowCount() const { return static_cast<ROWCOL>(m_rows.size() - 1); }
  ROWCOL GetColCount() const { return m_colCount; }
  void SetRowCount(ROWCOL rows);
  void SetColCount(ROWCOL cols);

  // An empty text for a cell outside the table.
  const CString& GetValue(ROWCOL row, ROWCOL col) const;
  BOOL SetValue(ROWCOL row, ROWCOL col, const CString& text);
  // Null when the cell has no style of its own.
  const CGXStyle* GetStyle(ROWCOL row, ROWCOL col) const;
  BOOL SetStyle(ROWCOL row, ROWCOL col, StylePtr style);
  StylePtr GetStylePtr(ROWCOL row, ROWCOL col) const;

  // Inserting before `row` (1 to count + 1) moves the rows below down.
  BOOL InsertRows(ROWCOL row, ROWCOL count);
  BOOL RemoveRows(ROWCOL fromRow, ROWCOL toRow);
  BOOL InsertCols(ROWCOL col, ROWCOL count);
  BOOL RemoveCols(ROWCOL fromCol, ROWCOL toCol);

 private:
  struct Cell {
    CString value;
    StylePtr style;
  };
  using Row = std::vector<Cell>;
  Row NewRow() const { return Row(m_colCount + 1); }

  std::vector<Row> m_rows = std::vector<Row>(1, Row(1));
  ROWCOL m_colCount = 0;
};
