#include "analyses/reports/report_title.h"

#include "general/banded_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

CReportTitle::CReportTitle(CBandedReport* writer, CVornCase* vornCase, const char* reportName)
    : m_pWriter(writer), m_csReportName(reportName != nullptr ? reportName : ""), m_pCase(vornCase) {}

void CReportTitle::BeginSection() {
  if (m_pWriter != nullptr) m_pWriter->BeginSection(IDR_TPL_REPORT_TITLE, "Title");
}

void CReportTitle::Write() {
  if (m_pWriter == nullptr) return;
  const CVornDoc* doc = GetProjectDoc();
  const CString caseName = m_pCase != nullptr ? CString(m_pCase->GetName()) : CString();
  const CString aquifer = m_pCase != nullptr ? m_pCase->GetAquiferData().GetDescription() : CString();
  m_pWriter->Set("Engineer", doc != nullptr ? doc->GetEngineer() : CString());
  m_pWriter->Set("CaseName", FormatString("%s / %s", doc != nullptr ? doc->GetReservoirName().GetString() : "",
                                          caseName.GetString()));
  m_pWriter->Set("ReportName", m_csReportName);
  m_pWriter->Set("ResData", FormatString("%s / %s", doc != nullptr ? doc->GetReservoirTypeName().GetString() : "",
                                         aquifer.GetString()));
}

void CReportTitle::EndSection() {
  if (m_pWriter != nullptr) m_pWriter->EndSection();
}
