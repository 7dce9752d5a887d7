// Header runs: filling an axis by steps of its kind, and checking an axis against them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dates/date.h"
#include "table_builder.h"

namespace vorn::fluidprops::testing {
namespace {

double Julian(int year, int month, int day) { return CDate(year, month, day).JulianValue(); }

struct RunCase {
  const char* name;
  HDR_INCR kind;
  bool ascending;
  double numericStep;
  double start;
  std::vector<double> expected;
};

const RunCase kRuns[] = {
    {"NumericStep", HDR_NUMERIC, true, 0.5, 10, {10, 10.5, 11}},
    {"NumericStepDescending", HDR_NUMERIC, false, 0.5, 10, {10, 9.5, 9}},
    {"NumericNoStepRepeats", HDR_NUMERIC, true, -1, 4, {4, 4, 4}},
    {"Years", HDR_YEAR, true, -1, Julian(2000, 2, 29), {Julian(2000, 2, 29), Julian(2001, 2, 28), Julian(2002, 2, 28)}},
    {"Quarters", HDR_QUARTER, true, -1, Julian(2000, 1, 31), {Julian(2000, 1, 31), Julian(2000, 4, 30), Julian(2000, 7, 30)}},
    {"QuartersDescending", HDR_QUARTER, false, -1, Julian(2000, 1, 1), {Julian(2000, 1, 1), Julian(1999, 10, 1), Julian(1999, 7, 1)}},
    {"Months", HDR_MONTH, true, -1, Julian(2000, 1, 1), {Julian(2000, 1, 1), Julian(2000, 2, 1), Julian(2000, 3, 1)}},
    {"MonthsDescending", HDR_MONTH, false, -1, Julian(2000, 3, 1), {Julian(2000, 3, 1), Julian(2000, 2, 1), Julian(2000, 1, 1)}},
    {"Weeks", HDR_WEEK, true, -1, Julian(2000, 2, 22), {Julian(2000, 2, 22), Julian(2000, 2, 29), Julian(2000, 3, 7)}},
    {"Days", HDR_DAY, false, -1, Julian(2000, 3, 1), {Julian(2000, 3, 1), Julian(2000, 2, 29), Julian(2000, 2, 28)}},
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class HeaderRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(HeaderRuns, FillAndValidate) {
  const RunCase& c = GetParam();
  CTwoDimArray table;
  table.SetRowHdrIncrements(c.kind);
  table.SetRowHdrAscending(c.ascending);
  table.SetNumericRowHdrIncrements(c.numericStep);
  table.SetColHdrIncrements(c.kind);
  table.SetColHdrAscending(c.ascending);
  table.SetNumericColHdrIncrements(c.numericStep);
  table.ResetContents(3, 3, c.start, c.start, 2.5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table.GetRowHdrValue(i), c.expected[i]) << i;
    EXPECT_EQ(table.GetColHdrValue(i), c.expected[i]) << i;
  }
  EXPECT_EQ(table.GetValue(2, 2), 2.5);
  // A numeric axis without a fixed step needs strictly ordered headers: a repeated one fails.
  EXPECT_EQ(table.ValidateHeaders(), c.numericStep != -1 || c.kind != HDR_NUMERIC);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeaderRuns, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

struct ValidationCase {
  const char* name;
  HDR_INCR kind;
  bool ascending;
  double numericStep;
  std::vector<double> headers;
  bool valid;
};

const ValidationCase kValidations[] = {
    {"NoHeaders", HDR_MONTH, true, -1, {}, true},
    {"MonthsFromTheFirst", HDR_MONTH, true, -1, {Julian(2001, 5, 1), Julian(2001, 6, 1)}, true},
    {"MonthsMidMonth", HDR_MONTH, true, -1, {Julian(2001, 5, 15), Julian(2001, 6, 15)}, false},
    {"MonthSkipped", HDR_MONTH, true, -1, {Julian(2001, 5, 1), Julian(2001, 7, 1)}, false},
    {"QuarterAsThreeMonths", HDR_QUARTER, true, -1, {Julian(2001, 5, 15), Julian(2001, 8, 15)}, true},
    {"QuarterAsNinetyDays", HDR_QUARTER, true, -1, {Julian(2001, 5, 15), Julian(2001, 5, 15) + 90}, false},
    {"WeekOfSevenDays", HDR_WEEK, true, -1, {Julian(2001, 12, 28), Julian(2002, 1, 4)}, true},
    {"WeekOfSixDays", HDR_WEEK, true, -1, {Julian(2001, 12, 28), Julian(2002, 1, 3)}, false},
    {"WeekInWrongOrder", HDR_WEEK, false, -1, {Julian(2001, 12, 28), Julian(2002, 1, 4)}, false},
    {"YearMidYear", HDR_YEAR, true, -1, {Julian(2001, 7, 4), Julian(2002, 7, 4)}, true},
    {"NumericFixedStep", HDR_NUMERIC, true, 100, {100, 200, 300}, true},
    {"NumericFixedStepBroken", HDR_NUMERIC, true, 100, {100, 200, 350}, false},
    {"NumericFreeAscending", HDR_NUMERIC, true, -1, {1, 5, 7.5}, true},
    {"NumericFreeRepeated", HDR_NUMERIC, true, -1, {1, 5, 5}, false},
    {"NumericFreeDescending", HDR_NUMERIC, false, -1, {9, 5, 1}, true},
    {"NumericFreeDescendingButRising", HDR_NUMERIC, false, -1, {1, 5, 9}, false},
};

void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

class HeaderValidation : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(HeaderValidation, OfColumnsAndRows) {
  const ValidationCase& c = GetParam();
  CTwoDimArray table;
  table.Init(static_cast<int>(c.headers.size()), c.headers.data(), static_cast<int>(c.headers.size()),
             c.headers.data(), nullptr);
  table.SetColHdrIncrements(c.kind);
  table.SetColHdrAscending(c.ascending);
  table.SetNumericColHdrIncrements(c.numericStep);
  EXPECT_EQ(table.ValidateColHdr(), c.valid);
  EXPECT_EQ(table.ValidateHdr(HDR_COL), c.valid);
  // The rows keep the defaults (numeric, ascending, no step): only the kinds above matter.
  EXPECT_EQ(table.ValidateHeaders(), c.valid && table.ValidateRowHdr());
}

INSTANTIATE_TEST_SUITE_P(Axes, HeaderValidation, ::testing::ValuesIn(kValidations),
                         [](const ::testing::TestParamInfo<ValidationCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vorn::fluidprops::testing
