#include "model/case/case_modified.h"

#include "model/case/project_views.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace vorn::model {

void MarkCaseModified(CVornCase& vornCase, int flag) {
  vornCase.SetRecalculationFlag(flag);
  if (CVornDoc* doc = GetProjectDoc()) {
    doc->SetModifiedFlag(flag);
    doc->UpdateAllViews(kHintCaseModified, &vornCase);
  }
}

void UpdateCaseWindows(CVornCase& vornCase) {
  if (CVornDoc* doc = GetProjectDoc()) {
    doc->UpdateAllViews(kHintCasePlots, &vornCase);
    doc->UpdateAllViews(kHintCaseReports, &vornCase);
  }
}

}  // namespace vorn::model
