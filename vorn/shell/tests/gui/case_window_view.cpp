#include "case_window_view.h"

#include "model/case/vorn_case.h"

namespace vorn::shell::test {

IMPLEMENT_DYNCREATE(CCaseWindowView, CView)

BEGIN_MESSAGE_MAP(CCaseWindowView, CView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

void CCaseWindowView::OnProjectUpdate(const CProjectUpdate& update) {
  if (update.hint == kHintCasePlots && !m_pCase) m_pCase = dynamic_cast<CVornCase*>(update.object);
}

int CCaseWindowView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  JoinProject();
  return 0;
}

void CCaseWindowView::OnDestroy() {
  LeaveProject();
  CView::OnDestroy();
}

}  // namespace vorn::shell::test
