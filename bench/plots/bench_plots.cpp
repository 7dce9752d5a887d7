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
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "model/plotdata/plot_data.h"
#include "plots/sensitivity_plots.h"

namespace {

constexpr int kSteps = 600;
constexpr int kKind = vorn::model::KindId(vorn::model::EAnalysisKind::kOGIPUHO);

class Workload {
 public:
  Workload() {
    m_Doc.SetReservoirType(CVornDoc::kDryGas);
    m_Doc.SetTimeType(CVornDoc::kElapsedDays);
    SetProjectDoc(&m_Doc);
    CPVTData& pvt = m_Case.GetPVTData();
    pvt.SetZFacCor(ZFAC_DRANCHUK_ABOU_KASSEM);
    pvt.SetTempF(200.0);
    pvt.SetTc(400.0);
    pvt.SetPc(670.0);
    CReservoirData& rock = m_Case.GetReservoirData();
    const double pi = 5000.0;
    rock.SetInitialPressure(pi);
    rock.SetSwg(0.2);
    rock.SetCw(3e-6);
    rock.SetCfType(CReservoirData::kCfConstant);
    rock.SetConstantCf(4e-6);
    rock.SetCfAquifer(4e-6);
    CAquiferData& aquifer = m_Case.GetAquiferData();
    aquifer.SetActive(1);
    aquifer.SetGeometry(CAquiferData::kRadial);
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    aquifer.SetCalculateConstants(1);
    aquifer.SetPorosity(0.2);
    aquifer.SetReservoirThickness(40.0);
    aquifer.SetAquiferThickness(40.0);
    aquifer.SetInnerRadius(3000.0);
    aquifer.SetOuterRadius(30000.0);
    aquifer.SetBrinePermeability(50.0);
    aquifer.SetBrineViscosity(0.4);
    const double g = 300.0;
    const double bgi = pvt.GetBg(pi);
    for (int i = 0; i < kSteps; ++i) {
      const double p = pi - 4.0 * i;
      m_Case.GetPressureArray().Add(new CPressure(10.0 * i, p));
      auto* record = new CProduction();
      record->SetTime(10.0 * i);
      record->SetGp(g * (1.0 - bgi / pvt.GetBg(p)));
      m_Case.GetProductionArray().Add(record);
    }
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
