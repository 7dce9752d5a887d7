// A plot window that drags its movable curves with the mouse, driven by the toolkit's
// simulated mouse under Xvfb; and the dialogs that a double-click on a part of the graph or
// on a curve opens.
#include <gtest/gtest.h>

#include <vector>

#include "gdi/surfaces.h"
#include "plot_window.h"
#include "ui/dialog.h"
#include "ui/drag_picture.h"
#include "ui_test_support.h"

namespace torvix::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;
using vorn::ui::test::TimedSteps;

constexpr COLORREF kPressure = RGB(0, 0, 230);
constexpr COLORREF kRate = RGB(230, 0, 0);

class CurveDragWindow : public PlotWindowTest {
 protected:
  // A rate on the Y axis that stays, a pressure on the alternate axis (a range fifty times
  // the rate's) that the user drags.
  void BuildGraph(CGraphObject& graph) override {
    const DPOINT rate[] = {{0, 10}, {10, 90}};
    CCurveObj* fixed = graph.CreateCurve(2, rate, kAxisY);
    fixed->SetLineColor(kRate);
    const DPOINT pressure[] = {{1, 3000}, {9, 3000}};
    CCurveObj* moving = graph.CreateCurve(2, pressure, kAxisY2);
    moving->SetMovable(1);
    moving->SetLineColor(kPressure);
    moving->SetLineWidth(3);
    for (CCurveObj* curve : {fixed, moving}) curve->ScaleCurve();
    graph.SetAxisScaling(kAxisY2, SCALE_USER);
    graph.SetAxisMinimum(kAxisY2, 0);
    graph.SetAxisMaximum(kAxisY2, 5000);
    graph.ReScaleLimits();
  }
  CCurveObj& Moving() { return *pad.graph.m_Curves.GetAt(1); }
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

  PressAndRun(grab, steps);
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
  PressAndRun(CPoint(first.x + 20, first.y + 80), steps);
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
}  // namespace torvix::test
