// The quick plot's graph: titles from the curve's identity, axes by its value types.
#include <gtest/gtest.h>

#include "curvesheets/quick_plot_graph.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_object.h"

namespace {

TEST(QuickPlotGraph, TitlesAndAxesFollowTheCurve) {
  struct Case {
    const char* identifier;
    const char* name;
    char xType, yType;
    const char* title;
    AXISTYPE xAxis, yAxis;
  };
  const Case cases[] = {
      {"Tarn 101", "OIL", 'J', 'N', "Tarn 101::OIL", AXIS_DATE, AXIS_LINEAR},
      {"", "OIL", 'N', 'N', "OIL", AXIS_LINEAR, AXIS_LINEAR},
      {"Tarn 101", "", 'J', 'J', "Tarn 101", AXIS_DATE, AXIS_DATE},
  };
  for (const Case& c : cases) {
    CCurveObj curve(3);
    for (int i = 0; i < 3; ++i) curve.SetCurveData(i, 2451545 + 31 * i, 10 + i);
    curve.SetIdentifier(c.identifier);
    curve.SetName(c.name);
    curve.SetXType(c.xType);
    curve.SetYType(c.yType);
    CGraphObject graph;
    SetUpQuickPlot(graph, curve);
    EXPECT_EQ(CString(graph.GetGraphTitle(0, nullptr)), c.title);
    EXPECT_EQ(CString(graph.GetAxisTitle(kAxisX)), "Date");
    EXPECT_EQ(CString(graph.GetAxisTitle(kAxisY)), c.name);
    EXPECT_EQ(graph.GetAxisType(kAxisX), c.xAxis) << c.title;
    EXPECT_EQ(graph.GetAxisType(kAxisY), c.yAxis) << c.title;
    EXPECT_EQ(graph.m_Axis[kAxisX].TickLabel.Notation == NOTATION_MDY, c.xAxis == AXIS_DATE);
    ASSERT_EQ(graph.m_Curves.GetSize(), 1);
    // The curve stays the caller's.
    ReleaseQuickPlot(graph);
    EXPECT_EQ(graph.m_Curves.GetSize(), 0);
  }
}

}  // namespace
