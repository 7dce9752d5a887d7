#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "dataobjects/curve_obj.h"

namespace {

CCurveObj MakeCurve(const std::vector<std::pair<double, double>>& xy) {
  CCurveObj curve(static_cast<int>(xy.size()));
  for (size_t i = 0; i < xy.size(); ++i) curve.SetCurveData(static_cast<int>(i), xy[i].first, xy[i].second);
  curve.ScaleCurve();
  return curve;
}

std::vector<std::pair<double, double>> Points(const CCurveObj& curve) {
  std::vector<std::pair<double, double>> xy;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    double x, y;
    curve.GetCurveData(i, &x, &y);
    xy.emplace_back(x, y);
  }
  return xy;
}

using XY = std::vector<std::pair<double, double>>;

TEST(CurveStorage, PointsOutsideTheCurveReadAsDeselectedWithoutData) {
  CCurveObj curve(2);
  curve.SetCurveData(0, 1, 2);
  CURVEPOINT p{7, 0, 0};
  EXPECT_FALSE(curve.GetCurvePoint(2, &p));
  EXPECT_EQ(p.flag, 0);
  EXPECT_EQ(p.x, DBL_MIN);
  EXPECT_EQ(p.y, DBL_MIN);
  EXPECT_FALSE(curve.SetCurveData(-1, 5, 5));
  EXPECT_EQ(curve.GetPointFlag(5), 0);
  EXPECT_EQ(curve.GetPointFlag(0), 1);
  double x, y;
  EXPECT_TRUE(curve.GetCurveData(1, &x, &y));
  EXPECT_EQ(y, DBL_MIN);  // a new point has no data
}

TEST(CurveStorage, CountCanBeCutButNotRaisedAndResetKeepsTheFirstPoints) {
  CCurveObj curve = MakeCurve({{1, 10}, {2, 20}, {3, 30}});
  curve.SetNumPoints(5);
  EXPECT_EQ(curve.GetNumPoints(), 3);
  curve.SetNumPoints(2);
  EXPECT_EQ(Points(curve), (XY{{1, 10}, {2, 20}}));
  curve.ResetCurveData(3);
  ASSERT_EQ(curve.GetNumPoints(), 3);
  EXPECT_EQ(Points(curve)[1], (std::pair<double, double>{2, 20}));
  EXPECT_EQ(Points(curve)[2].second, DBL_MIN);
  curve.FreeCurveData();
  EXPECT_EQ(curve.GetNumPoints(), 0);
}

TEST(CurveStorage, TakesOverAPointBuffer) {
  CCurveObj curve;
  auto* buffer = new CURVEPOINT[2]{{1, 1, 2}, {0, 3, 4}};
  curve.SetCurvePtr(2, buffer);
  ASSERT_EQ(curve.GetNumPoints(), 2);
  EXPECT_EQ(curve.GetPointFlag(1), 0);
  EXPECT_EQ(Points(curve), (XY{{1, 2}, {3, 4}}));
}

TEST(CurveStorage, AssignmentCopiesPointsAlternatePointsAndAttributes) {
  CCurveObj source = MakeCurve({{1, 10}, {2, 20}});
  source.SetName("Gas");
  source.SetPrimaryKey("A17");
  source.SetSecondaryKey("Z3");
  source.SetLineColor(RGB(1, 2, 3));
  source.SetCurveAltPoint(1, {1, 0.3, 1.3});
  CCurveObj target(5);
  target = source;
  EXPECT_EQ(Points(target), Points(source));
  EXPECT_EQ(target.GetName(), "Gas");
  EXPECT_EQ(target.GetPrimaryKey(), "A17");
  EXPECT_EQ(target.GetSecondaryKey(), "Z3");
  EXPECT_EQ(target.GetLineColor(), RGB(1, 2, 3));
  CURVEPOINT alt;
  ASSERT_TRUE(target.GetCurveAltPoint(1, &alt));
  EXPECT_EQ(alt.x, 0.3);
  EXPECT_EQ(target.GetXMax(), 2);

  CCurveObj* copy = source.CopyCurve();
  EXPECT_EQ(Points(*copy), Points(source));
  delete copy;
}

TEST(CurveStorage, CharacteristicsCopyLeavesPointsAndIdentityUnlessAsked) {
  CCurveObj source = MakeCurve({{1, 10}});
  source.SetName("Oil");
  source.SetSymbolFactor(12);
  source.SetXType('J');
  source.SetXIncrement(CCurveObj::INC_MONTH);
  CCurveObj target = MakeCurve({{5, 50}, {6, 60}});
  target.CopyCurveCharacteristics(&source, 0);
  EXPECT_EQ(target.GetNumPoints(), 2);
  EXPECT_EQ(target.GetName(), "");
  EXPECT_EQ(target.GetSymbolFactor(), 12);
  EXPECT_EQ(target.GetXType(), 'J');
  EXPECT_EQ(target.GetXIncrementText(), "MONTH");
  target.CopyCurveCharacteristics(&source, 1);
  EXPECT_EQ(target.GetName(), "Oil");
}

TEST(CurveIncrements, KindAndTextFollowEachOther) {
  CCurveObj curve;
  curve.SetXIncrement(CCurveObj::INC_DAY);
  EXPECT_EQ(curve.GetXIncrementText(), "DAY");
  EXPECT_TRUE(curve.SetYIncrementText("QUARTER"));
  EXPECT_EQ(curve.GetYIncrement(), CCurveObj::INC_QUARTER);
  EXPECT_EQ(curve.GetXIncrement(), CCurveObj::INC_DAY);  // y is its own
  EXPECT_FALSE(curve.SetYIncrementText("FORTNIGHT"));
  EXPECT_EQ(curve.GetYIncrementText(), "QUARTER");
}

TEST(CurveLimits, EachCoordinateOnItsOwnAndMarkersIgnored) {
  CCurveObj curve = MakeCurve({{-2, 5}, {3, DBL_MIN}, {DBL_MAX, 7}, {4, -1}});
  double xMin, yMin, xMax, yMax, xPos, yPos;
  curve.GetMaxMin(&xMin, &yMin, &xMax, &yMax, &xPos, &yPos);
  EXPECT_EQ(xMin, -2);
  EXPECT_EQ(xMax, 4);
  EXPECT_EQ(xPos, 3);
  EXPECT_EQ(yMin, -1);
  EXPECT_EQ(yMax, 7);
  EXPECT_EQ(yPos, 5);
}

TEST(CurveLimits, NoValuesGiveNoLimitsAndNoPositiveValueLiesAboveAll) {
  CCurveObj empty;
  empty.ScaleCurve();
  EXPECT_EQ(empty.GetXMin(), DBL_MIN);
  EXPECT_EQ(empty.GetYMax(), DBL_MIN);
  EXPECT_EQ(empty.GetYPosMin(), DBL_MIN);
  CCurveObj negative = MakeCurve({{1, -5}, {2, -3}});
  EXPECT_EQ(negative.GetYMin(), -5);
  EXPECT_EQ(negative.GetYMax(), -3);
  EXPECT_EQ(negative.GetYPosMin(), DBL_MAX);
}

TEST(CurveDelta, LinearAxesAddAndLogAxesMultiplyByDecades) {
  CCurveObj curve = MakeCurve({{10, 100}, {DBL_MIN, 1}, {-1, 1000}});
  curve.AddDelta({2.5, 1}, 1, 0);
  const XY p = Points(curve);
  EXPECT_EQ(p[0].first, 12.5);
  EXPECT_NEAR(p[0].second, 1000, 1e-9);
  EXPECT_EQ(p[1].first, DBL_MIN);  // no data stays no data
  EXPECT_NEAR(p[1].second, 10, 1e-12);
  EXPECT_EQ(p[2].first, 1.5);
  EXPECT_NEAR(curve.GetYMax(), 10000, 1e-6);  // limits follow
  CCurveObj log = MakeCurve({{-3, 0}});
  log.AddDelta({1, 1}, 0, 0);
  EXPECT_EQ(Points(log)[0], (std::pair<double, double>{-3, 0}));  // nothing to take a log of
}

struct InterpolationCase {
  double x;
  BOOL found;
  double y;
};

class CurveInterpolation : public testing::TestWithParam<InterpolationCase> {};

TEST_P(CurveInterpolation, BetweenNeighboursWithValues) {
  const CCurveObj curve = MakeCurve({{0, 0}, {10, 100}, {20, DBL_MIN}, {30, 300}, {40, 200}});
  const InterpolationCase& c = GetParam();
  double y = 0;
  EXPECT_EQ(curve.LinearInterpol(c.x, 0, 0, y), c.found);
  EXPECT_DOUBLE_EQ(y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Points, CurveInterpolation,
                         testing::Values(InterpolationCase{0, TRUE, 0}, InterpolationCase{10, TRUE, 100},
                                         InterpolationCase{5, TRUE, 50},
                                         // the point without data is passed over
                                         InterpolationCase{20, TRUE, 200}, InterpolationCase{35, TRUE, 250},
                                         InterpolationCase{40, TRUE, 200}, InterpolationCase{-1, FALSE, DBL_MIN},
                                         InterpolationCase{41, FALSE, DBL_MIN},
                                         InterpolationCase{DBL_MIN, FALSE, DBL_MIN}),
                         [](const testing::TestParamInfo<InterpolationCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

TEST(CurveInterpolationDecades, LogFlagsInterpolateInDecades) {
  const CCurveObj curve = MakeCurve({{1, 10}, {100, 1000}});
  double y;
  ASSERT_TRUE(curve.LinearInterpol(10, 1, 1, y));
  EXPECT_NEAR(y, 100, 1e-9);
  ASSERT_TRUE(curve.LinearInterpol(10, 0, 0, y));
  EXPECT_NEAR(y, 10 + 9.0 / 99.0 * 990, 1e-9);
}

TEST(CurveInterpolationDecades, DescendingXIsInterpolatedToo) {
  const CCurveObj curve = MakeCurve({{3000, 0.9}, {1000, 0.7}});
  double y;
  ASSERT_TRUE(curve.LinearInterpol(2000, 0, 0, y));
  EXPECT_NEAR(y, 0.8, 1e-12);
}

TEST(CurveCumulation, RunningTotalSkipsValuesWithoutData) {
  CCurveObj curve = MakeCurve({{1, 10}, {2, DBL_MIN}, {3, 5}, {4, -DBL_MAX}});
  curve.CumCurve(nullptr);
  EXPECT_EQ(Points(curve), (XY{{1, 10}, {2, 10}, {3, 15}, {4, 15}}));
  EXPECT_EQ(curve.GetYMax(), 15);
  const double start = 100;
  curve.CumCurve(&start);
  EXPECT_EQ(Points(curve), (XY{{1, 110}, {2, 120}, {3, 135}, {4, 150}}));
}

TEST(CurveSum, UnionOfDatesInAscendingOrder) {
  CCurveObj a = MakeCurve({{1, 1}, {3, 3}, {5, DBL_MIN}});
  a.SetName("Oil");
  const CCurveObj b = MakeCurve({{2, 20}, {3, 30}, {6, 60}});
  const CCurveObj sum = a + b;
  EXPECT_EQ(sum.GetName(), "Oil");
  EXPECT_EQ(Points(sum), (XY{{1, 1}, {2, 20}, {3, 33}, {5, DBL_MIN}, {6, 60}}));
  EXPECT_EQ(sum.GetYMax(), 60);
}

TEST(CurveSum, WithAnEmptyCurveIsTheOtherCurveSorted) {
  const CCurveObj a;
  const CCurveObj b = MakeCurve({{4, 40}, {2, 20}});
  EXPECT_EQ(Points(a + b), (XY{{2, 20}, {4, 40}}));
  EXPECT_EQ(Points(b + a), (XY{{2, 20}, {4, 40}}));
}

TEST(CurveQuotient, DividesAtEqualXAndGivesNoDataElsewhere) {
  const CCurveObj gas = MakeCurve({{1, 100}, {2, 200}, {3, 300}, {4, DBL_MIN}, {5, 50}});
  const CCurveObj oil = MakeCurve({{1, 10}, {3, 0}, {4, 4}, {5, 25}, {6, 1}});
  const CCurveObj ratio = gas / oil;
  EXPECT_EQ(Points(ratio), (XY{{1, 10}, {2, DBL_MIN}, {3, DBL_MIN}, {4, DBL_MIN}, {5, 2}}));
  EXPECT_EQ(ratio.GetYMin(), 2);
  EXPECT_EQ(Points(gas / CCurveObj()),
            (XY{{1, DBL_MIN}, {2, DBL_MIN}, {3, DBL_MIN}, {4, DBL_MIN}, {5, DBL_MIN}}));
}

}  // namespace
