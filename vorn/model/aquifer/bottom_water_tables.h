#pragma once
// The bottom-water influx tables WD(tD, zD) (rows tD, columns zD 0.05 ... 1.0) of an aquifer
// without end and of the outer radii 4, 6, 8 and 10, and the lookup that blends them for the
// rD of an aquifer. The values are compiled in (data/bottom_water_tables.inc, written by
// tools/bottomwater).
#include <array>
#include <memory>

#include "fluidprops/two_dim_array.h"

namespace vorn::model {

enum BottomWaterTable : int {
  kBottomWaterInfinite = 0,
  kBottomWaterRD4 = 1,
  kBottomWaterRD6 = 2,
  kBottomWaterRD8 = 3,
  kBottomWaterRD10 = 4,
  kBottomWaterTableCount = 5,
};

// Smallest and largest zD the tables cover.
inline constexpr double kBottomWaterMinZD = 0.05;
inline constexpr double kBottomWaterMaxZD = 1.0;
// Smallest rD the tables cover.
inline constexpr double kBottomWaterMinRD = 4.0;

// A new copy of one table, owned by the caller. Each bounded table goes on past the published
// grid until its aquifer is drained within 0.1 % and holds its last row beyond it; the
// aquifer without end extends its last interval.
std::unique_ptr<CTwoDimArray> CreateBottomWaterTable(BottomWaterTable which);

// The five tables of a calculation run.
class CBottomWaterTables {
 public:
  CBottomWaterTables();
  const CTwoDimArray& Table(BottomWaterTable which) const { return *tables_[which]; }

 private:
  std::array<std::unique_ptr<CTwoDimArray>, kBottomWaterTableCount> tables_;
};

// One table's WD at (tD, zD): 0 for tD at or below 0, and in proportion to the first row below
// the first tD, so that a young pressure step adds nothing at tD = 0.
double BottomWaterTableWD(const CTwoDimArray& table, double tD, double zD);

// WD of a bottom-water aquifer of outer radius rD: the table of the aquifer without end above
// rD 10 and until the boundary of the next smaller tabled radius is felt, else the blend of
// the two bounding tables by (rD - lower rD) / 2. 0 below rD 4, and 0 for a zD outside 0.05 to
// 1.0 where two tables are blended.
double WD_bottom(double tD, double zD, double rD, const CBottomWaterTables& tables);

}  // namespace vorn::model
