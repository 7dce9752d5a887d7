// Copying a graph: what the copy takes, what it leaves, who owns what afterwards; and the
// alternate points of movable curves in decades on log axes.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "graph/graph_object.h"

namespace {

CGraphAnnotation* Note(CGraphObject* graph, int yAxis, const char* name) {
  auto* note = new CGraphAnnotation(graph, yAxis);
  note->SetName(name);
  return note;
}

class GraphAssignment : public testing::Test {
 protected:
  GraphAssignment() {
    const DPOINT points[] = {{1, 2}, {3, 4}};
    source.CreateCurve(2, points, kAxisY2)->SetName("pressure");
    source.m_GraphAnnotations.Add(Note(&source, kAxisY, "stamp"));
    source.m_PlotAnnotations.Add(Note(&source, kAxisY, "workover"));
    source.m_PlotAnnotations.Add(Note(&source, kAxisY2, "test"));
    source.m_SymbolGroups.Add(new CSymbolObjectArray);
    source.SetGraphTitle(0, "Well A-12");
    source.SetBkgnColor(RGB(1, 2, 3));
    source.SetAxisType(kAxisY, AXIS_LOG);
    source.m_Geometry.LPStartX = 77;
    CLegend& legend = source.m_Window.Legend;
    legend.m_bShow = TRUE;
    legend.m_nPosition = 1;
    legend.m_bShowAnnotations = 0;
    legend.m_dptXY = DPOINT{5, 6};
    legend.m_rect = CRect(10, 20, 30, 40);
    source.m_ResultsWnd.m_rect = CRect(50, 60, 70, 80);
    source.m_ResultsWnd.SetString(0, 0, "N", RGB(9, 9, 9));
    source.m_HideControlCodes = TRUE;
    source.m_LegendDisplayEnabled = FALSE;
    source.m_PrintingMode = TRUE;
  }
  CGraphObject source;
};

TEST_F(GraphAssignment, TheTargetKeepsItsOwnAnnotationsInFrontOfCopiesBoundToIt) {
  CGraphObject target;
  CGraphAnnotation* own = Note(&target, kAxisY, "own");
  target.m_PlotAnnotations.Add(own);
  target = source;
  ASSERT_EQ(target.m_PlotAnnotations.GetSize(), 3);
  EXPECT_EQ(target.m_PlotAnnotations.GetAt(0), own);
  for (int i = 1; i < 3; ++i) {
    const CGraphAnnotation* copy = target.m_PlotAnnotations.GetAt(i);
    EXPECT_NE(copy, source.m_PlotAnnotations.GetAt(i - 1));
    EXPECT_EQ(copy->m_pGraph, &target);
    EXPECT_EQ(copy->GetName(), source.m_PlotAnnotations.GetAt(i - 1)->GetName());
    EXPECT_EQ(copy->m_nYAxis, source.m_PlotAnnotations.GetAt(i - 1)->m_nYAxis);
  }
  ASSERT_EQ(target.m_GraphAnnotations.GetSize(), 1);
  EXPECT_EQ(target.m_GraphAnnotations.GetAt(0)->m_pGraph, &target);
}

TEST_F(GraphAssignment, AGraphAssignedToItselfStaysAsItIs) {
  // It once copied its annotations onto their own end while reading them, until bad_alloc.
  CGraphObject& same = source;
  source = same;
  ASSERT_EQ(source.m_Curves.GetSize(), 1);
  EXPECT_EQ(source.m_Curves.GetAt(0)->GetName(), "pressure");
  EXPECT_EQ(source.m_PlotAnnotations.GetSize(), 2);
  EXPECT_EQ(source.m_GraphAnnotations.GetSize(), 1);
  EXPECT_STREQ(source.GetGraphTitle(0, nullptr), "Well A-12");
  EXPECT_EQ(source.m_ResultsWnd.m_crText[0].GetSize(), 1);
}

TEST_F(GraphAssignment, TheResultsBoxTakesTheSourcesColoursExactly) {
  // The target's colours were kept in front of the source's: texts and colours went apart.
  CGraphObject target;
  target.m_ResultsWnd.SetString(0, 0, "old", RGB(1, 1, 1));
  target.m_ResultsWnd.SetString(0, 1, "older", RGB(2, 2, 2));
  target = source;
  ASSERT_EQ(target.m_ResultsWnd.m_crText[0].GetSize(), 1);
  EXPECT_EQ(target.m_ResultsWnd.GetTextColor(0, 0), RGB(9, 9, 9));
  EXPECT_EQ(target.m_ResultsWnd.m_saText[0].GetSize(), 1);
  CResultsWnd box;
  box = source.m_ResultsWnd;
  box = source.m_ResultsWnd;
  EXPECT_EQ(box.m_crText[0].GetSize(), 1);
}

TEST_F(GraphAssignment, SettingsAreTakenAndTheDisplayStateIsLeft) {
  CGraphObject target;
  target.m_Window.Legend.m_rect = CRect(1, 1, 2, 2);
  target.m_ResultsWnd.m_rect = CRect(3, 3, 4, 4);
  target = source;
  EXPECT_EQ(target.m_Window.Title[0].Wording, "Well A-12");
  EXPECT_EQ(target.GetBkgnColor(), RGB(1, 2, 3));
  EXPECT_EQ(target.GetAxisType(kAxisY), AXIS_LOG);
  EXPECT_EQ(target.m_Geometry.LPStartX, 77);
  const CLegend& legend = target.m_Window.Legend;
  EXPECT_TRUE(legend.m_bShow);
  EXPECT_EQ(legend.m_nPosition, 1);
  EXPECT_EQ(legend.m_pGraph, &target);
  EXPECT_EQ(target.m_ResultsWnd.m_pOwner, static_cast<CResultsWndOwner*>(&target));
  EXPECT_EQ(target.m_ResultsWnd.m_saText[0].GetSize(), 1);
  // Not taken: the legend's annotation flag and graph anchor, the trackers, the symbol
  // groups and the display switches.
  EXPECT_EQ(legend.m_bShowAnnotations, CLegend().m_bShowAnnotations);
  EXPECT_NE(legend.m_dptXY.x, 5);
  EXPECT_EQ(legend.m_rect, CRect(1, 1, 2, 2));
  EXPECT_EQ(target.m_ResultsWnd.m_rect, CRect(3, 3, 4, 4));
  EXPECT_EQ(target.m_SymbolGroups.GetSize(), 0);
  EXPECT_FALSE(target.m_HideControlCodes);
  EXPECT_TRUE(target.m_LegendDisplayEnabled);
  EXPECT_FALSE(target.m_PrintingMode);
}

TEST_F(GraphAssignment, ACopyOwnsCurvesOfItsOwn) {
  CGraphObject* copy = source.CopyGraph();
  ASSERT_EQ(copy->m_Curves.GetSize(), 1);
  CCurveObj* mine = copy->m_Curves.GetAt(0);
  EXPECT_NE(mine, source.m_Curves.GetAt(0));
  EXPECT_EQ(mine->GetName(), "pressure");
  EXPECT_EQ(mine->GetYAxis(), kAxisY2);
  mine->SetCurveData(0, 100, 200);
  double x = 0, y = 0;
  source.m_Curves.GetAt(0)->GetCurveData(0, &x, &y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(copy->m_PlotAnnotations.GetSize(), 2);
  EXPECT_EQ(copy->m_Window.Legend.m_pGraph, copy);
  delete copy;  // deletes its own curves and annotations only; the source's stay usable
  EXPECT_EQ(source.m_Curves.GetAt(0)->GetNumPoints(), 2);
  EXPECT_EQ(source.m_PlotAnnotations.GetAt(1)->m_pGraph, &source);
}

// ---- Alternate points

struct AltCase {
  const char* name;
  AXISTYPE x, x2, y, y2;
  int yAxis;
  int draw, movable;
  bool made;
  double altX, altY;  // of the point (100, 1000)
};
void PrintTo(const AltCase& c, std::ostream* os) { *os << c.name; }

class AlternatePoints : public testing::TestWithParam<AltCase> {};

TEST_P(AlternatePoints, InDecadesOnTheCurvesOwnLogAxes) {
  const AltCase& c = GetParam();
  CGraphObject graph;
  graph.SetAxisType(kAxisX, c.x);
  graph.SetAxisType(kAxisX2, c.x2);
  graph.SetAxisType(kAxisY, c.y);
  graph.SetAxisType(kAxisY2, c.y2);
  const DPOINT points[] = {{100, 1000}, {10, 10}};
  CCurveObj* curve = graph.CreateCurve(2, points, c.yAxis);
  curve->SetDraw(c.draw);
  curve->SetMovable(c.movable);
  graph.CreateAltCurves();
  // A second call hands the curve a fresh array (the sanitiser tells if one is lost).
  graph.CreateAltCurves();
  ASSERT_EQ(curve->HasAltPoints() != FALSE, c.made);
  if (!c.made) return;
  CURVEPOINT alt;
  ASSERT_TRUE(curve->GetCurveAltPoint(0, &alt));
  EXPECT_DOUBLE_EQ(alt.x, c.altX);
  EXPECT_DOUBLE_EQ(alt.y, c.altY);
  EXPECT_EQ(alt.flag, 1);
  CURVEPOINT original;
  curve->GetCurvePoint(0, &original);
  EXPECT_EQ(original.x, 100);
  EXPECT_EQ(original.y, 1000);
}

constexpr AXISTYPE kLog = AXIS_LOG, kLin = AXIS_LINEAR;
INSTANTIATE_TEST_SUITE_P(
    Curves, AlternatePoints,
    testing::Values(AltCase{"log_x_linear_y", kLog, kLin, kLin, kLin, kAxisY, 1, 1, true, 2, 1000},
                    AltCase{"log_alternate_y_for_its_curve", kLin, kLin, kLin, kLog, kAxisY2, 1, 1, true, 100, 3},
                    AltCase{"the_other_y_axis_does_not_count", kLin, kLin, kLog, kLin, kAxisY2, 1, 1, true, 100, 1000},
                    AltCase{"both_log", kLog, kLin, kLog, kLin, kAxisY, 1, 1, true, 2, 3},
                    AltCase{"the_alternate_x_axis_is_not_consulted", kLin, kLog, kLin, kLin, kAxisY, 1, 1, true, 100,
                            1000},
                    AltCase{"hidden_curve", kLog, kLin, kLin, kLin, kAxisY, 0, 1, false, 0, 0},
                    AltCase{"draw_flag_other_than_one", kLog, kLin, kLin, kLin, kAxisY, 2, 1, false, 0, 0},
                    AltCase{"fixed_curve", kLog, kLin, kLin, kLin, kAxisY, 1, 0, false, 0, 0}),
    [](const testing::TestParamInfo<AltCase>& info) { return std::string(info.param.name); });

}  // namespace
