// Prediction runs of a dry gas with an aquifer of each model: 600 monthly steps, and 600 to
// 4,800 daily steps for the growth with the number of steps. The unsteady models superpose
// every earlier step once per step; the Fetkovich, Schilthuis and pot models go on from the
// step before. Goals: 4,800 steps under 30 ms with Fetkovich, under 150 ms with the unsteady
// radial aquifer.
#include <benchmark/benchmark.h>

#include <string>

#include "model/engine/engine.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace {

// A dry gas of 400 Bscf at 5000 psia with two wells and a bounded aquifer, radial or linear.
class Workload {
 public:
  Workload(int flowModel, int geometry, int steps, double increment) {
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
    aquifer.SetGeometry(geometry);
    aquifer.SetFlowModel(flowModel);
    aquifer.SetPorosity(0.2);
    aquifer.SetAquiferThickness(80.0);
    aquifer.SetInnerRadius(3000.0);
    aquifer.SetOuterRadius(30000.0);
    aquifer.SetBrinePermeability(80.0);
    aquifer.SetBrineViscosity(0.4);
    aquifer.SetWidth(20000.0);
    aquifer.SetAquiferLength(30000.0);
    aquifer.SetReservoirLength(3000.0);
    aquifer.SetFlowAngle(360.0);
    aquifer.SetBoundaryCondition(1);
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
    prediction.SetEndDate((steps - 1) * increment);
    prediction.SetIncrement(increment);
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

// Arguments: the number of steps and the days between them.
void RunPrediction(benchmark::State& state, int flowModel, int geometry = CAquiferData::kRadial) {
  const int wanted = static_cast<int>(state.range(0));
  Workload workload(flowModel, geometry, wanted, static_cast<double>(state.range(1)));
  int steps = 0;
  for (auto _ : state) steps = workload.Run();
  if (steps != wanted) state.SkipWithError(("the run stopped at step " + std::to_string(steps)).c_str());
  state.counters["steps"] = steps;
  state.counters["steps_per_second"] = benchmark::Counter(steps, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PredictionUnsteadyRadialAquifer(benchmark::State& state) {
  RunPrediction(state, CAquiferData::kUnsteadyState);
}
void BM_PredictionUnsteadyLinearAquifer(benchmark::State& state) {
  RunPrediction(state, CAquiferData::kUnsteadyState, CAquiferData::kLinear);
}
void BM_PredictionFetkovichSteadyState(benchmark::State& state) {
  RunPrediction(state, CAquiferData::kFetkovichSteadyState);
}
void BM_PredictionFetkovichPseudoSteadyState(benchmark::State& state) {
  RunPrediction(state, CAquiferData::kFetkovichPseudoSteadyState);
}
void BM_PredictionSchilthuisSteadyState(benchmark::State& state) {
  RunPrediction(state, CAquiferData::kSchilthuisSteadyState);
}
void BM_PredictionPotAquifer(benchmark::State& state) { RunPrediction(state, CAquiferData::kPot); }

// 600 monthly steps, then 600 to 4,800 daily ones.
void Steps(benchmark::internal::Benchmark* b) {
  b->ArgNames({"steps", "days"})->Args({600, 30});
  for (int steps = 600; steps <= 4800; steps *= 2) b->Args({steps, 1});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PredictionUnsteadyRadialAquifer)->Apply(Steps);
BENCHMARK(BM_PredictionUnsteadyLinearAquifer)->Apply(Steps);
BENCHMARK(BM_PredictionFetkovichSteadyState)->Apply(Steps);
BENCHMARK(BM_PredictionFetkovichPseudoSteadyState)->Apply(Steps);
BENCHMARK(BM_PredictionSchilthuisSteadyState)->Apply(Steps);
BENCHMARK(BM_PredictionPotAquifer)->Apply(Steps);

}  // namespace

BENCHMARK_MAIN();
