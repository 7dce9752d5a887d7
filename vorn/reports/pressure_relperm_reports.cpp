#include "general/banded_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "model/history/pressure.h"
#include "model/history/well_data.h"
#include "reports/history_reports.h"
#include "reports/report_texts.h"
#include "vorn_reports_resources.h"
#include "vorn_resources.h"

IMPLEMENT_DYNAMIC(CPressureReport, CVornReport)
IMPLEMENT_DYNAMIC(CRelPermReport, CVornReport)

namespace {

using vorn::reports::FixedText;
using vorn::reports::kBlankText;
using vorn::reports::LoadText;

constexpr const char* kUnderline = "----------";
// Kro counts as zero where adding it to a million changes nothing.
constexpr double kKroScale = 1000000.0;

}  // namespace

CPressureReport::CPressureReport(CVornCase* vornCase) : CVornReport(vornCase, 0, nullptr) {
  SetTitleId(IDS_PRESSURE_REPORT_TITLE);
}

void CPressureReport::Build() {
  CBandedReport* writer = GetWriter();
  if (writer == nullptr) return;
  CVornCase* vornCase = GetCase();
  writer->BeginSection(IDR_TPL_PRESSURE_REPORT, "Title");
  writer->Set("ReportTitle", vorn::reports::TitleForCase(IDS_PRESSURE_REPORT_TITLE, vornCase));
  if (vornCase != nullptr) {
    const bool dates = vorn::model::ProjectUsesDates();
    writer->BeginSection(IDR_TPL_PRESSURE_REPORT, "Header");
    writer->Set("R0H0", dates ? LoadText(IDS_DATE_UNIT) : CString(kBlankText));
    writer->Set("R0H1", LoadText(IDS_DAYS_UNIT));
    writer->Set("R0H2", LoadText(IDS_PSIA_UNIT));
    writer->Set("R1H0", dates ? LoadText(IDS_DATE) : CString(kBlankText));
    writer->Set("R1H1", LoadText(IDS_TIME));
    writer->Set("R1H2", LoadText(IDS_PRESSURE));
    writer->Set("R2H0", CString(dates ? kUnderline : kBlankText));
    writer->Set("R2H1", CString(kUnderline));
    writer->Set("R2H2", CString(kUnderline));
    const CPressureArray& history = vornCase->GetPressureArray();
    for (int i = 0; i < history.GetCount(); ++i) {
      const CPressure& point = *history.GetAt(i);
      writer->BeginSection(IDR_TPL_PRESSURE_REPORT, "Detail");
      writer->Set("R0D0", dates ? vorn::reports::DateText(point.GetTimeValue()) : CString(kBlankText));
      writer->Set("R0D1", vorn::reports::RoundedDaysText(point.GetDate()));
      writer->Set("R0D2", FixedText(point.GetPressure(), 0));
      writer->EndSection();
    }
    writer->EndSection();
  }
  writer->EndSection();
}

void CRelPermReport::Build() {
  CBandedReport* writer = GetWriter();
  if (writer == nullptr) return;
  CVornCase* vornCase = GetCase();
  writer->BeginSection(IDR_TPL_RELPERM_REPORT, "Title");
  writer->Set("ReportTitle", vorn::reports::TitleForCase(IDS_RELPERM_REPORT_TITLE, vornCase));
  writer->BeginSection(IDR_TPL_RELPERM_REPORT, "Header");
  writer->EndSection();
  if (vornCase != nullptr) {
    const CWellData& wells = vornCase->GetWellData();
    for (int i = 0; i < wells.GetRelPermRowCount(); ++i) {
      const double kro = wells.GetRelPermKro(i);
      const double krg = wells.GetRelPermKrg(i);
      const bool noKro = !vorn::model::HasValue(kro) || kro + kKroScale == kKroScale;
      writer->BeginSection(IDR_TPL_RELPERM_REPORT, "Detail");
      writer->Set("Sliq", FixedText(wells.GetRelPermSo(i), 3));
      writer->Set("Kro", FixedText(kro, 3));
      writer->Set("Krg", FixedText(krg, 3));
      writer->Set("Kg_Ko", noKro || !vorn::model::HasValue(krg) ? CString("??") : FixedText(krg / kro, 3));
      writer->EndSection();
    }
  }
  writer->EndSection();
}
