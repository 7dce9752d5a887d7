#include "analyses/reports/havlena_odeh_report.h"

#include <array>
#include <optional>
#include <vector>

#include "analyses/havlena_odeh.h"
#include "analyses/reports/analysis_report_parts.h"
#include "analyses/reports/input_section.h"
#include "analyses/reports/report_terms.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/results_sections.h"
#include "analyses/reports/step_table.h"
#include "analyses/reports/water_influx_section.h"
#include "general/banded_report.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::EFirstRow;
using vorn::analyses::EReportTerm;
using vorn::analyses::TermValue;
using vorn::analyses::UnitText;
using vorn::model::EAnalysisKind;
using vorn::model::KindId;
using K = EAnalysisKind;
using T = EReportTerm;

// A column of the calculation table: a term, or a ratio of two terms ("---" in the first row).
struct CHOColumn {
  const char* field;
  EReportTerm term;
  std::optional<EReportTerm> over;
  int decimals;
};

// The unit fields of a table's heading.
enum class EHOUnits {
  kReservoir,          // "RV"
  kReservoirOilAndGas, // "RV", "LV" and "LVGV" as oil/gas
  kReservoirThrice,    // "RV", "RV1", "RV2"
  kReservoirOilNone,   // "RV", "LV", "UNIT" empty
  kReservoirGasTwice,  // "RV", "GV", "GV1"
  kReservoirOilTwice,  // "RV", "LV", "LV1"
};

struct CHOReportKind {
  EAnalysisKind kind;
  UINT nameId;
  UINT templateId;
  // Every kind but 4 shows zeros and "---" in its first row whatever the point's flags.
  bool firstRowForm;
  EHOUnits units;
  std::vector<CHOColumn> columns;
};

std::vector<CHOColumn> Terms(std::initializer_list<std::pair<const char*, EReportTerm>> terms, int decimals) {
  std::vector<CHOColumn> columns{{"F", T::kF, std::nullopt, 3}};
  for (const auto& [field, term] : terms) columns.push_back({field, term, std::nullopt, decimals});
  return columns;
}

std::vector<CHOColumn> WithRatios(std::vector<CHOColumn> columns, std::initializer_list<CHOColumn> ratios) {
  columns.insert(columns.end(), ratios);
  return columns;
}

const std::vector<CHOReportKind>& ReportKinds() {
  static const std::vector<CHOReportKind> kKinds = [] {
    const auto gas = {std::pair{"EG", T::kEg}, {"EFWG", T::kEfwg}, {"EGEFWG", T::kEgEfwg}};
    const auto oil = {std::pair{"EO", T::kEo}, {"EFWO", T::kEfwo}, {"EOEFWO", T::kEoEfwo}};
    const auto oilZone = {std::pair{"EO", T::kEo}, {"EFWO", T::kEfwo}, {"EG", T::kEg}, {"EFWG", T::kEfwg}, {"EOG", T::kEog}};
    const auto both = {std::pair{"EO", T::kEo}, {"EFWO", T::kEfwo}, {"EOEFWO", T::kEoEfwo},
                       {"EG", T::kEg},         {"EFWG", T::kEfwg}, {"EGEFWG", T::kEgEfwg}};
    return std::vector<CHOReportKind>{
        {K::kOGIPHO, IDS_HAVLENA_ODEH_OGIP, IDR_TPL_HO_OGIP_TABLE, false, EHOUnits::kReservoir, Terms(gas, 4)},
        {K::kOOIPHO, IDS_HAVLENA_ODEH_OOIP, IDR_TPL_HO_OOIP_TABLE, true, EHOUnits::kReservoir, Terms(oil, 4)},
        {K::kOOIPHOMspec, IDS_HO_M_SPECIFIED, IDR_TPL_HO_M_SPECIFIED_TABLE, true, EHOUnits::kReservoir,
         Terms(oilZone, 4)},
        {K::kOHIPHO, IDS_HO_N_INTERCEPT_G_SLOPE, IDR_TPL_HO_OOIP_OGIP_TABLE, true, EHOUnits::kReservoirOilAndGas,
         WithRatios(Terms(both, 4), {{"FEOEFWO", T::kF, T::kEoEfwo, 3}, {"EGEFWGEOEFWO", T::kEgEfwg, T::kEoEfwo, 3}})},
        {K::kOGIPUHO, IDS_HAVLENA_ODEH_OGIP_U, IDR_TPL_HO_OGIP_U_TABLE, true, EHOUnits::kReservoirThrice,
         WithRatios(Terms(gas, 5), {{"FEGEFWG", T::kF, T::kEgEfwg, 3}, {"SEGEFWG", T::kS, T::kEgEfwg, 3}})},
        {K::kOOIPUHO, IDS_HAVLENA_ODEH_OOIP_U, IDR_TPL_HO_OOIP_U_TABLE, true, EHOUnits::kReservoirOilNone,
         WithRatios(Terms(oil, 3), {{"FEOEFWO", T::kF, T::kEoEfwo, 3}, {"SEOEFWO", T::kS, T::kEoEfwo, 3}})},
        {K::kOOIPUHOMspec, IDS_HAVLENA_ODEH_OOIP_U_M_SPECIFIED, IDR_TPL_HO_OOIP_U_M_SPECIFIED_TABLE, true,
         EHOUnits::kReservoirOilNone,
         WithRatios(Terms(oilZone, 5), {{"FEOG", T::kF, T::kEog, 3}, {"SEOG", T::kS, T::kEog, 3}})},
        {K::kOGIPHOUfromAqData, IDS_HAVLENA_ODEH_OGIP_U_SPECIFIED, IDR_TPL_HO_OGIP_U_FROM_AQUIFER_TABLE, true,
         EHOUnits::kReservoirGasTwice,
         WithRatios(Terms(gas, 5), {{"FEGEFWG", T::kF, T::kEgEfwg, 3}, {"WEEGEFWG", T::kWe, T::kEgEfwg, 3}})},
        {K::kOOIPHOUspec, IDS_HAVLENA_ODEH_OOIP_U_SPECIFIED, IDR_TPL_HO_OOIP_U_SPECIFIED_TABLE, true,
         EHOUnits::kReservoirOilTwice,
         WithRatios(Terms(oil, 3), {{"FEOEFWO", T::kF, T::kEoEfwo, 3}, {"WEEOEFWO", T::kWe, T::kEoEfwo, 3}})},
        {K::kOOIPHOMspecUAqData, IDS_HAVLENA_ODEH_OOIP_U_2334, IDR_TPL_HO_OOIP_M_U_SPECIFIED_TABLE, true,
         EHOUnits::kReservoirOilTwice,
         WithRatios(Terms(oilZone, 5), {{"FEOG", T::kF, T::kEog, 3}, {"WEEOG", T::kWe, T::kEog, 3}})},
    };
  }();
  return kKinds;
}

const CHOReportKind* FindReportKind(int kind) {
  for (const CHOReportKind& row : ReportKinds())
    if (KindId(row.kind) == kind) return &row;
  return nullptr;
}

void SetUnits(CBandedReport& writer, EHOUnits units) {
  const CString reservoir = UnitText(CVornDoc::kReservoirVolume, true);
  const CString oil = UnitText(CVornDoc::kOilVolume, true);
  const CString gas = UnitText(CVornDoc::kGasVolume, true);
  writer.Set("RV", reservoir);
  switch (units) {
    case EHOUnits::kReservoir: break;
    case EHOUnits::kReservoirOilAndGas:
      writer.Set("LV", oil);
      writer.Set("LVGV", FormatString("%s/%s", oil.GetString(), gas.GetString()));
      break;
    case EHOUnits::kReservoirThrice:
      writer.Set("RV1", reservoir);
      writer.Set("RV2", reservoir);
      break;
    case EHOUnits::kReservoirOilNone:
      writer.Set("LV", oil);
      writer.Set("UNIT", CString());
      break;
    case EHOUnits::kReservoirGasTwice:
      writer.Set("GV", gas);
      writer.Set("GV1", gas);
      break;
    case EHOUnits::kReservoirOilTwice:
      writer.Set("LV", oil);
      writer.Set("LV1", oil);
      break;
  }
}

}  // namespace

CString CHOAnalysisReport::GetReportName() const {
  const CHOReportKind* row = FindReportKind(GetReportKind());
  return row != nullptr ? vorn::analyses::ReportNameOf(row->nameId) : CString();
}

void CHOAnalysisReport::Build() {
  if (!CanBuild()) return;
  const CHOReportKind* row = FindReportKind(GetReportKind());
  auto* analysis = dynamic_cast<CHavlenaOdehAnalysis*>(GetAnalysis());
  if (row == nullptr || analysis == nullptr) return;
  CBandedReport& writer = *GetWriter();
  CVornCase* vornCase = GetCase();
  const vorn::analyses::CHavlenaOdehKind& kind = analysis->GetKindRow();
  vorn::analyses::WriteWithinTitle(writer, vornCase, GetReportName(), [&] {
    // The sections read the in-place value from the intercept; a line through the origin keeps
    // it in the slope.
    vorn::analyses::CReportLine line = vorn::analyses::LineOf(*analysis);
    if (kind.IsThroughOrigin()) line.intercept = line.slope;
    if (kind.FindsGasCapGas()) {
      CApparentOHIPResultsReportSection(vornCase, analysis, analysis->GetIntercept(), analysis->GetSlope(), &writer)
          .Write();
    } else {
      vorn::analyses::WriteInPlaceResults(kind.FindsGas(), vornCase, *analysis, writer, line);
    }
    if (kind.UsesInflux()) {
      CReportInputSection input(vornCase, analysis, &writer);
      // The slope of the kinds of an unknown U is U.
      if (kind.line == vorn::analyses::HOLine::unknownInflux) input.SetAnalysisU(analysis->GetSlope());
      input.Write();
    }
    vorn::analyses::WritePVTAndProduction(*analysis, writer);
    if (kind.UsesInflux()) CWaterInfluxReportSection(vornCase, analysis, &writer).Write();

    const double u = vorn::model::GetAquiferU(*vornCase, 0);
    vorn::analyses::CStepTable table(row->templateId, "F", row->firstRowForm);
    for (const CHOColumn& column : row->columns) {
      const vorn::analyses::StepValue value =
          column.over ? vorn::analyses::Ratio(TermValue(column.term, u), TermValue(*column.over, u))
                      : TermValue(column.term, u);
      table.Add(vorn::analyses::FixedColumn(column.field, value, column.decimals,
                                            column.over ? EFirstRow::kDashes : EFirstRow::kZero));
    }
    table.Write(writer, *analysis, [units = row->units](CBandedReport& w) { SetUnits(w, units); });
  });
}
