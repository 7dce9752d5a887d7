#include "fluidprops/two_dim_grid_cells.h"

#include <cfloat>

#include "controls/double.h"

CString TwoDimHeaderText(double value, const CTwoDimGridAxis& axis) {
  return CDouble::Format(value, axis.decimals, 1, axis.scientific);
}

BOOL ParseTwoDimHeader(const CString& text, const CTwoDimGridAxis& axis, double& value) {
  CString trimmed = text;
  trimmed.Trim();
  if (trimmed.IsEmpty()) {
    value = DBL_MIN;
    return TRUE;
  }
  return CDouble::ValidateAndGet(trimmed, value, nullptr, axis.decimals, 0, axis.scientific);
}

BOOL TableFromTwoDimGridCells(CTwoDimArray& table, const CTwoDimGridCells& cells, const CTwoDimGridAxis& rows,
                              const CTwoDimGridAxis& columns) {
  const int n = static_cast<int>(cells.rowHeaders.size());
  const int m = static_cast<int>(cells.columnHeaders.size());
  if (n == 0 || m == 0 || cells.values.size() != size_t(n) * size_t(m)) return FALSE;
  CTwoDimArray copy(table);
  copy.ResetContents(n, m, 0.0, 0.0, 0.0);
  for (int r = 0; r < n; ++r) {
    double value = 0.0;
    if (!ParseTwoDimHeader(cells.rowHeaders[size_t(r)], rows, value)) return FALSE;
    copy.SetRowHdrValue(r, value);
  }
  for (int c = 0; c < m; ++c) {
    double value = 0.0;
    if (!ParseTwoDimHeader(cells.columnHeaders[size_t(c)], columns, value)) return FALSE;
    copy.SetColHdrValue(c, value);
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < m; ++c) copy.SetValue(r, c, cells.values[size_t(r) * size_t(m) + size_t(c)], false);
  table = copy;
  return TRUE;
}
