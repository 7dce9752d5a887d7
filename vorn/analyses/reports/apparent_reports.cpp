#include "analyses/reports/apparent_reports.h"

#include "analyses/apparent_ohip.h"
#include "analyses/reports/analysis_report_parts.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/results_sections.h"
#include "analyses/reports/step_table.h"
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
using vorn::analyses::UnitText;
using S = CApparentOHIPStep;

// Title, results with the slope line, PVT data, production summary and the table.
template <class Results, class Table>
void BuildApparentReport(CVornReport& report, CApparentOHIP& analysis, CBandedReport& writer) {
  vorn::analyses::WriteWithinTitle(writer, report.GetCase(), report.GetTitle(), [&] {
    Results(report.GetCase(), &analysis, &writer, 1).Write();
    vorn::analyses::WritePVTAndProduction(analysis, writer);
    Table(&analysis, &writer).Write();
  });
}

}  // namespace

CApparentOGIPReport::CApparentOGIPReport(int timeFlag, CVornCase* vornCase, int kind)
    : CAnalysisReport(vornCase, kind), m_nTimeFlag(timeFlag) {
  SetTitleId(timeFlag ? IDS_APPARENT_OGIP_TIME_REPORT : IDS_APPARENT_OGIP_VOIDAGE_REPORT);
}

void CApparentOGIPReport::Build() {
  if (!CanBuild()) return;
  BuildApparentReport<CApparentOGIPResultsReportSection, CApparentOGIPReportSection>(*this, *GetAnalysis(), *GetWriter());
}

CApparentOOIPReport::CApparentOOIPReport(int timeFlag, CVornCase* vornCase, int kind)
    : CAnalysisReport(vornCase, kind), m_nTimeFlag(timeFlag) {
  SetTitleId(timeFlag ? IDS_APPARENT_OOIP_TIME_REPORT : IDS_APPARENT_OOIP_VOIDAGE_REPORT);
}

void CApparentOOIPReport::Build() {
  if (!CanBuild()) return;
  BuildApparentReport<CApparentOOIPResultsReportSection, CApparentOOIPReportSection>(*this, *GetAnalysis(), *GetWriter());
}

void CApparentOGIPReportSection::Write() {
  if (m_pAnalysis == nullptr || m_pWriter == nullptr) return;
  vorn::analyses::CStepTable table(IDR_TPL_APPARENT_OGIP_TABLE, "F", true);
  table.Add(FixedColumn("F", Member(&S::F), 3))
      .Add(FixedColumn("EG", Member(&S::Eg), 5))
      .Add(FixedColumn("EFWG", Member(&S::Efwg), 5))
      .Add(FixedColumn("OGIP", Member(&S::apparentOGIP), 3, EFirstRow::kDashes));
  table.Write(*m_pWriter, *m_pAnalysis, [](CBandedReport& writer) {
    writer.Set("RV", UnitText(CVornDoc::kReservoirVolume, true));
    writer.Set("GV", UnitText(CVornDoc::kGasVolume, true));
  });
}

void CApparentOOIPReportSection::Write() {
  if (m_pAnalysis == nullptr || m_pWriter == nullptr) return;
  const bool gasCap = vorn::model::ProjectGasCap() != 0;
  vorn::analyses::CStepTable table(IDR_TPL_APPARENT_OOIP_TABLE, "F", true);
  table.Add(FixedColumn("F", Member(&S::F), 3))
      .Add(FixedColumn("OOIP", Member(&S::apparentOOIP), 3, EFirstRow::kDashes))
      .Add(FixedColumn("EO", Member(&S::Eo), 5))
      .Add(FixedColumn("EFWO", Member(&S::Efwo), 5));
  for (auto [field, member] : {std::pair{"EG", &S::Eg}, {"EFWG", &S::Efwg}, {"EOG", &S::totalOilExpansion}})
    table.Add(gasCap ? FixedColumn(field, Member(member), 5) : vorn::analyses::BlankColumn(field));
  table.Write(*m_pWriter, *m_pAnalysis, [gasCap](CBandedReport& writer) {
    writer.Set("RV", UnitText(CVornDoc::kReservoirVolume, true));
    writer.Set("LV", UnitText(CVornDoc::kOilVolume, true));
    const CString blank(kBlankText);
    writer.Set("EGUNIT", gasCap ? LoadText(IDS_RB_PER_MSCF) : blank);
    writer.Set("EFWGUNIT", gasCap ? LoadText(IDS_RB_PER_MSCF) : blank);
    writer.Set("EOGUNIT", gasCap ? LoadText(IDS_RB_PER_STB) : blank);
    writer.Set("EGTITLE", gasCap ? LoadText(IDS_EG) : blank);
    writer.Set("EFWGTITLE", gasCap ? LoadText(IDS_EFWG) : blank);
    writer.Set("EOGTITLE", gasCap ? LoadText(IDS_EOG) : blank);
    for (const char* line : {"EGLINE", "EFWGLINE", "EOGLINE"}) writer.Set(line, gasCap ? CString(kColumnLine) : blank);
  });
}
