// The Havlena & Odeh report (OGIP and U, kind 10) of a dry gas with an unsteady-state aquifer
// and 5,000 pressure points: results, input, PVT, production, water influx and the
// calculation table, every table one row per point. The analysis runs once; each iteration
// generates the report into memory as its window does. The goal is under 50 ms a report.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/reports/report_factory.h"
#include "analyses/reports/vorn_report.h"
#include "general/banded_report.h"
#include "model/commands/case_analysis_commands.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "../shared/aquifer_gas_case.h"

namespace {

constexpr int kSteps = 5000;
constexpr int kKind = vorn::model::KindId(vorn::model::EAnalysisKind::kOGIPUHO);

// 300 Bscf at 5000 psia, produced so that each point's p/Z lies on the volumetric line.
class Workload {
 public:
  Workload() {
    vorn::bench::BuildAquiferGasCase(m_Doc, m_Case, kSteps, 1.0, 0.5);
    vorn::analyses::GetOrCreateAnalysis(m_Case, kKind);
    vorn::model::FillAnalysisPlotData(m_Case, kKind, nullptr);
    m_pReport = vorn::analyses::MakeAnalysisReport(m_Case, kKind);
  }
  ~Workload() { SetProjectDoc(nullptr); }

  std::size_t Generate() {
    std::ostringstream out;
    CBandedReport writer(out, "Bench", "1.0", 60, CReportTimestamp{"01/01/25", "00:00:00"});
    m_pReport->Generate(&writer);
    return out.str().size();
  }

 private:
  CVornDoc m_Doc;
  CVornCase m_Case;
  std::unique_ptr<CAnalysisReport> m_pReport;
};

void HavlenaOdehReport(benchmark::State& state) {
  Workload workload;
  std::size_t bytes = 0;
  for (auto _ : state) bytes = workload.Generate();
  if (bytes < static_cast<std::size_t>(kSteps) * 100) state.SkipWithError("the report is missing its tables");
  state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(HavlenaOdehReport)->Unit(benchmark::kMillisecond);
