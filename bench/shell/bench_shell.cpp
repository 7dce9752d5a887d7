// The program's speed as a user meets it: from start-up with a project on the command line to
// the main frame's first idle pass (goal: under 0.5 s), and opening the large project of
// bench_model (20 cases, about 32 MB) in the running program until its outline is filled on the
// idle pass after it (goal: under 1 s), and the first paint of a plot window of the running
// program showing 5 curves of 100,000 points (goal: under 100 ms). Runs under a display
// (xvfb-run scripts/bench).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/messages.h"
#include "large_project.h"
#include "model/case/vorn_doc.h"
#include "plots/ui/plot_view.h"
#include "running_program.h"
#include "shell/app/shell_ids.h"

namespace {

using vorn::bench::Clock;
using vorn::bench::CTimedApp;
using vorn::bench::SecondsSince;
using vorn::bench::Start;
using vorn::bench::Stop;
using vorn::bench::Toolkit;
using vorn::bench::WaitForIdle;
using vorn::bench::Workload;

void BM_StartToFirstIdle(benchmark::State& state) {
  if (!Toolkit(state)) return;
  const CString project = CString(VORN_EXAMPLES) + "/gas_with_aquifer.vrn";
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::unique_ptr<CTimedApp> app = Start({"-nologo", project});
    WaitForIdle(*app);
    state.SetIterationTime(std::chrono::duration<double>(app->m_idleAt - start).count());
    Stop(std::move(app));
  }
}
BENCHMARK(BM_StartToFirstIdle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_OpenLargeProject(benchmark::State& state) {
  if (!Toolkit(state)) return;
  const Workload& workload = Workload::Get();
  for (auto _ : state) {
    std::unique_ptr<CTimedApp> app = Start({"-nologo", CString(VORN_EXAMPLES) + "/dry_gas_volumetric.vrn"});
    WaitForIdle(*app);
    app->m_bIdled = false;
    const Clock::time_point start = Clock::now();
    if (!app->OpenDocumentFile(workload.Project().c_str())) std::abort();
    WaitForIdle(*app);
    // The outline is filled on the pass after the first.
    AfxPumpMessages();
    state.SetIterationTime(SecondsSince(start));
    Stop(std::move(app));
  }
  state.counters["MB"] = static_cast<double>(workload.Bytes()) / 1e6;
}
BENCHMARK(BM_OpenLargeProject)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Five curves of 100,000 points in place of the plot's own, two of them on the second Y axis.
void FillDenseCurves(CGraphObject& graph) {
  constexpr int kCurves = 5;
  constexpr int kPoints = 100000;
  graph.m_Curves.Clean();
  graph.m_PlotAnnotations.Clean();
  std::vector<DPOINT> points(kPoints);
  for (int c = 0; c < kCurves; ++c) {
    for (int i = 0; i < kPoints; ++i) {
      points[static_cast<size_t>(i)] = {static_cast<double>(i), 100 + 20 * c + 15 * std::sin(i / 4000.0 + c)};
    }
    graph.CreateCurve(kPoints, points.data(), c % 2 ? kAxisY2 : kAxisY)->SetLineOn(1);
  }
}

void BM_PlotWindowFirstPaint(benchmark::State& state) {
  if (!Toolkit(state)) return;
  std::unique_ptr<CTimedApp> app = Start({"-nologo", CString(VORN_EXAMPLES) + "/dry_gas_volumetric.vrn"});
  WaitForIdle(*app);
  app->m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(vorn::shell::ID_SHOW_BGZ_PLOT), 0), 0);
  AfxPumpMessages();
  CPlotView* view = nullptr;
  for (IProjectView* each : app->GetProjectDoc()->GetViews()) {
    if (auto* plot = dynamic_cast<CPlotView*>(each)) view = plot;
  }
  if (!view) {
    state.SkipWithError("the plot window did not open");
    Stop(std::move(app));
    return;
  }
  for (auto _ : state) {
    FillDenseCurves(view->GetGraph());
    const Clock::time_point start = Clock::now();
    view->GetGraph().ReScaleLimits();
    view->GetGraph().UpdateGraphWindow(view);
    view->UpdateWindow();
    state.SetIterationTime(SecondsSince(start));
  }
  Stop(std::move(app));
}
BENCHMARK(BM_PlotWindowFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
