#pragma once
// What the shell's views share as views of the project: their project, and the ways the
// project's rules close them (IProjectView).
#include "model/case/project_views.h"
#include "model/case/vorn_doc.h"
#include "ui/docview.h"

class CProjectDocument;

namespace vorn::shell {

// The project document of the view's document, or null.
CProjectDocument* ProjectDocumentOf(const CView& view);
CVornDoc* ProjectOf(const CView& view);

// A view that shows the project: joins its views when made, leaves them when it goes.
template <class Base>
class TProjectView : public Base, public IProjectView {
 public:
  void DestroyFrame() override {
    if (CFrameWnd* frame = this->GetParentFrame()) frame->DestroyWindow();
  }
  void PostCloseToView() override { this->PostMessage(WM_CLOSE); }
  void PostCloseToFrame() override {
    if (CFrameWnd* frame = this->GetParentFrame()) frame->PostMessage(WM_CLOSE);
  }

 protected:
  ~TProjectView() override { LeaveProject(); }
  void JoinProject() {
    m_pProject = ProjectOf(*this);
    if (m_pProject) m_pProject->AddView(this);
  }
  void LeaveProject() {
    if (m_pProject) m_pProject->RemoveView(this);
    m_pProject = nullptr;
  }
  CVornDoc* m_pProject = nullptr;
};

}  // namespace vorn::shell
