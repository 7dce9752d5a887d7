// Sweeps, fluid volumes and the recovery tables: pressure against recovery (from the fitted
// curve), WOR against recovery and recovery against influx and injection.
#include <memory>

#include "dataobjects/curve_obj.h"
#include "general/banded_report.h"
#include "model/aquifer/aquifer_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "model/plotdata/pressure_recovery_curves.h"
#include "model/prediction/prediction_data.h"
#include "reports/predict_sections.h"
#include "reports/predict_table.h"
#include "reports/report_texts.h"
#include "vorn_reports_resources.h"
#include "vorn_resources.h"

namespace vorn::reports {

namespace {

constexpr int kRecoveryColumns = 2;
constexpr double kSmallestRate = 1e-7;

// Np in percent of the OOIP; no value without one.
std::function<double(const CStep&)> RecoveryPercent(double ooip) {
  return [ooip](const CStep& step) {
    using vorn::model::HasValue;
    if (!HasValue(step.Np) || !HasValue(ooip) || vorn::model::IsZeroDivisor(ooip)) return vorn::model::kNoValue;
    return step.Np / ooip * 100.0;
  };
}

}  // namespace

void CAquiferSweepSection::WriteSection() {
  const CPredictionData& prediction = Prediction();
  const bool blackOil = BlackOil();
  const bool gasCap = GasCap();
  const auto input = [](const char* format, double value) { return FormatString(format, FixedText(value, 3).GetString()); };
  CNumberedTable table{"AquiferSweepHeader", "AquiferSweepDetail", kRecoveryColumns, EFirstRow::kZero};
  table.pressure = true;
  table.setHeader = [&](CBandedReport& w) {
    if (blackOil) {
      w.Set("Input1", input("Sorw  = %s (fraction)", prediction.GetSorw()));
      w.Set("Input2", input("Sgows = %s (fraction)", prediction.GetSgows()));
      w.Set("Input3", gasCap ? input("Sorg = %s (fraction)", prediction.GetSorg()) : CString());
    } else {
      w.Set("Input1", input("Sgt   = %s (fraction)", prediction.GetSgt()));
      w.Set("Input2", CString());
      w.Set("Input3", CString());
    }
  };
  const CString unit = "(% PV)";
  if (!blackOil || AquiferActive()) table.columns.push_back(QuantityColumn("Aquifer Sweep", unit, &CStep::aquiferSweep, 3));
  if (blackOil && gasCap) table.columns.push_back(QuantityColumn("Gas Cap Sweep", unit, &CStep::gasCapSweep, 3));
  WriteNumberedTable(Writer(), Steps(), table);
}

void CReservoirFluidVolumeSection::WriteSection() {
  const CString unit = Volume(CVornDoc::kReservoirVolume, false);
  CNumberedTable table{"ReservoirFluidVolumeHeader", "ReservoirFluidVolumeDetail", 4, EFirstRow::kZero};
  table.pressure = true;
  if (BlackOil()) table.columns.push_back(QuantityColumn("Vo", unit, &CStep::Vo, 3));
  table.columns.push_back(QuantityColumn("Vg", unit, &CStep::Vg, 3));
  table.columns.push_back(QuantityColumn("Vw", unit, &CStep::Vw, 3));
  table.columns.push_back(QuantityColumn("Vp", unit, &CStep::Vt, 3));
  WriteNumberedTable(Writer(), Steps(), table);
}

void CRPRecoverySection::WriteSection() {
  const std::unique_ptr<CCurveObj> curve(vorn::model::FitPressureVsRecovery(Case()));
  if (!curve) return;
  const CPredictionData& prediction = Prediction();
  const int xAxis = prediction.GetXAxis();
  const bool regression = prediction.GetRegressionResult() != 0;
  const CString oilUnit = Volume(CVornDoc::kOilVolume, true);
  std::vector<CNumberedColumn> columns;
  if (xAxis == 0) columns.push_back({"Np", oilUnit, nullptr});
  if (xAxis == 1) columns.push_back({"RF", "%", nullptr});

  CBandedReport& writer = Writer();
  writer.BeginSection(IDR_TPL_PREDICTION_REPORT, "RPRecoveryHeader");
  SetNumberedHeader(writer, columns, kRecoveryColumns, kNumberedLine);
  const char* label = regression ? "PAband" : "P Initial";
  const CString pressure = FixedText(prediction.GetFitResult(vorn::model::kFitReferencePressure), 0);
  const CString recovery = FixedText(prediction.GetFitResult(vorn::model::kFitReferenceRecovery), 3);
  CString summary;
  if (xAxis != 0) {
    summary = regression ? FormatString(" RF = %s%% @ %s = %s psia", recovery.GetString(), label, pressure.GetString())
                         : FormatString(" %s = %s psia @ RF = %s%% ", label, pressure.GetString(), recovery.GetString());
  } else {
    summary = regression ? FormatString(" Np = %s %s @ %s = %s psia", recovery.GetString(), oilUnit.GetString(), label,
                                        pressure.GetString())
                         : FormatString(" %s = %s psia @ Np = %s %s", label, pressure.GetString(), recovery.GetString(),
                                        oilUnit.GetString());
  }
  writer.Set("Summary", summary);
  for (int i = 0; i < curve->GetNumPoints(); ++i) {
    double x = vorn::model::kNoValue;
    double y = vorn::model::kNoValue;
    curve->GetCurveData(i, &x, &y);
    writer.BeginSection(IDR_TPL_PREDICTION_REPORT, "RPRecoveryHeaderDetail");
    writer.Set("PT", i);
    writer.Set("P", FixedText(y, 2));
    std::vector<CString> texts;
    if (!columns.empty()) texts.push_back(FixedText(x, 3));
    SetNumberedRow(writer, texts, kRecoveryColumns);
    writer.EndSection();
  }
  writer.EndSection();
}

void CWORRecoverySection::WriteSection() {
  const std::vector<CNumberedColumn> columns = {
      ValueColumn("RF", "(%)", RecoveryPercent(Case().GetInitialOOIP()), 3),
      ValueColumn("WOR", LoadText(IDS_STB_PER_STB),
                  [](const CStep& step) { return vorn::model::Quotient(step.Qw, step.Qo); }, 3),
  };
  CRowPlan plan;
  plan.header = "WORRecoveryHeader";
  plan.detail = "WORRecoveryDetail";
  plan.firstStep = 1;
  plan.keep = [](const CStep& step) { return step.Qw > kSmallestRate && step.Qo > kSmallestRate; };
  plan.setHeader = [&](CBandedReport& w) { SetNumberedHeader(w, columns, kRecoveryColumns, kNumberedLine); };
  plan.setRow = [&](CBandedReport& w, const CStep& step, int) {
    w.Set("PT", step.index);
    SetNumberedRow(w, {columns[0].text(step), columns[1].text(step)}, kRecoveryColumns);
  };
  WriteStepRows(Writer(), Steps(), plan);
}

void CRecoveryIISection::WriteSection() {
  const CPredictionData& prediction = Prediction();
  const std::vector<CNumberedColumn> columns = {
      QuantityColumn("Net DHPVI", "(DHPVI)", &CStep::netWaterSweep, 3),
      QuantityColumn("Gross DHPVI", "(DHPVI)", &CStep::grossWaterSweep, 3),
      ValueColumn("RF", "(% OOIP)", RecoveryPercent(Case().GetInitialOOIP()), 3),
  };
  CRowPlan plan;
  plan.header = "RecoveryInfluxInjectionHeader";
  plan.detail = "RecoveryInfluxInjectionDetail";
  plan.firstStep = 1;
  plan.setHeader = [&](CBandedReport& w) {
    w.Set("PAbandonment", FixedText(prediction.GetAbandonmentPressure(), 0));
    w.Set("Sorw", FixedText(prediction.GetSorw(), 3));
    w.Set("SgAbandonment", FixedText(prediction.GetSgAbandonment(), 3));
    w.Set("IncludeInflux", prediction.GetWaterInflux() ? CString("Include water influx as injection") : CString());
    SetNumberedHeader(w, columns, 3, kNumberedLine);
  };
  plan.setRow = [&](CBandedReport& w, const CStep& step, int row) {
    w.Set("PT", row);
    w.Set("P", FixedText(step.pressure, 2));
    SetNumberedRow(w, {columns[0].text(step), columns[1].text(step), columns[2].text(step)}, 3);
  };
  WriteStepRows(Writer(), Steps(), plan);
}

}  // namespace vorn::reports
