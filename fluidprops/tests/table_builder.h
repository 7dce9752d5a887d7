#pragma once
// Tables for the tests, written out as their headers and row-major values.
#include <vector>

#include "fluidprops/two_dim_array.h"

namespace vorn::fluidprops::testing {

struct TableShape {
  std::vector<double> rows;
  std::vector<double> columns;
  std::vector<double> values;  // row-major
  bool rowsAscending = true;
  bool columnsAscending = true;
  bool rowEnd = true;
  bool columnEnd = true;
};

inline CTwoDimArray MakeTable(const TableShape& shape) {
  CTwoDimArray table;
  table.Init(static_cast<int>(shape.rows.size()), shape.rows.data(), static_cast<int>(shape.columns.size()),
             shape.columns.data(), shape.values.data());
  table.SetRowHdrAscending(shape.rowsAscending);
  table.SetColHdrAscending(shape.columnsAscending);
  table.SetInterpolRowEnd(shape.rowEnd);
  table.SetInterpolColEnd(shape.columnEnd);
  return table;
}

// Pressures 100, 200, 300 down the rows, temperatures 50 and 150 across; every column rises.
inline TableShape RisingTable() { return {{100, 200, 300}, {50, 150}, {1, 3, 2, 6, 4, 12}}; }

}  // namespace vorn::fluidprops::testing
