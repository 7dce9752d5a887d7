#pragma once
// Messages of the grid's column checks that more than one check gives.
#include "core/cstring.h"

inline constexpr const char* kEmptyCellsMessage = "Empty Cells Not Allowed";

inline CString DuplicateValuesMessage(const CString& title, int firstRow, int row, const CString& value) {
  CString message;
  message.Format("Error:  Duplicate Values Found.\n\nColumn %s, rows %d and %d, value %s", title.GetString(), firstRow,
                 row, value.GetString());
  return message;
}
