#include <functional>
#include <vector>

#include "controls/double.h"
#include "dates/date.h"
#include "general/banded_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "model/history/production.h"
#include "model/pvt/pvt_data.h"
#include "reports/history_reports.h"
#include "reports/report_texts.h"
#include "vorn_reports_resources.h"
#include "vorn_resources.h"

IMPLEMENT_DYNAMIC(CProductionReport, CVornReport)

namespace {

using vorn::reports::FixedText;
using vorn::reports::kBlankText;
using vorn::reports::LoadText;

constexpr int kColumns = 8;

// A column after the date and time: title, unit and the text of a record or an interval.
struct CColumn {
  UINT titleId;
  CString unit;
  std::function<CString(int)> text;
};

struct CTable {
  UINT titleId;
  std::vector<CColumn> columns;
  int rows;
  // The date and time texts of row i.
  std::function<CString(int)> date;
  std::function<CString(int)> time;
};

// At most three decimals, cut.
CString CutText(double value) { return CDouble::Format(value, 3, 0, 0); }

CString Units(int kind) { return vorn::model::ProjectVolumeUnit(kind, 1); }

CString RateUnits(int kind) {
  if (const CVornDoc* doc = GetProjectDoc()) return doc->GetRateUnit(kind, 1);
  const CVornDoc newProject;
  return newProject.GetRateUnit(kind, 1);
}

UINT ReservoirTypeTitle(int type) {
  switch (type) {
    case CVornDoc::kDryGas: return IDS_DRY_GAS;
    case CVornDoc::kWetGas: return IDS_WET_GAS;
    case CVornDoc::kRetrogradeGas: return IDS_RETROGRADE_GAS;
    case CVornDoc::kBlackOil: return IDS_BLACK_OIL;
    default: return 0;
  }
}

bool IsCondensate(int type) { return type == CVornDoc::kWetGas || type == CVornDoc::kRetrogradeGas; }

}  // namespace

CProductionReport::CProductionReport(CVornCase* vornCase) : CVornReport(vornCase, 0, nullptr) {
  SetTitleId(IDS_PRODUCTION_REPORT_TITLE);
}

void CProductionReport::Build() {
  CBandedReport* writer = GetWriter();
  if (writer == nullptr) return;
  CVornCase* vornCase = GetCase();
  const int type = vorn::model::ProjectReservoirType();
  writer->BeginSection(IDR_TPL_PRODUCTION_REPORT, "Title");
  const UINT typeTitle = ReservoirTypeTitle(type);
  writer->Set("ResType", typeTitle != 0 ? LoadText(typeTitle) : CString());
  writer->Set("CaseName", vornCase != nullptr ? CString(vornCase->GetName()) : CString(kBlankText));
  const bool condensate = vornCase != nullptr && IsCondensate(type);
  const double equivalent = condensate ? vornCase->GetPVTData().GetCondensateGE() : 0.0;
  writer->Set("GasCondEqTitle", condensate ? LoadText(IDS_GAS_CONDENSATE_EQUIVALENT) : CString(kBlankText));
  writer->Set("GasCondEq", condensate ? FixedText(equivalent, 4) : CString(kBlankText));
  writer->Set("GasCondEqUnits", condensate ? LoadText(IDS_MSCF_PER_STB) : CString(kBlankText));
  writer->Set("CondGravityTitle", condensate ? LoadText(IDS_CONDENSATE_GRAVITY) : CString(kBlankText));
  writer->Set("CondGravity", condensate ? FixedText(vornCase->GetPVTData().GetCondensateGravity(), 1) : CString(kBlankText));
  writer->Set("CondGravityUnits", condensate ? LoadText(IDS_API) : CString(kBlankText));
  if (vornCase == nullptr) {
    writer->EndSection();
    return;
  }

  const CProductionArray& history = vornCase->GetProductionArray();
  const bool dates = vorn::model::ProjectUsesDates();
  const CVornDoc* doc = GetProjectDoc();
  const double start = doc != nullptr ? doc->GetStartDate()->JulianValue() : 0.0;
  const auto record = [&history](int i) { return history.GetAt(i); };
  const auto cumulative = [&](double (CProduction::*quantity)() const) {
    return [&, quantity](int i) { return FixedText((record(i)->*quantity)(), 3); };
  };
  const auto rate = [&](double (CProductionArray::*quantity)(int) const) {
    return [&, quantity](int i) { return FixedText((history.*quantity)(i), 3); };
  };
  const auto ratio = [&](std::function<double(int)> value) {
    return [value = std::move(value)](int i) { return CutText(value(i)); };
  };
  const auto gpTotal = [&](int i) {
    return FixedText(vorn::model::SumOfValues(record(i)->GetGp(), equivalent * record(i)->GetNp()), 3);
  };
  const auto qgTotal = [&](int i) { return CutText(history.GetTotalGasRate(i, equivalent)); };

  const int records = history.GetCount();
  const int intervals = std::max(records - 1, 0);
  const auto recordDate = [&](int i) { return dates ? vorn::reports::DateText(record(i)->GetTimeValue()) : CString(kBlankText); };
  const auto recordTime = [&](int i) { return vorn::reports::WholeDaysText(record(i)->GetTime()); };
  // The middle of an interval, always as a date.
  const auto midDate = [&](int i) { return vorn::reports::DateText(start + history.GetMidDays(i)); };
  const auto midTime = [&](int i) { return vorn::reports::WholeDaysText(history.GetMidDays(i)); };

  const CString oil = Units(CVornDoc::kOilVolume);
  const CString gas = Units(CVornDoc::kGasVolume);
  const CString oilRate = RateUnits(CVornDoc::kOilVolume);
  const CString gasRate = RateUnits(CVornDoc::kGasVolume);
  const CString gasOil = LoadText(IDS_MSCF_PER_STB);

  CTable cumulatives{IDS_CUMULATIVES_VS_TIME, {}, records, recordDate, recordTime};
  CTable rates{IDS_RATES_VS_TIME, {}, intervals, midDate, midTime};
  CTable ratios{IDS_RATIOS_VS_TIME, {}, intervals, midDate, midTime};
  const CColumn gp{IDS_GP, gas, cumulative(&CProduction::GetGp)};
  const CColumn wp{IDS_WP, oil, cumulative(&CProduction::GetWp)};
  const CColumn gi{IDS_GI, gas, cumulative(&CProduction::GetGi)};
  const CColumn wi{IDS_WI, oil, cumulative(&CProduction::GetWi)};
  const CColumn qg{IDS_QG, gasRate, rate(&CProductionArray::GetQg)};
  const CColumn qw{IDS_QW, oilRate, rate(&CProductionArray::GetQw)};
  const CColumn qgi{IDS_QGI, gasRate, rate(&CProductionArray::GetQgi)};
  const CColumn qwi{IDS_QWI, oilRate, rate(&CProductionArray::GetQwi)};
  const CColumn gor{IDS_GOR, gasOil, ratio([&](int i) { return history.GetGOR(i); })};
  const CColumn glr{IDS_GLR, gasOil, ratio([&](int i) { return history.GetGLR(i); })};
  if (type == CVornDoc::kBlackOil) {
    cumulatives.columns = {{IDS_NP, oil, cumulative(&CProduction::GetNp)}, gp, wp, gi, wi};
    rates.columns = {{IDS_QO, oilRate, rate(&CProductionArray::GetQo)}, qg, qw, qgi, qwi};
    // The water cut is a fraction of two liquid rates.
    ratios.columns = {gor,
                      {IDS_WOR, LoadText(IDS_STB_PER_STB), ratio([&](int i) { return history.GetWOR(i); })},
                      {IDS_WC, "(fraction)", ratio([&](int i) { return history.GetWaterCut(i); })}};
  } else if (IsCondensate(type)) {
    cumulatives.columns = {{IDS_GP_TOTAL_TITLE, gas, gpTotal}, {IDS_NPC, oil, cumulative(&CProduction::GetNp)}, gp, wp, gi, wi};
    rates.columns = {{IDS_QG_TOTAL, gasRate, qgTotal}, {IDS_QC, oilRate, rate(&CProductionArray::GetQo)}, qg, qw, qgi, qwi};
    ratios.columns = {gor,
                      {IDS_COND_YIELD, LoadText(IDS_STB_PER_MMSCF), ratio([&](int i) { return history.GetCondensateYield(i); })},
                      glr};
  } else {
    cumulatives.columns = {gp, wp, gi, wi};
    rates.columns = {qg, qw, qgi, qwi};
    ratios.columns = {glr};
  }

  for (const CTable* table : {&cumulatives, &rates, &ratios}) {
    writer->BeginSection(IDR_TPL_PRODUCTION_REPORT, "Header");
    writer->Set("SectionHeader", LoadText(table->titleId));
    writer->Set("R0H0", dates ? LoadText(IDS_DATE_UNIT) : CString(kBlankText));
    writer->Set("R1H0", dates ? LoadText(IDS_DATE) : CString(kBlankText));
    writer->Set("R0H1", LoadText(IDS_DAYS_UNIT));
    writer->Set("R1H1", LoadText(IDS_TIME));
    const int used = static_cast<int>(table->columns.size());
    for (int c = 0; c + 2 < kColumns; ++c) {
      const bool present = c < used;
      writer->Set(FormatString("R0H%d", c + 2), present ? table->columns[static_cast<size_t>(c)].unit : CString(kBlankText));
      writer->Set(FormatString("R1H%d", c + 2),
                  present ? LoadText(table->columns[static_cast<size_t>(c)].titleId) : CString(kBlankText));
    }
    SetHeaderUnderline(used + 2, kColumns);
    for (int i = 0; i < table->rows; ++i) {
      writer->BeginSection(IDR_TPL_PRODUCTION_REPORT, "Detail");
      writer->Set("R0D0", table->date(i));
      writer->Set("R0D1", table->time(i));
      for (int c = 0; c + 2 < kColumns; ++c) {
        writer->Set(FormatString("R0D%d", c + 2),
                    c < used ? table->columns[static_cast<size_t>(c)].text(i) : CString(kBlankText));
      }
      writer->EndSection();
    }
    writer->EndSection();
  }
  writer->BeginSection(IDR_TPL_PRODUCTION_REPORT, "HeaderLegend");
  writer->EndSection();
  writer->EndSection();
}
