// Report rows per second of the banded report writer: a table of 100,000 detail rows under
// an open title band and table header, paged at 60 rows, as the analysis reports write them.
// Times are by the clock (CPU time beside them), so that writing to a file counts in full.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <ostream>
#include <streambuf>

#include "bench_general_resources.h"
#include "core/resources.h"
#include "general/banded_report.h"
#include "general/report_file.h"

namespace {

constexpr int kRows = 100000;

// Takes every character and keeps none, so only the writer is measured.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
};

void WriteTable(std::ostream& out) {
  CBandedReport report(out, "Benchmark", "1.0", 60, CReportTimestamp{"01/01/26", "12:00:00"});
  report.BeginSection(IDR_TABLE, "Title");
  report.Set("CaseName", CString("North Dome / Base Case"));
  report.Set("ReportName", CString("Production History Report"));
  report.BeginSection(IDR_TABLE, "Header");
  const CString step("Step"), date("Date"), pressure("Pressure"), gp("Gp"), wp("Wp"), detail("Detail");
  const CString dateText("07/04/2026");
  for (int row = 0; row < kRows; ++row) {
    report.BeginSection(IDR_TABLE, detail);
    report.Set(step, row);
    report.Set(date, dateText);
    report.Set(pressure, 4000.0 - row * 0.01, 2);
    report.Set(gp, 1234.5678 * row, 3);
    report.Set(wp, 0.25 * row, 3);
    report.EndSection();
  }
  report.EndSection();
  report.EndSection();
}

benchmark::Counter RowsPerSecond(const benchmark::State& state) {
  return benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()),
                            benchmark::Counter::kIsRate);
}

void BM_ReportRows(benchmark::State& state) {
  CResourceModuleScope scope(bench_general_resources());
  NullBuffer sink;
  std::ostream out(&sink);
  for (auto _ : state) WriteTable(out);
  state.counters["rows_per_second"] = RowsPerSecond(state);
}
BENCHMARK(BM_ReportRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same report through the text path into a report window's temporary file (CR LF, form
// feeds, rewritten in place), as the windows write their reports; the goal is at least 2 million
// rows a second by the clock.
void BM_ReportRowsToFile(benchmark::State& state) {
  CResourceModuleScope scope(bench_general_resources());
  const std::filesystem::path file = CreateTemporaryReportFile();
  for (auto _ : state) {
    CReportFileStream out(file, CReportFileStream::Replace::InPlaceWithoutLinks);
    WriteTable(out);
    if (!out.Commit()) state.SkipWithError("report file not written");
  }
  RemoveTemporaryReportFile(file);
  state.counters["rows_per_second"] = RowsPerSecond(state);
}
BENCHMARK(BM_ReportRowsToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same report saved as a new version of a file that replaces it once whole on disk (its
// fsync and the folder's included), each time to a fresh temporary file as a save to a new
// name; making and removing the files is not timed.
void BM_ReportRowsSavedToFile(benchmark::State& state) {
  CResourceModuleScope scope(bench_general_resources());
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path file = CreateTemporaryReportFile();
    state.ResumeTiming();
    CReportFileStream out(file);
    WriteTable(out);
    if (!out.Commit()) state.SkipWithError("report file not written");
    state.PauseTiming();
    RemoveTemporaryReportFile(file);
    state.ResumeTiming();
  }
  state.counters["rows_per_second"] = RowsPerSecond(state);
}
BENCHMARK(BM_ReportRowsSavedToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
