#include "analyses/reports/caret_report.h"

#include <array>

#include "analyses/caret_analysis.h"
#include "analyses/reports/analysis_report_parts.h"
#include "analyses/reports/input_section.h"
#include "analyses/reports/report_terms.h"
#include "analyses/reports/results_sections.h"
#include "analyses/reports/water_influx_section.h"
#include "model/aquifer/aquifer_influx.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::CTermColumn;
using T = vorn::analyses::EReportTerm;

constexpr std::array<CTermColumn, 3> kGasColumns{{{T::kEg, 5}, {T::kEfwg, 5}, {T::kEcaretGas, 5}}};
constexpr std::array<CTermColumn, 3> kOilColumns{{{T::kEo, 3}, {T::kEfwo, 3}, {T::kEcaretOil, 3}}};
constexpr std::array<CTermColumn, 6> kGasCapOilColumns{
    {{T::kEo, 5}, {T::kEfwo, 5}, {T::kEg, 5}, {T::kEfwg, 5}, {T::kEog, 5}, {T::kEcaretOil, 5}}};

constexpr vorn::analyses::CTermTable kTable{IDR_TPL_CARET_TABLE, 6, -1};

}  // namespace

CEcaretReport::CEcaretReport(CVornCase* vornCase, int kind) : CAnalysisReport(vornCase, kind) {
  SetTitleId(kind == COHIPUCaret::kGasKind ? IDS_CARET_OGIP_U_REPORT : IDS_CARET_OOIP_U_REPORT);
}

void CEcaretReport::Build() {
  if (!CanBuild()) return;
  CBandedReport& writer = *GetWriter();
  CVornCase* vornCase = GetCase();
  CApparentOHIP& analysis = *GetAnalysis();
  const int kind = GetReportKind();
  vorn::analyses::WriteWithinTitle(writer, vornCase, GetTitle(), [&] {
    // A line through the origin: its slope is the in-place value the sections show.
    vorn::analyses::CReportLine line = vorn::analyses::LineOf(analysis);
    line.intercept = line.slope;
    vorn::analyses::WriteInPlaceResults(kind == COHIPUCaret::kGasKind, vornCase, analysis, writer, line);
    CReportInputSection input(vornCase, &analysis, &writer);
    input.SetAnalysisU(analysis.GetCaretU());
    input.Write();
    vorn::analyses::WritePVTAndProduction(analysis, writer);
    CWaterInfluxReportSection(vornCase, &analysis, &writer).Write();
    std::span<const CTermColumn> columns = kind == COHIPUCaret::kGasKind ? std::span<const CTermColumn>(kGasColumns)
                                           : kind == COHIPUCaret::kOilKind ? std::span<const CTermColumn>(kOilColumns)
                                                                           : std::span<const CTermColumn>(kGasCapOilColumns);
    vorn::analyses::WriteTermTable(writer, analysis, kTable, columns, vorn::model::GetAquiferU(*vornCase, 0));
  });
}
