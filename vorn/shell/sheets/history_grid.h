#pragma once
// What the production and pressure history grids share: row 1 is the project start record,
// shown read-only in bold blue, nothing goes in before it and it cannot be deleted.
#include "controls/zeb_grid.h"

// The production and pressure grids: the start row styled over the columns' styles (a paste
// restyles the table), rows numbered from 0 so that the start row is 0, and the grid's Delete
// Row command under the start-row rule.
class CHistoryGrid : public CZebGrid {
 public:
  CHistoryGrid();
  BOOL SetStyle(CGXRange& range) override;

 protected:
  void OnDeleteRowCommand();
  DECLARE_MESSAGE_MAP()
};

namespace vorn::shell {

// Row 1 read-only, disabled, blue and bold; the rows below editable in the columns' style.
void StyleStartRow(CZebGrid& grid);
// The first column: a date column (time type 0, "Date\n(mm/dd/yyyy)") or whole days
// ("Time\n(Days)"), strictly ascending.
void AddTimeColumn(CZebGrid& grid, int timeType);
// The first column's time value of the row (a Julian date or days); false when it has none.
bool ReadTimeValue(CZebGrid& grid, int row, int timeType, double& timeValue);
void WriteTimeValue(CZebGrid& grid, int row, int timeType, double timeValue);
// Insert: refused before row 1 ("Can not insert before the first row.").
void InsertRowsAfterStart(CZebGrid& grid);
// Delete: whole rows only, never row 1.
void DeleteRowsAfterStart(CZebGrid& grid);
// A one-row history gets room to type.
inline constexpr ROWCOL kRoomToType = 50;

}  // namespace vorn::shell
