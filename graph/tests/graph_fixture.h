#pragma once
// A graph laid out by hand: the plot box from (100, 100) to (500, 400) in a draw rectangle of
// 600 by 500, both axes drawn from 0 to 100.
#include <gtest/gtest.h>

#include "graph/graph_object.h"

class LaidOutGraph : public testing::Test {
 protected:
  LaidOutGraph() {
    _GEOMETRY& g = graph.m_Geometry;
    g.LPStartX = 100;
    g.LPEndX = 500;
    g.LPStartY = 400;
    g.LPEndY = 100;
    g.LPGraphLoc = {0, 0, 600, 500};
    SetLimits(kAxisX, 0, 100);
    SetLimits(kAxisY, 0, 100);
    SetLimits(kAxisY2, 0, 100);
  }
  void SetLimits(int axis, double lo, double hi) {
    graph.m_Geometry.GPMinS[axis] = lo;
    graph.m_Geometry.GPMaxS[axis] = hi;
  }

  CGraphObject graph;
};
