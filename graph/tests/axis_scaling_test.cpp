#include <gtest/gtest.h>

#include <string>

#include "dates/date.h"
#include "graph/graph_object.h"

namespace {

struct ScalingCase {
  const char* name;
  AXISTYPE type;
  AXISSCALE scaling;
  double dataMin, dataMax;  // the data limits, or the axis limits for range and user scaling
  double tickInc;           // the caller's step for user scaling
  double drawnMin, drawnMax;
  double expectedInc;
  int minorTicks;
  int totalTicks;
  int order;
};

double Day(int month, int day, int year) { return MDYToJulian(month, day, year); }

class CalcAxisTable : public testing::TestWithParam<ScalingCase> {};

TEST_P(CalcAxisTable, DrawnLimitsAndTicks) {
  const ScalingCase& c = GetParam();
  TICKMARK ticks{};
  ticks.MinorTicks = 3;  // user scaling leaves it
  ticks.TickIncValue = c.tickInc;
  double drawnMin = -1, drawnMax = -1;
  double axisMin = c.dataMin, axisMax = c.dataMax;
  const int order = CGraphObject::CalcAxis(c.type, c.dataMin, c.dataMax, c.scaling, 10.0, &drawnMin, &drawnMax,
                                           &axisMin, &axisMax, &ticks);
  EXPECT_NEAR(drawnMin, c.drawnMin, 1e-9);
  EXPECT_NEAR(drawnMax, c.drawnMax, 1e-9);
  EXPECT_NEAR(ticks.TickIncValue, c.expectedInc, 1e-12);
  EXPECT_EQ(ticks.MinorTicks, c.minorTicks);
  EXPECT_EQ(ticks.TotalTicks, c.totalTicks);
  EXPECT_EQ(order, c.order);
  if (c.scaling == SCALE_USER) {
    EXPECT_EQ(axisMin, c.dataMin);  // the caller's limits stay
  } else {
    EXPECT_EQ(axisMin, drawnMin);  // automatic and range scaling report what they drew
    EXPECT_EQ(axisMax, drawnMax);
  }
}

const ScalingCase kCases[] = {
    {"Linear0to37", AXIS_LINEAR, SCALE_AUTOMATIC, 0, 37, 0, 0, 38, 2, 5, 19, 1},
    {"LinearMinus37to81", AXIS_LINEAR, SCALE_AUTOMATIC, -37, 81, 0, -40, 90, 10, 5, 13, 2},
    {"LinearThousandths", AXIS_LINEAR, SCALE_AUTOMATIC, 0.0012, 0.0097, 0, 0.001, 0.01, 0.0005, 4, 18, -3},
    {"LinearEmptySpan", AXIS_LINEAR, SCALE_AUTOMATIC, 150, 150, 0, 150, 151, 0.05, 4, 20, -1},
    {"LinearRange", AXIS_LINEAR, SCALE_RANGE, 0, 37, 0, 0, 38, 2, 5, 19, 1},
    {"LinearRangeBackwards", AXIS_LINEAR, SCALE_RANGE, 5, 2, 0, 5, 6, 0.05, 4, 20, -1},
    {"Log3p7to370", AXIS_LOG, SCALE_AUTOMATIC, 3.7, 370, 0, 3, 400, 1, 9, 33, 2},
    {"LogNoPositiveMaximum", AXIS_LOG, SCALE_AUTOMATIC, -10, -5, 0, 10, 20, 10, 9, 9, 1},
    {"LogNoPositiveMinimum", AXIS_LOG, SCALE_AUTOMATIC, 0, 500, 0, 10, 500, 10, 9, 45, 2},
    {"DateTwoQuarters", AXIS_DATE, SCALE_AUTOMATIC, Day(1, 15, 1990), Day(3, 3, 1995), 0, Day(1, 1, 1990),
     Day(7, 1, 1995), 182.5, 4, 11, 3},
    {"DateWithinAMonth", AXIS_DATE, SCALE_AUTOMATIC, Day(3, 3, 1995), Day(3, 20, 1995), 0, Day(3, 3, 1995),
     Day(3, 24, 1995), 7.8, 4, 3, 1},
    {"DateMonths", AXIS_DATE, SCALE_AUTOMATIC, Day(2, 10, 2000), Day(12, 5, 2000), 0, Day(2, 1, 2000),
     Day(1, 1, 2001), 30.5, 6, 11, 2},
    {"DateDecades", AXIS_DATE, SCALE_AUTOMATIC, Day(6, 1, 1900), Day(1, 1, 2101), 0, Day(1, 1, 1900),
     Day(1, 1, 2120), 7300, 5, 11, 4},
    {"UserLinear", AXIS_LINEAR, SCALE_USER, 0, 95, 10, 0, 100, 10, 3, 10, 1},
    {"UserLinearEmptyRange", AXIS_LINEAR, SCALE_USER, 5, 5, 0.25, 5, 6, 0.25, 3, 4, -1},
    {"UserDateMonthly", AXIS_DATE, SCALE_USER, Day(1, 1, 2000), Day(3, 15, 2000), 30.5, Day(1, 1, 2000),
     Day(4, 1, 2000), 30.5, 3, 3, 1},
    {"UserDateUnlistedLength", AXIS_DATE, SCALE_USER, Day(1, 1, 2000), Day(1, 25, 2000), 10, Day(1, 1, 2000),
     Day(1, 31, 2000), 10, 3, 3, 1},
    // A step that cannot give ticks: the caller's limits are scaled automatically.
    {"UserZeroStep", AXIS_LINEAR, SCALE_USER, 0, 37, 0, 0, 38, 2, 5, 19, 1},
    {"UserTooManyTicks", AXIS_LINEAR, SCALE_USER, 0, 37, 1e-9, 0, 38, 2, 5, 19, 1},
};

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalcAxisTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ScalingCase>& info) { return std::string(info.param.name); });

TEST(CalcAxis, UserScalingRaisesAMaximumNotAboveTheMinimum) {
  TICKMARK ticks{};
  ticks.TickIncValue = 0.25;
  double drawnMin, drawnMax, axisMin = 5, axisMax = 2;
  CGraphObject::CalcAxis(AXIS_LINEAR, 0, 0, SCALE_USER, 10, &drawnMin, &drawnMax, &axisMin, &axisMax, &ticks);
  EXPECT_EQ(axisMax, 6);
}

TEST(CalcAxis, UnknownTypeChangesNothing) {
  TICKMARK ticks{};
  ticks.TotalTicks = 77;
  double drawnMin = 1, drawnMax = 2, axisMin = 3, axisMax = 4;
  EXPECT_EQ(CGraphObject::CalcAxis(static_cast<AXISTYPE>(7), 0, 10, SCALE_AUTOMATIC, 10, &drawnMin, &drawnMax,
                                   &axisMin, &axisMax, &ticks),
            0);
  EXPECT_EQ(drawnMin, 1);
  EXPECT_EQ(axisMax, 4);
  EXPECT_EQ(ticks.TotalTicks, 77);
}

TEST(CalcAxis, DatesOutsideTheCalendarDoNotHang) {
  TICKMARK ticks{};
  double drawnMin, drawnMax, axisMin = 0, axisMax = 0;
  CGraphObject::CalcAxis(AXIS_DATE, -1e12, 1e12, SCALE_AUTOMATIC, 10, &drawnMin, &drawnMax, &axisMin, &axisMax,
                         &ticks);
  EXPECT_LE(ticks.TotalTicks, 100000);
}

class GraphAxes : public testing::Test {
 protected:
  CGraphObject graph;
};

TEST_F(GraphAxes, LayoutScalesTheXAxesAlwaysAndTheYAxesWhenActive) {
  graph.ReScaleLimits();
  _GEOMETRY& g = graph.m_Geometry;
  g.GPMin[kAxisY2] = 0;
  g.GPMax[kAxisY2] = 37;
  graph.CalcAxes();
  EXPECT_EQ(g.GPMinS[kAxisX], 0);
  EXPECT_DOUBLE_EQ(g.GPMaxS[kAxisX], 1);
  EXPECT_DOUBLE_EQ(g.GPMaxS[kAxisX2], 1);
  EXPECT_DOUBLE_EQ(g.GPMaxS[kAxisY2], 1);  // inactive: the default drawn limits stay
  graph.SetAxisActive(kAxisY2, TRUE);
  graph.CalcAxes();
  EXPECT_EQ(g.GPMaxS[kAxisY2], 38);
  EXPECT_EQ(g.GPDeltaS[kAxisY2], 38);
  EXPECT_EQ(g.GPDelta[kAxisY2], 37);
  EXPECT_EQ(graph.m_Axis[kAxisY2].GPLogOrder, 1);
}

TEST_F(GraphAxes, LogAxisSpanCountsFromTheSmallestPositiveValue) {
  graph.SetAxisType(kAxisX, AXIS_LOG);
  _GEOMETRY& g = graph.m_Geometry;
  g.GPMin[kAxisX] = -5;
  g.GPPosMin[kAxisX] = 3.7;
  g.GPMax[kAxisX] = 370;
  graph.CalcAxes();
  EXPECT_EQ(g.GPMinS[kAxisX], 3);
  EXPECT_EQ(g.GPMaxS[kAxisX], 400);
  EXPECT_DOUBLE_EQ(g.GPDelta[kAxisX], 370 - 3.7);
}

TEST_F(GraphAxes, FixedDecimalsSetTheLogFallback) {
  graph.SetAxisType(kAxisX, AXIS_LOG);
  graph.m_Axis[kAxisX].TickLabel.NumDigits = 2;
  _GEOMETRY& g = graph.m_Geometry;
  g.GPPosMin[kAxisX] = -2;
  g.GPMax[kAxisX] = -1;
  graph.CalcAxes();
  EXPECT_DOUBLE_EQ(g.GPMinS[kAxisX], 0.01);
  EXPECT_DOUBLE_EQ(g.GPMaxS[kAxisX], 0.02);
}

}  // namespace
