// The prediction report of a black oil under a gas cap with an unsteady-state aquifer and 600
// steps (100 history steps, then 500 monthly prediction steps), in each of its twelve kinds.
// The step table is made once; each iteration writes the report into memory as its window
// does. The goal is under 50 ms a report.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "general/banded_report.h"
#include "model/aquifer/aquifer_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/engine/step_table.h"
#include "model/prediction/prediction_data.h"
#include "reports/predict_report.h"

namespace {

constexpr int kSteps = 600;
constexpr int kHistorySteps = 100;

class Workload {
 public:
  Workload() {
    m_Doc.SetReservoirType(CVornDoc::kBlackOil);
    m_Doc.SetGasCap(1);
    m_Doc.SetTimeType(CVornDoc::kDates);
    SetProjectDoc(&m_Doc);
    m_Case.SetInitialOOIP(45000.0);
    m_Case.SetMRatio(0.4);
    CAquiferData& aquifer = m_Case.GetAquiferData();
    aquifer.SetActive(1);
    aquifer.SetGeometry(CAquiferData::kRadial);
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    CPredictionData& prediction = m_Case.GetPredictionData();
    prediction.SetHistory(1);
    prediction.SetPredictions(1);
    CStepTable& table = prediction.GetStepTable();
    for (int i = 0; i < kSteps; ++i) table.Add(MakeStep(i));
  }
  ~Workload() { SetProjectDoc(nullptr); }

  std::size_t Generate(int kind) {
    CPredictReport report(&m_Case, kind);
    std::ostringstream out;
    CBandedReport writer(out, "Bench", "1.0", 60, CReportTimestamp{"01/01/25", "00:00:00"});
    report.Generate(&writer);
    return out.str().size();
  }

 private:
  // Every quantity a section prints, smooth in the step number.
  static std::unique_ptr<CApparentOHIPStep> MakeStep(int i) {
    auto step = std::make_unique<CApparentOHIPStep>();
    const double t = 30.0 * i;
    step->index = i;
    step->time = t;
    step->xValue = 2457024.0 + t;
    step->history = i < kHistorySteps ? 1 : 0;
    step->pressure = 3200.0 - 1.5 * i;
    for (double* value : {&step->Bg, &step->Z, &step->Bw, &step->Bo, &step->Rs, &step->So}) *value = 0.8 + 0.0001 * i;
    for (double* value : {&step->Np, &step->Gp, &step->Gt, &step->Wp, &step->Gi, &step->Wi, &step->F, &step->Eg, &step->Eo,
                          &step->Efwg, &step->Efwo, &step->influxSum, &step->We, &step->HW, &step->gasDrive,
                          &step->solutionDrive, &step->waterDrive, &step->formationDrive, &step->incHW,
                          &step->incGasDrive, &step->incSolutionDrive, &step->incWaterDrive, &step->incFormationDrive}) {
      *value = 12.5 * i;
    }
    for (double* value : {&step->cumGDI, &step->cumSDI, &step->cumWDI, &step->cumFDI, &step->incGDI, &step->incSDI,
                          &step->incWDI, &step->incFDI, &step->aquiferSweep, &step->gasCapSweep, &step->netWaterSweep,
                          &step->grossWaterSweep}) {
      *value = 0.25;
    }
    for (double* value : {&step->voidageRate, &step->influxInjectionRate, &step->Qo, &step->Qc, &step->Qg, &step->Qgt,
                          &step->Qw, &step->Qwe, &step->Qgi, &step->Qwi, &step->avgBo, &step->avgRs, &step->avgBg,
                          &step->avgBw, &step->cumVoidage, &step->cumInfluxInjection, &step->Vo, &step->Vg, &step->Vw,
                          &step->Vt, &step->condensateRatio, &step->GOR, &step->netGOR, &step->GLR}) {
      *value = 100.0 + 0.5 * i;
    }
    return step;
  }

  CVornDoc m_Doc;
  CVornCase m_Case;
};

void BM_PredictionReport(benchmark::State& state) {
  static Workload workload;
  const int kind = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = workload.Generate(kind);
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_PredictionReport)
    ->ArgName("kind")
    ->Arg(126)->Arg(130)->Arg(133)->Arg(137)->Arg(140)->Arg(144)->Arg(147)->Arg(150)->Arg(153)->Arg(157)->Arg(160)->Arg(163)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
