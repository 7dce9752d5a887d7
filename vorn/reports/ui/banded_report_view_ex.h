#pragma once
// CBandedReportViewEx: the base of the program's report views over the report writer's view.
// The page header's title is the project document's, its version "1.0"; the report name is a
// string's, which a derived view replaces with its report's title.
#include "general/banded_report_view.h"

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
  CString GetAppVersion() override { return "1.0"; }
  void GenerateReport(CBandedReport&) override {}

  UINT m_nReportNameId = 0;
};
