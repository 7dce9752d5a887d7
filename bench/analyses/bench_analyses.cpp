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

namespace {

constexpr int kSteps = 5000;
constexpr int kKind = vorn::model::KindId(vorn::model::EAnalysisKind::kOGIPUHO);

// 300 Bscf at 5000 psia, produced so that each point's p/Z lies on the volumetric line.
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
      const double p = pi - 0.5 * i;
      m_Case.GetPressureArray().Add(new CPressure(static_cast<double>(i), p));
      auto* record = new CProduction();
      record->SetTime(static_cast<double>(i));
      record->SetGp(g * (1.0 - bgi / pvt.GetBg(p)));
      m_Case.GetProductionArray().Add(record);
    }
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
