// The production history page's heavy path without a window: 100,000 rows pasted into the
// grid as a spreadsheet puts them on the clipboard, then Apply (empty-cell pass, column checks,
// rows read back) and the commit into the case with its step table (goal: under 1 s).
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/messages.h"
#include "dates/date.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/production_history_model.h"
#include "shell/sheets/production_grid.h"

namespace {

constexpr int kRows = 100000;

CString PastedRows(double startJulian) {
  CString text;
  char line[160];
  for (int i = 1; i <= kRows; ++i) {
    CString date;
    CDate(startJulian + i).FmtMMsDDsYYYY(date);
    std::snprintf(line, sizeof line, "%s\t%.17g\t%.17g\t0\t0\r\n", date.GetString(), i * 0.0123456789, i * 0.001);
    text += line;
  }
  return text;
}

void BM_PasteAndApplyProductionRows(benchmark::State& state) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  CVornDoc project;
  vorn::model::CScopedProjectDoc open(&project);
  if (!project.OnOpenDocument((CString(VORN_EXAMPLES) + "/dry_gas_volumetric.vrn").GetString())) {
    state.SkipWithError("the example project did not open");
    return;
  }
  CVornCase& vornCase = *project.GetCase(0);
  const CString text = PastedRows(project.GetStartDate()->JulianValue());
  for (auto _ : state) {
    CProductionGrid grid;
    grid.SetHistory(&vornCase.GetProductionArray(), project.GetReservoirType(), project.GetTimeType());
    const auto start = std::chrono::steady_clock::now();
    grid.SetRowCount(2);
    grid.PasteTextFromString(text, 2, 1);
    std::vector<vorn::model::CProductionRow> rows;
    if (!grid.SaveToHistory(rows) || !vorn::model::CommitProductionHistory(vornCase, rows).committed) {
      state.SkipWithError(sink.LastText().GetString());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["rows"] = vornCase.GetProductionArray().GetCount();
}
BENCHMARK(BM_PasteAndApplyProductionRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
