// The case's reports in the running program: a report id (from the outline, a menu or a view)
// is prepared by the reports (checks, the kept object), its window of that id and case opened
// or brought forward through the main frame, and the report announced (hint 12). The report
// list reads dropped outline items through the drag data of report_drag.
#include "analyses/reports/vorn_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "reports/report_requests.h"
#include "reports/ui/report_drops.h"
#include "shell/app/main_frame.h"
#include "shell/app/project_document.h"
#include "shell/windows/report_drag.h"
#include "shell/app/vorn_app.h"
#include "shell/app/window_registry.h"

using namespace vorn::shell;

namespace {

BOOL ShowReport(CVornCase& vornCase, int reportId) {
  const vorn::reports::CReportRequest request = vorn::reports::PrepareReport(vornCase, reportId);
  if (request.result == vorn::reports::CReportRequest::kNotAReport) return FALSE;
  if (request.result == vorn::reports::CReportRequest::kRefused) return TRUE;
  CVornApp* app = GetVornApp();
  CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
  CVornDoc* project = GetProjectDoc();
  if (!frame || !project) return TRUE;
  if (frame->OpenCaseReport(&vornCase, reportId, request.titleId)) {
    project->UpdateAllViews(kHintCaseReports, request.report);
  }
  return TRUE;
}

class CShellReportDrops : public vorn::reports::IReportDrops {
 public:
  UINT GetFormat() const override {
    const CVornApp* app = GetVornApp();
    return app ? app->GetReportFormat() : 0;
  }
  std::optional<vorn::reports::CDroppedReport> Read(const std::vector<BYTE>& data) const override {
    const auto item = DecodeReportDrag(data);
    const CVornDoc* project = GetProjectDoc();
    const CProjectDocument* document = CProjectDocument::Of(project);
    if (!item || !project || !document) return std::nullopt;
    CBranch* branch = FindDroppedReport(*item, *project, document->GetIdentity());
    if (!branch) return std::nullopt;
    return vorn::reports::CDroppedReport{branch, CVornCase::FindById(item->caseId)};
  }
  CImageList* GetImages() const override {
    CVornApp* app = GetVornApp();
    return app ? app->GetImageList() : nullptr;
  }
};

const bool registered = [] {
  static CShellReportDrops drops;
  vorn::reports::SetReportDrops(&drops);
  RegisterWindowOpener(EWindowKind::kReport, [](const CWindowRequest& r) {
    return r.vornCase ? ShowReport(*r.vornCase, r.argument) : FALSE;
  });
  return true;
}();

}  // namespace
