// The split frame under a main frame: its two views side by side after SplitViews, one alone
// after MaximizeView, both of the same document.
#include <gtest/gtest.h>

#include "appframe/zeb_frames.h"
#include "ui/app.h"
#include "ui/doctemplate.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::Pump;

class CPaneView : public CView {
  DECLARE_DYNCREATE(CPaneView)

 public:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CPaneView, CView)

class CTwoPaneFrame : public CZebSplitFrm {
  DECLARE_DYNCREATE(CTwoPaneFrame)

 public:
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override {
    if (!CZebSplitFrm::OnCreateClient(lpcs, pContext)) return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CPaneView), CSize(200, 0), pContext) ||
        !m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CPaneView), CSize(0, 0), pContext)) {
      return FALSE;
    }
    SplitViews();
    return TRUE;
  }
};
IMPLEMENT_DYNCREATE(CTwoPaneFrame, CZebSplitFrm)

class CSplitDocument : public CDocument {
  DECLARE_DYNCREATE(CSplitDocument)
};
IMPLEMENT_DYNCREATE(CSplitDocument, CDocument)

class CTestApp : public CWinApp {};

CRect RectOf(const CWnd& wnd) {
  CRect rect;
  wnd.GetWindowRect(&rect);
  return rect;
}

TEST(SplitFrameTest, TheTwoViewsOfTheDocumentStandSideBySideAndOneCanTakeTheWholeFrame) {
  CTestApp app;
  auto* main = new CZebMainFrame;
  ASSERT_TRUE(main->LoadFrame(300));
  app.m_pMainWnd = main;
  main->MoveWindow(0, 0, 800, 600);
  main->ShowWindow(SW_SHOW);
  auto* docTemplate = new CMultiDocTemplate(301, RUNTIME_CLASS(CSplitDocument), RUNTIME_CLASS(CTwoPaneFrame),
                                            RUNTIME_CLASS(CPaneView));
  app.AddDocTemplate(docTemplate);
  CDocument* doc = docTemplate->OpenDocumentFile(nullptr);
  ASSERT_NE(doc, nullptr);
  Pump(200);
  ASSERT_EQ(doc->Views().size(), 2u);
  auto* frame = dynamic_cast<CTwoPaneFrame*>(doc->Views()[0]->GetParentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame, doc->Views()[1]->GetParentFrame());
  EXPECT_EQ(main->MDIGetActive(), frame);

  CWnd* left = frame->GetSplitter().GetPane(0, 0);
  CWnd* right = frame->GetSplitter().GetPane(0, 1);
  ASSERT_TRUE(left && right);
  EXPECT_TRUE(frame->GetSplitter().IsSplit());
  EXPECT_NEAR(RectOf(*left).Width(), 200, 2);
  EXPECT_LT(RectOf(*left).right, RectOf(*right).left + 10);
  EXPECT_EQ(RectOf(*left).top, RectOf(*right).top);

  frame->MaximizeView(1);
  Pump(100);
  EXPECT_FALSE(frame->GetSplitter().IsSplit());
  EXPECT_FALSE(left->IsWindowVisible());
  EXPECT_TRUE(right->IsWindowVisible());

  // Closing the frame closes its document.
  frame->SendMessage(WM_CLOSE);
  Pump(100);
  EXPECT_TRUE(docTemplate->GetDocuments().empty());
  main->DestroyWindow();
  Pump(100);
  app.m_pMainWnd = nullptr;
}

}  // namespace
