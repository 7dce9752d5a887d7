#pragma once
// Messages of the grid's column checks that more than one check gives.
#include "core/cstring.h"
#include "grid/gxcore.h"

inline constexpr const char* kEmptyCellsMessage = "Empty Cells Not Allowed";

// The row as its header shows it (a history's start row is row 0), else its number.
inline CString RowLabelOf(const CGXGridCore* grid, int row) {
  CString label = grid ? grid->GetRowHeaderText(ROWCOL(row)) : CString();
  if (label.IsEmpty()) label.Format("%d", row);
  return label;
}

// Rows are named by their labels as the grid shows them (a history's start row is row 0).
inline CString DuplicateValuesMessage(const CString& title, const CString& firstRow, const CString& row,
                                      const CString& value) {
  CString message;
  message.Format("Error:  Duplicate Values Found.\n\nColumn %s, rows %s and %s, value %s", title.GetString(),
                 firstRow.GetString(), row.GetString(), value.GetString());
  return message;
}
