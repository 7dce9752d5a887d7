#pragma once
// The rows of the sheets' two read-only tables: the connection records of the bar and the
// curve descriptions of the curve-definition table.
#include <vector>

#include "core/cstring.h"

class CConnectionInfoArray;
class CCurveNameArray;

// By filter name, exact comparison; records of equal names keep their order.
void SortConnectionRecords(CConnectionInfoArray& records);

struct CCurveDescriptionRow {
  CString name;
  CString description;
};
// The calculated curves (type 'C') or the others, each name once with its first description,
// sorted by name (exact comparison).
std::vector<CCurveDescriptionRow> CurveDescriptionRows(const CCurveNameArray& names, bool calculated);
