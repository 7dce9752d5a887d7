// Interpolation in a table and the inverse lookup along its rows, as one table of cases: at
// headers, between them, beyond them with the end flags on and off, equal headers, a single
// column or row, descending headers and date headers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>

#include "dates/date.h"
#include "table_builder.h"

namespace vorn::fluidprops::testing {
namespace {

enum class Lookup { value, rowHeader };

struct InterpolationCase {
  const char* name;
  Lookup lookup;
  TableShape table;
  double columnValue;
  double rowOrWanted;  // the row value, or the wanted value of the inverse lookup
  double expected;
  int status;
};

TableShape WithEnds(TableShape shape, bool rowEnd, bool columnEnd) {
  shape.rowEnd = rowEnd;
  shape.columnEnd = columnEnd;
  return shape;
}

// The rising table with both axes descending: the same surface.
TableShape DescendingTable() {
  TableShape shape{{300, 200, 100}, {150, 50}, {12, 4, 6, 2, 3, 1}};
  shape.rowsAscending = false;
  shape.columnsAscending = false;
  return shape;
}

double Julian(int year, int month, int day) { return CDate(year, month, day).JulianValue(); }

// Monthly rows from 01/01/2000: the value is the day count from the first header.
TableShape MonthlyTable() {
  return {{Julian(2000, 1, 1), Julian(2000, 2, 1), Julian(2000, 3, 1)}, {0}, {0, 31, 60}};
}

const TableShape kRising = RisingTable();
const TableShape kHeld = WithEnds(RisingTable(), false, false);
const TableShape kOneColumn{{100, 200, 300}, {60}, {10, 20, 40}};
const TableShape kOneRow{{100}, {50, 150}, {1, 3}};
const TableShape kEqualRows{{100, 200, 200}, {50, 150}, {1, 3, 2, 6, 4, 12}};
const TableShape kEqualColumns{{100, 200}, {50, 50}, {1, 3, 2, 6}};
const TableShape kFalling{{100, 200, 300}, {60}, {30, 20, 10}};
const TableShape kFlatEnd{{100, 200, 300}, {60}, {1, 2, 2}};
const TableShape kNoColumns{{100, 200}, {}, {}};
const TableShape kNoRows{{}, {50}, {}};

const InterpolationCase kCases[] = {
    // Interpolate(column value, row value)
    {"AtInteriorHeaders", Lookup::value, kRising, 150, 200, 6, 0},
    {"AtLastHeaders", Lookup::value, kRising, 150, 300, 12, 0},
    {"AtFirstHeaders", Lookup::value, kRising, 50, 100, 1, 0},
    {"BetweenRows", Lookup::value, kRising, 50, 150, 1.5, 0},
    {"BetweenRowsAndColumns", Lookup::value, kRising, 100, 250, 6, 0},
    {"BelowRowsExtended", Lookup::value, kRising, 50, 0, 0, 1},
    {"BelowRowsHeld", Lookup::value, kHeld, 50, 0, 1, 1},
    {"AboveRowsExtended", Lookup::value, kRising, 50, 400, 6, 1},
    {"AboveRowsHeld", Lookup::value, kHeld, 50, 400, 4, 1},
    {"RightOfColumnsExtended", Lookup::value, kRising, 250, 100, 5, 1},
    {"RightOfColumnsHeld", Lookup::value, kHeld, 250, 100, 3, 1},
    {"LeftOfColumnsExtended", Lookup::value, kRising, 0, 100, 0, 1},
    {"LeftOfColumnsHeld", Lookup::value, kHeld, 0, 200, 2, 1},
    {"DescendingAtHeaders", Lookup::value, DescendingTable(), 150, 200, 6, 0},
    {"DescendingBetween", Lookup::value, DescendingTable(), 100, 250, 6, 0},
    {"DescendingBelowRowsExtended", Lookup::value, DescendingTable(), 50, 0, 0, 1},
    {"DescendingAboveRowsHeld", Lookup::value, WithEnds(DescendingTable(), false, false), 50, 400, 4, 1},
    {"EqualRowHeaders", Lookup::value, kEqualRows, 50, 200, 1.0, -1},
    {"EqualRowHeadersNotUsed", Lookup::value, kEqualRows, 50, 150, 1.5, 0},
    {"EqualColumnHeaders", Lookup::value, kEqualColumns, 50, 150, 1.0, -1},
    {"OneColumnIgnoresColumnValue", Lookup::value, kOneColumn, 999, 150, 15, 0},
    {"OneColumnAboveRows", Lookup::value, kOneColumn, -5, 400, 60, 1},
    {"OneRowIsConstantDownRows", Lookup::value, kOneRow, 100, 9999, 2, 0},
    {"OneRowOutsideColumns", Lookup::value, kOneRow, 250, 100, 5, 1},
    {"NoRows", Lookup::value, kNoRows, 50, 100, DBL_MIN, 0},
    {"NoColumns", Lookup::value, kNoColumns, 50, 100, 1.0, -1},
    {"MonthlyRowsMidMonth", Lookup::value, MonthlyTable(), 0, Julian(2000, 1, 16), 15, 0},
    {"MonthlyRowsAtHeader", Lookup::value, MonthlyTable(), 0, Julian(2000, 3, 1), 60, 0},

    // InterpolateRow(column value, wanted value)
    {"RowAtInteriorHeader", Lookup::rowHeader, kRising, 150, 6, 200, 0},
    {"RowAtLastHeader", Lookup::rowHeader, kRising, 150, 12, 300, 0},
    {"RowAtFirstHeader", Lookup::rowHeader, kRising, 50, 1, 100, 0},
    {"RowBetween", Lookup::rowHeader, kRising, 50, 1.5, 150, 0},
    {"RowBetweenColumns", Lookup::rowHeader, kRising, 100, 6, 250, 0},
    {"RowAboveExtended", Lookup::rowHeader, kRising, 150, 18, 400, 1},
    {"RowAboveHeld", Lookup::rowHeader, kHeld, 150, 18, 300, 1},
    {"RowBelowExtended", Lookup::rowHeader, kRising, 50, 0, 0, 1},
    {"RowBelowHeld", Lookup::rowHeader, kHeld, 50, 0, 100, 1},
    {"RowOutsideColumnsExtended", Lookup::rowHeader, kRising, 250, 10, 200, 1},
    {"RowDescendingHeaders", Lookup::rowHeader, DescendingTable(), 100, 6, 250, 0},
    {"RowFallingColumn", Lookup::rowHeader, kFalling, 60, 25, 150, 0},
    {"RowFallingColumnBeyondReach", Lookup::rowHeader, kFalling, 60, 40, 1.0, -1},
    {"RowEqualHeaders", Lookup::rowHeader, kEqualRows, 50, 3, 1.0, -1},
    {"RowFlatInterval", Lookup::rowHeader, kFlatEnd, 60, 2, 1.0, -1},
    {"RowOneColumn", Lookup::rowHeader, kOneColumn, 999, 30, 250, 0},
    {"RowOneRowReached", Lookup::rowHeader, kOneRow, 50, 1, 100, 0},
    {"RowOneRowNotReached", Lookup::rowHeader, kOneRow, 50, 7, 100, 1},
    {"RowNoColumns", Lookup::rowHeader, kNoColumns, 50, 1, 1.0, -1},
    {"RowNoRows", Lookup::rowHeader, kNoRows, 50, 1, 1.0, -1},
    {"RowMonthlyDate", Lookup::rowHeader, MonthlyTable(), 0, 15, Julian(2000, 1, 16), 0},
};

void PrintTo(const InterpolationCase& c, std::ostream* os) { *os << c.name; }

class InterpolationCases : public ::testing::TestWithParam<InterpolationCase> {};

TEST_P(InterpolationCases, GiveValueAndStatus) {
  const InterpolationCase& c = GetParam();
  const CTwoDimArray table = MakeTable(c.table);
  int status = 99;
  const double result = c.lookup == Lookup::value ? table.Interpolate(c.columnValue, c.rowOrWanted, &status)
                                                  : table.InterpolateRow(c.columnValue, c.rowOrWanted, &status);
  EXPECT_EQ(status, c.status);
  EXPECT_NEAR(result, c.expected, 1e-9 * (1.0 + std::abs(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Table, InterpolationCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<InterpolationCase>& info) {
                           return std::string(info.param.name);
                         });

// At a header the cell comes back exactly, not merely close to it.
TEST(Interpolation, HeadersGiveCellsExactly) {
  const CTwoDimArray table = MakeTable({{100, 200.7, 300.3}, {50.1, 150.9}, {0.1, 0.3, 0.7, 1.9, 2.3, 7.7}});
  for (int r = 0; r < table.GetRowCount(); ++r) {
    for (int c = 0; c < table.GetColCount(); ++c) {
      int status = 99;
      EXPECT_EQ(table.Interpolate(table.GetColHdrValue(c), table.GetRowHdrValue(r), &status), table.GetValue(r, c));
      EXPECT_EQ(status, 0);
    }
  }
}

// The status may be left out.
TEST(Interpolation, AcceptsNoStatus) {
  const CTwoDimArray table = MakeTable(RisingTable());
  EXPECT_EQ(table.Interpolate(150, 200, nullptr), 6);
  EXPECT_EQ(table.InterpolateRow(150, 6, nullptr), 200);
}

}  // namespace
}  // namespace vorn::fluidprops::testing
