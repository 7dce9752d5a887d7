// What a graph paint costs on the device: measuring labels, copying symbol bitmaps, lines.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "gdi/surfaces.h"

namespace {

LOGFONT Arial(LONG height) {
  LOGFONT lf{};
  lf.lfHeight = height;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "Arial");
  return lf;
}

void TextExtent(benchmark::State& state) {
  CImageDC dc(10, 10);
  CFont font;
  const LOGFONT lf = Arial(-13);
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  const CString label("1234.5678");
  for (auto _ : state) benchmark::DoNotOptimize(dc.GetTextExtent(label));
}
BENCHMARK(TextExtent);

void TextMetrics(benchmark::State& state) {
  CImageDC dc(10, 10);
  CFont font;
  const LOGFONT lf = Arial(-13);
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  TEXTMETRIC tm{};
  for (auto _ : state) benchmark::DoNotOptimize(dc.GetTextMetrics(&tm));
}
BENCHMARK(TextMetrics);

// One symbol as the graph copies it: mask with SRCPAINT, then the symbol with SRCAND.
void SymbolBlit(benchmark::State& state) {
  CImageDC screen(800, 600);
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap mask, symbol;
  mask.CreateCompatibleBitmap(&screen, 17, 17);
  symbol.CreateCompatibleBitmap(&screen, 17, 17);
  CBitmap* old = memory.SelectObject(&symbol);
  memory.FillSolidRect(0, 0, 17, 17, RGB(255, 255, 255));
  memory.FillSolidRect(4, 4, 9, 9, RGB(255, 0, 0));
  memory.SelectObject(old);
  int i = 0;
  for (auto _ : state) {
    const int x = (i * 37) % 780, y = (i * 53) % 580;
    memory.SelectObject(&mask);
    screen.BitBlt(x, y, 17, 17, &memory, 0, 0, SRCPAINT);
    memory.SelectObject(&symbol);
    screen.BitBlt(x, y, 17, 17, &memory, 0, 0, SRCAND);
    ++i;
  }
  memory.SelectObject(old);
}
BENCHMARK(SymbolBlit);

void CurvePolyline(benchmark::State& state) {
  CImageDC screen(800, 600);
  std::vector<POINT> points(static_cast<std::size_t>(state.range(0)));
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = {static_cast<LONG>(i * 800 / points.size()), static_cast<LONG>(300 + (i % 50) * 4)};
  }
  CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
  screen.SelectObject(&pen);
  for (auto _ : state) screen.Polyline(points.data(), static_cast<int>(points.size()));
  screen.SelectStockObject(BLACK_PEN);
}
BENCHMARK(CurvePolyline)->Arg(1000)->Arg(10000);

}  // namespace
