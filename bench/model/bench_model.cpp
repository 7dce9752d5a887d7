// Opening and saving a project of 20 cases with 5,000 pressure and 5,000 production entries
// each, against copying its file through the same kind of safe replace. Each run times the
// copy as well, so the counter "times_copy" is the project's cost over a copy of the same
// bytes on the same machine (the goal is at most 10).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/file.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace {

constexpr int kCases = 20;
constexpr int kHistoryPoints = 5000;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The project written once, with a file name for the copies and the saves.
class Workload {
 public:
  Workload() : folder_(std::filesystem::temp_directory_path() / ("vorn-bench-model-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    CVornDoc doc;
    doc.CreateOutlineBranches();
    doc.SetLog("Benchmark project.\r\nTwenty cases of a long daily history.");
    for (int c = 0; c < kCases; ++c) {
      auto* vornCase = new CVornCase(CString("Case ") + CString(std::to_string(c + 1)));
      vornCase->GetReservoirData().SetInitialPressure(5000.0);
      for (int i = 0; i < kHistoryPoints; ++i) {
        const double days = 1.5 * i;
        vornCase->GetPressureArray().Add(new CPressure(days, 5000.0 - 0.37 * i - 0.011 * c));
        auto* record = new CProduction();
        record->SetTime(days);
        record->SetNp(0.0123 * i);
        record->SetGp(0.4567 * i + 0.001 * c);
        record->SetWp(0.0031 * i);
        vornCase->GetProductionArray().Add(record);
      }
      doc.AddCase(vornCase);
    }
    if (!doc.OnSaveDocument(Project().c_str())) std::abort();
    bytes_ = std::filesystem::file_size(Project());
  }
  ~Workload() { std::filesystem::remove_all(folder_); }
  static const Workload& Get() {
    static const Workload workload;
    return workload;
  }

  std::string Project() const { return (folder_ / "project.vrn").string(); }
  std::string Target() const { return (folder_ / "target.vrn").string(); }
  std::uintmax_t Bytes() const { return bytes_; }

  // Reads the project file and writes its bytes as a new version of another file.
  void Copy() const {
    CFile in(Project().c_str(), CFile::modeRead);
    std::string bytes(static_cast<std::size_t>(in.GetLength()), '\0');
    in.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    if (!WriteFileAtomically(Target().c_str(), bytes)) std::abort();
  }
  double CopySeconds() const {
    const Clock::time_point start = Clock::now();
    Copy();
    return SecondsSince(start);
  }

 private:
  std::filesystem::path folder_;
  std::uintmax_t bytes_ = 0;
};

// Runs `operation` per iteration and a copy beside it; reports both and their ratio.
template <class Operation>
void TimeAgainstCopy(benchmark::State& state, Operation operation) {
  const Workload& workload = Workload::Get();
  double seconds = 0.0;
  double copySeconds = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    operation(workload);
    seconds += SecondsSince(start);
    state.PauseTiming();
    copySeconds += workload.CopySeconds();
    state.ResumeTiming();
  }
  state.counters["times_copy"] = seconds / copySeconds;
  state.counters["copy_ms"] = 1000.0 * copySeconds / static_cast<double>(state.iterations());
  state.counters["MB"] = static_cast<double>(workload.Bytes()) / 1e6;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(workload.Bytes()));
}

void BM_OpenProject(benchmark::State& state) {
  TimeAgainstCopy(state, [](const Workload& workload) {
    CVornDoc doc;
    if (!doc.OnOpenDocument(workload.Project().c_str())) std::abort();
    benchmark::DoNotOptimize(doc.GetCaseCount());
  });
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveProject(benchmark::State& state) {
  CVornDoc doc;
  if (!doc.OnOpenDocument(Workload::Get().Project().c_str())) std::abort();
  TimeAgainstCopy(state, [&](const Workload& workload) {
    if (!doc.OnSaveDocument(workload.Target().c_str())) std::abort();
  });
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyProjectFile(benchmark::State& state) {
  const Workload& workload = Workload::Get();
  for (auto _ : state) workload.Copy();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(workload.Bytes()));
}
BENCHMARK(BM_CopyProjectFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
