#include "analyses/reports/water_influx_section.h"

#include "analyses/apparent_ohip.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/step_table.h"
#include "general/banded_report.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::EFirstRow;
using vorn::analyses::FixedColumn;
using vorn::analyses::kBlankText;
using vorn::analyses::kColumnLine;
using vorn::model::ProductOfValues;

}  // namespace

void CWaterInfluxReportSection::Write() {
  if (m_pCase == nullptr || m_pAnalysis == nullptr || m_pWriter == nullptr) return;
  CVornCase& vornCase = *m_pCase;
  const int kind = m_pAnalysis->GetAnalysisType();
  const CAquiferData& aquifer = vornCase.GetAquiferData();
  const bool unsteady = aquifer.GetFlowModel() == CAquiferData::kUnsteadyState;
  const double u = vorn::model::CalcAquiferUFromData(vornCase);
  const double a = vorn::model::GetAquiferA(vornCase);
  const int last = vornCase.GetPressureArray().GetLastFlaggedIndex(kind);

  using S = CApparentOHIPStep;
  vorn::analyses::CStepTable table(IDR_TPL_WATER_INFLUX, "P", true);
  table.Add(FixedColumn("P", vorn::analyses::Member(&S::pressure), 2, EFirstRow::kValue))
      .Add(FixedColumn("S", vorn::analyses::Member(&S::influxSum), 2))
      .Add(FixedColumn("WE", [u](const S& step) { return ProductOfValues(u, step.influxSum); }, 3));
  if (unsteady) {
    table.Add(FixedColumn("TD", [a](const S& step) { return ProductOfValues(step.time, a); }, 3));
  } else {
    // The first row shows a dimensionless time of 0 whatever the model.
    vorn::analyses::CStepColumn td = vorn::analyses::BlankColumn("TD");
    td.first = [](const S&) { return vorn::analyses::FixedText(0.0, 3); };
    table.Add(td);
  }
  // The pressure step of every point but the last flagged one, in the first row as well.
  vorn::analyses::CStepColumn drop = vorn::analyses::BlankColumn("DELTAP");
  if (unsteady) {
    drop.values = [drops = vorn::model::GetInfluxPressureDrops(vornCase, kind), last](const S& step) {
      const auto i = static_cast<std::size_t>(step.index);
      return step.index == last || i >= drops.size() ? CString() : vorn::analyses::FixedText(drops[i], 2);
    };
    drop.first = drop.values;
  }
  table.Add(drop);

  table.Write(*m_pWriter, *m_pAnalysis, [&](CBandedReport& writer) {
    writer.Set("AQFRTYPE", aquifer.GetDescription());
    writer.Set("RV", vorn::analyses::UnitText(CVornDoc::kReservoirVolume, true));
    writer.Set("TDTITLE", CString(unsteady ? "tD" : kBlankText));
    writer.Set("DELTAPTITLE", unsteady ? vorn::analyses::LoadText(IDS_DELTA_P) : CString(kBlankText));
    writer.Set("DELTAPUNIT", unsteady ? vorn::analyses::LoadText(IDS_PSIA_UNIT) : CString(kBlankText));
    writer.Set("TDLINE", CString(unsteady ? kColumnLine : kBlankText));
    writer.Set("DELTAPLINE", CString(unsteady ? kColumnLine : kBlankText));
  });
}
