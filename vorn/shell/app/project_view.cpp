#include "shell/app/project_view.h"

#include "shell/app/project_document.h"

namespace vorn::shell {

CProjectDocument* ProjectDocumentOf(const CView& view) { return dynamic_cast<CProjectDocument*>(view.GetDocument()); }

CVornDoc* ProjectOf(const CView& view) {
  CProjectDocument* document = ProjectDocumentOf(view);
  return document ? &document->Project() : nullptr;
}

}  // namespace vorn::shell
