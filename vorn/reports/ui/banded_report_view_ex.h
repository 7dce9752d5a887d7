#pragma once
// CBandedReportViewEx: the base of the program's report views over the report writer's view.
// The page header's title is the project document's, its version the program's; the report name is a
// string's, which a derived view replaces with its report's title.
#include "general/banded_report_view.h"
#include "model/case/program_version.h"

class CBandedReportViewEx : public CBandedReportView {
  DECLARE_DYNCREATE(CBandedReportViewEx)

 public:
  CBandedReportViewEx() = default;

  // The text of the report-name string (empty for none).
  virtual CString GetReportName();
  // Has the view's MDI child frame build its title again.
  void UpdateFrameTitle();

 protected:
  CString GetReportTitle() override;
  CString GetAppVersion() override { return kProgramVersion; }
  void GenerateReport(CBandedReport&) override {}

  UINT m_nReportNameId = 0;
};
