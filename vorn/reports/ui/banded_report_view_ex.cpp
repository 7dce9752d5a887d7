#include "reports/ui/banded_report_view_ex.h"

#include "controls/stringex.h"
#include "ui/mdi.h"

IMPLEMENT_DYNCREATE(CBandedReportViewEx, CBandedReportView)

CString CBandedReportViewEx::GetReportName() {
  return m_nReportNameId != 0 ? CString(CStringEx::LoadStringS(m_nReportNameId)) : CString();
}

CString CBandedReportViewEx::GetReportTitle() {
  const CDocument* document = GetDocument();
  return document ? document->GetTitle() : CString();
}

void CBandedReportViewEx::UpdateFrameTitle() {
  // The nearest frame, also past a splitter.
  if (CFrameWnd* frame = GetParentFrame()) frame->OnUpdateFrameTitle(FALSE);
}
