// Moving the movable curves with the cursor: every curve stays under the cursor on its own
// axes, linear or logarithmic, and is drawn at its new place only.
#include <cmath>
#include <ostream>

#include "graph_fixture.h"
#include "paint_support.h"

namespace {

using paint_test::kBlue;
using paint_test::kRed;
using paint_test::kWhite;

// The plot box runs from (100, 100) to (500, 400); the axes' limits come from each case.
struct AxisLimits {
  AXISTYPE type;
  double lo, hi;
};

struct MoveCase {
  const char* name;
  int yAxis;
  AxisLimits x, y;
  DPOINT point;  // the curve's point under the cursor at the start
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class CurveMove : public LaidOutGraph, public testing::WithParamInterface<MoveCase> {
 protected:
  void Limits(int axis, const AxisLimits& l) {
    graph.SetAxisType(axis, l.type);
    SetLimits(axis, l.lo, l.hi);
  }
  CPoint Logical(const CCurveObj& curve, int i) {
    CURVEPOINT p;
    curve.GetCurvePoint(i, &p);
    const DPOINT g{p.x, p.y};
    POINT at;
    graph.GPtoLP(curve.GetYAxis(), &g, &at, kAxisX);
    return at;
  }
};

TEST_P(CurveMove, TheCurveFollowsTheCursorOnItsOwnAxes) {
  const MoveCase& c = GetParam();
  Limits(kAxisX, c.x);
  Limits(kAxisY, {AXIS_LINEAR, 0, 100});
  if (c.yAxis == kAxisY2) Limits(kAxisY2, c.y);
  if (c.yAxis == kAxisY) Limits(kAxisY, c.y);
  const DPOINT points[] = {c.point};
  CCurveObj* moving = graph.CreateCurve(1, points, c.yAxis);
  moving->SetMovable(1);
  // A curve on the other y axis that also moves, and one that stays.
  const DPOINT middle[] = {{50, 50}};
  CCurveObj* alsoMoving = graph.CreateCurve(1, middle, kAxisY);
  alsoMoving->SetMovable(1);
  CCurveObj* fixed = graph.CreateCurve(1, middle, kAxisY);

  const CPoint start = Logical(*moving, 0);
  const CPoint others = Logical(*alsoMoving, 0);
  CImageDC dc(600, 500);
  CPoint previous = start;
  const CPoint steps[] = {{40, -30}, {-10, -60}};
  CPoint at = start;
  for (const CPoint step : steps) {
    at.Offset(step);
    graph.MoveCurves(&dc, at, &previous);
    EXPECT_EQ(previous, CPoint(at.x - step.x, at.y - step.y)) << "the caller moves the previous point on";
    previous = at;
  }
  const CPoint moved = Logical(*moving, 0);
  EXPECT_NEAR(moved.x, at.x, 1);
  EXPECT_NEAR(moved.y, at.y, 1);
  const CPoint othersMoved = Logical(*alsoMoving, 0);
  EXPECT_NEAR(othersMoved.x - others.x, at.x - start.x, 1);
  EXPECT_NEAR(othersMoved.y - others.y, at.y - start.y, 1);
  CURVEPOINT stayed;
  fixed->GetCurvePoint(0, &stayed);
  EXPECT_EQ(stayed.x, 50);
  EXPECT_EQ(stayed.y, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, CurveMove,
    testing::Values(
        MoveCase{"y_axis_linear", kAxisY, {AXIS_LINEAR, 0, 100}, {AXIS_LINEAR, 0, 100}, {50, 50}},
        MoveCase{"alternate_axis_of_another_range", kAxisY2, {AXIS_LINEAR, 0, 100}, {AXIS_LINEAR, 0, 1000},
                 {50, 500}},
        MoveCase{"alternate_axis_logarithmic", kAxisY2, {AXIS_LINEAR, 0, 100}, {AXIS_LOG, 1, 1000}, {50, 10}},
        MoveCase{"alternate_axis_reversed_range", kAxisY2, {AXIS_LINEAR, 0, 100}, {AXIS_LINEAR, 2000, 1000},
                 {50, 1500}},
        MoveCase{"logarithmic_x_axis", kAxisY2, {AXIS_LOG, 1, 10000}, {AXIS_LINEAR, 0, 1000}, {100, 500}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(CurveMove, ACurveIsDrawnAtItsNewPlaceOnly) {
  graph.SetPlotRect(RECT{100, 100, 500, 400});
  const DPOINT flat[] = {{10, 50}, {90, 50}};  // y 250 from x 140 to 460
  CCurveObj* curve = graph.CreateCurve(2, flat, kAxisY2);
  curve->SetMovable(1);
  curve->SetLineColor(kRed);
  CCurveObj* fixed = graph.CreateCurve(2, flat, kAxisY);
  fixed->SetLineColor(kBlue);
  CImageDC dc(600, 500);
  dc.FillSolidRect(0, 0, 600, 500, kWhite);
  CPoint previous(300, 250);
  graph.MoveCurves(&dc, CPoint(300, 200), &previous);
  EXPECT_GT(paint_test::CountTinted(dc, CRect(150, 197, 450, 204)), 250);
  // Not at the old place, and the curve that stays is in the picture already.
  EXPECT_EQ(paint_test::CountTinted(dc, CRect(100, 240, 500, 260)), 0);
}

TEST_F(CurveMove, HiddenAndFixedCurvesDoNotMove) {
  const DPOINT points[] = {{20, 20}};
  CCurveObj* hidden = graph.CreateCurve(1, points, kAxisY);
  hidden->SetMovable(1);
  hidden->SetDraw(0);
  CCurveObj* fixed = graph.CreateCurve(1, points, kAxisY2);
  CImageDC dc(600, 500);
  CPoint previous(200, 200);
  graph.MoveCurves(&dc, CPoint(260, 140), &previous);
  for (const CCurveObj* curve : {hidden, fixed}) {
    CURVEPOINT p;
    curve->GetCurvePoint(0, &p);
    EXPECT_EQ(p.x, 20);
    EXPECT_EQ(p.y, 20);
  }
}

}  // namespace
