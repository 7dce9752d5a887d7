#pragma once
// A curve's symbols at its converted records, as the device draws them: copied on a raster
// display, drawn as shapes elsewhere.
#include <vector>

#include "gdi/dc.h"
#include "graph/graph_object.h"

namespace torvix {

inline void DrawCurveSymbols(CGraphObject& graph, CDC* dc, const CCurveObj& curve, const std::vector<SYMBOLS>& records,
                             bool raster, COLORREF background, BOOL xorMode) {
  const auto type = static_cast<SYMBOLTYPE>(curve.GetSymbolType());
  const int count = static_cast<int>(records.size());
  const _GEOMETRY& g = graph.m_Geometry;
  if (raster) {
    graph.BltSymbols(dc, type, curve.GetSymbolFactor(), curve.GetSymbolColor(), curve.GetSymbolDeselectColor(),
                     curve.GetSymbolIntervals(), records.data(), count, g.XFactor, g.YFactor, background, xorMode);
  } else {
    graph.DrawSymbols(dc, type, curve.GetSymbolFactor(), curve.GetSymbolIntervals(), curve.GetSymbolColor(),
                      curve.GetSymbolDeselectColor(), background, records.data(), count, g.XFactor, g.YFactor);
  }
}

}  // namespace torvix
