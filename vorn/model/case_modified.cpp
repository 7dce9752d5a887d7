#include "model/case_modified.h"

#include "model/project_views.h"
#include "model/vorn_case.h"
#include "model/vorn_doc.h"

namespace vorn::model {

void MarkCaseModified(CVornCase& vornCase, int flag) {
  vornCase.SetRecalculationFlag(flag);
  if (CVornDoc* doc = GetProjectDoc()) {
    doc->SetModifiedFlag(flag);
    doc->UpdateAllViews(kHintCaseModified, &vornCase);
  }
}

}  // namespace vorn::model
