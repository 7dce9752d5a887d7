#include "analysis/linear_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nist_data.h"

using namespace Analysis;
using AnalysisTest::ReadCsv;
using AnalysisTest::ReadLinearCertified;

namespace {

// y = a0 + a1 x.
class CLineFit : public TLinearFitUnknownSigma<double> {
 public:
  CLineFit() : TLinearFitUnknownSigma<double>(2) {}
  CVector GetBasis(double x) override {
    CVector f(2);
    f[0] = 1.0;
    f[1] = x;
    return f;
  }
  using CLinearFitUnknownSigma::GetParameter;
  using CLinearFitUnknownSigma::GetVariance;
  // Lets a test change the sums behind the fit's back.
  void DisturbSums() { m_dSumY2 += 100.0; }
};

// y = a0 + sum of a_k x_k, the plane with intercept of the analyses.
class CPlaneFit : public TLinearFitUnknownSigma<const CVector&> {
 public:
  explicit CPlaneFit(int coordinates) : TLinearFitUnknownSigma<const CVector&>(coordinates + 1) {}
  CVector GetBasis(const CVector& x) override {
    CVector f(x.GetRows() + 1);
    f[0] = 1.0;
    for (int k = 0; k < x.GetRows(); ++k) f[k + 1] = x[k];
    return f;
  }
  using CLinearFitUnknownSigma::GetParameter;
  using CLinearFitUnknownSigma::GetVariance;
};

// Gives a basis of the wrong size for its second point.
class CBrokenBasisFit : public TLinearFitUnknownSigma<double> {
 public:
  CBrokenBasisFit() : TLinearFitUnknownSigma<double>(2) {}
  CVector GetBasis(double x) override {
    CVector f(x > 1.5 ? 3 : 2);
    f[0] = 1.0;
    f[1] = x;
    return f;
  }
  using CLinearFitUnknownSigma::GetParameter;
};

CPlaneFit FitCsv(const std::string& file) {
  const AnalysisTest::SCsvTable table = ReadCsv(file);
  const int coordinates = static_cast<int>(table.columns.size()) - 1;
  CPlaneFit fit(coordinates);
  for (const std::vector<double>& row : table.rows) {
    CVector x(coordinates);
    for (int k = 0; k < coordinates; ++k) x[k] = row[static_cast<std::size_t>(k + 1)];
    fit.AddPoint(x, row[0]);
  }
  return fit;
}

double RelativeError(double actual, double expected) { return std::fabs(actual - expected) / std::fabs(expected); }

}  // namespace

TEST(LinearFit, ThreePointLine) {
  CLineFit fit;
  fit.AddPoint(1, 1);
  fit.AddPoint(2, 2);
  fit.AddPoint(3, 2);
  ASSERT_TRUE(fit.Calculate());
  EXPECT_NEAR(fit.GetParameter(0), 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(fit.GetParameter(1), 0.5, 1e-12);
  EXPECT_NEAR(fit.GetChiSquare(), 1.0 / 6.0, 1e-12);
  EXPECT_NEAR(fit.GetSigma(), std::sqrt(1.0 / 6.0), 1e-12);
  EXPECT_NEAR(fit.GetYMean(), 5.0 / 3.0, 1e-12);
  EXPECT_NEAR(fit.GetCoefficientOfVariance(), std::sqrt(1.0 / 6.0) / (5.0 / 3.0), 1e-12);
  EXPECT_NEAR(fit.GetCoefficientOfVariance(), 0.2449, 5e-5);
}

TEST(LinearFit, NoDegreeOfFreedomGivesSigmaZero) {
  CLineFit fit;
  fit.AddPoint(1, 4);
  EXPECT_FALSE(fit.Calculate());
  fit.AddPoint(3, 10);
  ASSERT_TRUE(fit.Calculate());
  EXPECT_EQ(fit.GetSigma(), 0.0);
  EXPECT_NEAR(fit.GetParameter(0), 1.0, 1e-14);
  EXPECT_NEAR(fit.GetParameter(1), 3.0, 1e-14);
}

TEST(LinearFit, SingularNormalMatrixFailsAndKeepsTheLastResults) {
  CLineFit fit;
  fit.AddPoint(2, 1);
  fit.AddPoint(2, 3);
  fit.AddPoint(2, 5);
  EXPECT_FALSE(fit.Calculate());
  EXPECT_EQ(fit.GetParameter(0), 0.0);
  fit.AddPoint(3, 4);
  ASSERT_TRUE(fit.Calculate());
  const double slope = fit.GetParameter(1);
  CLineFit same = fit;
  EXPECT_EQ(same.GetParameter(1), slope);
}

TEST(LinearFit, CalculatesOnceUntilTheNextPoint) {
  CLineFit fit;
  fit.AddPoint(1, 1);
  fit.AddPoint(2, 2);
  fit.AddPoint(3, 2);
  ASSERT_TRUE(fit.Calculate());
  const double chiSquare = fit.GetChiSquare();
  fit.DisturbSums();
  ASSERT_TRUE(fit.Calculate());
  EXPECT_EQ(fit.GetChiSquare(), chiSquare);
  fit.AddPoint(4, 3);
  ASSERT_TRUE(fit.Calculate());
  EXPECT_NE(fit.GetChiSquare(), chiSquare);
}

// The sums formula cancels to rounding noise on data without scatter; that noise once
// came out negative and made sigma and the coefficient of variation not a number.
TEST(LinearFit, ExactDataGiveSigmaZero) {
  struct SCase {
    double intercept, slope, x0, dx;
    int points;
  };
  const SCase cases[] = {
      // The sums formula gives -7e-15 here.
      {0.5, 2.0, 0.5, 1.0, 3},
      {2.0, 3.0, 0.0, 1.0, 10},         {-1.5, 0.125, 1.0, 1.0, 1000},  {1000.0, -0.5, 0.25, 0.5, 37},
      {0.1, 0.7, 0.0, 0.1, 50},         {3.0, 1e-3, 1e4, 2.0, 200},     {-7.0, 12.0, -5.0, 0.25, 41},
  };
  for (const SCase& c : cases) {
    CLineFit fit;
    for (int i = 0; i < c.points; ++i) {
      const double x = c.x0 + i * c.dx;
      fit.AddPoint(x, c.intercept + c.slope * x);
    }
    ASSERT_TRUE(fit.Calculate());
    EXPECT_EQ(fit.GetChiSquare(), 0.0) << c.intercept << " " << c.slope;
    EXPECT_EQ(fit.GetSigma(), 0.0) << c.intercept << " " << c.slope;
    EXPECT_EQ(fit.GetCoefficientOfVariance(), 0.0);
    EXPECT_NEAR(fit.GetParameter(1), c.slope, 1e-9 * std::fabs(c.slope));
  }
  CPlaneFit plane(2);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j) {
      CVector x(2);
      x[0] = i;
      x[1] = 0.5 * j;
      plane.AddPoint(x, 1.0 + 2.0 * i - 3.0 * x[1]);
    }
  ASSERT_TRUE(plane.Calculate());
  EXPECT_EQ(plane.GetSigma(), 0.0);
}

// An influx term of 3e8 beside an intercept of 1 (a Havlena & Odeh plot with times in days)
// was refused as singular, while the same data with times in thousands of days fitted: the
// result must not depend on the units of x.
TEST(LinearFit, TheResultDoesNotDependOnTheUnitsOfX) {
  const double scatter[] = {0.4, -0.7, 0.1, 0.9, -0.3, -0.5, 0.6, -0.2};
  const double intercept = 45000.0, slope = 1.2e-4;
  double results[2][2] = {};
  const double units[] = {1.0, 1e-3};
  for (int u = 0; u < 2; ++u) {
    CLineFit fit;
    for (int i = 0; i < 8; ++i) {
      const double x = 3.0e8 + 2.0e7 * i;
      fit.AddPoint(x * units[u], intercept + slope * x + scatter[i]);
    }
    ASSERT_TRUE(fit.Calculate()) << "unit " << units[u];
    results[u][0] = fit.GetParameter(0);
    results[u][1] = fit.GetParameter(1) * units[u];
    EXPECT_NEAR(results[u][0], intercept, 5.0);
    EXPECT_NEAR(results[u][1], slope, 1e-8);
  }
  EXPECT_NEAR(results[1][0], results[0][0], 1e-9 * intercept);
  EXPECT_NEAR(results[1][1], results[0][1], 1e-9 * slope);
  // A basis function that is zero at every point leaves nothing to fit.
  CPlaneFit plane(2);
  for (int i = 0; i < 4; ++i) {
    CVector x(2);
    x[0] = i;
    x[1] = 0.0;
    plane.AddPoint(x, 2.0 * i);
  }
  EXPECT_FALSE(plane.Calculate());
}

TEST(LinearFit, ABasisOfTheWrongSizeFails) {
  CBrokenBasisFit fit;
  fit.AddPoint(1, 1);
  fit.AddPoint(2, 2);
  fit.AddPoint(1, 3);
  EXPECT_FALSE(fit.Calculate());
  EXPECT_EQ(fit.GetParameter(0), 0.0);
  EXPECT_EQ(fit.GetChiSquare(), 0.0);
}

struct SLinearNistCase {
  const char* problem;
  int points;
  double parameterTolerance;  // relative
  double deviationTolerance;  // relative
};

// NIST StRD. Norris (lower difficulty): the normal equations keep 12 digits of the
// parameters and 9 of their standard deviations. Longley (higher difficulty, normal matrix
// of condition near 1e15): they keep 7 significant digits of its certified values.
const SLinearNistCase kLinearNistCases[] = {
    {"Norris", 36, 1e-12, 1e-9},
    {"Longley", 16, 1e-7, 1e-7},
};

TEST(LinearFitNist, ReachesTheCertifiedValues) {
  for (const SLinearNistCase& c : kLinearNistCases) {
    const AnalysisTest::SLinearCertified certified = ReadLinearCertified("LINEAR_CERTIFIED.md", c.problem);
    CPlaneFit fit = FitCsv(std::string(c.problem) + ".csv");
    ASSERT_EQ(fit.GetPointCount(), c.points) << c.problem;
    ASSERT_EQ(fit.GetParameterCount(), static_cast<int>(certified.parameters.size())) << c.problem;
    ASSERT_TRUE(fit.Calculate()) << c.problem;
    for (int i = 0; i < fit.GetParameterCount(); ++i) {
      const auto k = static_cast<std::size_t>(i);
      EXPECT_LT(RelativeError(fit.GetParameter(i), certified.parameters[k]), c.parameterTolerance) << c.problem << " b" << i;
      EXPECT_LT(RelativeError(std::sqrt(fit.GetVariance(i)), certified.standardDeviations[k]), c.deviationTolerance)
          << c.problem << " sd" << i;
    }
    if (certified.residualSumOfSquares >= 0.0) {
      EXPECT_LT(RelativeError(fit.GetChiSquare(), certified.residualSumOfSquares), c.parameterTolerance) << c.problem;
    }
  }
}
