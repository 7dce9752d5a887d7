#pragma once
// The quick plot of one curve: the graph set up for it (its axes by the curve's value types,
// its titles from the curve's identity). The graph holds the curve without owning it.
class CCurveObj;
class CGraphObject;

// Scales the curve, adds it to the graph and lays out the titles and axes.
void SetUpQuickPlot(CGraphObject& graph, CCurveObj& curve);
// Takes the curve out of the graph again, before either goes.
void ReleaseQuickPlot(CGraphObject& graph);
