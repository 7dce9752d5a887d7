#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/curve_fit_polynomial.h"
#include "analysis/derivative.h"
#include "analysis/polynomial.h"
#include "caught_error.h"

using namespace Analysis;
using AnalysisTest::CaughtAnalysisError;

namespace {

CPolynomial Poly(const std::vector<double>& coefficients) {
  CPolynomial p(static_cast<int>(coefficients.size()) - 1);
  for (std::size_t i = 0; i < coefficients.size(); ++i) p.SetCoefficient(static_cast<int>(i), coefficients[i]);
  return p;
}

std::vector<double> Coefficients(const CPolynomial& p) {
  std::vector<double> c;
  for (int i = 0; i <= p.GetOrder(); ++i) c.push_back(p.GetCoefficient(i));
  return c;
}

constexpr char kNoRoot[] = "No root found for the polynomial.";

}  // namespace

TEST(Polynomial, EvaluatesByHornerAndKnowsItsOrder) {
  const CPolynomial p = Poly({1, -3, 2});
  EXPECT_EQ(p.GetOrder(), 2);
  EXPECT_EQ(p(0.0), 1.0);
  EXPECT_EQ(p(2.0), 3.0);
  EXPECT_EQ(CPolynomial().GetOrder(), -1);
  EXPECT_EQ(CPolynomial()(5.0), 0.0);
  EXPECT_EQ(CPolynomial(7.5)(100.0), 7.5);
  EXPECT_EQ(p.GetCoefficient(5), 0.0);
  CPolynomial copy = p;
  copy.SetCoefficient(0, 9.0);
  EXPECT_EQ(p.GetCoefficient(0), 1.0);
  copy.SetCoefficient(3, 1.0);
  EXPECT_EQ(copy.GetOrder(), 2);
}

TEST(Polynomial, ArithmeticOfDifferentOrders) {
  const CPolynomial a = Poly({1, 2});
  const CPolynomial b = Poly({0, 0, 3});
  EXPECT_EQ(Coefficients(a + b), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Coefficients(a - b), (std::vector<double>{1, 2, -3}));
  EXPECT_EQ(Coefficients(a * b), (std::vector<double>{0, 0, 3, 6}));
  EXPECT_EQ(Coefficients(-a), (std::vector<double>{-1, -2}));
  CPolynomial c = a;
  c *= a;
  c += b;
  c -= CPolynomial(1.0);
  EXPECT_EQ(Coefficients(c), (std::vector<double>{0, 4, 7}));
  EXPECT_EQ((a * CPolynomial()).GetOrder(), -1);
  EXPECT_EQ(Coefficients(CPolynomial() + a), (std::vector<double>{1, 2}));
}

TEST(Polynomial, CalculusAndComposition) {
  const CPolynomial p = Poly({5, 3, 0, 4});
  EXPECT_EQ(Coefficients(p.Derivative()), (std::vector<double>{3, 0, 12}));
  EXPECT_EQ(CPolynomial(2.0).Derivative().GetOrder(), -1);
  EXPECT_EQ(Coefficients(Poly({3, 0, 12}).Integral(5.0)), (std::vector<double>{5, 3, 0, 4}));
  EXPECT_EQ(CPolynomial().Integral(1.0).GetOrder(), -1);
  // p(q) with q = 1 + x: 5 + 3 (1 + x) + 4 (1 + x)^3.
  const CPolynomial composed = p.Compose(Poly({1, 1}));
  EXPECT_EQ(Coefficients(composed), (std::vector<double>{12, 15, 12, 4}));
  for (double x : {-2.0, 0.5, 3.0}) EXPECT_DOUBLE_EQ(composed(x), p(1.0 + x));
  CPolynomial q = p;
  q.DerivativeEq().IntegralEq(5.0);
  EXPECT_TRUE(q == p);
}

TEST(Polynomial, PowersByRepeatedSquaring) {
  const CPolynomial p = Poly({1, 1});
  EXPECT_EQ(Coefficients(p.Pow(3)), (std::vector<double>{1, 3, 3, 1}));
  EXPECT_EQ(Coefficients(p.Pow(1)), (std::vector<double>{1, 1}));
  EXPECT_EQ(Coefficients(p.Pow(6)), (std::vector<double>{1, 6, 15, 20, 15, 6, 1}));
  const CPolynomial seventh = Poly({2, -1}).Pow(7);
  for (double x : {-1.0, 0.5, 2.5}) EXPECT_NEAR(seventh(x), std::pow(2.0 - x, 7), 1e-9);
  EXPECT_EQ(p.Pow(-1).GetOrder(), -1);
}

// Anything to the power 0 is the constant 1, not the zero polynomial.
TEST(Polynomial, PowerZeroIsTheConstantOne) {
  EXPECT_EQ(Coefficients(Poly({1, 1}).Pow(0)), (std::vector<double>{1}));
  EXPECT_EQ(Poly({4, 0, 2}).Pow(0)(3.0), 1.0);
  CPolynomial p = Poly({0, 5});
  p.PowEq(0);
  EXPECT_EQ(p(-7.0), 1.0);
}

TEST(PolynomialRoot, LinearAndQuadraticInsideTheBracket) {
  struct SCase {
    std::vector<double> coefficients;
    double a, b, root;
  };
  const SCase cases[] = {
      {{-4, 0, 1}, 0, 5, 2},
      {{-4, 0, 1}, -5, 0, -2},
      {{-4, 0, 1}, -2, 2, 2},
      {{6, -5, 1}, 2.5, 10, 3},
      {{-3, 2}, 0, 2, 1.5},
      {{-3, 2}, 1.5, 1.5, 1.5},
      // Roots 1e-8 and 1e8: the small one keeps its digits.
      {{1, -(1e8 + 1e-8), 1}, 0, 1, 1e-8},
  };
  for (const SCase& c : cases) {
    const double root = Poly(c.coefficients).Root(c.a, c.b);
    EXPECT_NEAR(root, c.root, 1e-15 * std::fmax(1.0, std::fabs(c.root)) + 1e-23);
  }
}

TEST(PolynomialRoot, NoRootInTheBracketThrows) {
  EXPECT_EQ(CaughtAnalysisError([] { Poly({-4, 0, 1}).Root(3, 5); }), kNoRoot);
  EXPECT_EQ(CaughtAnalysisError([] { Poly({4, 0, 1}).Root(-10, 10); }), kNoRoot);
  EXPECT_EQ(CaughtAnalysisError([] { Poly({4, 0, 0}).Root(-10, 10); }), kNoRoot);
  EXPECT_EQ(CaughtAnalysisError([] { Poly({-3, 2}).Root(2, 3); }), kNoRoot);
  EXPECT_EQ(CaughtAnalysisError([] { Poly({-3, 0}).Root(-10, 10); }), kNoRoot);
}

// Orders the search does not solve once answered 0.0 as if it were a root.
TEST(PolynomialRoot, OrdersItCannotSolveReportFailure) {
  EXPECT_EQ(CaughtAnalysisError([] { Poly({-1, 0, 0, 1}).Root(0, 2); }), kNoRoot);
  EXPECT_EQ(CaughtAnalysisError([] { CPolynomial(0.0).Root(-1, 1); }), kNoRoot);
  EXPECT_EQ(CaughtAnalysisError([] { CPolynomial().Root(-1, 1); }), kNoRoot);
}

TEST(CurveFitPolynomial, ThroughThreePointsExactly) {
  CCurveFitPolynomial fit(2);
  EXPECT_EQ(fit.GetOrder(), 2);
  fit.AddPoint(0, 1, 1);
  fit.AddPoint(1, 2, 1);
  fit.AddPoint(2, 5, 1);
  const CPolynomial p = fit.GetPolynomial();
  ASSERT_EQ(p.GetOrder(), 2);
  EXPECT_NEAR(p.GetCoefficient(0), 1.0, 1e-12);
  EXPECT_NEAR(p.GetCoefficient(1), 0.0, 1e-12);
  EXPECT_NEAR(p.GetCoefficient(2), 1.0, 1e-12);
}

TEST(CurveFitPolynomial, WeightedLeastSquaresAgainstTheNormalEquations) {
  // Weighted line through four points: the normal equations solved by hand.
  CCurveFitPolynomial fit(1);
  const double x[] = {0, 1, 2, 3};
  const double y[] = {1, 3, 2, 5};
  const double w[] = {1, 2, 1, 0.5};
  double sw = 0, swx = 0, swxx = 0, swy = 0, swxy = 0;
  for (int i = 0; i < 4; ++i) {
    fit.AddPoint(x[i], y[i], w[i]);
    sw += w[i];
    swx += w[i] * x[i];
    swxx += w[i] * x[i] * x[i];
    swy += w[i] * y[i];
    swxy += w[i] * x[i] * y[i];
  }
  const double det = sw * swxx - swx * swx;
  const CPolynomial p = fit.GetPolynomial();
  EXPECT_NEAR(p.GetCoefficient(1), (sw * swxy - swx * swy) / det, 1e-12);
  EXPECT_NEAR(p.GetCoefficient(0), (swxx * swy - swx * swxy) / det, 1e-12);
}

TEST(CurveFitPolynomial, PointsAtTooFewAbscissasGiveTheFitOfTheOrderTheyDetermine) {
  // Two abscissas determine no parabola: its normal equations are singular. The fit once
  // "solved" them with a stand-in pivot (coefficients of 1e16 and more); it is the line
  // through the two means.
  CCurveFitPolynomial fit(2);
  for (const auto& [x, y] : {std::pair{1.0, 1.0}, {1.0, 3.0}, {3.0, 6.0}, {3.0, 8.0}}) fit.AddPoint(x, y, 1.0);
  const CPolynomial p = fit.GetPolynomial();
  ASSERT_EQ(p.GetOrder(), 1);
  EXPECT_NEAR(p.GetCoefficient(0), -0.5, 1e-12);
  EXPECT_NEAR(p.GetCoefficient(1), 2.5, 1e-12);
}

TEST(CurveFitPolynomial, EmptyOrWeightlessFitsGiveTheEmptyPolynomial) {
  CCurveFitPolynomial fit(2);
  EXPECT_EQ(fit.GetPolynomial().GetOrder(), -1);
  fit.AddPoint(1, 1, 0.0);
  fit.AddPoint(2, 3, 0.0);
  EXPECT_EQ(fit.GetPolynomial().GetOrder(), -1);
  EXPECT_EQ(CCurveFitPolynomial().GetPolynomial().GetOrder(), -1);
}

TEST(CurveFitPolynomial, ResetForgetsThePointsAndCopiesCompareEqual) {
  CCurveFitPolynomial fit(1);
  fit.AddPoint(1, 2, 1);
  const CCurveFitPolynomial copy = fit;
  EXPECT_TRUE(copy == fit);
  fit.Reset();
  EXPECT_EQ(fit.GetOrder(), 1);
  EXPECT_FALSE(copy == fit);
  EXPECT_TRUE(fit == CCurveFitPolynomial(1));
}

TEST(Derivative, SlopeOfTheCubicAtZero) {
  CDerivative d;
  for (double x : {-1.0, -0.5, 0.25, 1.0, 2.0, 3.5})
    d.AddPoint(x, 2.0 + 3.0 * x - 0.5 * x * x + 0.25 * x * x * x, 1.0);
  double slope = 0.0;
  ASSERT_TRUE(d.Slope(slope));
  EXPECT_NEAR(slope, 3.0, 1e-10);
}

TEST(Derivative, FallsBackToTheStraightLineAndFailsWhenNothingIsDetermined) {
  CDerivative d;
  d.AddPoint(0, 1, 1);
  d.AddPoint(1, 3, 1);
  double slope = -1.0;
  ASSERT_TRUE(d.Slope(slope));
  EXPECT_EQ(slope, 2.0);
  d.Reset();
  d.AddPoint(2, 1, 1);
  d.AddPoint(2, 5, 1);
  EXPECT_FALSE(d.Slope(slope));
  EXPECT_EQ(slope, 0.0);
  CDerivative copy;
  copy = d;
  EXPECT_FALSE(copy.Slope(slope));
}
