// Mouse messages of a window that handles them: positions in its client coordinates, the
// button flags, double clicks; its parent hears of a press first, at its own coordinates.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <utility>
#include <vector>

#include "ui/docview.h"
#include "ui/wndclass.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

struct MouseCall {
  UINT message;
  UINT flags;
  CPoint point;
};

class CClickPad : public CWnd {
 public:
  std::vector<MouseCall> calls;

 protected:
  void OnLButtonDown(UINT nFlags, CPoint point) { calls.push_back({WM_LBUTTONDOWN, nFlags, point}); }
  void OnLButtonUp(UINT nFlags, CPoint point) { calls.push_back({WM_LBUTTONUP, nFlags, point}); }
  void OnLButtonDblClk(UINT nFlags, CPoint point) { calls.push_back({WM_LBUTTONDBLCLK, nFlags, point}); }
  void OnRButtonDown(UINT nFlags, CPoint point) { calls.push_back({WM_RBUTTONDOWN, nFlags, point}); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickPad, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

// A panel that records what its children tell it, in one list with theirs.
class CNotePanel : public CWnd {
 public:
  explicit CNotePanel(std::vector<MouseCall>& calls) : calls_(calls) {}

 protected:
  void OnParentNotify(UINT message, LPARAM lParam) {
    calls_.push_back({WM_PARENTNOTIFY, message, CPoint(LOWORD(lParam), HIWORD(lParam))});
  }
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<MouseCall>& calls_;
};

BEGIN_MESSAGE_MAP(CNotePanel, CWnd)
  ON_WM_PARENTNOTIFY()
END_MESSAGE_MAP()

// A shown frame to put pads in, and the mouse driven as the user drives it.
class MouseInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new CFrameWnd;
    ASSERT_TRUE(frame_->Create(nullptr, "Pads", WS_OVERLAPPEDWINDOW, CRect(60, 60, 380, 300)));
  }
  void TearDown() override {
    frame_->DestroyWindow();
    Pump();
  }
  static BOOL MakeChild(CWnd& child, CWnd* parent, const CRect& rect, UINT id) {
    return child.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, rect, parent, id);
  }
  // Shows the frame and moves the mouse over a point of the window's client area.
  void PointAt(CWnd& window, CPoint at) {
    frame_->ShowWindow(SW_SHOW);
    Pump(300);
    window.ClientToScreen(&at);
    simulator_.MouseMove(at.x, at.y);
    Pump(50);
  }

  CFrameWnd* frame_ = nullptr;
  wxUIActionSimulator simulator_;
};

TEST_F(MouseInputTest, ClicksArriveInClientCoordinatesWithTheirButtons) {
  CClickPad pad;
  ASSERT_TRUE(MakeChild(pad, frame_, CRect(0, 0, 320, 240), 1));
  PointAt(pad, CPoint(30, 20));
  simulator_.MouseClick();
  Pump(100);
  simulator_.MouseClick(wxMOUSE_BTN_RIGHT);
  Pump(100);
  simulator_.MouseDblClick();
  Pump(200);
  ASSERT_GE(pad.calls.size(), 4u);
  EXPECT_EQ(pad.calls[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_TRUE(pad.calls[0].flags & MK_LBUTTON);
  EXPECT_EQ(pad.calls[0].point, CPoint(30, 20));
  EXPECT_EQ(pad.calls[1].message, static_cast<UINT>(WM_LBUTTONUP));
  EXPECT_FALSE(pad.calls[1].flags & MK_LBUTTON);
  EXPECT_EQ(pad.calls[2].message, static_cast<UINT>(WM_RBUTTONDOWN));
  EXPECT_TRUE(pad.calls[2].flags & MK_RBUTTON);
  bool doubled = false;
  for (const MouseCall& call : pad.calls) doubled = doubled || call.message == WM_LBUTTONDBLCLK;
  EXPECT_TRUE(doubled);
}

TEST_F(MouseInputTest, AParentHearsOfAPressInItsChildBeforeTheChild) {
  CClickPad pad;
  CNotePanel panel(pad.calls);
  ASSERT_TRUE(MakeChild(panel, frame_, CRect(0, 0, 320, 240), 1));
  ASSERT_TRUE(MakeChild(pad, &panel, CRect(40, 30, 200, 150), 2));
  PointAt(pad, CPoint(30, 20));
  simulator_.MouseClick();
  Pump(100);
  simulator_.MouseClick(wxMOUSE_BTN_RIGHT);
  Pump(200);
  // Presses are told, releases not. Each entry: who heard it, and which button message.
  using Heard = std::pair<bool, UINT>;
  std::vector<Heard> order;
  for (const MouseCall& call : pad.calls) {
    const bool parent = call.message == WM_PARENTNOTIFY;
    order.push_back({parent, parent ? call.flags : call.message});
  }
  EXPECT_EQ(order, (std::vector<Heard>{{true, WM_LBUTTONDOWN}, {false, WM_LBUTTONDOWN}, {false, WM_LBUTTONUP},
                                       {true, WM_RBUTTONDOWN}, {false, WM_RBUTTONDOWN}}));
  ASSERT_FALSE(pad.calls.empty());
  EXPECT_EQ(pad.calls[0].point, CPoint(70, 50));
}

}  // namespace
}  // namespace vorn::ui::test
