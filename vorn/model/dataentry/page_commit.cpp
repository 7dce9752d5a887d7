#include "model/dataentry/page_commit.h"

#include "model/case/case_modified.h"
#include "model/case/project_views.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace vorn::model {

void NoteCaseEdited(CVornCase& vornCase) {
  MarkCaseModified(vornCase, 1);
  if (const CVornDoc* doc = GetProjectDoc()) {
    doc->UpdateAllViews(kHintCasePlots, &vornCase);
    doc->UpdateAllViews(kHintCaseReports, &vornCase);
  }
}

}  // namespace vorn::model
