// Voidage and influx against time: the rates of each interval and the cumulatives.
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "reports/predict_sections.h"
#include "reports/predict_table.h"
#include "reports/report_texts.h"
#include "vorn_resources.h"

namespace vorn::reports {

namespace {
constexpr int kVoidageColumns = 6;

CNumberedTable VoidageTable(const char* header, const char* detail, EFirstRow firstRow) {
  CNumberedTable table{header, detail, kVoidageColumns, firstRow};
  table.pressure = true;
  return table;
}
}  // namespace

void CVoidageRateSection::WriteSection() {
  CNumberedTable table = VoidageTable("VoidageRateHeader", "VoidageRateDetail", EFirstRow::kDashes);
  const CString oilRate = Rate(CVornDoc::kOilVolume);
  table.columns = {
      QuantityColumn("Qvp", Rate(CVornDoc::kReservoirVolume), &CStep::voidageRate, 3),
      QuantityColumn("Qo", oilRate, &CStep::Qo, 3),
      QuantityColumn("Qg", Rate(CVornDoc::kGasVolume), &CStep::Qg, 3),
      QuantityColumn("Qw", oilRate, &CStep::Qw, 3),
      QuantityColumn("Bo", LoadText(IDS_RB_PER_STB), &CStep::avgBo, 3),
      QuantityColumn("Rs", LoadText(IDS_MSCF_PER_STB), &CStep::avgRs, 3),
  };
  WriteNumberedTable(Writer(), Steps(), table);
}

void CInfluxInjectionRateSection::WriteSection() {
  CNumberedTable table = VoidageTable("InfluxInjectionRateHeader", "InfluxInjectionRateDetail", EFirstRow::kDashes);
  const CString reservoirRate = Rate(CVornDoc::kReservoirVolume);
  table.columns = {
      QuantityColumn("Qwe Inj", reservoirRate, &CStep::influxInjectionRate, 3),
      QuantityColumn("Qwe", reservoirRate, &CStep::Qwe, 3),
      QuantityColumn("Qgi", Rate(CVornDoc::kGasVolume), &CStep::Qgi, 3),
      QuantityColumn("Qwi", Rate(CVornDoc::kOilVolume), &CStep::Qwi, 3),
      QuantityColumn("Bg", LoadText(IDS_RB_PER_MSCF), &CStep::avgBg, 3),
      QuantityColumn("Bw", LoadText(IDS_RB_PER_STB), &CStep::avgBw, 3),
  };
  WriteNumberedTable(Writer(), Steps(), table);
}

void CCumulativeVoidageSection::WriteSection() {
  CNumberedTable table = VoidageTable("CumulativeVoidageHeader", "CumulativeVoidageDetail", EFirstRow::kValues);
  const CString oil = Volume(CVornDoc::kOilVolume, false);
  // A voidage at no pressure has no value, whatever the sum holds.
  const auto voidage = [](const CStep& step) {
    return vorn::model::HasValue(step.pressure) ? step.cumVoidage : vorn::model::kNoValue;
  };
  table.columns = {
      ValueColumn("Cum Voidage", Volume(CVornDoc::kReservoirVolume, false), voidage, 3),
      QuantityColumn("Np", oil, &CStep::Np, 3),
      QuantityColumn("Gp", Volume(CVornDoc::kGasVolume, false), &CStep::Gt, 3),
      QuantityColumn("Wp", oil, &CStep::Wp, 3),
      QuantityColumn("Bo", LoadText(IDS_RB_PER_STB), &CStep::Bo, 3),
      QuantityColumn("Rs", LoadText(IDS_MSCF_PER_STB), &CStep::Rs, 3),
  };
  WriteNumberedTable(Writer(), Steps(), table);
}

void CCumulativeInfluxInjectionSection::WriteSection() {
  CNumberedTable table =
      VoidageTable("CumulativeInfluxInjectionHeader", "CumulativeInfluxInjectionDetail", EFirstRow::kValues);
  const CString reservoir = Volume(CVornDoc::kReservoirVolume, false);
  table.columns = {
      QuantityColumn("Cum Voidage", reservoir, &CStep::cumInfluxInjection, 3),
      QuantityColumn("We", reservoir, &CStep::We, 3),
      QuantityColumn("Gi", Volume(CVornDoc::kGasVolume, false), &CStep::Gi, 3),
      QuantityColumn("Bg", LoadText(IDS_RB_PER_MSCF), &CStep::Bg, 3),
      QuantityColumn("Wi", Volume(CVornDoc::kOilVolume, false), &CStep::Wi, 3),
      QuantityColumn("Bw", LoadText(IDS_RB_PER_STB), &CStep::Bw, 3),
  };
  WriteNumberedTable(Writer(), Steps(), table);
}

}  // namespace vorn::reports
