#pragma once
// A view that shows something of one case, as the plot and report views will: it takes its
// case from the first hint 11 it hears and its id from the main frame.
#include "shell/windows/case_window.h"
#include "shell/app/project_view.h"

namespace vorn::shell::test {

class CCaseWindowView : public TProjectView<CView>, public ICaseWindow {
  DECLARE_DYNCREATE(CCaseWindowView)

 public:
  Kind GetViewKind() const override { return Kind::plot; }
  void OnProjectUpdate(const CProjectUpdate& update) override;
  CVornCase* GetWindowCase() const override { return m_pCase; }
  int GetWindowId() const override { return m_nId; }
  void SetWindowId(int id, int parameter) override {
    m_nId = id;
    m_nParameter = parameter;
  }
  void OnDraw(CDC*) override {}

  CVornCase* m_pCase = nullptr;
  int m_nId = 0;
  int m_nParameter = 0;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()
};

}  // namespace vorn::shell::test
