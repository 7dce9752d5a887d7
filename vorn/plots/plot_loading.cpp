#include "plots/plot_loading.h"

#include "dataobjects/curve_obj.h"
#include "graph/graph_annotation.h"
#include "graph/graph_object.h"
#include "model/plotdata/plot_data.h"

namespace vorn::plots {

void MovePlotIntoGraph(CGraphObject& graph, CPlotData& data) {
  // The graph owns what it shows: a reload replaces it, it does not pile it up.
  graph.m_Curves.Clean();
  graph.m_PlotAnnotations.Clean();
  for (int i = 0; i < data.GetCurveCount(); ++i) {
    graph.m_Curves.Add(data.GetCurve(i));
  }
  for (int i = 0; i < data.GetAnnotationCount(); ++i) {
    graph.m_PlotAnnotations.Add(data.GetAnnotation(i));
  }
  data.SetOwnsContents(0);
  data.RemoveAllCurves();
}

void ApplyAxisSetting(CGraphObject& graph, const CPlotAxisData& axis) {
  const int a = axis.m_nAxis;
  if (a < 0) return;
  graph.SetAxisTitle(a, axis.m_csTitle);
  graph.SetAxisType(a, static_cast<AXISTYPE>(axis.m_nType));
  graph.SetTickIncValue(a, axis.m_dDivision);
  graph.SetMinorTicks(a, axis.m_nDivisions);
  if (axis.m_nType == AXIS_DATE) graph.SetTickLabelNotation(a, NOTATION_MDY);
  if (axis.m_nFixed != 0) {
    graph.SetAxisScaling(a, static_cast<AXISSCALE>(axis.m_nFixed));
    graph.SetAxisMinimum(a, axis.m_dMinimum);
    graph.SetAxisMaximum(a, axis.m_dMaximum);
  }
}

void ApplyAxisSettings(CGraphObject& graph, CPlotData& data) {
  ApplyAxisSetting(graph, *data.GetXAxis());
  ApplyAxisSetting(graph, *data.GetYAxis());
  // A plot without a second Y axis leaves it unused.
  CPlotAxisData* y2 = data.GetY2Axis();
  if (!y2->m_csTitle.IsEmpty()) ApplyAxisSetting(graph, *y2);
}

}  // namespace vorn::plots
