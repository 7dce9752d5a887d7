// The load's hand-over: curves pass to the graph once (the sanitizer catches a double delete
// or a leak across reloads), fixed axes get their limits, dates their notation.
#include "plots/plot_loading.h"

#include <gtest/gtest.h>

#include "dataobjects/curve_obj.h"
#include "graph/graph_annotation.h"
#include "graph/graph_object.h"
#include "model/plotdata/plot_data.h"

using namespace vorn::plots;

namespace {

void FillTwoCurves(CGraphObject& graph, CPlotData& data) {
  for (int i = 0; i < 2; ++i) {
    auto* curve = new CCurveObj();
    curve->SetNumPoints(2);
    curve->SetCurveData(0, 0.0, 0.0);
    curve->SetCurveData(1, 1.0, 1.0 + i);
    data.AddCurve(curve);
  }
  data.AddAnnotation(new CGraphAnnotation(&graph, 1));
}

TEST(PlotLoading, ReloadsReplaceTheGraphsCurvesAndAnnotations) {
  CGraphObject graph;
  for (int load = 0; load < 3; ++load) {
    CPlotData data(&graph);
    FillTwoCurves(graph, data);
    MovePlotIntoGraph(graph, data);
    EXPECT_EQ(graph.m_Curves.GetSize(), 2);
    EXPECT_EQ(graph.m_PlotAnnotations.GetSize(), 1);
    EXPECT_EQ(data.GetCurveCount(), 0);
  }
}

TEST(PlotLoading, AxisSettingsFixOrLeaveScaling) {
  CGraphObject graph;
  CPlotData data(&graph);
  data.GetXAxis()->m_csTitle = "Date";
  data.GetXAxis()->m_nType = CPlotAxisData::kDates;
  data.GetXAxis()->m_dDivision = 30.5;
  data.GetXAxis()->m_nDivisions = 12;
  data.GetYAxis()->m_csTitle = "Bo";
  data.GetYAxis()->SetScale(CPlotAxisData::kNumeric, 1, 1.0, 2.0);
  graph.SetAxisScaling(2, SCALE_AUTOMATIC);
  graph.SetAxisTitle(2, "before");
  ApplyAxisSettings(graph, data);
  EXPECT_STREQ(graph.GetAxisTitle(0), "Date");
  EXPECT_EQ(graph.GetTickLabelNotation(0), NOTATION_MDY);
  EXPECT_EQ(graph.GetMinorTicks(0), 12);
  EXPECT_STREQ(graph.GetAxisTitle(1), "Bo");
  EXPECT_EQ(graph.GetAxisScaling(1), SCALE_RANGE);
  EXPECT_DOUBLE_EQ(graph.GetAxisMinimum(1), 1.0);
  EXPECT_DOUBLE_EQ(graph.GetAxisMaximum(1), 2.0);
  EXPECT_STREQ(graph.GetAxisTitle(2), "before") << "no second Y axis";
}

}  // namespace
