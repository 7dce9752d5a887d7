// A plot window that drags its movable curves with the mouse, driven by the toolkit's
// simulated mouse under Xvfb; and the dialogs that a double-click on a part of the graph or
// on a curve opens.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <memory>
#include <vector>

#include "gdi/surfaces.h"
#include "graph/curve_drag.h"
#include "graph/graph_object.h"
#include "timed_steps.h"
#include "ui/dialog.h"
#include "ui/docview.h"
#include "ui/drag_picture.h"
#include "ui/windc.h"
#include "ui/wndclass.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;
using vorn::ui::test::TimedSteps;

constexpr COLORREF kPressure = RGB(0, 0, 230);
constexpr COLORREF kRate = RGB(230, 0, 0);

// Paints its graph, lays it out on every size and drags the movable curve under a press.
class CPlotPad : public CWnd {
 public:
  CGraphObject graph;
  std::unique_ptr<CCurveDrag> drag;
  int presses = 0;
  int releases = 0;
  std::vector<CPoint> moves;

 protected:
  void OnPaint() {
    CPaintDC dc(this);
    graph.DefaultGraphOnPaint(&dc);
  }
  void OnSize(UINT type, int cx, int cy) { graph.FullWndGraphOnSize(this, type, cx, cy); }
  void OnLButtonDown(UINT, CPoint point) {
    ++presses;
    const int hit = graph.ChkCurves(point);
    if (hit < 0 || !graph.m_Curves.GetAt(hit)->GetMovable()) return;
    SetCapture();
    drag = std::make_unique<CCurveDrag>(&graph, this, point);
  }
  void OnMouseMove(UINT, CPoint point) {
    if (!drag) return;
    drag->MoveTo(point);
    moves.push_back(point);
  }
  void OnLButtonUp(UINT, CPoint point) {
    ++releases;
    if (!drag) return;
    drag->MoveTo(point);
    drag.reset();
    ReleaseCapture();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPlotPad, CWnd)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class CurveDragWindow : public testing::Test {
 protected:
  void SetUp() override {
    // A rate on the Y axis that stays, a pressure on the alternate axis (a range twenty
    // times the rate's) that the user drags.
    const DPOINT rate[] = {{0, 10}, {10, 90}};
    CCurveObj* fixed = pad.graph.CreateCurve(2, rate, kAxisY);
    fixed->SetLineColor(kRate);
    const DPOINT pressure[] = {{1, 3000}, {9, 3000}};
    CCurveObj* moving = pad.graph.CreateCurve(2, pressure, kAxisY2);
    moving->SetMovable(1);
    moving->SetLineColor(kPressure);
    moving->SetLineWidth(3);
    for (CCurveObj* curve : {fixed, moving}) curve->ScaleCurve();
    pad.graph.SetAxisType(kAxisY2, AXIS_LINEAR);
    pad.graph.SetAxisScaling(kAxisY2, SCALE_USER);
    pad.graph.SetAxisMinimum(kAxisY2, 0);
    pad.graph.SetAxisMaximum(kAxisY2, 5000);
    pad.graph.ReScaleLimits();

    frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Plot", WS_OVERLAPPEDWINDOW, CRect(40, 40, 600, 460)));
    ASSERT_TRUE(pad.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 560, 420), frame, 1));
    frame->ShowWindow(SW_SHOW);
    Pump(300);
  }
  void TearDown() override {
    frame->DestroyWindow();
    Pump();
  }

  CCurveObj& Moving() { return *pad.graph.m_Curves.GetAt(1); }
  CPoint Logical(CCurveObj& curve, int i) {
    CURVEPOINT p;
    curve.GetCurvePoint(i, &p);
    const DPOINT g{p.x, p.y};
    POINT at;
    pad.graph.GPtoLP(curve.GetYAxis(), &g, &at, kAxisX);
    return at;
  }
  CPoint Screen(CPoint at) {
    pad.ClientToScreen(&at);
    return at;
  }
  TimedSteps& MoveTo(TimedSteps& steps, CPoint at) {
    return steps.Do([this, at] {
      const CPoint s = Screen(at);
      simulator.MouseMove(s.x, s.y);
    });
  }

  CFrameWnd* frame = nullptr;
  CPlotPad pad;
  wxUIActionSimulator simulator;
};

TEST_F(CurveDragWindow, ACurveOnTheAlternateAxisFollowsTheCursor) {
  const CPoint first = Logical(Moving(), 0), last = Logical(Moving(), 1);
  const CPoint grab((first.x + last.x) / 2, first.y);
  const CPoint end(grab.x + 30, grab.y - 60);
  const std::vector<CPoint> rateBefore{Logical(*pad.graph.m_Curves.GetAt(0), 0),
                                       Logical(*pad.graph.m_Curves.GetAt(0), 1)};
  COLORREF pictureAtStart = 0, frameAtEnd = 0, frameAtStart = 0;

  TimedSteps steps;
  MoveTo(steps, CPoint(grab.x + 10, grab.y - 20)).Settle();
  MoveTo(steps, end).Settle(10);
  steps.Do([&] {
    ASSERT_TRUE(pad.drag);
    // The picture was taken without the curve; each frame draws it where the cursor is.
    pictureAtStart = pad.drag->Picture().Picture().GetPixel(grab.x, grab.y);
    frameAtStart = pad.drag->Picture().Frame().GetPixel(grab.x, grab.y);
    frameAtEnd = pad.drag->Picture().Frame().GetPixel(end.x, end.y);
    SaveScreenshot(frame->GetWxWindow(), "curve_drag_alternate_axis");
  });
  steps.Do([&] { simulator.MouseUp(); });

  const CPoint start = Screen(grab);
  simulator.MouseMove(start.x, start.y);
  Pump(100);
  steps.Begin();
  simulator.MouseDown();
  for (int waited = 0; waited < 10000 && !(steps.Finished() && pad.releases > 0) && !steps.TimedOut();
       waited += 50) {
    Pump(50);
  }
  Pump(100);
  ASSERT_FALSE(steps.TimedOut());
  ASSERT_EQ(pad.presses, 1);
  ASSERT_FALSE(pad.moves.empty());
  EXPECT_FALSE(pad.drag);

  // Both ends moved by what the cursor did, in the alternate axis's own units.
  for (int i = 0; i < 2; ++i) {
    const CPoint was = i == 0 ? first : last;
    const CPoint now = Logical(Moving(), i);
    EXPECT_NEAR(now.x - was.x, end.x - grab.x, 1) << "point " << i;
    EXPECT_NEAR(now.y - was.y, end.y - grab.y, 1) << "point " << i;
  }
  EXPECT_EQ(Logical(*pad.graph.m_Curves.GetAt(0), 0), rateBefore[0]);
  EXPECT_EQ(Logical(*pad.graph.m_Curves.GetAt(0), 1), rateBefore[1]);
  EXPECT_NE(pictureAtStart, kPressure);
  EXPECT_NE(frameAtStart, kPressure);
  EXPECT_EQ(frameAtEnd, kPressure);
}

TEST_F(CurveDragWindow, APressBesideTheCurvesDragsNothing) {
  const CPoint first = Logical(Moving(), 0);
  TimedSteps steps;
  steps.Do([&] { simulator.MouseUp(); });
  const CPoint away = Screen(CPoint(first.x + 20, first.y + 80));
  simulator.MouseMove(away.x, away.y);
  Pump(100);
  steps.Begin();
  simulator.MouseDown();
  for (int waited = 0; waited < 5000 && !(steps.Finished() && pad.releases > 0); waited += 50) Pump(50);
  EXPECT_EQ(pad.presses, 1);
  EXPECT_TRUE(pad.moves.empty());
  EXPECT_EQ(Logical(Moving(), 0), first);
}

// ---- Double-clicks on parts of the graph

// Cancels the modal dialog that is open and tells whether there was one.
void CancelTheDialog(ModalDriver& driver, bool* opened) {
  driver.Then([opened](wxDialog& window) {
    *opened = true;
    CWnd* wnd = CWnd::FromWxWindow(&window);
    auto* dialog = dynamic_cast<CDialog*>(wnd);
    ASSERT_NE(dialog, nullptr);
    dialog->EndDialog(IDCANCEL);
  });
  driver.Start();
}

TEST_F(CurveDragWindow, EachTitleAndAxisOpensItsDialog) {
  for (GRAPHREGION region : {REGION_TITLE, REGION_XTITLE, REGION_YAXIS, REGION_Y2AXIS}) {
    bool opened = false;
    ModalDriver driver;
    CancelTheDialog(driver, &opened);
    GRAPHREGION asked = region;
    EXPECT_EQ(pad.graph.ProcessDefaultHitRegion(CPoint(0, 0), &asked), IDCANCEL) << region;
    EXPECT_TRUE(opened) << region;
    EXPECT_FALSE(driver.TimedOut());
  }
}

TEST_F(CurveDragWindow, ACurveUnderTheClickOpensItsOwnDialog) {
  const CPoint first = Logical(Moving(), 0), last = Logical(Moving(), 1);
  const CPoint on((first.x + last.x) / 2, first.y);
  bool opened = false;
  ModalDriver driver;
  CancelTheDialog(driver, &opened);
  EXPECT_EQ(pad.graph.ProcessCurveHit(on), 1);
  EXPECT_TRUE(opened);
  EXPECT_EQ(Logical(Moving(), 0), first);
}

}  // namespace
