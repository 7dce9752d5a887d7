#include "analyses/reports/tehrani_report.h"

#include <array>
#include <vector>

#include "analyses/reports/analysis_report_parts.h"
#include "analyses/reports/input_section.h"
#include "analyses/reports/report_terms.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/results_sections.h"
#include "analyses/reports/water_influx_section.h"
#include "analyses/tehrani_analysis.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/vorn_case.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::CTermColumn;
using vorn::analyses::EReportTerm;
using vorn::model::EAnalysisKind;
using vorn::model::IsKindOneOf;
using vorn::model::KindId;
using T = EReportTerm;
using K = EAnalysisKind;

struct CTehraniColumns {
  EAnalysisKind kind;
  std::vector<CTermColumn> columns;
};

// The calculation columns of each kind, D1 on.
const std::vector<CTermColumn>* ColumnsOf(int kind) {
  static const std::array<CTehraniColumns, 9> kColumns{{
      {K::kOGIPTehraniUspec, {{T::kEg, 5}, {T::kEfwg, 5}, {T::kEgEfwg, 5}, {T::kFMinusWe, 3}}},
      {K::kOGIPUTehrani, {{T::kEg, 5}, {T::kEfwg, 5}, {T::kEgEfwg, 5}}},
      {K::kOHIPTehrani, {{T::kEo, 5}, {T::kEfwo, 5}, {T::kEoEfwo, 5}, {T::kEg, 5}, {T::kEfwg, 5}, {T::kEgEfwg, 5}}},
      {K::kOOIPTehraniUspec, {{T::kEo, 3}, {T::kEfwo, 3}, {T::kFMinusWe, 3}, {T::kEoEfwo, 3}}},
      {K::kOOIPUTehrani, {{T::kEo, 3}, {T::kEfwo, 3}, {T::kEoEfwo, 3}}},
      {K::kOOIPTehraniMUspec, {{T::kEo, 5}, {T::kEfwo, 5}, {T::kEg, 5}, {T::kEfwg, 5}, {T::kEog, 5}, {T::kFMinusWe, 3}}},
      {K::kOOIPUTehraniMspec, {{T::kEo, 5}, {T::kEfwo, 5}, {T::kEg, 5}, {T::kEfwg, 5}, {T::kEog, 5}}},
      {K::kOHIPTehraniUspec,
       {{T::kEo, 5}, {T::kEfwo, 5}, {T::kEg, 5}, {T::kEfwg, 5}, {T::kFMinusWe, 3}, {T::kEoEfwo, 5}, {T::kEgEfwg, 5}}},
      {K::kOHIPUTehrani, {{T::kEo, 5}, {T::kEfwo, 5}, {T::kEoEfwo, 5}, {T::kEg, 5}, {T::kEfwg, 5}, {T::kEgEfwg, 5}}},
  }};
  for (const CTehraniColumns& row : kColumns)
    if (KindId(row.kind) == kind) return &row.columns;
  return nullptr;
}

constexpr vorn::analyses::CTermTable kTable{IDR_TPL_TEHRANI_TABLE, 7, 5};

}  // namespace

CString CTehraniReport::GetTitle() const { return vorn::analyses::ReportNameOf(CTehraniAnalysis::GetPlotTitleId(GetReportKind())); }

void CTehraniReport::Build() {
  if (!CanBuild()) return;
  CBandedReport& writer = *GetWriter();
  CVornCase* vornCase = GetCase();
  auto* tehrani = dynamic_cast<CTehraniAnalysis*>(GetAnalysis());
  const std::vector<CTermColumn>* columns = ColumnsOf(GetReportKind());
  if (tehrani == nullptr || columns == nullptr) return;
  const int kind = GetReportKind();
  const bool both = kind == KindId(K::kOHIPTehrani);
  vorn::analyses::WriteWithinTitle(writer, vornCase, GetTitle(), [&] {
    // The slope holds the first coefficient; kinds 28 and 29 also keep their G in the
    // intercept. The sections read the in-place value where the others keep it.
    vorn::analyses::CReportLine line = vorn::analyses::LineOf(*tehrani);
    if (!IsKindOneOf(kind, {K::kOHIPTehraniUspec, K::kOHIPUTehrani})) line.intercept = line.slope;
    if (both) {
      CApparentOHIPResultsReportSection(vornCase, tehrani, tehrani->GetSlope(), tehrani->GetSecondCoefficient(), &writer)
          .Write();
    } else {
      const bool gas = IsKindOneOf(kind, {K::kOGIPTehraniUspec, K::kOGIPUTehrani});
      vorn::analyses::WriteInPlaceResults(gas, vornCase, *tehrani, writer, line);
    }
    if (!both) {
      CReportInputSection input(vornCase, tehrani, &writer);
      if (IsKindOneOf(kind, {K::kOHIPTehraniUspec, K::kOHIPUTehrani})) input.SetAnalysisMRatio(tehrani->GetMRatio());
      if (IsKindOneOf(kind, {K::kOGIPUTehrani, K::kOOIPUTehrani, K::kOOIPUTehraniMspec, K::kOHIPTehraniUspec,
                             K::kOHIPUTehrani}))
        input.SetAnalysisU(vorn::model::GetAnalysisAquiferU(*vornCase, tehrani, kind));
      input.Write();
    }
    vorn::analyses::WritePVTAndProduction(*tehrani, writer);
    if (!both) CWaterInfluxReportSection(vornCase, tehrani, &writer).Write();
    vorn::analyses::WriteTermTable(writer, *tehrani, kTable, *columns, vorn::model::GetAquiferU(*vornCase, 0));
  });
}
