// Opening a report of 50,000 lines in a report window: the file read, its pages broken every
// 60 lines with page numbers, and the control's lines indexed. Goal: under 200 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "general/report_file.h"
#include "general/report_pagination.h"
#include "rich_text_lines.h"

namespace {

constexpr int kLines = 50000;

// A report file of numbered table lines, as analysis reports look.
std::filesystem::path WriteReport() {
  const std::filesystem::path file = CreateTemporaryReportFile();
  CReportFileStream out(file);
  for (int line = 1; line <= kLines; ++line) {
    out << "  " << line << "  07/04/2026     3125.50    1234.567    0.25000  " << (line % 7 == 0 ? "workover" : "-") << '\n';
  }
  out.Commit();
  return file;
}

void BM_OpenAndPaginate(benchmark::State& state) {
  const std::filesystem::path file = WriteReport();
  CPaginationSettings settings;
  settings.linesPerPage = 63;
  settings.pageNumberLocation = kPageNumbersBottom;
  for (auto _ : state) {
    std::string bytes;
    int error = 0;
    if (!ReadReportFile(file, bytes, error)) state.SkipWithError("report not read");
    const std::string paged = PaginateReport(bytes, settings);
    vorn::ui::RichTextLines lines;
    lines.SetText(wxString::FromUTF8(paged.data(), paged.size()));
    benchmark::DoNotOptimize(lines.LineCount());
  }
  RemoveTemporaryReportFile(file);
  state.counters["lines_per_second"] =
      benchmark::Counter(static_cast<double>(kLines) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OpenAndPaginate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
