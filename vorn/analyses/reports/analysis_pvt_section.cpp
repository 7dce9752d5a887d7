#include "analyses/reports/analysis_pvt_section.h"

#include <cmath>

#include "analyses/apparent_ohip.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/step_table.h"
#include "dates/date.h"
#include "general/banded_report.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::EFirstRow;
using vorn::analyses::FixedColumn;
using vorn::analyses::kBlankText;
using vorn::analyses::kColumnLine;
using vorn::analyses::LoadText;
using vorn::analyses::Member;
using vorn::model::HasValue;

struct CGasTitles {
  UINT bg;
  UINT z;
};

// The Bg and Z titles of a fluid; none for a type the project cannot have.
bool GasTitlesOf(int reservoirType, CGasTitles& titles) {
  switch (reservoirType) {
    case CVornDoc::kDryGas:
    case CVornDoc::kBlackOil: titles = {IDS_BG, IDS_Z}; return true;
    case CVornDoc::kWetGas: titles = {IDS_BG_WS, IDS_Z_WS}; return true;
    case CVornDoc::kRetrogradeGas: titles = {IDS_TWO_PHASE_BG, IDS_TWO_PHASE_Z}; return true;
    default: return false;
  }
}

CString DateText(double julian) {
  CString text;
  if (HasValue(julian)) CDate::FmtMMsDDsYYYY(julian, text);
  return text;
}

// Whole days.
CString DaysText(double days) {
  return HasValue(days) && std::isfinite(days) ? FormatString("%d", static_cast<int>(std::lround(days))) : CString("??");
}

}  // namespace

void CAnalysisPVTReportSection::Write() {
  if (m_pAnalysis == nullptr || m_pWriter == nullptr) return;
  const CVornDoc* doc = GetProjectDoc();
  const bool dates = vorn::model::ProjectUsesDates();
  const int reservoirType = vorn::model::ProjectReservoirType();
  const bool blackOil = reservoirType == CVornDoc::kBlackOil;
  const CString startDate = dates && doc != nullptr ? DateText(doc->GetStartDate()->JulianValue()) : CString();

  using S = CApparentOHIPStep;
  vorn::analyses::CStepTable table(IDR_TPL_ANALYSIS_PVT, "D1", true);
  vorn::analyses::CStepColumn date{"D1", [dates](const S& step) { return dates ? DateText(step.xValue) : CString(); },
                                   [startDate](const S&) { return startDate; }, false};
  vorn::analyses::CStepColumn time{"T1", [](const S& step) { return DaysText(step.time); },
                                   [](const S&) { return CString("0"); }, false};
  table.Add(date).Add(time).Add(FixedColumn("P", Member(&S::pressure), 2, EFirstRow::kValue));
  // An oil's gas properties mean something only where it has them: a step without (Z of -1,
  // Bg of 0 above the bubble point) says "n/a" rather than the marker.
  const auto gasColumn = [blackOil](const char* field, double S::*member) {
    vorn::analyses::CStepColumn column = FixedColumn(field, Member(member), 5, EFirstRow::kValue);
    if (!blackOil) return column;
    const auto known = [member](vorn::analyses::StepText text) {
      return [member, text = std::move(text)](const S& step) { return step.*member > 0.0 ? text(step) : CString("n/a"); };
    };
    column.values = known(column.values);
    column.first = known(column.first);
    return column;
  };
  table.Add(gasColumn("BG", &S::Bg)).Add(gasColumn("Z", &S::Z)).Add(FixedColumn("BW", Member(&S::Bw), 5, EFirstRow::kValue));
  if (blackOil) {
    table.Add(FixedColumn("BO", Member(&S::Bo), 5, EFirstRow::kValue))
        .Add(FixedColumn("RS", Member(&S::Rs), 5, EFirstRow::kValue));
  } else {
    table.Add(vorn::analyses::BlankColumn("BO")).Add(vorn::analyses::BlankColumn("RS"));
  }

  table.Write(*m_pWriter, *m_pAnalysis, [&](CBandedReport& writer) {
    writer.Set("DH1", dates ? LoadText(IDS_DATE_UNIT) : CString(kBlankText));
    writer.Set("DH2", dates ? LoadText(IDS_DATE) : CString(kBlankText));
    writer.Set("DH3", CString(dates ? kColumnLine : kBlankText));
    CGasTitles gas{};
    const bool known = GasTitlesOf(reservoirType, gas);
    writer.Set("BGTITLE", known ? LoadText(gas.bg) : CString());
    writer.Set("ZTITLE", known ? LoadText(gas.z) : CString());
    writer.Set("BWTITLE", LoadText(IDS_BW));
    writer.Set("BOUNITS", blackOil ? LoadText(IDS_RB_PER_STB) : CString(kBlankText));
    writer.Set("BOTITLE", blackOil ? LoadText(IDS_BO) : CString(kBlankText));
    writer.Set("BOLINE", CString(blackOil ? kColumnLine : kBlankText));
    writer.Set("RSUNITS", blackOil ? LoadText(IDS_MSCF_PER_STB) : CString(kBlankText));
    writer.Set("RSTITLE", blackOil ? LoadText(IDS_RS) : CString(kBlankText));
    writer.Set("RSLINE", CString(blackOil ? kColumnLine : kBlankText));
  });
}
