#include "curvesheets/quick_plot_graph.h"

#include "dataobjects/curve_obj.h"
#include "graph/graph_object.h"

namespace {

void SetAxis(CGraphObject& graph, int axis, const char* title, char valueType) {
  graph.SetAxisTitle(axis, title);
  graph.m_Axis[axis].Title.Font.lfHeight = 35;
  graph.SetAxisType(axis, valueType == 'J' ? AXIS_DATE : AXIS_LINEAR);
  graph.SetAxisScaling(axis, SCALE_AUTOMATIC);
  graph.m_Axis[axis].TickLabel.Font.lfHeight = 30;
  // A date axis labels its ticks as dates, not as day numbers.
  if (valueType == 'J') graph.m_Axis[axis].TickLabel.Notation = NOTATION_MDY;
}

}  // namespace

void SetUpQuickPlot(CGraphObject& graph, CCurveObj& curve) {
  curve.ScaleCurve();
  graph.m_Curves.Add(&curve);
  SetAxis(graph, kAxisX, "Date", curve.GetXType());
  SetAxis(graph, kAxisY, curve.GetName(), curve.GetYType());
  graph.m_Window.EncloseGraph = 1;
  const CString& identifier = curve.GetIdentifier();
  const CString& name = curve.GetName();
  graph.SetGraphTitle(0, !identifier.IsEmpty() && !name.IsEmpty() ? identifier + "::" + name
                         : identifier.IsEmpty()                    ? name
                                                                   : identifier);
  graph.m_Window.Title[0].Font.lfHeight = 35;
  graph.ReScaleLimits();
}

void ReleaseQuickPlot(CGraphObject& graph) { graph.m_Curves.RemoveAll(); }
