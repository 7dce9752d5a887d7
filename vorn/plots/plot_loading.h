#pragma once
// What a plot view's load does to its graph that needs no window: the plot data's curves and
// annotations moved into the graph, the axis settings applied, the title lines.
class CGraphObject;
class CPlotAxisData;
class CPlotData;

namespace vorn::plots {

// Deletes what the graph showed before and hands it the plot data's curves and annotations
// (annotation i beside curve i); the graph owns them from then on.
void MovePlotIntoGraph(CGraphObject& graph, CPlotData& data);

// Axis -1 is skipped; a fixed axis gets its limits, any other keeps scaling from the curves.
void ApplyAxisSetting(CGraphObject& graph, const CPlotAxisData& axis);
void ApplyAxisSettings(CGraphObject& graph, CPlotData& data);

}  // namespace vorn::plots
