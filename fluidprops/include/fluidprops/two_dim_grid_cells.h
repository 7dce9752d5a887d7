#pragma once
// What the table grid shows of a two-dimensional table and reads back, without a window:
// each axis's header texts (its decimals and notation) and the table rebuilt from the cells,
// which fails, leaving the table as it was, at the first header that is not a number.
#include <vector>

#include "core/cstring.h"
#include "fluidprops/two_dim_array.h"

struct CTwoDimGridAxis {
  int decimals = 2;
  int scientific = 0;
};

// The text of a header value on an axis.
CString TwoDimHeaderText(double value, const CTwoDimGridAxis& axis);
// A header cell's value; a blank cell is DBL_MIN. FALSE for a text that is not a number.
BOOL ParseTwoDimHeader(const CString& text, const CTwoDimGridAxis& axis, double& value);

struct CTwoDimGridCells {
  std::vector<CString> rowHeaders;     // column 0 of rows 1 to n
  std::vector<CString> columnHeaders;  // row 0 of columns 1 to m
  std::vector<double> values;          // row by row, n x m
};
// The table with the cells' headers and values (its names, flags and increments kept); FALSE,
// and the table unchanged, when there are no rows or columns or a header is not a number.
BOOL TableFromTwoDimGridCells(CTwoDimArray& table, const CTwoDimGridCells& cells, const CTwoDimGridAxis& rows,
                              const CTwoDimGridAxis& columns);
