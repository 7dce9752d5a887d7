// Opening and saving a project of 20 cases with 5,000 pressure and 5,000 production entries
// each, against copying its file through the same kind of safe replace. Each run times the
// copy as well, so the counter "times_copy" is the project's cost over a copy of the same
// bytes on the same machine (the goal is at most 10).
#include <benchmark/benchmark.h>

#include "large_project.h"

namespace {

using vorn::bench::Clock;
using vorn::bench::SecondsSince;
using vorn::bench::Workload;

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
