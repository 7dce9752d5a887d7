#pragma once
// The sheets' read-only tables: text columns in blue, sized by percentages of the grid's width,
// each at least as wide as its title and texts.
#include <vector>

#include "core/collections.h"
#include "core/cstring.h"

class CZebGrid;

// Makes the columns on first use (their titles), then writes the rows and locks the grid.
void ShowTextTable(CZebGrid& grid, const std::vector<CString>& titles, const std::vector<std::vector<CString>>& rows,
                   std::vector<WORD> percentages, int reserve, bool rowHeaders);
