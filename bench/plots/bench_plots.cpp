// One step of the sensitivity slider on a dry gas with an unsteady-state radial aquifer and
// 600 pressure points (Havlena & Odeh OGIP and U, kind 10, rD varied): the analysis takes the
// released value and its plot is built again, as the analysis pane does after a release; and
// one point of the sensitivity curve, the analysis run at a value with everything put back.
// The goal is under 30 ms a step, so that the slider stays live.
#include <benchmark/benchmark.h>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "graph/graph_object.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "plots/sensitivity_plots.h"
#include "../shared/aquifer_gas_case.h"

namespace {

constexpr int kSteps = 600;
constexpr int kKind = vorn::model::KindId(vorn::model::EAnalysisKind::kOGIPUHO);

class Workload {
 public:
  Workload() {
    vorn::bench::BuildAquiferGasCase(m_Doc, m_Case, kSteps, 10.0, 4.0);
    m_pAnalysis = vorn::analyses::GetOrCreateAnalysis(m_Case, kKind);
    CSensitivityData& study = m_pAnalysis->GetSensitivityData();
    vorn::analyses::SetSensitivityDefaults(m_Case, study, CAquiferData::kUnsteadyState, CAquiferData::kRadial);
    study.SetActive(1);
  }
  ~Workload() { SetProjectDoc(nullptr); }

  // The slider released at rD: the analysis takes it and its pane builds the plot again.
  int Release(double rD) {
    CSensitivityData& study = m_pAnalysis->GetSensitivityData();
    m_pAnalysis->SetSensitivityValue(rD);
    m_pAnalysis->ApplySensitivityCurve(study.GetActiveCurve(), vorn::model::kNoValue);
    study.SetParameter1Value(rD);
    CGraphObject graph;
    CApparentOHIPPlotData data(&graph);
    data.SetOwnsContents(1);
    vorn::model::FillAnalysisPlotData(m_Case, kKind, &data);
    return data.GetCurveCount();
  }
  double Point(double rD) { return vorn::plots::RunSensitivityPoint(m_Case, *m_pAnalysis, rD, 0.0); }

 private:
  CVornDoc m_Doc;
  CVornCase m_Case;
  CApparentOHIP* m_pAnalysis = nullptr;
};

void SensitivitySliderRelease(benchmark::State& state) {
  Workload workload;
  double rD = 2.0;
  int curves = 0;
  for (auto _ : state) {
    curves = workload.Release(rD);
    rD = rD > 20.0 ? 2.0 : rD * 1.3;
  }
  if (curves != 1) state.SkipWithError("the analysis plot has no curve");
}

void SensitivityCurvePoint(benchmark::State& state) {
  Workload workload;
  double rD = 2.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(workload.Point(rD));
    rD = rD > 20.0 ? 2.0 : rD * 1.3;
  }
}

}  // namespace

BENCHMARK(SensitivitySliderRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(SensitivityCurvePoint)->Unit(benchmark::kMillisecond);
