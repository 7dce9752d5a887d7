#pragma once
// The PVT tables' rules without windows: the grids' columns (titles, limits, sort orders), the
// pressure order a table is typed in, the rows as the grids show them, the gas grid's Bg and Z
// from each other, and the stores into the working copy's tables with the bubble-point checks.
// The grids check their cells (empties, numbers, limits, sort orders) before they store.
#include <vector>

#include "model/dataentry/page_commit.h"

class CPVTData;
class CTwoDimArray;

namespace vorn::model {

enum class EPVTGrid { kGas, kOil, kWater, kFlashDiff };

// One row: the pressure and the grid's value columns (gas Bg and Z, oil Bo and Rs, water Bw,
// flash/differential Bod and Rsd); no value for a column the grid does not have.
struct CPVTTableRow {
  double pressure = 0.0;
  double first = 0.0;
  double second = 0.0;
  friend bool operator==(const CPVTTableRow&, const CPVTTableRow&) = default;
};

// The grid kit's column sort orders, by their numbers.
enum EColumnSort : int {
  kSortNone = 0,
  kSortNoDuplicates = 1,
  kSortAscendingNoDuplicates = 3,
  kSortDescendingNoDuplicates = 5,
};

struct CPVTColumnLayout {
  unsigned titleId = 0;   // 0: the retrograde-gas titles below
  const char* title = nullptr;
  double minimum = 0.0;   // no value: no lower limit
  double maximum = 0.0;   // DBL_MAX: no upper limit
};
// Columns 1 to n of a grid; a retrograde-gas project gives the gas grid its two-phase titles.
std::vector<CPVTColumnLayout> PVTGridColumns(EPVTGrid grid, bool retrogradeGas);

// Descending without duplicates when the second pressure is below the first, ascending without
// duplicates when above, the plain no-duplicates order when equal (or with one row).
EColumnSort PressureOrder(const std::vector<CPVTTableRow>& rows);
// The sort order of each column when storing: the pressures' order, the gas Bg opposite to it,
// oil Bo and Rs strictly falling with the pressure when Calc Bo is set.
std::vector<EColumnSort> PVTGridSorts(EPVTGrid grid, EColumnSort pressureOrder, int calcBo);

// ---- The gas grid's calculated column (no value when an input is missing or not positive).
double ZForBg(const CPVTData& pvt, double pressure, double bg);
double BgForZ(const CPVTData& pvt, double pressure, double z);

// ---- The rows the grids show, from the working copy's tables (created when missing).
std::vector<CPVTTableRow> PVTTableRows(CPVTData& work, EPVTGrid grid);

// ---- Stores of rows the grid has checked. Refused: the message to show (the tables keep what
// was written, as the user's rows stay in the grid to be mended).
CPageCommit StorePVTTable(CPVTData& work, EPVTGrid grid, const std::vector<CPVTTableRow>& rows);

// The bubble-point rule of an oil table that must reach Pb: a row exactly at Pb, and the
// neighbouring row above Pb in pressure (whichever way the table is typed) with a Bo not above
// Bo at Pb and the same Rs. Names: "Bo"/"Rs" or "Bof"/"Rsf". pbRow gets the 0-based row at Pb.
CPageCommit CheckBubblePointRow(const std::vector<CPVTTableRow>& rows, double pb, const char* boName,
                                const char* rsName, int* pbRow = nullptr);

// Writes rows into a one-column table: headers the pressures, ascending as given.
void WritePVTTable(CTwoDimArray& table, const std::vector<CPVTTableRow>& rows, bool second, bool ascending);

}  // namespace vorn::model
