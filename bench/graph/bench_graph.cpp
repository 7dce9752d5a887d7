// What a redraw of a dense plot costs: 5 curves of 100,000 points painted into a picture of
// 1600 by 1200 (the goal is under 50 ms, so that a redraw keeps up with the mouse), and the
// layout before it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "gdi/surfaces.h"
#include "graph/graph_object.h"

namespace {

constexpr int kCurves = 5;
constexpr int kPoints = 100000;
constexpr COLORREF kColors[kCurves] = {RGB(200, 0, 0), RGB(0, 0, 200), RGB(0, 140, 0), RGB(160, 0, 160),
                                       RGB(0, 140, 140)};

// Wavy lines with noise, as measured rates look.
void AddCurves(CGraphObject& graph, bool symbols) {
  std::uint32_t seed = 12345;
  std::vector<DPOINT> points(kPoints);
  for (int c = 0; c < kCurves; ++c) {
    for (int i = 0; i < kPoints; ++i) {
      seed = seed * 1664525u + 1013904223u;
      const double noise = (seed >> 8) / 16777216.0 - 0.5;
      points[static_cast<size_t>(i)] = {static_cast<double>(i), 100 + 20 * c + 15 * std::sin(i / 4000.0 + c) + 4 * noise};
    }
    CCurveObj* curve = graph.CreateCurve(kPoints, points.data(), c % 2 ? kAxisY2 : kAxisY);
    CString name;
    name.Format("Curve %d", c + 1);
    curve->SetName(name);
    curve->SetLineColor(kColors[c]);
    if (symbols) {
      curve->SetSymbolOn(1);
      curve->SetSymbolType(SYMBOL_SQUARE);
      curve->SetSymbolColor(kColors[c]);
      curve->SetSymbolIntervals(1000);
    }
    curve->ScaleCurve();
  }
  graph.SetLegendShow(TRUE);
  graph.m_Window.Legend.m_bFloat = 0;
  graph.ReScaleLimits();
}

void PaintDensePlot(benchmark::State& state) {
  CGraphObject graph;
  AddCurves(graph, state.range(0) != 0);
  CImageDC dc(1600, 1200);
  graph.SetDrawRect(RECT{0, 0, 1600, 1200});
  graph.CalcGeometry(&dc);
  for (auto _ : state) graph.DefaultGraphOnPaint(&dc);
  state.SetItemsProcessed(state.iterations() * kCurves * kPoints);
}
BENCHMARK(PaintDensePlot)->Arg(0)->Arg(1)->ArgName("symbols")->Unit(benchmark::kMillisecond);

// The conversion of every curve to logical points alone.
void ConvertDenseCurves(benchmark::State& state) {
  CGraphObject graph;
  AddCurves(graph, false);
  CImageDC dc(1600, 1200);
  graph.SetDrawRect(RECT{0, 0, 1600, 1200});
  graph.CalcGeometry(&dc);
  std::vector<POINT> points;
  std::vector<SYMBOLS> records;
  for (auto _ : state) {
    for (int c = 0; c < graph.m_Curves.GetSize(); ++c) {
      int broken = 0;
      const CCurveObj* curve = graph.m_Curves.GetAt(c);
      benchmark::DoNotOptimize(graph.GPstoLPs(curve->GetYAxis(), curve, points, records, &broken, kAxisX));
    }
  }
  state.SetItemsProcessed(state.iterations() * kCurves * kPoints);
}
BENCHMARK(ConvertDenseCurves)->Unit(benchmark::kMillisecond);

void LayOutDensePlot(benchmark::State& state) {
  CGraphObject graph;
  AddCurves(graph, false);
  CImageDC dc(1600, 1200);
  graph.SetDrawRect(RECT{0, 0, 1600, 1200});
  for (auto _ : state) graph.CalcGeometry(&dc);
}
BENCHMARK(LayOutDensePlot)->Unit(benchmark::kMillisecond);

}  // namespace
