#include <gtest/gtest.h>

#include <cstring>

#include "graph/graph_object.h"

namespace {

TEST(NewGraph, WindowTitlesAndGeometry) {
  CGraphObject graph;
  const _WINDOW& w = graph.m_Window;
  EXPECT_EQ(w.State, 1);
  EXPECT_EQ(w.OriginLocation, 1);
  EXPECT_EQ(w.GraphType, 0);
  EXPECT_EQ(w.EncloseGraph, 0);
  EXPECT_EQ(w.TitleCount, 3);
  EXPECT_EQ(graph.GetBkgnColor(), 0xFFFFFFu);
  for (int line = 0; line < 3; ++line) {
    EXPECT_EQ(w.Title[line].Show, line == 0) << line;
    EXPECT_EQ(w.Title[line].Wording, "Graph Title");
    EXPECT_EQ(w.Title[line].Font.lfHeight, 36);
    EXPECT_EQ(w.Title[line].Font.lfWeight, 700);
    EXPECT_EQ(w.Title[line].Font.lfOutPrecision, 1);
    EXPECT_STREQ(w.Title[line].Font.lfFaceName, "Times New Roman");
  }
  const _GEOMETRY& g = graph.m_Geometry;
  for (int a = 0; a < 4; ++a) {
    EXPECT_EQ(g.GPMin[a], 0);
    EXPECT_EQ(g.GPMax[a], 1.0);
    EXPECT_EQ(g.GPMaxS[a], 1.0);
    EXPECT_EQ(g.GPDeltaS[a], 0);
  }
  EXPECT_EQ(g.XFactor, 1.0);
  EXPECT_EQ(g.LPEndX, 0);
  EXPECT_FALSE(graph.IsLegendVisible());
  EXPECT_FALSE(graph.IsResultsVisible());
  EXPECT_EQ(graph.m_PrintingMode, 0);
  EXPECT_EQ(graph.m_HideControlCodes, 0);
  EXPECT_EQ(graph.m_DateLabelAsEOM, 0);
  EXPECT_EQ(graph.m_LegendDisplayEnabled, 1);
  EXPECT_EQ(graph.m_TitleEditable[2], 1);
}

struct AxisDefault {
  BOOL active;
  BOOL titleShown;
  const char* wording;
  LONG orientation;
  int pos;
};

TEST(NewGraph, AxesTable) {
  const AxisDefault expected[4] = {
      {1, 1, "X Axis", 0, 0}, {1, 1, "Y Axis", 900, 2}, {0, 1, "Y Alternate", 900, 3}, {0, 0, "X Alternate", 0, 1}};
  CGraphObject graph;
  for (int a = 0; a < 4; ++a) {
    SCOPED_TRACE(a);
    const _AXIS& axis = graph.m_Axis[a];
    EXPECT_EQ(axis.Active, expected[a].active);
    EXPECT_EQ(axis.Title.Show, expected[a].titleShown);
    EXPECT_EQ(axis.Title.Wording, expected[a].wording);
    EXPECT_EQ(axis.Title.Font.lfEscapement, expected[a].orientation);
    EXPECT_EQ(axis.Title.Font.lfOrientation, expected[a].orientation);
    EXPECT_EQ(axis.Pos, expected[a].pos);
    EXPECT_EQ(axis.Title.Font.lfHeight, 10);
    EXPECT_EQ(axis.Title.Font.lfWeight, 400);
    EXPECT_EQ(axis.Title.Font.lfOutPrecision, 3);
    EXPECT_EQ(axis.TickLabel.Font.lfOrientation, 0);
    EXPECT_STREQ(axis.TickLabel.Font.lfFaceName, "Times New Roman");
    EXPECT_EQ(axis.Type, AXIS_LINEAR);
    EXPECT_EQ(axis.Scaling, SCALE_AUTOMATIC);
    EXPECT_EQ(axis.Direction, 0);
    EXPECT_EQ(axis.TickLabel.NumDigits, -1);
    EXPECT_EQ(axis.TickLabel.Notation, NOTATION_DECIMAL);
    EXPECT_EQ(axis.TickMark.MinorTicks, 5);
    EXPECT_EQ(axis.TickMark.TickIncValue, 1000.0);
    EXPECT_EQ(axis.TickMark.MinorGrid, 0);
    EXPECT_EQ(axis.TickMark.MajorGrid, 1);
    EXPECT_EQ(axis.TickMark.MinorInside, 1);
    EXPECT_EQ(axis.TickMark.MajorOutside, 1);
    EXPECT_EQ(axis.GPAxisMin, 0.0);
    EXPECT_EQ(axis.GPAxisMax, 1.0);
    EXPECT_EQ(axis.GPIncrement, -1.0);
    EXPECT_EQ(axis.AdjFraction, 0.1);
    EXPECT_EQ(axis.ShowMaxAdjBtns, 0);
  }
}

TEST(NewGraph, LegendAndResultsBoxBelongToTheGraph) {
  CGraphObject graph;
  const CLegend& legend = graph.m_Window.Legend;
  EXPECT_EQ(legend.m_pGraph, &graph);
  EXPECT_EQ(CRect(legend.m_rect), CRect(0, 0, 1, 1));
  EXPECT_EQ(legend.m_nDisplay, 2);
  EXPECT_EQ(legend.m_dptPercent.x, 0.8);
  EXPECT_EQ(graph.m_ResultsWnd.m_pOwner, static_cast<CResultsWndOwner*>(&graph));
  EXPECT_EQ(CRect(graph.m_ResultsWnd.m_rect), CRect(0, 0, 1, 1));
}

TEST(NewLegend, Defaults) {
  const CLegend legend;
  EXPECT_EQ(legend.m_bShow, 1);
  EXPECT_EQ(legend.m_bFloat, 1);
  EXPECT_EQ(legend.m_bShowAnnotations, 1);
  EXPECT_EQ(legend.m_nPosition, 0);
  EXPECT_EQ(legend.m_nDisplay, 2);
  EXPECT_EQ(legend.m_dptPercent.x, 0.8);
  EXPECT_EQ(legend.m_dptPercent.y, 0.8);
  EXPECT_EQ(legend.m_dptXY.x, 0);
  EXPECT_EQ(legend.m_crColor, 0u);
  EXPECT_EQ(legend.m_lfFont.lfHeight, 12);
  EXPECT_EQ(legend.m_lfFont.lfWeight, 700);
  EXPECT_EQ(legend.m_lfFont.lfOutPrecision, 3);
  EXPECT_STREQ(legend.m_lfFont.lfFaceName, "Times New Roman");
  EXPECT_EQ(legend.m_pGraph, nullptr);
  EXPECT_EQ(legend.m_nStyle, 0u);
  EXPECT_EQ(legend.m_nHandleSize, 0);
}

TEST(NewResultsBox, Defaults) {
  const CResultsWnd box;
  EXPECT_EQ(box.m_bShow, 0);
  EXPECT_EQ(box.m_nPosition, 0);
  EXPECT_EQ(box.m_dptPercent.x, 0.85);
  EXPECT_EQ(box.m_dptPercent.y, 0.2);
  EXPECT_EQ(box.m_nJustify[0], 0);
  for (int c = 1; c < 10; ++c) EXPECT_EQ(box.m_nJustify[c], 1);
  EXPECT_EQ(box.m_nHitArea, 0);
  EXPECT_EQ(box.m_nHitRow, -1);
  EXPECT_EQ(box.m_lfFont.lfHeight, 12);
  EXPECT_EQ(box.m_lfFont.lfWeight, 700);
  EXPECT_EQ(box.m_lfFont.lfClipPrecision, 2);
  EXPECT_EQ(box.m_saText[0].GetSize(), 0);
}

TEST(NewAnnotation, BoundToItsGraphAndAxis) {
  CGraphObject graph;
  const CGraphAnnotation annotation(&graph, 2);
  EXPECT_EQ(annotation.m_pGraph, &graph);
  EXPECT_EQ(annotation.m_nYAxis, 2);
  EXPECT_EQ(annotation.m_nXAxis, 0);
  EXPECT_EQ(annotation.m_bHideFromLegend, 0);
}

TEST(GraphSettings, InitGraphResetsSettingsButKeepsCurvesAndAnnotations) {
  CGraphObject graph;
  graph.CreateCurve(2, static_cast<const DPOINT*>(nullptr), 1);
  graph.m_PlotAnnotations.Add(new CGraphAnnotation(&graph, 1));
  graph.SetGraphTitle(0, "Pressure");
  graph.SetAxisType(1, AXIS_LOG);
  graph.SetBkgnColor(RGB(1, 2, 3));
  graph.m_Window.Legend.m_nDisplay = 0;
  graph.Init_Graph();
  EXPECT_EQ(graph.m_Curves.GetSize(), 1);
  EXPECT_EQ(graph.m_PlotAnnotations.GetSize(), 1);
  EXPECT_EQ(graph.m_Window.Title[0].Wording, "Graph Title");
  EXPECT_EQ(graph.GetAxisType(1), AXIS_LINEAR);
  EXPECT_EQ(graph.GetBkgnColor(), 0xFFFFFFu);
  EXPECT_EQ(graph.m_Window.Legend.m_nDisplay, 2);
}

TEST(GraphSettings, TickAttributesCopyOnlyTheSixFlags) {
  CGraphObject graph;
  TICKMARK other{};
  other.MinorTicks = 9;
  other.TotalTicks = 99;
  other.TickIncValue = 7;
  other.MinorGridLineType = 3;
  other.MinorGrid = 1;
  other.MajorInside = 0;
  graph.SetTickAttributes(0, other);
  const TICKMARK t = graph.GetTickAttributes(0);
  EXPECT_EQ(t.MinorTicks, 5);
  EXPECT_EQ(t.TickIncValue, 1000.0);
  EXPECT_EQ(t.MinorGridLineType, 0);
  EXPECT_EQ(t.MinorGrid, 1);
  EXPECT_EQ(t.MajorInside, 0);
  EXPECT_EQ(graph.ShowLegend(), graph.IsLegendVisible());
}

TEST(GraphSettings, ResultsColoursOutsideTheListRaise) {
  CGraphObject graph;
  graph.GetResultsWnd()->SetString(1, 2, "x", RGB(9, 9, 9));
  EXPECT_EQ(graph.GetResultsColor(2, 1), RGB(9, 9, 9));
  graph.SetResultsColor(0, 1, RGB(1, 1, 1));
  EXPECT_EQ(graph.GetResultsColor(0, 1), RGB(1, 1, 1));
  for (const auto& [row, column] : {std::pair{3, 1}, std::pair{0, 10}}) {
    bool raised = false;
    try {
      graph.SetResultsColor(row, column, 0);
    } catch (CInvalidArgException* e) {
      raised = true;
      e->Delete();
    }
    EXPECT_TRUE(raised) << row << "," << column;
  }
}

TEST(GraphCopy, CurvesAreCopiedAndEachGraphOwnsItsOwn) {
  auto* source = new CGraphObject;
  const DPOINT points[] = {{1, 2}, {3, 4}};
  source->CreateCurve(2, points, 2);
  source->m_GraphAnnotations.Add(new CGraphAnnotation(source, 1));
  source->m_GraphAnnotations.Add(new CGraphAnnotation(source, 2));
  source->SetGraphTitle(1, "copied");
  CGraphObject target;
  target.m_GraphAnnotations.Add(new CGraphAnnotation(&target, 1));
  target = *source;
  CGraphObject* copy = source->CopyGraph();
  delete source;  // the copies must not share its curves
  ASSERT_EQ(target.m_Curves.GetSize(), 1);
  EXPECT_EQ(target.m_Curves.GetAt(0)->GetYAxis(), 2);
  EXPECT_EQ(target.m_Curves.GetAt(0)->GetNumPoints(), 2);
  ASSERT_EQ(target.m_GraphAnnotations.GetSize(), 3);
  EXPECT_EQ(target.m_GraphAnnotations.GetAt(2)->m_nYAxis, 2);
  EXPECT_EQ(target.m_GraphAnnotations.GetAt(1)->m_pGraph, &target);
  EXPECT_EQ(target.m_Window.Title[1].Wording, "copied");
  EXPECT_EQ(copy->m_Window.Legend.m_pGraph, copy);
  EXPECT_EQ(copy->m_ResultsWnd.m_pOwner, static_cast<CResultsWndOwner*>(copy));
  EXPECT_EQ(copy->m_Curves.GetSize(), 1);
  delete copy;
}

TEST(GraphCopy, AlternatePointsOfDrawnMovableCurvesInDecades) {
  CGraphObject graph;
  graph.SetAxisType(0, AXIS_LOG);
  const DPOINT points[] = {{100, 5}};
  CCurveObj* movable = graph.CreateCurve(1, points, 1);
  movable->SetMovable(1);
  CCurveObj* fixed = graph.CreateCurve(1, points, 1);
  graph.CreateAltCurves();
  CURVEPOINT alt;
  ASSERT_TRUE(movable->GetCurveAltPoint(0, &alt));
  EXPECT_DOUBLE_EQ(alt.x, 2);
  EXPECT_EQ(alt.y, 5);
  EXPECT_FALSE(fixed->HasAltPoints());
}

}  // namespace
