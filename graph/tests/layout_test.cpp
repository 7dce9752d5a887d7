// Laying a graph out on a device whose every character is 8 by 16 units, so that each
// position follows by hand from the layout's steps.
#include <cmath>
#include <functional>

#include "paint_support.h"

using namespace paint_test;

namespace {

constexpr RECT kDrawRect{0, 0, 640, 480};

class Layout : public testing::Test {
 protected:
  Layout() { graph.SetDrawRect(kDrawRect); }
  CRect Lay() {
    graph.CalcGeometry(&dc);
    RECT plot;
    graph.GetPlotRect(&plot);
    return plot;
  }
  // A curve from (0, 0) to (1, 1): the axes keep the limits of a new graph, 0 to 1.
  CCurveObj* AddUnitCurve(const char* name) {
    const DPOINT points[] = {{0, 0}, {1, 1}};
    CCurveObj* curve = graph.CreateCurve(2, points, kAxisY);
    curve->SetName(name);
    curve->ScaleCurve();
    graph.ReScaleLimits();
    return curve;
  }

  CGraphObject graph;
  CFixedMetricsDC dc;  // 8 by 16
};

}  // namespace

// A new graph: the title line half a line below the top (8) and one line tall, with a line
// of room below it (32); the rotated Y title (16 wide) and one character, the labels "1.00"
// (32) and three characters: left edge 80. Right: the margin of 10, then room for half the
// last X label and a character (24): 616. Bottom: the X title (16 + 2 * 8) and the label band
// (16 + 2 * 8): 480 - 64 = 416; the X title also leaves half a Y label (8) at the top: 40.
TEST_F(Layout, NewGraphFollowsTheStepsByHand) {
  EXPECT_EQ(graph.CalcGeometry(&dc), 0);
  const _GEOMETRY& g = graph.m_Geometry;
  EXPECT_EQ(CRect(g.LPStartX, g.LPEndY, g.LPEndX, g.LPStartY), CRect(80, 40, 616, 416));
  EXPECT_EQ(g.LPDeltaX, 536);
  EXPECT_EQ(g.LPDeltaY, 376);
  EXPECT_EQ(CRect(g.LPPlotLoc), CRect(80, 40, 616, 416));
  EXPECT_DOUBLE_EQ(g.XFactor, 1.0);

  const _TEXT& title = graph.m_Window.Title[0];  // "Graph Title": 88 wide
  EXPECT_EQ(title.LocTop, 8);
  EXPECT_EQ(title.LocLeft, 80 + 536 / 2 - 88 / 2);
  EXPECT_EQ(CRect(title.ObjBnd), CRect(301, 5, 395, 27));

  const _AXIS& y = graph.m_Axis[kAxisY];  // "Y Axis", rotated: 16 wide, 48 high
  EXPECT_EQ(y.Title.LocLeft, 4);
  EXPECT_EQ(CRect(y.Title.ObjBnd), CRect(1, 201, 20, 255));
  EXPECT_EQ(y.Title.LocTop, 252);
  EXPECT_EQ(CRect(y.Location), CRect(24, 40, 80, 416));

  const _AXIS& x = graph.m_Axis[kAxisX];  // "X Axis": 48 wide
  EXPECT_EQ(x.Title.LocTop, 456);
  EXPECT_EQ(x.Title.LocLeft, 616 - 268 - 24);
  EXPECT_EQ(CRect(x.Title.ObjBnd), CRect(321, 453, 375, 475));
  EXPECT_EQ(CRect(x.Location), CRect(80, 416, 616, 443));
}

struct LayoutCase {
  const char* name;
  std::function<void(CGraphObject&)> change;
  CRect plot;
};

class LayoutVariants : public Layout, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutVariants, PlotBox) {
  GetParam().change(graph);
  EXPECT_EQ(Lay(), GetParam().plot);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutVariants,
    testing::Values(
        // Without title line 0 the bottom edge gets the margin (406), and the top is only the
        // half label (8).
        LayoutCase{"NoTitle", [](CGraphObject& g) { g.m_Window.Title[0].Show = FALSE; }, {80, 8, 616, 406}},
        // The X axis at the top: its title and labels take 64 below the title block, whose
        // top has the margin of 10 now; the bottom keeps half a Y label.
        LayoutCase{"XAxisAtTheTop", [](CGraphObject& g) { g.m_Axis[kAxisX].Pos = 1; }, {80, 106, 616, 472}},
        // The buttons at the top of the Y axis need 17 units above the plot box.
        LayoutCase{"YButtonsAtTheTop",
                   [](CGraphObject& g) {
                     g.m_Window.Title[0].Show = FALSE;
                     g.m_Axis[kAxisY].ShowMaxAdjBtns = TRUE;
                   },
                   {80, 25, 616, 406}},
        // The Y title hidden: a margin of 10 instead of its 24.
        LayoutCase{"NoYTitle", [](CGraphObject& g) { g.m_Axis[kAxisY].Title.Show = FALSE; }, {66, 40, 616, 416}},
        // A label of 20 characters: half of it and a character (88) on both sides.
        LayoutCase{"WideFirstLabel",
                   [](CGraphObject& g) {
                     g.m_Axis[kAxisY].Title.Show = FALSE;
                     g.SetAxisScaling(kAxisX, SCALE_USER);
                     g.SetAxisMinimum(kAxisX, 0);
                     g.SetAxisMaximum(kAxisX, 1e19);
                     g.SetTickIncValue(kAxisX, 1e18);
                   },
                   {88, 40, 552, 416}},
        // A hidden legend keeps the right margin; a shown one that floats takes nothing.
        LayoutCase{"FloatingLegend", [](CGraphObject& g) { g.SetLegendShow(TRUE); }, {80, 40, 616, 416}},
        // The alternate Y axis: its title (16 and a character) and labels (32 and three
        // characters) from the right edge, which keeps no margin then.
        LayoutCase{"AlternateYAxis",
                   [](CGraphObject& g) {
                     g.SetAxisActive(kAxisY2, TRUE);
                     g.m_Geometry.GPMax[kAxisY2] = 1;
                   },
                   {80, 40, 640 - 24 - 56, 416}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// Docked, a legend of one curve ("Oil rate", 64) is 64 + 11 * 8 wide and two lines high; its
// right edge half a character inside the draw rectangle, its top level with the plot box.
TEST_F(Layout, DockedLegendTakesItsWidthFromThePlotBox) {
  AddUnitCurve("Oil rate");
  graph.SetLegendShow(TRUE);
  graph.m_Window.Legend.m_bFloat = 0;
  EXPECT_EQ(Lay(), CRect(80, 40, 640 - (152 + 4), 416));
  RECT legend;
  graph.GetLegendPos(&legend);
  EXPECT_EQ(CRect(legend), CRect(636 - 152, 40, 636, 72));
  EXPECT_EQ(graph.m_Window.Legend.m_nPosition, 0);
  // A second layout puts it in the same place.
  EXPECT_EQ(Lay(), CRect(80, 40, 484, 416));
  graph.GetLegendPos(&legend);
  EXPECT_EQ(CRect(legend), CRect(484, 40, 636, 72));
}

TEST_F(Layout, TwoXAxesAtTheBottomPutTheAlternateOutermost) {
  AddUnitCurve("Oil rate")->SetXAxis(kAxisX2);
  graph.ReScaleLimits();
  _AXIS& x2 = graph.m_Axis[kAxisX2];
  x2.Pos = 0;
  x2.Title.Show = TRUE;
  Lay();
  const _AXIS& x = graph.m_Axis[kAxisX];
  // Alternate: title from 480 (32), labels (32); then the X axis's title and labels.
  EXPECT_EQ(x2.Title.LocTop, 456);
  EXPECT_EQ(CRect(x2.Location), CRect(80, 416, 616, 443));
  EXPECT_EQ(x.Title.LocTop, 392);
  EXPECT_EQ(CRect(x.Location), CRect(80, 352, 616, 379));
  EXPECT_EQ(graph.m_Geometry.LPStartY, 352);
}

// A printer's factors are its resolution / 72; the fixed margin of 10 does not grow.
TEST_F(Layout, PrinterFactorsScaleTextNotMargins) {
  class PrinterMetricsDC : public CFixedMetricsDC {
   public:
    PrinterMetricsDC() : CFixedMetricsDC(CFixedTextMetrics(), 0, 0, 300) {}
    BOOL IsPrinting() const override { return TRUE; }
  } printer;
  graph.CalcGeometry(&printer);
  EXPECT_DOUBLE_EQ(graph.m_Geometry.XFactor, 300 / 72.0);
  EXPECT_DOUBLE_EQ(graph.m_Geometry.YFactor, 300 / 72.0);
  EXPECT_EQ(graph.m_Geometry.LPEndX, 616);
  graph.CalcGeometry(&dc);
  EXPECT_DOUBLE_EQ(graph.m_Geometry.XFactor, 1.0);
}

TEST_F(Layout, TooSmallARectangleStillLeavesAPlotBox) {
  graph.SetDrawRect(RECT{0, 0, 60, 40});
  const CRect plot = Lay();
  EXPECT_GT(plot.right, plot.left);
  EXPECT_GT(plot.bottom, plot.top);
  DPOINT in{0.5, 0.5}, out;
  graph.GPtoLP(kAxisY, &in, &out);
  EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y));
}
