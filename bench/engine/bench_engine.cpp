// Prediction runs of 600 monthly steps of a dry gas with an aquifer: an unsteady radial one,
// whose influx superposes every earlier step at every step, and the two Fetkovich ones. The
// goal is under 100 ms a run, so that sensitivity runs stay interactive.
#include <benchmark/benchmark.h>

#include <string>

#include "model/engine/engine.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace {

constexpr int kSteps = 600;

// A dry gas of 400 Bscf at 5000 psia with two wells and a bounded radial aquifer.
class Workload {
 public:
  explicit Workload(int flowModel) {
    m_Doc.SetReservoirType(CVornDoc::kDryGas);
    m_Doc.SetTimeType(CVornDoc::kElapsedDays);
    SetProjectDoc(&m_Doc);
    CPVTData& pvt = m_Case.GetPVTData();
    pvt.SetZFacCor(ZFAC_DRANCHUK_ABOU_KASSEM);
    pvt.SetTempF(200.0);
    pvt.SetTc(400.0);
    pvt.SetPc(670.0);
    CReservoirData& rock = m_Case.GetReservoirData();
    rock.SetInitialPressure(5000.0);
    rock.SetSwg(0.2);
    rock.SetCw(3e-6);
    rock.SetCfType(CReservoirData::kCfConstant);
    rock.SetConstantCf(4e-6);
    rock.SetCfAquifer(4e-6);
    m_Case.SetInitialOGIP(400.0);
    CAquiferData& aquifer = m_Case.GetAquiferData();
    aquifer.SetActive(1);
    aquifer.SetGeometry(CAquiferData::kRadial);
    aquifer.SetFlowModel(flowModel);
    aquifer.SetPorosity(0.2);
    aquifer.SetAquiferThickness(80.0);
    aquifer.SetInnerRadius(3000.0);
    aquifer.SetOuterRadius(30000.0);
    aquifer.SetBrinePermeability(80.0);
    aquifer.SetBrineViscosity(0.4);
    CWellData& wells = m_Case.GetWellData();
    wells.SetRESP(5000.0);
    wells.SetFBHP(800.0);
    wells.SetQf(0.01);
    wells.SetInitialFBHP(800.0);
    wells.SetInitialWellCount(2);
    auto* first = new CProduction();
    m_Case.GetProductionArray().Add(first);
    CPredictionData& prediction = m_Case.GetPredictionData();
    prediction.SetPredictions(1);
    prediction.SetStartDate(0.0);
    prediction.SetEndDate((kSteps - 1) * 30.0);
    prediction.SetIncrement(30.0);
  }
  ~Workload() { SetProjectDoc(nullptr); }

  int Run() {
    vorn::model::RunPrediction(m_Case);
    return m_Case.GetPredictionData().GetStepTable().GetSize();
  }

 private:
  CVornDoc m_Doc;
  CVornCase m_Case;
};

void RunPrediction(benchmark::State& state, int flowModel) {
  Workload workload(flowModel);
  int steps = 0;
  for (auto _ : state) steps = workload.Run();
  if (steps != kSteps) state.SkipWithError(("the run stopped at step " + std::to_string(steps)).c_str());
  state.counters["steps"] = steps;
}

void BM_PredictionUnsteadyRadialAquifer(benchmark::State& state) {
  RunPrediction(state, CAquiferData::kUnsteadyState);
}
void BM_PredictionFetkovichSteadyState(benchmark::State& state) {
  RunPrediction(state, CAquiferData::kFetkovichSteadyState);
}
void BM_PredictionFetkovichPseudoSteadyState(benchmark::State& state) {
  RunPrediction(state, CAquiferData::kFetkovichPseudoSteadyState);
}

BENCHMARK(BM_PredictionUnsteadyRadialAquifer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PredictionFetkovichSteadyState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PredictionFetkovichPseudoSteadyState)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
