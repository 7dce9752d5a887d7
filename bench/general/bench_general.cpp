// Report rows per second of the banded report writer: a table of 100,000 detail rows under
// an open title band and table header, paged at 60 rows, as the analysis reports write them.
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

void BM_ReportRows(benchmark::State& state) {
  CResourceModuleScope scope(bench_general_resources());
  NullBuffer sink;
  std::ostream out(&sink);
  for (auto _ : state) WriteTable(out);
  state.counters["rows_per_second"] = benchmark::Counter(static_cast<double>(kRows) * state.iterations(),
                                                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportRows)->Unit(benchmark::kMillisecond);

// The same report through the text path into a report file (CR LF, form feeds, atomic replace).
void BM_ReportRowsToFile(benchmark::State& state) {
  CResourceModuleScope scope(bench_general_resources());
  const std::filesystem::path file = CreateTemporaryReportFile();
  for (auto _ : state) {
    CReportFileStream out(file);
    WriteTable(out);
    if (!out.Commit()) state.SkipWithError("report file not written");
  }
  RemoveTemporaryReportFile(file);
  state.counters["rows_per_second"] = benchmark::Counter(static_cast<double>(kRows) * state.iterations(),
                                                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportRowsToFile)->Unit(benchmark::kMillisecond);

}  // namespace
