// The readout texts (exponents in the three digits of the program's number texts), the date
// ticks and the fitted line's ends.
#include "plots/plot_geometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/no_value.h"
#include "dates/date.h"

using namespace vorn::plots;

namespace {

struct ReadoutCase {
  double value;
  int scale;
  const char* text;
};

class Readout : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readout, FormatsByMagnitudeOrAsDate) {
  EXPECT_STREQ(FormatReadout(GetParam().value, GetParam().scale), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, Readout,
                         ::testing::Values(ReadoutCase{99999.0, 1, "99999.000"}, ReadoutCase{100000.0, 1, "1.000e+005"},
                                           ReadoutCase{0.01, 1, "0.010"}, ReadoutCase{0.00999, 1, "9.990e-003"},
                                           ReadoutCase{0.0, 1, "0.000e+000"}, ReadoutCase{-5.0, 1, "-5.000e+000"},
                                           ReadoutCase{0.5, 0, "0.500"},
                                           ReadoutCase{CDate(2000, 1, 1).JulianValue(), 2, "01/01/2000"},
                                           ReadoutCase{CDate(1999, 12, 31).JulianValue(), 2, "12/31/1999"}));

TEST(DateTicks, MinorTicksFollowTheMonthSpan) {
  struct {
    int months, minor;
  } cases[] = {{6, 1}, {20, 2}, {42, 12}, {56, 8}, {63, 18}, {98, 14}, {105, 24}, {140, 20},
               {147, 36}, {196, 28}, {203, 48}, {294, 60}, {300, 60}};
  for (const auto& c : cases) {
    const CDateTicks ticks = DateTicks(c.months);
    EXPECT_EQ(ticks.minorTicks, c.minor) << c.months;
    EXPECT_DOUBLE_EQ(ticks.increment, 30.5);
  }
  EXPECT_EQ(MonthSpan(CDate(2000, 11, 15).JulianValue(), CDate(2002, 2, 1).JulianValue()), 15);
}

TEST(FittedLine, RunsBetweenTheXLimitsAndIsCutAtTheYLimits) {
  // Inside: ends at the X limits.
  auto inside = FittedLineEnds(2.0, 1.0, {1.0, 4.0, 0.0, 100.0});
  ASSERT_TRUE(inside);
  EXPECT_DOUBLE_EQ(inside->y0, 3.0);
  EXPECT_DOUBLE_EQ(inside->y1, 9.0);
  // Through the top: cut at y = 5, x = 2.
  auto top = FittedLineEnds(2.0, 1.0, {0.0, 4.0, 0.0, 5.0});
  ASSERT_TRUE(top);
  EXPECT_DOUBLE_EQ(top->x0, 0.0);
  EXPECT_DOUBLE_EQ(top->y0, 1.0);
  EXPECT_DOUBLE_EQ(top->x1, 2.0);
  EXPECT_DOUBLE_EQ(top->y1, 5.0);
  // A falling line through the bottom: y = 10 - x cut at y = 2, x = 8.
  auto bottom = FittedLineEnds(-1.0, 10.0, {0.0, 10.0, 2.0, 20.0});
  ASSERT_TRUE(bottom);
  EXPECT_DOUBLE_EQ(bottom->x1, 8.0);
  EXPECT_DOUBLE_EQ(bottom->y1, 2.0);
  // On a calendar axis x counts days from the start.
  auto dated = FittedLineEnds(1.0, 0.0, {110.0, 120.0, 0.0, 100.0, 100.0});
  ASSERT_TRUE(dated);
  EXPECT_DOUBLE_EQ(dated->y0, 10.0);
  EXPECT_DOUBLE_EQ(dated->y1, 20.0);
}

TEST(FittedLine, NoValueFlatOrUnboundedLinesNeedingACutAreLeftOut) {
  EXPECT_FALSE(FittedLineEnds(vorn::kNoValue, vorn::kNoValue, {0.0, 1.0, 0.0, 1.0}));
  EXPECT_FALSE(FittedLineEnds(1.0, vorn::kNoValue, {0.0, 1.0, 0.0, 1.0}));
  EXPECT_FALSE(FittedLineEnds(std::numeric_limits<double>::infinity(), 0.0, {0.0, 1.0, 0.0, 1.0}));
  EXPECT_FALSE(FittedLineEnds(std::numeric_limits<double>::quiet_NaN(), 0.0, {0.0, 1.0, 0.0, 1.0}));
  // Flat above the axis: no cut by a zero slope.
  EXPECT_FALSE(FittedLineEnds(0.0, 50.0, {0.0, 1.0, 0.0, 10.0}));
  // Flat inside: drawn as it is. A line fitted to 0, 0 is a value, not a failed fit.
  auto flat = FittedLineEnds(0.0, 5.0, {0.0, 1.0, 0.0, 10.0});
  ASSERT_TRUE(flat);
  EXPECT_DOUBLE_EQ(flat->y1, 5.0);
  EXPECT_TRUE(HasFittedLine(0.0, 0.0));
}

}  // namespace
