#include "reports/pvt_report.h"

#include <memory>

#include "dataobjects/curve_obj.h"
#include "general/banded_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "model/pvt/pvt_data.h"
#include "reports/report_texts.h"
#include "vorn_reports_resources.h"
#include "vorn_resources.h"

IMPLEMENT_DYNAMIC(CPVTReport, CVornReport)

namespace {

using vorn::reports::FixedText;
using vorn::reports::kBlankText;
using vorn::reports::LoadText;

constexpr int kColumns = 3;

using CCurveMaker = CCurveObj* (CPVTData::*)();

struct CPVTTable {
  const char* units[kColumns];
  UINT titles[kColumns];  // 0: a blank
  int underlined;
  CCurveMaker first;
  CCurveMaker second;  // null: a blank column
};

CString UnitText(const char* unit) { return unit; }

// The y of point i; no value past the curve's end or without a curve.
double ValueAt(const CCurveObj* curve, int i, double* x = nullptr) {
  double px = vorn::model::kNoValue;
  double py = vorn::model::kNoValue;
  if (curve == nullptr || i < 0 || i >= curve->GetNumPoints() || !curve->GetCurveData(i, &px, &py)) {
    px = py = vorn::model::kNoValue;
  }
  if (x != nullptr) *x = px;
  return py;
}

}  // namespace

void CPVTReport::Build() {
  CBandedReport* writer = GetWriter();
  if (writer == nullptr) return;
  CVornCase* vornCase = GetCase();
  const bool blackOil = vorn::model::ProjectReservoirType() == CVornDoc::kBlackOil;
  writer->BeginSection(IDR_TPL_PVT_REPORT, "Title");
  writer->Set("ReportTitle", vorn::reports::TitleForCase(IDS_PVT_REPORT_TITLE, vornCase));

  CString psia = LoadText(IDS_PSIA_UNIT);
  if (vornCase != nullptr) {
    CPVTData& pvt = vornCase->GetPVTData();
    const double pi = vornCase->GetReservoirData().GetInitialPressure();
    writer->BeginSection(IDR_TPL_PVT_REPORT, "Title");
    writer->Set("ReportTitle", FormatString("PVT Properties at Initial Pressure = %s%s", FixedText(pi, 2).GetString(),
                                            psia.GetString()));
    const auto property = [&](const char* name, double value, const CString& unit) {
      writer->BeginSection(IDR_TPL_PVT_REPORT, "Detail");
      writer->Set("R0D0", CString(name));
      writer->Set("R0D1", FixedText(value, 5));
      writer->Set("R0D2", unit);
      writer->EndSection();
    };
    property("Bgi", pvt.GetBg(pi), LoadText(IDS_RB_PER_MSCF));
    property("Zi", pvt.GetZ(pi), LoadText(IDS_VOL_PER_VOL));
    property("Bwi", pvt.GetBw(pi), LoadText(IDS_RB_PER_STB));
    if (blackOil) {
      property("Boi", pvt.GetBo(pi), LoadText(IDS_RB_PER_STB));
      property("Rsi", pvt.GetRs(pi), LoadText(IDS_MSCF_PER_STB));
      writer->BeginSection(IDR_TPL_PVT_REPORT, "Pb");
      writer->Set("BubblePointPressure", FormatString("Bubble Point Pressure = %s%s",
                                                      FixedText(pvt.GetPb(), 2).GetString(), psia.GetString()));
      writer->EndSection();
    }
    for (int blank = 0; blank < 2; ++blank) {
      writer->BeginSection(IDR_TPL_PVT_REPORT, "Detail");
      for (const char* field : {"R0D0", "R0D1", "R0D2"}) writer->Set(field, CString(kBlankText));
      writer->EndSection();
    }
    writer->EndSection();
  }

  const CPVTTable oil{{"(psia)", "(RB/STB)", "(Mscf/STB)"}, {IDS_PRESSURE, IDS_BO, IDS_RS}, 3,
                      &CPVTData::CreateBoCurve, &CPVTData::CreateRsCurve};
  const CPVTTable gas{{"(psia)", " (RB/Mscf)", "(Vol/Vol)"}, {IDS_PRESSURE, IDS_BG, IDS_Z}, 3,
                      &CPVTData::CreateBgCurve, &CPVTData::CreateZCurve};
  const CPVTTable water{{"(psia)", "(RB/STB)", " "}, {IDS_PRESSURE, IDS_BW, 0}, 2, &CPVTData::CreateBwCurve, nullptr};
  const auto writeTable = [&](const CPVTTable& table) {
    if (vornCase == nullptr) return;
    CPVTData& pvt = vornCase->GetPVTData();
    writer->BeginSection(IDR_TPL_PVT_REPORT, "Header");
    for (int c = 0; c < kColumns; ++c) {
      writer->Set(FormatString("R0H%d", c), UnitText(table.units[c]));
      writer->Set(FormatString("R1H%d", c), table.titles[c] != 0 ? LoadText(table.titles[c]) : CString(kBlankText));
    }
    SetHeaderUnderline(table.underlined, kColumns);
    // A curve the data cannot build leaves the table without rows (or its column "??").
    const std::unique_ptr<CCurveObj> first((pvt.*table.first)());
    const std::unique_ptr<CCurveObj> second(table.second != nullptr ? (pvt.*table.second)() : nullptr);
    const int rows = first ? first->GetNumPoints() : 0;
    for (int i = 0; i < rows; ++i) {
      double pressure = vorn::model::kNoValue;
      const double value = ValueAt(first.get(), i, &pressure);
      writer->BeginSection(IDR_TPL_PVT_REPORT, "Detail");
      writer->Set("R0D0", FixedText(pressure, 0));
      writer->Set("R0D1", FixedText(value, 5));
      writer->Set("R0D2", table.second != nullptr ? FixedText(ValueAt(second.get(), i), 5) : CString(kBlankText));
      writer->EndSection();
    }
    writer->EndSection();
  };
  if (blackOil) {
    writeTable(oil);
    writer->BeginPage();
  }
  writeTable(gas);
  writer->BeginPage();
  writeTable(water);
  writer->EndSection();
}
