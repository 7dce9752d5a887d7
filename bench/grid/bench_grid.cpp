// A data-entry grid of 100,000 rows and 6 columns (dates, five numbers with limits and an
// ascending rule): filling it through the columns and validating it. Goal: under a second.
#include <benchmark/benchmark.h>

#include "controls/zeb_grid.h"
#include "core/messages.h"

namespace {

constexpr int kRows = 100000;

struct BenchGrid {
  BenchGrid() {
    grid.Initialize();
    date = new CZGDateColAttrib(&grid, -1);
    date->SetSort(CZGColAttrib::SORT_ASCENDING_NO_DUPLICATES);
    grid.AddColumn(date, "Date");
    for (int c = 0; c < 5; ++c) {
      auto* number = new CZGDblColAttrib(&grid, -1);
      number->SetMinMaxValues(0, 1e9);
      numbers.push_back(number);
      grid.AddColumn(number, "Value");
    }
    numbers.front()->SetSort(CZGColAttrib::SORT_ASCENDING);
  }
  void Fill() {
    grid.SetRowCount(kRows);
    const double first = CDate(1990, 1, 1).JulianValue();
    for (int r = 1; r <= kRows; ++r) {
      date->SetContents(r, first + r);
      for (size_t c = 0; c < numbers.size(); ++c) numbers[c]->SetContents(r, r * 1.5 + double(c));
    }
  }
  CZebGrid grid;
  CZGDateColAttrib* date = nullptr;
  std::vector<CZGDblColAttrib*> numbers;
};

void BM_FillGrid(benchmark::State& state) {
  for (auto _ : state) {
    BenchGrid bench;
    bench.Fill();
    benchmark::DoNotOptimize(bench.grid.GetRowCount());
  }
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond);

void BM_ValidateGrid(benchmark::State& state) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  BenchGrid bench;
  bench.Fill();
  for (auto _ : state) {
    const BOOL valid = bench.grid.ValidateGrid();
    if (!valid) state.SkipWithError("the grid did not validate");
    benchmark::DoNotOptimize(valid);
  }
}
BENCHMARK(BM_ValidateGrid)->Unit(benchmark::kMillisecond);

}  // namespace
