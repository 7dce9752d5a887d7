// The straight line through the selected points of a curve, and the planes behind it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "analyses/curve_fit.h"
#include "analyses/plane_fits.h"
#include "analyses_fixture.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::kNoValue;

CCurveObj CurveOf(const std::vector<CURVEPOINT>& points) {
  CCurveObj curve(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) curve.SetCurvePoint(static_cast<int>(i), points[i]);
  return curve;
}

struct FitCase {
  const char* name;
  std::vector<CURVEPOINT> points;
  BOOL withIntercept;
  BOOL fits;
  double slope;
  double intercept;
  double error;
};

TEST(FitCurveLineTest, FitsTheSelectedPointsOrGivesNoValue) {
  const FitCase cases[] = {
      {"apparent OGIP constant in time", {{1, 100, 250}, {1, 200, 250}, {1, 300, 250}}, TRUE, TRUE, 0, 250, 0},
      {"a rising line", {{1, 0, 5}, {1, 1, 7}, {1, 2, 9}, {1, 3, 11}}, TRUE, TRUE, 2, 5, 0},
      {"two points, as many as parameters", {{1, 1, 2}, {1, 2, 5}}, TRUE, TRUE, 3, -1, 0},
      {"scatter about a line", {{1, 0, 1}, {1, 1, 3}, {1, 2, 2}}, TRUE, TRUE, 0.5, 1.5, 100.0 * std::sqrt(1.5) / 2.0},
      {"y all zero: error 0, not NaN", {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}}, TRUE, TRUE, 0, 0, 0},
      {"deselected points left out", {{1, 1, 1}, {0, 2, 100}, {1, 3, 3}}, TRUE, TRUE, 1, 0, 0},
      {"points without value left out", {{1, 1, 1}, {1, 2, DBL_MIN}, {1, DBL_MIN, 7}, {1, 3, 3}}, TRUE, TRUE, 1, 0, 0},
      {"through the origin with one point", {{1, 2, 6}}, FALSE, TRUE, 3, 0, 0},
      {"through the origin with scatter", {{1, 1, 1}, {1, 2, 2}, {1, 3, 4}}, FALSE, TRUE, 17.0 / 14.0, 0,
       100.0 * std::sqrt((std::pow(1 - 17.0 / 14, 2) + std::pow(2 - 34.0 / 14, 2) + std::pow(4 - 51.0 / 14, 2)) / 2) /
           (7.0 / 3.0)},
      {"an intercept needs two points", {{1, 2, 6}, {0, 3, 7}}, TRUE, FALSE, kNoValue, kNoValue, kNoValue},
      {"no points", {}, TRUE, FALSE, kNoValue, kNoValue, kNoValue},
      {"nothing selected through the origin", {{0, 2, 6}}, FALSE, FALSE, kNoValue, kNoValue, kNoValue},
      {"vertical data", {{1, 5, 1}, {1, 5, 2}, {1, 5, 3}}, TRUE, FALSE, kNoValue, kNoValue, kNoValue},
      {"all at x = 0 through the origin", {{1, 0, 1}, {1, 0, 2}}, FALSE, FALSE, kNoValue, kNoValue, kNoValue},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CCurveObj curve = CurveOf(c.points);
    // Earlier results never survive a fit.
    double slope = 11.0;
    double intercept = 12.0;
    double error = 13.0;
    EXPECT_EQ(FitCurveLine(&curve, slope, intercept, error, c.withIntercept), c.fits);
    if (!c.fits) {
      EXPECT_EQ(slope, kNoValue);
      EXPECT_EQ(intercept, kNoValue);
      EXPECT_EQ(error, kNoValue);
      continue;
    }
    EXPECT_NEAR(slope, c.slope, 1e-12);
    EXPECT_NEAR(intercept, c.intercept, 1e-9 * (1.0 + std::fabs(c.intercept)));
    EXPECT_NEAR(error, c.error, 1e-9);
  }
}

TEST(FitCurveLineTest, NoCurveGivesNoValue) {
  double slope = 1.0;
  double intercept = 1.0;
  double error = 1.0;
  EXPECT_FALSE(FitCurveLine(nullptr, slope, intercept, error, TRUE));
  EXPECT_EQ(slope, kNoValue);
  EXPECT_EQ(intercept, kNoValue);
  EXPECT_EQ(error, kNoValue);
}

class DateFitTest : public AnalysesTest {};

// On a date axis the line is fitted in days since the project start: the intercept is the value
// at the start date, whatever the Julian numbers.
TEST_F(DateFitTest, DateCurvesAreFittedInDaysSinceTheStart) {
  doc_.SetTimeType(CVornDoc::kDates);
  doc_.SetStartDate(CDate(2015, 1, 1));
  const double start = doc_.GetStartDate()->JulianValue();
  CCurveObj curve = CurveOf({{1, start + 100, 60}, {1, start + 300, 160}, {1, start + 500, 260}});
  curve.SetXType('J');
  double slope = 0.0;
  double intercept = 0.0;
  double error = 0.0;
  ASSERT_TRUE(FitCurveLine(&curve, slope, intercept, error, TRUE));
  EXPECT_NEAR(slope, 0.5, 1e-12);
  EXPECT_NEAR(intercept, 10.0, 1e-9);
  EXPECT_EQ(error, 0.0);
}

TEST(PlaneFitTest, PlanesWithAndWithoutInterceptFindTheirParameters) {
  using Analysis::CVector;
  auto point = [](double a, double b) {
    CVector x(2);
    x[0] = a;
    x[1] = b;
    return x;
  };
  CLinearFitUnknownSigmaPlaneIntercept withIntercept(3);
  CLinearFitUnknownSigmaPlaneNoIntercept throughOrigin(3);
  EXPECT_EQ(throughOrigin.GetParameterCount(), 2);
  const double xs[][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 3}, {4, 1}};
  for (const auto& x : xs) {
    withIntercept.AddPoint(point(x[0], x[1]), 1.0 + 2.0 * x[0] + 3.0 * x[1]);
    throughOrigin.AddPoint(point(x[0], x[1]), 2.0 * x[0] + 3.0 * x[1]);
  }
  ASSERT_TRUE(withIntercept.Calculate());
  EXPECT_NEAR(withIntercept.GetIntercept(), 1.0, 1e-12);
  EXPECT_NEAR(withIntercept.GetSlope(0), 2.0, 1e-12);
  EXPECT_NEAR(withIntercept.GetSlope(1), 3.0, 1e-12);
  EXPECT_EQ(withIntercept.GetSigma(), 0.0);
  ASSERT_TRUE(throughOrigin.Calculate());
  EXPECT_NEAR(throughOrigin.GetSlope(0), 2.0, 1e-12);
  EXPECT_NEAR(throughOrigin.GetSlope(1), 3.0, 1e-12);
}

TEST(PlaneFitTest, FewerPointsThanParametersDoNotCalculate) {
  CLinearFitUnknownSigmaPlaneIntercept fit(3);
  Analysis::CVector x(2);
  x[0] = 1.0;
  x[1] = 2.0;
  fit.AddPoint(x, 1.0);
  fit.AddPoint(x, 2.0);
  EXPECT_FALSE(fit.Calculate());
}

}  // namespace
}  // namespace vorn::analyses::testing
