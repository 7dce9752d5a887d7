#pragma once
// CMulticolumnGrid: a grid that shows a table of model/dataentry straight from the case's data
// and hands every edit (typed or pasted) to the table, which writes it into the data; the
// cells are then shown again from the table.
#include <memory>

#include "controls/zeb_grid.h"
#include "model/dataentry/multicolumn_data.h"

class CMulticolumnGrid : public CZebGrid {
 public:
  CMulticolumnGrid() = default;
  ~CMulticolumnGrid() override;

  // The grid owns the table from now on.
  void Attach(std::unique_ptr<vorn::model::CMulticolumnData> table);
  vorn::model::CMulticolumnData* Table() const { return m_table.get(); }
  // Every cell, title, row number and style from the table.
  void Refresh();

  // Rows before the chosen ones (or the current cell's), after the last, or the whole rows
  // chosen; the table decides what the data does.
  void InsertChosenRows();
  void AppendTableRow();
  void DeleteChosenRows();

  BOOL OnValidateCell(ROWCOL row, ROWCOL column) override;
  BOOL Paste() override;

 private:
  // Cells whose text differs from the table's go to the table.
  BOOL StoreChangedCells();
  std::unique_ptr<vorn::model::CMulticolumnData> m_table;
  bool m_bRefreshing = false;
};
