#include "analyses/reports/vorn_report.h"

#include "analyses/apparent_ohip.h"
#include "controls/stringex.h"
#include "general/banded_report.h"
#include "model/case/vorn_case.h"

IMPLEMENT_DYNAMIC(CVornReport, CObject)
IMPLEMENT_DYNAMIC(CAnalysisReport, CVornReport)

CVornReport::CVornReport(CVornCase* vornCase, int kind, CBandedReport* writer)
    : m_pWriter(writer), m_nKind(kind), m_pCase(vornCase) {}

CVornReport::~CVornReport() = default;

CString CVornReport::GetTitle() const { return m_nTitleId != 0 ? CString(CStringEx::LoadStringS(m_nTitleId)) : CString(); }

void CVornReport::Generate(CBandedReport* writer) {
  // The writer is lent for this call only, also when Build throws.
  struct CLoan {
    CBandedReport*& slot;
    ~CLoan() { slot = nullptr; }
  } loan{m_pWriter};
  m_pWriter = writer;
  Build();
}

void CVornReport::SetHeaderUnderline(int used, int columns) {
  if (m_pWriter == nullptr) return;
  for (int i = 0; i < columns; ++i) {
    CString field;
    field.Format("R2H%d", i);
    m_pWriter->Set(field, CString(i < used ? "----------" : " "));
  }
}

CApparentOHIP* CAnalysisReport::GetAnalysis() const {
  if (GetCase() == nullptr) return nullptr;
  auto* analysis = dynamic_cast<CApparentOHIP*>(GetCase()->GetAnalysis(GetReportKind()));
  // The CARET kinds share one object whose kind follows the project's fluid: a report of
  // another kind has nothing to show until the analysis is run for its own.
  return analysis != nullptr && analysis->GetAnalysisType() == GetReportKind() ? analysis : nullptr;
}
