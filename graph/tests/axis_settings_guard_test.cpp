// Axis settings that used to divide by zero, draw without end or take logarithms of values
// below zero: the scaling and the drawing keep to what they can show.
#include <gtest/gtest.h>

#include <cmath>

#include "graph/graph_object.h"

TEST(AxisSettingsGuard, UserScalingOfALogAxisFromANegativeMinimumIsScaledFromPositiveValues) {
  struct Case {
    double lo, hi;
  };
  for (const Case c : {Case{-5, 100}, Case{0, 100}, Case{-10, -1}, Case{100, 10}}) {
    double drawnMin = 0, drawnMax = 0, axisMin = c.lo, axisMax = c.hi;
    TICKMARK ticks{};
    ticks.TickIncValue = 1;
    ticks.MinorTicks = 9;
    CGraphObject::CalcAxis(AXIS_LOG, 1, 50, SCALE_USER, 10, &drawnMin, &drawnMax, &axisMin, &axisMax, &ticks);
    SCOPED_TRACE(testing::Message() << c.lo << " to " << c.hi);
    EXPECT_GT(drawnMin, 0);
    EXPECT_GT(drawnMax, drawnMin);
    EXPECT_TRUE(std::isfinite(std::log10(drawnMin)));
    EXPECT_GT(axisMin, 0);
  }
}

TEST(AxisSettingsGuard, UserScalingOfALogAxisFromAPositiveMinimumKeepsTheCallersLimits) {
  double drawnMin = 0, drawnMax = 0, axisMin = 2, axisMax = 900;
  TICKMARK ticks{};
  ticks.TickIncValue = 1;
  CGraphObject::CalcAxis(AXIS_LOG, 1, 50, SCALE_USER, 10, &drawnMin, &drawnMax, &axisMin, &axisMax, &ticks);
  EXPECT_EQ(drawnMin, 2);
  EXPECT_GE(drawnMax, 900);
}
