#pragma once
// CTwoDimGrid: a grid that shows and edits one two-dimensional table: row headers in the
// first column, column headers in the first row, one number column per table column. What
// the cells mean is fluidprops/two_dim_grid_cells.h; this is the window over it.
#include <cfloat>

#include "controls/zeb_grid.h"
#include "core/no_value.h"
#include "fluidprops/two_dim_grid_cells.h"

class CTwoDimGrid : public CZebGrid {
  DECLARE_DYNCREATE(CTwoDimGrid)

 public:
  CTwoDimGrid() = default;
  CTwoDimGrid(int, int) {}

  using CGXGridCore::Initialize;
  // The grid set up for the table: one number column per table column, its rows, blank headers.
  virtual void Initialize(CTwoDimArray& table, int);
  BOOL SetContents(CTwoDimArray& table);
  // FALSE, and the table unchanged, without rows or columns or at a header that is not a number.
  BOOL GetContents(CTwoDimArray& table);
  BOOL SetColTitle_Style(unsigned long first, unsigned long count);
  void OnInsertColumn();
  BOOL InsertCols(ROWCOL column, ROWCOL count, UINT flags = GX_INVALIDATE) override;

  double m_dRowHdrMin = vorn::kNoValue;
  double m_dRowHdrMax = DBL_MAX;
  double m_dColHdrMin = vorn::kNoValue;
  double m_dColHdrMax = DBL_MAX;
  CTwoDimGridAxis m_rowAxis;
  CTwoDimGridAxis m_colAxis;

 protected:
  DECLARE_MESSAGE_MAP()
};
