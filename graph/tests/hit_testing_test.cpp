// Which part of a graph lies under a point, which curve passes near it, and how the axis
// adjustment buttons change a range.
#include <cfloat>
#include <ostream>

#include "graph_fixture.h"
#include "paint_support.h"

namespace {

// ---- The segment test

struct SegmentCase {
  const char* name;
  CRect segment;  // from (left, top) to (right, bottom)
  CPoint point;
  int tolerance;
  bool hit;
};
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class SegmentTest : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentTest, FollowsTheRasterisedLine) {
  const SegmentCase& c = GetParam();
  const CRect& s = c.segment;
  EXPECT_EQ(CGraphObject::ChkLine(s.left, s.top, s.right, s.bottom, c.point.x, c.point.y, c.tolerance) != FALSE,
            c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentTest,
    testing::Values(SegmentCase{"flat_within_tolerance_above", {0, 0, 10, 0}, {3, 4}, 5, true},
                    SegmentCase{"flat_end_point_at_the_tolerance", {0, 0, 10, 0}, {10, -5}, 5, true},
                    SegmentCase{"flat_start_point_is_not_on_it", {0, 0, 10, 0}, {0, 0}, 5, false},
                    SegmentCase{"flat_past_the_end", {0, 0, 10, 0}, {11, 0}, 5, false},
                    SegmentCase{"flat_beyond_the_tolerance", {0, 0, 10, 0}, {3, 6}, 5, false},
                    SegmentCase{"backwards_start_is_not_on_it", {10, 0, 0, 0}, {10, 0}, 5, false},
                    SegmentCase{"backwards_end_is_on_it", {10, 0, 0, 0}, {0, 0}, 5, true},
                    SegmentCase{"steep_within_tolerance_sideways", {0, 0, 0, 10}, {4, 5}, 5, true},
                    SegmentCase{"steep_end_point", {0, 0, 0, 10}, {0, 10}, 5, true},
                    SegmentCase{"steep_beyond_the_tolerance", {0, 0, 0, 10}, {6, 5}, 5, false},
                    SegmentCase{"no_tolerance_on_the_line", {0, 0, 10, 0}, {3, 0}, 0, true},
                    SegmentCase{"no_tolerance_one_off", {0, 0, 10, 0}, {3, 1}, 0, false},
                    SegmentCase{"diagonal_first_raster_step", {0, 0, 10, 5}, {1, 0}, 0, true},
                    SegmentCase{"diagonal_second_raster_step", {0, 0, 10, 5}, {2, 1}, 0, true},
                    SegmentCase{"diagonal_off_the_raster", {0, 0, 10, 5}, {1, 1}, 0, false},
                    SegmentCase{"zero_length_never_hit", {5, 5, 5, 5}, {5, 5}, 5, false}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.name); });

// ---- Curves under a point (plot box (100, 100)-(500, 400), both axes 0 to 100)

class CurveHit : public LaidOutGraph {
 protected:
  CCurveObj* Add(std::initializer_list<CURVEPOINT> points, int lineStyle = 0) {
    CCurveObj* curve = graph.CreateCurve(static_cast<int>(points.size()), std::data(points), kAxisY);
    curve->SetLineStyle(lineStyle);
    return curve;
  }
};

TEST_F(CurveHit, TheFirstCurveIsIndexZeroAndAMissIsMinusOne) {
  Add({{1, 0, 0}, {1, 100, 100}});  // (100, 400) to (500, 100)
  EXPECT_EQ(graph.ChkCurves(CPoint(300, 250)), 0);
  EXPECT_EQ(graph.ChkCurves(CPoint(300, 262)), -1);
  EXPECT_EQ(graph.ChkCurves(CPoint(600, 50)), -1);
}

TEST_F(CurveHit, HiddenCurvesAreSkippedAndLinesOffAreStillTested) {
  CCurveObj* hidden = Add({{1, 0, 50}, {1, 100, 50}});
  hidden->SetDraw(0);
  CCurveObj* symbolsOnly = Add({{1, 0, 50}, {1, 100, 50}});
  symbolsOnly->SetLineOn(0);
  symbolsOnly->SetSymbolOn(1);
  EXPECT_EQ(graph.ChkCurves(CPoint(300, 250)), 1);
}

TEST_F(CurveHit, ADeselectedPointIsPassedOverAsTheLineIsDrawn) {
  Add({{1, 0, 0}, {0, 50, 100}, {1, 100, 0}});
  EXPECT_EQ(graph.ChkCurves(CPoint(300, 400)), 0);
  EXPECT_EQ(graph.ChkCurves(CPoint(300, 100)), -1);
}

TEST_F(CurveHit, SelectedSegmentModeTestsEveryPoint) {
  Add({{1, 0, 0}, {0, 50, 100}, {1, 100, 0}}, 3);
  EXPECT_EQ(graph.ChkCurves(CPoint(300, 100)), 0);
}

TEST_F(CurveHit, ABrokenLineIsTestedPieceByPiece) {
  // No data in the middle lifts the pen: the gap between the two pieces is not on the line.
  Add({{1, 0, 0}, {1, 25, 25}, {1, 50, DBL_MIN}, {1, 75, 0}, {1, 100, 0}});
  EXPECT_EQ(graph.ChkCurves(CPoint(150, 363)), 0);  // on the first stretch
  EXPECT_EQ(graph.ChkCurves(CPoint(450, 400)), 0);  // on the second stretch
  EXPECT_EQ(graph.ChkCurves(CPoint(250, 344)), -1);  // where a straight line would have gone
}

// ---- Regions over a laid-out graph (fixed metrics: each character 8 by 16)

class Regions : public testing::Test {
 protected:
  Regions() {
    graph.SetDrawRect(RECT{0, 0, 640, 480});
    for (int a : {kAxisX, kAxisY}) {
      graph.m_Axis[a].ShowMinAdjBtns = TRUE;
      graph.m_Axis[a].ShowMaxAdjBtns = TRUE;
    }
    graph.CalcGeometry(&dc);
    // Painting records where the buttons went.
    graph.DefaultGraphOnPaint(&dc);
  }
  CGraphObject graph;
  CFixedMetricsDC dc;
};

struct RegionCase {
  CPoint point;
  GRAPHREGION region;
};
void PrintTo(const RegionCase& c, std::ostream* os) { *os << "(" << c.point.x << ", " << c.point.y << ")"; }

TEST_F(Regions, EachPartOfTheLayout) {
  // Plot (80, 40)-(616, 416); Y axis (24, 40)-(80, 416), its title (1, 201)-(20, 255); X axis
  // (80, 416)-(616, 443), its title (321, 453)-(375, 475); the title line (301, 5)-(395, 27).
  // X buttons along the bottom edge at 63, 80, 599 and 616; Y buttons on the left edge at 416,
  // 399, 40 and 23.
  const RegionCase cases[] = {
      {{80, 40}, REGION_PLOT},       {{615, 415}, REGION_PLOT},     {{616, 200}, REGION_NONE},
      {{300, 416}, REGION_XAXIS},    {{50, 200}, REGION_YAXIS},     {{10, 230}, REGION_YTITLE},
      {{340, 460}, REGION_XTITLE},   {{340, 10}, REGION_TITLE},     {{70, 470}, REGION_XBTN0},
      {{85, 470}, REGION_XBTN1},     {{605, 470}, REGION_XBTN2},    {{620, 470}, REGION_XBTN3},
      {{8, 420}, REGION_YBTN0},      {{8, 405}, REGION_YBTN1},      {{8, 50}, REGION_YBTN2},
      {{8, 30}, REGION_YBTN3},       {{630, 5}, REGION_NONE},
  };
  for (const RegionCase& c : cases) {
    EXPECT_EQ(graph.GetHitRegion(c.point), c.region) << testing::PrintToString(c);
  }
}

TEST_F(Regions, TheLegendAndTheResultsBoxLieOverThePlot) {
  graph.SetLegendShow(TRUE);
  graph.SetLegendPos(RECT{500, 50, 600, 150});
  graph.ShowResultsWnd(TRUE);
  graph.m_ResultsWnd.SetString(0, 0, "N", RGB(0, 0, 0));
  graph.SetResultsWndPos(RECT{100, 300, 200, 350});
  EXPECT_EQ(graph.GetHitRegion(CPoint(550, 100)), REGION_LEGEND);
  EXPECT_EQ(graph.GetHitRegion(CPoint(150, 320)), REGION_RESULTS);
  // Emptied, the box is no longer drawn: the plot lies under the point again.
  graph.m_ResultsWnd.Empty();
  EXPECT_EQ(graph.GetHitRegion(CPoint(150, 320)), REGION_PLOT);
  EXPECT_EQ(graph.GetHitRegion(CPoint(600, 100)), REGION_PLOT);  // the legend's right edge
  graph.SetLegendShow(FALSE);
  EXPECT_EQ(graph.GetHitRegion(CPoint(550, 100)), REGION_PLOT);
}

TEST_F(Regions, OnlyActiveAxesAndShownTitlesAnswer) {
  _AXIS& y2 = graph.m_Axis[kAxisY2];
  y2.Location = RECT{620, 40, 640, 416};
  y2.Title.ObjBnd = RECT{620, 0, 640, 30};
  y2.Title.Show = TRUE;
  EXPECT_EQ(graph.GetHitRegion(CPoint(630, 100)), REGION_NONE);
  y2.Active = TRUE;
  EXPECT_EQ(graph.GetHitRegion(CPoint(630, 100)), REGION_Y2AXIS);
  EXPECT_EQ(graph.GetHitRegion(CPoint(630, 10)), REGION_Y2TITLE);
  graph.m_Window.Title[0].Show = FALSE;
  EXPECT_EQ(graph.GetHitRegion(CPoint(340, 10)), REGION_NONE);
}

TEST_F(Regions, TheAlternateXAxisButtonsGiveTheXAxisValues) {
  _AXIS& x2 = graph.m_Axis[kAxisX2];
  x2.Active = TRUE;
  x2.ShowMaxAdjBtns = TRUE;
  x2.AdjBtnRect[ADJ_MAX_DOWN] = RECT{620, 0, 637, 17};
  EXPECT_EQ(graph.GetHitRegion(CPoint(625, 5)), REGION_XBTN2);
  x2.ShowMaxAdjBtns = FALSE;
  EXPECT_EQ(graph.GetHitRegion(CPoint(625, 5)), REGION_NONE);
}

// ---- Adjustment buttons

struct ButtonCase {
  const char* name;
  AXISTYPE type;
  int direction;
  double min, max;
  GRAPHREGION region;
  int axis;  // the axis the region should change
  double newMin, newMax;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class AdjustButton : public testing::TestWithParam<ButtonCase> {};

TEST_P(AdjustButton, ChangesOneEndOfItsAxis) {
  const ButtonCase& c = GetParam();
  CGraphObject graph;
  for (int a = 0; a < kAxisCount; ++a) {
    graph.SetAxisMinimum(a, 7);
    graph.SetAxisMaximum(a, 8);
  }
  graph.SetAxisType(c.axis, c.type);
  graph.m_Axis[c.axis].Direction = c.direction;
  graph.SetAxisMinimum(c.axis, c.min);
  graph.SetAxisMaximum(c.axis, c.max);
  ASSERT_TRUE(graph.ProcessAdjustButton(c.region));
  EXPECT_DOUBLE_EQ(graph.GetAxisMinimum(c.axis), c.newMin);
  EXPECT_DOUBLE_EQ(graph.GetAxisMaximum(c.axis), c.newMax);
  EXPECT_EQ(graph.GetAxisScaling(c.axis), SCALE_RANGE);
  for (int a = 0; a < kAxisCount; ++a) {
    if (a == c.axis) continue;
    EXPECT_EQ(graph.GetAxisMinimum(a), 7) << "axis " << a;
    EXPECT_EQ(graph.GetAxisMaximum(a), 8) << "axis " << a;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AdjustButton,
    testing::Values(
        // A log axis steps by the power of ten of the end; lowering a power of ten by a tenth.
        ButtonCase{"log_lower_minimum_at_a_power_of_ten", AXIS_LOG, 0, 10, 1000, REGION_YBTN0, kAxisY, 9, 1000},
        ButtonCase{"log_raise_minimum", AXIS_LOG, 0, 10, 1000, REGION_YBTN1, kAxisY, 20, 1000},
        ButtonCase{"log_lower_maximum", AXIS_LOG, 0, 10, 1000, REGION_YBTN2, kAxisY, 10, 900},
        ButtonCase{"log_raise_maximum", AXIS_LOG, 0, 10, 1000, REGION_YBTN3, kAxisY, 10, 2000},
        ButtonCase{"log_lower_minimum_inside_a_decade", AXIS_LOG, 0, 30, 1000, REGION_YBTN0, kAxisY, 20, 1000},
        ButtonCase{"log_below_one", AXIS_LOG, 0, 0.05, 1, REGION_Y2BTN0, kAxisY2, 0.04, 1},
        // A log minimum at 0 (bad limits) still steps, and is mended to 0.0001.
        ButtonCase{"log_minimum_at_zero", AXIS_LOG, 0, 0, 100, REGION_YBTN0, kAxisY, 0.0001, 100},
        // A linear axis steps by a tenth of its range.
        ButtonCase{"linear_lower_minimum", AXIS_LINEAR, 0, 0, 50, REGION_XBTN0, kAxisX, -5, 50},
        ButtonCase{"linear_raise_minimum", AXIS_LINEAR, 0, 0, 50, REGION_XBTN1, kAxisX, 5, 50},
        ButtonCase{"linear_raise_maximum", AXIS_LINEAR, 0, 0, 50, REGION_XBTN3, kAxisX, 0, 55},
        ButtonCase{"linear_alternate_axis", AXIS_LINEAR, 0, 0, 50, REGION_Y2BTN2, kAxisY2, 0, 45},
        // Reversed, the buttons at the start change the maximum and the other way round.
        ButtonCase{"reversed_button_zero_lowers_the_maximum", AXIS_LINEAR, 1, 0, 50, REGION_YBTN0, kAxisY, 0, 45},
        ButtonCase{"reversed_button_three_raises_the_minimum", AXIS_LINEAR, 1, 0, 50, REGION_YBTN3, kAxisY, 5, 50},
        // A date minimum lowered to 0 or below becomes day 1.
        ButtonCase{"date_minimum_clamped", AXIS_DATE, 0, 5, 100, REGION_XBTN0, kAxisX, 1, 100},
        ButtonCase{"date_minimum_above_zero_kept", AXIS_DATE, 0, 50, 100, REGION_XBTN0, kAxisX, 45, 100},
        // An empty range opens to a ten-thousandth.
        ButtonCase{"maximum_not_above_minimum", AXIS_LINEAR, 0, 3, 3, REGION_YBTN2, kAxisY, 3, 3.0001},
        // Results are kept to four decimals.
        ButtonCase{"rounded_to_four_decimals", AXIS_LINEAR, 0, 0, 1.23456, REGION_YBTN3, kAxisY, 0, 1.358}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST(AdjustButtonRegions, OtherRegionsChangeNothing) {
  for (GRAPHREGION region : {REGION_NONE, REGION_PLOT, REGION_RESULTS, REGION_X2TITLE, REGION_X2AXIS}) {
    CGraphObject graph;
    graph.SetAxisMinimum(kAxisX, 1);
    graph.SetAxisMaximum(kAxisX, 2);
    const AXISSCALE scaling = graph.GetAxisScaling(kAxisX);
    EXPECT_FALSE(graph.ProcessAdjustButton(region)) << region;
    EXPECT_EQ(graph.GetAxisMinimum(kAxisX), 1);
    EXPECT_EQ(graph.GetAxisMaximum(kAxisX), 2);
    EXPECT_EQ(graph.GetAxisScaling(kAxisX), scaling);
  }
}

}  // namespace

namespace {

TEST(RegionDialogs, RegionsWithoutADialogOpenNothing) {
  CGraphObject graph;
  for (GRAPHREGION region : {REGION_NONE, REGION_LEGEND, REGION_PLOT, REGION_RESULTS, REGION_XBTN0, REGION_Y2BTN3}) {
    GRAPHREGION asked = region;
    EXPECT_EQ(graph.ProcessDefaultHitRegion(CPoint(0, 0), &asked), 0) << region;
  }
  // Without a region the point decides: nothing lies under it on a graph not laid out.
  EXPECT_EQ(graph.ProcessDefaultHitRegion(CPoint(-50, -50), nullptr), 0);
}

TEST_F(CurveHit, NoCurveUnderThePointOpensNoDialog) {
  Add({{1, 0, 0}, {1, 100, 100}});
  EXPECT_EQ(graph.ProcessCurveHit(CPoint(450, 350)), -1);
}

}  // namespace
