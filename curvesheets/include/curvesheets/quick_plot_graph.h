#pragma once
// The quick plot of one curve: the graph set up for it (its axes by the curve's value types,
// its titles from the curve's identity). The graph holds the curve without owning it.
class CCurveObj;
class CDC;
class CGraphObject;

// Scales the curve, adds it to the graph and lays out the titles and axes.
void SetUpQuickPlot(CGraphObject& graph, CCurveObj& curve);
// Lays the graph out for the device it is drawn on, after SetDrawRect: the title whole inside
// the drawing (on up to three lines, broken after the identifier's "::" and '|', made smaller
// when that is not enough) and the curve's name along the Y axis no longer than the plot box.
void LayOutQuickPlot(CGraphObject& graph, CDC* dc);
// Takes the curve out of the graph again, before either goes.
void ReleaseQuickPlot(CGraphObject& graph);
