// The tracker dragged with the mouse of the toolkit's simulator: a rubber band drawn over the
// window's picture (which the window painted once, when the drag started), a box moved by
// its inside, and a drag cancelled with the right button.
#include <gtest/gtest.h>

#include <functional>

#include <wx/dcscreen.h>
#include <wx/uiaction.h>

#include "timed_steps.h"
#include "ui/docview.h"
#include "ui/rect_tracker.h"
#include "ui/windc.h"
#include "ui/wndclass.h"
#include "ui_test_support.h"

inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace vorn::ui::test {
namespace {

constexpr COLORREF kPaper = RGB(250, 240, 200);
constexpr COLORREF kMark = RGB(20, 90, 200);
const CRect kMarkRect(30, 30, 90, 90);

// Paints a pale sheet with one blue square, and tracks the mouse when pressed.
class CTrackPad : public CWnd {
 public:
  CRectTracker tracker;
  bool rubberBand = true;
  int paints = 0;
  int tracked = 0;
  int paintsAtPress = -1;
  BOOL result = FALSE;

 protected:
  void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kPaper);
    dc.FillSolidRect(&kMarkRect, kMark);
    ++paints;
  }
  void OnLButtonDown(UINT, CPoint point) {
    paintsAtPress = paints;
    result = rubberBand ? tracker.TrackRubberBand(this, point, FALSE) : tracker.Track(this, point);
    ++tracked;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTrackPad, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

COLORREF ScreenPixel(CWnd& wnd, int x, int y) {
  CPoint at(x, y);
  wnd.ClientToScreen(&at);
  wxScreenDC screen;
  wxColour colour;
  screen.GetPixel(at.x, at.y, &colour);
  return RGB(colour.Red(), colour.Green(), colour.Blue());
}

class TrackerMouse : public testing::Test {
 protected:
  void SetUp() override {
    frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Tracker", WS_OVERLAPPEDWINDOW, CRect(50, 50, 410, 330)));
    ASSERT_TRUE(pad.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 360, 280), frame, 1));
    frame->ShowWindow(SW_SHOW);
    Pump(300);
  }
  void TearDown() override {
    frame->DestroyWindow();
    Pump();
  }
  CPoint Screen(int x, int y) {
    CPoint at(x, y);
    pad.ClientToScreen(&at);
    return at;
  }
  // Presses at from, then runs the steps inside the drag; returns when the drag is over.
  void Drag(CPoint from, TimedSteps& steps) {
    const CPoint start = Screen(from.x, from.y);
    simulator.MouseMove(start.x, start.y);
    Pump(100);
    steps.Begin();
    simulator.MouseDown();
    for (int waited = 0; waited < 10000 && !(steps.Finished() && pad.tracked > 0) && !steps.TimedOut(); waited += 50) {
      Pump(50);
    }
    Pump(100);
    ASSERT_FALSE(steps.TimedOut());
    ASSERT_EQ(pad.tracked, 1);
  }
  TimedSteps& MoveTo(TimedSteps& steps, int x, int y) {
    return steps.Do([this, x, y] {
      const CPoint at = Screen(x, y);
      simulator.MouseMove(at.x, at.y);
    });
  }

  CFrameWnd* frame = nullptr;
  CTrackPad pad;
  wxUIActionSimulator simulator;
};

TEST_F(TrackerMouse, ARubberBandIsDrawnOverThePictureOfTheWindow) {
  int paintsDuring = -1;
  int outlineInked = 0;
  COLORREF inside = 0, onMark = 0;
  TimedSteps steps;
  MoveTo(steps, 150, 120).Settle();
  MoveTo(steps, 250, 200).Settle(10);
  steps.Do([&] {
    paintsDuring = pad.paints;
    // The band from (60, 60) to (250, 200): its outline is inked, inside it the picture stays.
    for (int x = 70; x < 240; ++x) outlineInked += ScreenPixel(pad, x, 60) != kPaper ? 1 : 0;
    inside = ScreenPixel(pad, 150, 150);
    onMark = ScreenPixel(pad, 80, 80);
    EXPECT_FALSE(SaveScreenshot(frame->GetWxWindow(), "rect_tracker_rubber_band").IsEmpty());
  });
  steps.Do([&] { simulator.MouseUp(); });
  Drag(CPoint(60, 60), steps);

  EXPECT_TRUE(pad.result);
  EXPECT_EQ(pad.tracker.m_rect, CRect(60, 60, 250, 200));
  // The picture was painted once when the drag began; frames never asked the window to paint.
  EXPECT_EQ(paintsDuring, pad.paintsAtPress + 1);
  EXPECT_GT(outlineInked, 40);
  EXPECT_EQ(inside, kPaper);
  EXPECT_EQ(onMark, kMark);
  // Afterwards the window paints itself again. (The screen is not read again: once it has
  // been read while a button was held, the toolkit under Xvfb shows no further updates.)
  pad.Invalidate();
  Pump(200);
  EXPECT_GT(pad.paints, paintsDuring);
}

TEST_F(TrackerMouse, ABoxMovesByItsInside) {
  pad.rubberBand = false;
  pad.tracker.m_rect = CRect(100, 100, 180, 150);
  TimedSteps steps;
  MoveTo(steps, 150, 130).Settle();
  MoveTo(steps, 170, 160).Settle();
  steps.Do([&] { simulator.MouseUp(); });
  Drag(CPoint(120, 120), steps);
  EXPECT_TRUE(pad.result);
  EXPECT_EQ(pad.tracker.m_rect, CRect(150, 140, 230, 190));
  // The outline went with the drag: the window shows its own painting again.
  Pump(200);
  EXPECT_EQ(ScreenPixel(pad, 190, 140), kPaper);
}

// A hatched border is there to be taken hold of: a press on it moves the box, and the cursor
// over it says so.
TEST_F(TrackerMouse, AHatchedBorderMovesTheBox) {
  pad.rubberBand = false;
  pad.tracker.m_rect = CRect(100, 100, 180, 150);
  pad.tracker.m_nStyle = CRectTracker::hatchedBorder;
  pad.tracker.m_nHandleSize = 8;
  const CPoint border(95, 120);
  const CPoint s = Screen(border.x, border.y);
  simulator.MouseMove(s.x, s.y);
  Pump(100);
  EXPECT_TRUE(pad.tracker.SetCursor(&pad, 1));
  TimedSteps steps;
  MoveTo(steps, 115, 130).Settle();
  MoveTo(steps, 135, 140).Settle();
  steps.Do([&] { simulator.MouseUp(); });
  Drag(border, steps);
  EXPECT_TRUE(pad.result);
  EXPECT_EQ(pad.tracker.m_rect, CRect(140, 120, 220, 170));
}

TEST_F(TrackerMouse, TheRightButtonOrEscapePutsTheBoxBack) {
  pad.rubberBand = false;
  const std::function<void(TimedSteps&)> cancels[] = {
      [&](TimedSteps& s) { s.Do([&] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); }).Settle(); },
      [&](TimedSteps& s) {
        s.Do([&] { simulator.KeyDown(WXK_ESCAPE); }).Settle();
        MoveTo(s, 200, 190).Settle();
        s.Do([&] { simulator.KeyUp(WXK_ESCAPE); }).Settle();
      },
  };
  for (const auto& cancel : cancels) {
    pad.tracked = 0;
    pad.tracker.m_rect = CRect(100, 100, 180, 150);
    TimedSteps steps;
    MoveTo(steps, 160, 150).Settle();
    cancel(steps);
    steps.Do([&] { simulator.MouseUp(); });
    Drag(CPoint(120, 120), steps);
    EXPECT_FALSE(pad.result);
    EXPECT_EQ(pad.tracker.m_rect, CRect(100, 100, 180, 150));
  }
}

TEST_F(TrackerMouse, TheCursorShowsWhatAPressWouldDo) {
  pad.tracker.m_rect = CRect(100, 100, 180, 150);
  pad.tracker.m_nStyle = CRectTracker::resizeInside;
  pad.tracker.m_nHandleSize = 8;
  struct Place {
    CPoint at;
    BOOL sets;
  };
  for (const Place& place : {Place{{103, 103}, TRUE}, Place{{140, 125}, TRUE}, Place{{60, 60}, FALSE}}) {
    const CPoint s = Screen(place.at.x, place.at.y);
    simulator.MouseMove(s.x, s.y);
    Pump(100);
    EXPECT_EQ(pad.tracker.SetCursor(&pad, 1), place.sets) << place.at.x << "," << place.at.y;
  }
  // Only for the client area.
  EXPECT_FALSE(pad.tracker.SetCursor(&pad, 2));
}

TEST_F(TrackerMouse, APressOutsideTheBoxTracksNothing) {
  pad.rubberBand = false;
  pad.tracker.m_rect = CRect(100, 100, 180, 150);
  TimedSteps steps;
  steps.Do([&] { simulator.MouseUp(); });
  Drag(CPoint(20, 20), steps);
  EXPECT_FALSE(pad.result);
  EXPECT_EQ(pad.tracker.m_rect, CRect(100, 100, 180, 150));
}

}  // namespace
}  // namespace vorn::ui::test
