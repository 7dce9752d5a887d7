#include "analyses/reports/report_terms.h"

#include "analyses/apparent_ohip.h"
#include "analyses/reports/report_texts.h"
#include "general/banded_report.h"
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "vorn_resources.h"

namespace vorn::analyses {

namespace {

using S = CApparentOHIPStep;
using vorn::model::kNoValue;

enum class ETermUnit { kGas, kOil, kReservoir };

struct CTermLabel {
  UINT headingId;
  ETermUnit unit;
};

CTermLabel LabelOf(EReportTerm term) {
  switch (term) {
    case EReportTerm::kEg: return {IDS_EG, ETermUnit::kGas};
    case EReportTerm::kEfwg: return {IDS_EFWG, ETermUnit::kGas};
    case EReportTerm::kEgEfwg: return {IDS_EG_EFWG, ETermUnit::kGas};
    case EReportTerm::kEo: return {IDS_EO, ETermUnit::kOil};
    case EReportTerm::kEfwo: return {IDS_EFWO, ETermUnit::kOil};
    case EReportTerm::kEoEfwo: return {IDS_EO_EFWO, ETermUnit::kOil};
    case EReportTerm::kEog: return {IDS_EOG, ETermUnit::kOil};
    case EReportTerm::kEcaretGas: return {IDS_ECARET, ETermUnit::kGas};
    case EReportTerm::kEcaretOil: return {IDS_ECARET, ETermUnit::kOil};
    case EReportTerm::kFMinusWe: return {IDS_F_WE, ETermUnit::kReservoir};
    default: return {0, ETermUnit::kReservoir};
  }
}

CString UnitOf(ETermUnit unit) {
  switch (unit) {
    case ETermUnit::kGas: return LoadText(IDS_RB_PER_MSCF);
    case ETermUnit::kOil: return LoadText(IDS_RB_PER_STB);
    case ETermUnit::kReservoir: break;
  }
  return UnitText(CVornDoc::kReservoirVolume, true);
}

}  // namespace

StepValue TermValue(EReportTerm term, double u) {
  switch (term) {
    case EReportTerm::kF: return Member(&S::F);
    case EReportTerm::kEg: return Member(&S::Eg);
    case EReportTerm::kEfwg: return Member(&S::Efwg);
    case EReportTerm::kEgEfwg: return Sum(Member(&S::Eg), Member(&S::Efwg));
    case EReportTerm::kEo: return Member(&S::Eo);
    case EReportTerm::kEfwo: return Member(&S::Efwo);
    case EReportTerm::kEoEfwo: return Sum(Member(&S::Eo), Member(&S::Efwo));
    case EReportTerm::kEog: return Member(&S::totalOilExpansion);
    case EReportTerm::kS: return Member(&S::influxSum);
    case EReportTerm::kWe: return [u](const S& step) { return vorn::model::ProductOfValues(u, step.influxSum); };
    case EReportTerm::kFMinusWe: return [u](const S& step) { return vorn::model::DifferenceOfValues(step.F, vorn::model::ProductOfValues(u, step.influxSum)); };
    case EReportTerm::kEcaretGas:
    case EReportTerm::kEcaretOil: return Member(&S::analysisC);
  }
  return [](const S&) { return kNoValue; };
}

void WriteTermTable(CBandedReport& writer, const CApparentOHIP& analysis, const CTermTable& table,
                    std::span<const CTermColumn> columns, double u) {
  // The template draws the underlines of F and the first three columns itself.
  constexpr int kDrawnLines = 3;
  const int used = static_cast<int>(columns.size());
  CStepTable rows(table.templateId, "F", true);
  rows.Add(FixedColumn("F", TermValue(EReportTerm::kF, u), 3));
  for (int c = 0; c < table.columns; ++c) {
    const CString field = FormatString("D%d", c + 1);
    if (c >= used) {
      rows.Add(BlankColumn(field));
      continue;
    }
    const CTermColumn& column = columns[static_cast<std::size_t>(c)];
    CStepColumn values = FixedColumn(field, TermValue(column.term, u), column.decimals);
    if (table.firstRowDecimals >= 0) {
      values.first = [zero = FixedText(0.0, table.firstRowDecimals)](const S&) { return zero; };
    }
    rows.Add(std::move(values));
  }
  rows.Write(writer, analysis, [&](CBandedReport& w) {
    w.Set("U1", UnitText(CVornDoc::kReservoirVolume, true));
    for (int c = 0; c < table.columns; ++c) {
      const bool has = c < used;
      const CTermLabel label = has ? LabelOf(columns[static_cast<std::size_t>(c)].term) : CTermLabel{};
      w.Set(FormatString("U%d", c + 2), has ? UnitOf(label.unit) : CString(kBlankText));
      w.Set(FormatString("H%d", c + 1), has ? LoadText(label.headingId) : CString(kBlankText));
      if (c >= kDrawnLines)
        w.Set(FormatString("L%d", c + 1 - kDrawnLines), CString(has ? kShortColumnLine : kBlankText));
    }
  });
}

}  // namespace vorn::analyses
