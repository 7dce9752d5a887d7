#include <gtest/gtest.h>

#include <cfloat>

#include "graph_fixture.h"

namespace {

using Transforms = LaidOutGraph;

TEST_F(Transforms, LinearValuesAlongBothAxes) {
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, 0), 100);
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, 50), 300);
  EXPECT_EQ(graph.GraphtoLogical(kAxisY, 100), 100);
  EXPECT_EQ(graph.GraphtoLogical(kAxisY, 25), 325);
  EXPECT_DOUBLE_EQ(graph.LogicaltoGraph(kAxisX, 100), 0);
  EXPECT_DOUBLE_EQ(graph.LogicaltoGraph(kAxisX, 500), 100);
  EXPECT_DOUBLE_EQ(graph.LogicaltoGraph(kAxisY, 100), 100);
}

TEST_F(Transforms, ReversedAxesRunFromTheirEnd) {
  graph.m_Axis[kAxisX].Direction = 1;
  graph.m_Axis[kAxisY].Direction = 1;
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, 0), 500);
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, 25), 400);
  EXPECT_EQ(graph.GraphtoLogical(kAxisY, 0), 100);
  EXPECT_DOUBLE_EQ(graph.LogicaltoGraph(kAxisX, 100), 100);
  EXPECT_DOUBLE_EQ(graph.LogicaltoGraph(kAxisX, 500), 0);
  DPOINT p{25, 0};
  POINT lp;
  graph.GPtoLP(kAxisY, &p, &lp);
  EXPECT_EQ(lp.x, 400);
  EXPECT_EQ(lp.y, 100);
}

TEST_F(Transforms, LogAxesWorkInDecadesAndPlaceNonPositiveValuesADecadeBelow) {
  graph.SetAxisType(kAxisX, AXIS_LOG);
  SetLimits(kAxisX, 1, 100);
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, 10), 300);
  // -100 rounds toward zero.
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, 0), -99);
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, -DBL_MAX), -99);
  EXPECT_NEAR(graph.LogicaltoGraph(kAxisX, 300), 10, 1e-12);
}

struct OffScaleCase {
  const char* name;
  double lo, hi;
  double value;
  int expected;
};

class OffScale : public LaidOutGraph, public testing::WithParamInterface<OffScaleCase> {};

TEST_P(OffScale, LandsOneSpanBeyondTheEndItIsOff) {
  const OffScaleCase& c = GetParam();
  SetLimits(kAxisX, c.lo, c.hi);
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, c.value), c.expected);
}

// The plot box spans 400 units, so one axis span beyond an end is 400 units further
// (-300 rounds toward zero).
INSTANTIATE_TEST_SUITE_P(
    Values, OffScale,
    testing::Values(OffScaleCase{"PlusOnPositiveAxis", 0, 100, DBL_MAX, 900},
                    OffScaleCase{"MinusOnPositiveAxis", 0, 100, -DBL_MAX, -299},
                    OffScaleCase{"PlusOnNegativeAxis", -100, 0, DBL_MAX, 900},
                    OffScaleCase{"PlusOnAxisEndingBelowZero", -300, -100, DBL_MAX, 900},
                    OffScaleCase{"MinusOnNegativeAxis", -100, 0, -DBL_MAX, -299}),
    [](const testing::TestParamInfo<OffScaleCase>& info) { return std::string(info.param.name); });

TEST_F(Transforms, DeviceCoordinatesStayWithinSixteenBits) {
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, 1e12), 32766);
  EXPECT_EQ(graph.GraphtoLogical(kAxisX, -1e12), -32766);  // -32767 rounded toward zero
  DPOINT far{1e9, -1e9}, out;
  EXPECT_FALSE(graph.GPtoLP(kAxisY, &far, &out));
  EXPECT_EQ(out.x, 32766);
  EXPECT_EQ(out.y, 32766);
  far = {-1e9, 1e9};
  graph.GPtoLP(kAxisY, &far, &out);
  EXPECT_EQ(out.x, -32767);
  EXPECT_EQ(out.y, -32767);
}

TEST_F(Transforms, SinglePointsAreInsideOnlyStrictlyWithinThePlotBox) {
  DPOINT in{50, 50}, out;
  EXPECT_TRUE(graph.GPtoLP(kAxisY, &in, &out));
  EXPECT_DOUBLE_EQ(out.x, 300);
  EXPECT_DOUBLE_EQ(out.y, 250);
  in = {0, 50};
  EXPECT_FALSE(graph.GPtoLP(kAxisY, &in, &out));
  POINT edge{500, 250};
  DPOINT back;
  EXPECT_FALSE(graph.LPtoGP(kAxisY, &edge, &back));
  EXPECT_DOUBLE_EQ(back.x, 100);
  POINT middle{300, 250};
  EXPECT_TRUE(graph.LPtoGP(kAxisY, &middle, &back));
  EXPECT_DOUBLE_EQ(back.y, 50);
}

TEST_F(Transforms, PrinterFactorsScaleFontsAndResetThePrintScale) {
  g_dPrintScale = 3;
  LOGFONT font{};
  font.lfHeight = 10;
  font.lfWidth = 7;
  graph.SetFontFactors(&font, &graph.m_Geometry, 600 / 72.0);
  EXPECT_EQ(graph.m_Geometry.XFactor, 600 / 72.0);
  EXPECT_EQ(graph.m_Geometry.YFactor, 600 / 72.0);
  EXPECT_EQ(font.lfHeight, 83);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(g_dPrintScale, 1.0);
  font.lfHeight = 0;
  graph.SetFontFactors(&font, &graph.m_Geometry, 1.0);
  EXPECT_EQ(font.lfHeight, 1);
}

class Rescaling : public testing::Test {
 protected:
  CGraphObject graph;
};

TEST_F(Rescaling, NoDataGivesUnitLimitsAndTheMainAxes) {
  graph.ReScaleLimits();
  const _GEOMETRY& g = graph.m_Geometry;
  for (int a = 0; a < 4; ++a) {
    EXPECT_EQ(g.GPMin[a], 0);
    EXPECT_EQ(g.GPMax[a], 1);
    EXPECT_EQ(g.GPPosMin[a], 0.1);
  }
  EXPECT_TRUE(graph.GetAxisActive(kAxisX));
  EXPECT_TRUE(graph.GetAxisActive(kAxisY));
  EXPECT_FALSE(graph.GetAxisActive(kAxisY2));
  EXPECT_FALSE(graph.GetAxisActive(kAxisX2));
}

TEST_F(Rescaling, CurvesSymbolsAndPlotAnnotationsFoldIntoTheirAxes) {
  const DPOINT main[] = {{2, 10}, {8, -4}};
  graph.CreateCurve(2, main, 1);
  const DPOINT right[] = {{-1, 1000}, {3, DBL_MIN}};
  graph.CreateCurve(2, right, 2);
  const DPOINT hidden[] = {{-500, -500}};
  graph.CreateCurve(1, hidden, 1)->SetDraw(0);
  auto* group = new CSymbolObjectArray;
  group->Add(new CSymbolObj({20, 0.5}, SYMBOL_CIRCLE, 0, 9));
  graph.m_SymbolGroups.Add(group);
  auto* note = new CGraphAnnotation(&graph, 1);
  auto* text = new CText;
  text->SetPosition({-3, 50});
  note->Add(text);
  note->RecalcLimits();
  graph.m_PlotAnnotations.Add(note);
  auto* graphNote = new CGraphAnnotation(&graph, 1);  // positions are fractions: not scaled
  auto* far = new CText;
  far->SetPosition({1e6, 1e6});
  graphNote->Add(far);
  graphNote->RecalcLimits();
  graph.m_GraphAnnotations.Add(graphNote);

  graph.ReScaleLimits();
  const _GEOMETRY& g = graph.m_Geometry;
  EXPECT_EQ(g.GPMin[kAxisX], -3);
  EXPECT_EQ(g.GPMax[kAxisX], 20);
  EXPECT_EQ(g.GPPosMin[kAxisX], 2);
  EXPECT_EQ(g.GPMin[kAxisY], -4);
  EXPECT_EQ(g.GPMax[kAxisY], 50);
  EXPECT_EQ(g.GPPosMin[kAxisY], 0.5);
  EXPECT_EQ(g.GPMin[kAxisY2], 1000);
  EXPECT_EQ(g.GPMax[kAxisY2], 1000);
  EXPECT_TRUE(graph.GetAxisActive(kAxisY2));
  EXPECT_FALSE(graph.GetAxisActive(kAxisX2));
}

TEST_F(Rescaling, ACurveWithoutPositiveValuesStillScalesItsAxes) {
  const DPOINT falling[] = {{1, -50}, {2, -20}};
  graph.CreateCurve(2, falling, 1);
  graph.ReScaleLimits();
  const _GEOMETRY& g = graph.m_Geometry;
  EXPECT_EQ(g.GPMin[kAxisY], -50);
  EXPECT_EQ(g.GPMax[kAxisY], -20);
  EXPECT_EQ(g.GPPosMin[kAxisY], 0.1);  // where a log axis would start
  EXPECT_EQ(g.GPPosMin[kAxisX], 1);
}

TEST_F(Rescaling, ACurveOnlyMarksTheAlternateAxisItUses) {
  CCurveObj* curve = graph.CreateCurve(0, static_cast<const DPOINT*>(nullptr), 2);
  curve->SetXAxis(kAxisX2);
  graph.ReScaleLimits();
  EXPECT_TRUE(graph.GetAxisActive(kAxisY2));
  EXPECT_TRUE(graph.GetAxisActive(kAxisX2));
  EXPECT_TRUE(graph.GetAxisActive(kAxisY));  // neither Y axis had data
  EXPECT_EQ(graph.m_Geometry.GPMax[kAxisY2], 1);
}

}  // namespace
