// Frames made with and without WS_CHILD: a top-level frame stays a window of its own; a child
// frame is a panel inside its parent whose tool bars take their own height across the top
// and whose pane window fills the rest, again whenever the frame is sized.
#include <gtest/gtest.h>

#include <string>

#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "ui/docview.h"
#include "ui/toolbar.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

constexpr UINT IDR_PLOT = 200;

// Rectangles print as their corners in failure messages.
std::string Text(const CRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

CRect InParent(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(&rect);
  window.GetParent()->ScreenToClient(&rect);
  return rect;
}

class ChildFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = new CFrameWnd;
    ASSERT_TRUE(owner->Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400)));
    owner->ShowWindow(SW_SHOW);
    Pump();
  }
  void TearDown() override {
    if (owner->GetSafeHwnd()) owner->DestroyWindow();
    Pump();
  }
  CFrameWnd* owner = nullptr;
};

TEST_F(ChildFrameTest, AFrameWithoutWsChildIsTopLevelAndOneWithItIsAChildOfItsParent) {
  EXPECT_TRUE(owner->GetWxWindow()->IsTopLevel());
  EXPECT_FALSE(owner->GetStyle() & WS_CHILD);

  // Frames delete themselves with their windows.
  auto* child = new CFrameWnd;
  ASSERT_TRUE(child->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 310, 220), owner));
  EXPECT_FALSE(child->GetWxWindow()->IsTopLevel());
  EXPECT_EQ(child->GetParent(), owner);
  EXPECT_TRUE(child->GetStyle() & WS_CHILD);
  EXPECT_TRUE(child->IsWindowVisible());
  EXPECT_EQ(Text(InParent(*child)), Text(CRect(10, 20, 310, 220)));
  child->DestroyWindow();

  CFrameWnd orphan;
  EXPECT_FALSE(orphan.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr));
}

TEST_F(ChildFrameTest, TheToolBarTakesItsOwnHeightAndThePaneTheRest) {
  auto* child = new CFrameWnd;
  ASSERT_TRUE(child->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), owner));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(child));
  ASSERT_TRUE(bar.LoadToolBar(IDR_PLOT));
  CWnd pane;
  ASSERT_TRUE(pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), child, AFX_IDW_PANE_FIRST));
  child->RecalcLayout();
  const int height = bar.GetToolBarCtrl()->GetBestSize().y;
  ASSERT_GT(height, 0);
  EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE).cy, height);
  EXPECT_EQ(Text(InParent(bar)), Text(CRect(0, 0, 300, height)));
  EXPECT_EQ(Text(InParent(pane)), Text(CRect(0, height, 300, 200)));
  EXPECT_EQ(Text(child->GetPaneRect()), Text(CRect(0, height, 300, 200)));

  // Sizing the frame lays it out again; a hidden bar gives its room to the pane.
  child->MoveWindow(0, 0, 360, 240);
  Pump();
  EXPECT_EQ(Text(InParent(bar)), Text(CRect(0, 0, 360, height)));
  EXPECT_EQ(Text(InParent(pane)), Text(CRect(0, height, 360, 240)));
  bar.ShowWindow(SW_HIDE);
  child->RecalcLayout();
  EXPECT_EQ(Text(InParent(pane)), Text(CRect(0, 0, 360, 240)));
  child->DestroyWindow();
}

}  // namespace
}  // namespace vorn::ui::test

namespace vorn::ui::test {
namespace {

TEST_F(ChildFrameTest, TheMessageTextGoesToTheStatusBarWhenThereIsOne) {
  owner->SetMessageText("Nothing shows this");
  auto* frame = static_cast<wxFrame*>(owner->GetWxWindow());
  frame->CreateStatusBar();
  owner->SetMessageText("Paginating report");
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Paginating report");
}

}  // namespace
}  // namespace vorn::ui::test
