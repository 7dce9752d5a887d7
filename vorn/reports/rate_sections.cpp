// The rates and ratios tables (over pairs of steps) and the cumulative production table.
#include "model/case/vorn_doc.h"
#include "reports/predict_sections.h"
#include "reports/predict_table.h"
#include "reports/report_texts.h"
#include "vorn_reports_resources.h"
#include "vorn_resources.h"

namespace vorn::reports {

namespace {
constexpr int kRateColumns = 5;
bool IsWetOrRetrograde(int type) { return type == CVornDoc::kWetGas || type == CVornDoc::kRetrogradeGas; }
}  // namespace

void CRatesRatiosSection1::WriteSection() {
  const int type = ReservoirType();
  const CString oilRate = Rate(CVornDoc::kOilVolume);
  const CString gasRate = Rate(CVornDoc::kGasVolume);
  const CString ratio = LoadText(IDS_MSCF_PER_STB);
  CNumberedTable table{"RatesRatiosHeader", "RatesRatiosDetail", kRateColumns};
  if (type == CVornDoc::kBlackOil) table.columns.push_back(QuantityColumn("Qo", oilRate, &CStep::Qo, 3));
  table.columns.push_back(QuantityColumn("Qg", gasRate, &CStep::Qg, 3));
  if (IsWetOrRetrograde(type)) table.columns.push_back(QuantityColumn("Qc", oilRate, &CStep::Qc, 3));
  table.columns.push_back(QuantityColumn("Qw", oilRate, &CStep::Qw, 3));
  table.columns.push_back(QuantityColumn("Qgi", gasRate, &CStep::Qgi, 3));
  table.columns.push_back(QuantityColumn("Qwi", oilRate, &CStep::Qwi, 3));
  // A sixth value has no field in the band and does not print.
  if (type != CVornDoc::kDryGas) table.columns.push_back(QuantityColumn("GOR", ratio, &CStep::GOR, 3));
  if (type == CVornDoc::kDryGas) table.columns.push_back(QuantityColumn("GLR", ratio, &CStep::GLR, 3));
  WritePairTable(Writer(), Steps(), table);
}

void CRatesRatiosSection2::WriteSection() {
  const int type = ReservoirType();
  if (type == CVornDoc::kDryGas) return;
  const CString ratio = LoadText(IDS_MSCF_PER_STB);
  CNumberedTable table{"RatesRatiosHeader", "RatesRatiosDetail", kRateColumns};
  if (IsWetOrRetrograde(type)) {
    table.columns.push_back(QuantityColumn("Cond. Yield", LoadText(IDS_STB_PER_MMSCF), &CStep::condensateRatio, 3));
  }
  table.columns.push_back(QuantityColumn("GOR", ratio, &CStep::GOR, 3));
  if (type == CVornDoc::kBlackOil) table.columns.push_back(QuantityColumn("Net GOR", ratio, &CStep::netGOR, 3));
  table.columns.push_back(QuantityColumn("GLR", ratio, &CStep::GLR, 3));
  WritePairTable(Writer(), Steps(), table);
}

void CCumulativeProductionInjSection::WriteSection() {
  const int type = ReservoirType();
  const CString oil = Volume(CVornDoc::kOilVolume, true);
  const CString gas = Volume(CVornDoc::kGasVolume, true);
  CNumberedTable table{"CumulativeProductionInjHeader", "CumulativeProductionInjDetail", 5, EFirstRow::kZero};
  if (type == CVornDoc::kBlackOil) table.columns.push_back(QuantityColumn("Np", oil, &CStep::Np, 3));
  table.columns.push_back(QuantityColumn("Gp", gas, &CStep::Gp, 3));
  if (IsWetOrRetrograde(type)) table.columns.push_back(QuantityColumn("Npc", oil, &CStep::Np, 3));
  table.columns.push_back(QuantityColumn("Wp", oil, &CStep::Wp, 3));
  table.columns.push_back(QuantityColumn("Gi", gas, &CStep::Gi, 3));
  table.columns.push_back(QuantityColumn("Wi", oil, &CStep::Wi, 3));
  WriteNumberedTable(Writer(), Steps(), table);
}

}  // namespace vorn::reports
