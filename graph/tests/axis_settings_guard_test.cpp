// Axis settings that used to divide by zero, draw without end or take logarithms of values
// below zero: the scaling and the drawing keep to what they can show.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "controls/double.h"
#include "graph/graph_object.h"
#include "paint_support.h"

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

namespace {

// A graph laid out on a device of fixed text metrics, whose X axis is drawn as given.
class GuardedAxisDrawing : public testing::Test {
 protected:
  GuardedAxisDrawing() : dc(CFixedTextMetrics(), 700, 500) {
    graph.SetDrawRect(RECT{0, 0, 640, 480});
    graph.CalcGeometry(&dc);
  }
  std::vector<CString> DrawX(AXISTYPE type, double lo, double hi, double inc, int perMajor, int totalTicks) {
    _AXIS& a = graph.m_Axis[kAxisX];
    a.Type = type;
    a.TickMark.TickIncValue = inc;
    a.TickMark.MinorTicks = perMajor;
    a.TickMark.TotalTicks = totalTicks;
    graph.SetGPMinS(kAxisX, lo);
    graph.SetGPMaxS(kAxisX, hi);
    dc.texts.clear();
    graph.PreGraphDraw(&dc, TRUE);
    graph.DrawXAxis(&dc, kAxisX);
    graph.PostGraphDraw(&dc);
    return dc.Texts();
  }

  CGraphObject graph;
  paint_test::RecordingDC dc;
};

}  // namespace

TEST_F(GuardedAxisDrawing, MinorTicksBelowOneMakeEveryTickAMajorOne) {
  for (int perMajor : {0, -3}) {
    EXPECT_EQ(DrawX(AXIS_LINEAR, 0, 4, 1, perMajor, 4), (std::vector<CString>{"0", "1", "2", "3", "4"})) << perMajor;
  }
}

TEST_F(GuardedAxisDrawing, TickCountsBeyondTheCapAreDrawnUpToTheCapOnly) {
  const std::vector<CString> labels = DrawX(AXIS_LINEAR, 0, 1, 1e-9, 1000, INT_MAX);
  EXPECT_LE(labels.size(), 101u);
  EXPECT_FALSE(labels.empty());
}

TEST_F(GuardedAxisDrawing, ALogAxisNotAboveZeroOrWithoutAStepDrawsNoTicks) {
  struct Case {
    double lo, hi, inc;
  };
  for (const Case c : {Case{-5, 100, 1}, Case{0, 100, 1}, Case{1, 100, 0}, Case{1, 100, -1}}) {
    EXPECT_TRUE(DrawX(AXIS_LOG, c.lo, c.hi, c.inc, 9, 0).empty()) << c.lo << " " << c.inc;
  }
}

TEST_F(GuardedAxisDrawing, AUserScaledLogAxisFromBelowZeroIsLaidOutAndLabelledWithNumbers) {
  graph.SetAxisType(kAxisX, AXIS_LOG);
  graph.SetAxisScaling(kAxisX, SCALE_USER);
  graph.SetAxisMinimum(kAxisX, -5);
  graph.SetAxisMaximum(kAxisX, 100);
  graph.SetTickIncValue(kAxisX, 1);
  graph.CalcGeometry(&dc);
  EXPECT_GT(graph.GetGPMinS(kAxisX), 0);
  dc.texts.clear();
  graph.PreGraphDraw(&dc, TRUE);
  graph.DrawXAxis(&dc, kAxisX);
  graph.PostGraphDraw(&dc);
  ASSERT_FALSE(dc.Texts().empty());
  for (const CString& label : dc.Texts()) {
    double v = 0;
    EXPECT_TRUE(CDouble::ValidateAndGet(label, v)) << label;
    EXPECT_TRUE(std::isfinite(v) && v > 0) << label;
  }
}

TEST(AxisSettingsGuard, AutomaticLogScalingOfDataNotAboveZeroEnds) {
  struct Case {
    double lo, hi;
  };
  for (const Case c : {Case{-1, -1e-5}, Case{0, 0}, Case{1e-300, 4e-300}, Case{-1e300, 1e300},
                       Case{std::nan(""), std::nan("")}}) {
    double drawnMin = 0, drawnMax = 0, axisMin = 0, axisMax = 0;
    TICKMARK ticks{};
    CGraphObject::CalcAxis(AXIS_LOG, c.lo, c.hi, SCALE_AUTOMATIC, 10, &drawnMin, &drawnMax, &axisMin, &axisMax,
                           &ticks);
    SCOPED_TRACE(testing::Message() << c.lo << " to " << c.hi);
    EXPECT_FALSE(drawnMin < 0);
  }
}
