#include "analysis/regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "nist_data.h"
#include "regression_model.h"

using namespace Analysis;
using AnalysisTest::CFunctionModel;

namespace {

void LoadData(CRegression& regression, const std::vector<double>& x, const std::vector<double>& y) {
  regression.ResizeData(static_cast<int>(x.size()));
  for (std::size_t j = 0; j < x.size(); ++j) {
    regression.X(static_cast<int>(j)) = x[j];
    regression.Y(static_cast<int>(j)) = y[j];
  }
}

// Counts the progress reports and answers Continue from a budget of calls.
class CCountingStatus : public IRegressionStatus {
 public:
  explicit CCountingStatus(long continueCalls = -1) : m_nBudget(continueCalls) {}
  void UpdateStatus(int iteration, double ratio) override {
    ++m_nUpdates;
    m_nLastIteration = iteration;
    m_dLastRatio = ratio;
  }
  bool Continue() const override { return m_nBudget < 0 || m_nCalls++ < m_nBudget; }

  int m_nUpdates = 0;
  int m_nLastIteration = -1;
  double m_dLastRatio = 0.0;
  mutable long m_nCalls = 0;

 private:
  long m_nBudget;
};

double Relative(double actual, double expected) { return std::fabs(actual - expected) / std::fabs(expected); }

struct SNistCase {
  const char* file;
  CFunctionModel::Function model;
  double parameterTolerance;  // relative to the certified value
  double deviationTolerance;  // of half the confidence against the certified deviation
  double rssTolerance;
};

// Lower and average difficulty, and Thurber of the higher. Both NIST starts; bounds 100
// times each start around it; a step tolerance of 1e-6 of the start. The convergence test
// also passes a step that a large lambda has damped, so a fit may stop a little short of
// the minimum: the digits asked for here are the ones it keeps from both starts.
const SNistCase kNistCases[] = {
    {"Misra1a.dat", [](const auto& b, double x) { return b[0] * (1.0 - std::exp(-b[1] * x)); }, 1e-7, 1e-5, 1e-9},
    {"Misra1b.dat", [](const auto& b, double x) { return b[0] * (1.0 - std::pow(1.0 + b[1] * x / 2.0, -2.0)); }, 1e-6,
     1e-5, 1e-9},
    {"Chwirut2.dat", [](const auto& b, double x) { return std::exp(-b[0] * x) / (b[1] + b[2] * x); }, 2e-6, 2e-5, 1e-9},
    {"DanWood.dat", [](const auto& b, double x) { return b[0] * std::pow(x, b[1]); }, 1e-7, 2e-5, 1e-9},
    {"Lanczos3.dat",
     [](const auto& b, double x) {
       return b[0] * std::exp(-b[1] * x) + b[2] * std::exp(-b[3] * x) + b[4] * std::exp(-b[5] * x);
     },
     2e-6, 1e-4, 1e-9},
    {"Misra1c.dat", [](const auto& b, double x) { return b[0] * (1.0 - std::pow(1.0 + 2.0 * b[1] * x, -0.5)); }, 1e-7,
     1e-5, 1e-9},
    {"Kirby2.dat",
     [](const auto& b, double x) { return (b[0] + b[1] * x + b[2] * x * x) / (1.0 + b[3] * x + b[4] * x * x); }, 1e-5,
     1e-4, 2e-6},
    {"Thurber.dat",
     [](const auto& b, double x) {
       return (b[0] + b[1] * x + b[2] * x * x + b[3] * x * x * x) / (1.0 + b[4] * x + b[5] * x * x + b[6] * x * x * x);
     },
     1e-4, 1e-3, 2e-7},
};

}  // namespace

TEST(RegressionNist, ReachesTheCertifiedValuesFromBothStarts) {
  for (const SNistCase& c : kNistCases) {
    const AnalysisTest::SNistProblem problem = AnalysisTest::ReadNistProblem(c.file);
    for (int start = 1; start <= 2; ++start) {
      const int n = static_cast<int>(problem.parameters.size());
      CFunctionModel model(n, c.model);
      for (int i = 0; i < n; ++i) {
        const AnalysisTest::SNistParameter& p = problem.parameters[static_cast<std::size_t>(i)];
        model.Start(i, start == 1 ? p.start1 : p.start2, 100.0, 1e-6);
      }
      CRegression regression(&model);
      regression.SetMaxIterations(1000);
      LoadData(regression, problem.x, problem.y);
      ASSERT_EQ(regression.Regress(nullptr), kRegressConverged) << c.file << " start " << start;
      for (int i = 0; i < n; ++i) {
        const AnalysisTest::SNistParameter& p = problem.parameters[static_cast<std::size_t>(i)];
        EXPECT_LT(Relative(model.Parameter(i).GetValue(), p.certified), c.parameterTolerance)
            << c.file << " start " << start << " " << p.name;
        EXPECT_LT(Relative(model.Parameter(i).GetConfidence() / 2.0, p.standardDeviation), c.deviationTolerance)
            << c.file << " start " << start << " " << p.name;
        EXPECT_EQ(model.Parameter(i).GetInitial(), start == 1 ? p.start1 : p.start2);
      }
      EXPECT_LT(Relative(regression.GetChiSquared(), problem.residualSumOfSquares), c.rssTolerance) << c.file;
      const int dof = static_cast<int>(problem.x.size()) - n;
      EXPECT_NEAR(regression.GetSigmaSquared(), problem.residualSumOfSquares / dof,
                  c.rssTolerance * problem.residualSumOfSquares / dof * 2.0)
          << c.file;
    }
  }
}

// A straight line fitted by the regression is the linear least-squares fit: Norris's
// certified parameters and deviations.
TEST(RegressionNist, NorrisLineMatchesTheLinearCertifiedValues) {
  const AnalysisTest::SCsvTable table = AnalysisTest::ReadCsv("Norris.csv");
  const AnalysisTest::SLinearCertified certified = AnalysisTest::ReadLinearCertified("LINEAR_CERTIFIED.md", "Norris");
  std::vector<double> x, y;
  for (const std::vector<double>& row : table.rows) {
    y.push_back(row[0]);
    x.push_back(row[1]);
  }
  CFunctionModel model(2, [](const auto& b, double v) { return b[0] + b[1] * v; });
  model.Start(0, 1.0, 100.0, 1e-9);
  model.Start(1, 2.0, 100.0, 1e-9);
  CRegression regression(&model);
  LoadData(regression, x, y);
  ASSERT_EQ(regression.Regress(nullptr), kRegressConverged);
  // Near the minimum chi-square changes by rounding only: the position is kept to about
  // 1e-7 of a standard deviation.
  for (std::size_t i = 0; i < 2; ++i) {
    const double sd = certified.standardDeviations[i];
    EXPECT_NEAR(model.Parameter(static_cast<int>(i)).GetValue(), certified.parameters[i], 1e-6 * sd);
    EXPECT_LT(Relative(model.Parameter(static_cast<int>(i)).GetConfidence() / 2.0, sd), 1e-6);
  }
  // Intercept and slope of a line: correlation -sum x / sqrt(N sum x^2).
  double sx = 0, sxx = 0;
  for (double v : x) {
    sx += v;
    sxx += v * v;
  }
  EXPECT_NEAR(regression.GetCorrelation(model.Parameter(0), model.Parameter(1)),
              -sx / std::sqrt(x.size() * sxx), 1e-6);
  EXPECT_EQ(regression.GetCorrelation(model.Parameter(0), model.Parameter(0)), 0.0);
  CRegressionParameter stranger;
  EXPECT_EQ(regression.GetCorrelation(model.Parameter(0), stranger), 0.0);
}

// Synthetic decays with Gaussian noise of known size: each fitted parameter lies within its
// reported confidence (two standard errors) of the truth about 95 % of the time.
TEST(RegressionSynthetic, RecoversTheParametersWithinTheReportedConfidence) {
  const double truth[] = {5.0, 0.7, 1.5};
  int inside = 0;
  int total = 0;
  double sumSigmaSquared = 0.0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 0.05);
    std::vector<double> x, y;
    for (int j = 0; j < 60; ++j) {
      x.push_back(0.1 * j);
      y.push_back(truth[0] * std::exp(-truth[1] * x.back()) + truth[2] + noise(random));
    }
    CFunctionModel model(3, [](const auto& b, double v) { return b[0] * std::exp(-b[1] * v) + b[2]; });
    model.Start(0, 3.0, 10.0, 1e-7);
    model.Start(1, 1.0, 10.0, 1e-7);
    model.Start(2, 1.0, 10.0, 1e-7);
    CRegression regression(&model);
    regression.SetMaxIterations(200);
    LoadData(regression, x, y);
    ASSERT_EQ(regression.Regress(nullptr), kRegressConverged) << seed;
    sumSigmaSquared += regression.GetSigmaSquared();
    for (int i = 0; i < 3; ++i) {
      const double error = std::fabs(model.Parameter(i).GetValue() - truth[i]);
      const double confidence = model.Parameter(i).GetConfidence();
      EXPECT_LT(error, 2.0 * confidence) << seed << " parameter " << i;
      inside += error <= confidence;
      ++total;
    }
  }
  EXPECT_GE(inside, total * 85 / 100);
  // The mean of the 40 estimates of the noise variance: within 3 of its standard errors.
  EXPECT_NEAR(sumSigmaSquared / 40.0, 0.05 * 0.05, 0.05 * 0.05 * 0.1);
}

// The confidence comes from chi-square as the weights weigh it: the same weight on every
// point changes neither the fit nor its confidence.
TEST(RegressionSynthetic, UniformWeightsLeaveTheConfidenceUnchanged) {
  std::vector<double> x, y;
  for (int j = 0; j < 20; ++j) {
    x.push_back(j);
    y.push_back(3.0 + 0.5 * j + ((j * 7) % 5 - 2) * 0.1);
  }
  double confidence[2][2];
  for (int weighted = 0; weighted < 2; ++weighted) {
    CFunctionModel model(2, [](const auto& b, double v) { return b[0] + b[1] * v; });
    model.Start(0, 1.0, 100.0, 1e-9);
    model.Start(1, 1.0, 100.0, 1e-9);
    CRegression regression(&model);
    LoadData(regression, x, y);
    for (int j = 0; j < 20; ++j) regression.Weight(j) = weighted ? 4.0 : 1.0;
    ASSERT_EQ(regression.Regress(nullptr), kRegressConverged);
    for (int i = 0; i < 2; ++i) confidence[weighted][i] = model.Parameter(i).GetConfidence();
  }
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(confidence[1][i], confidence[0][i], 1e-6 * confidence[0][i]);
}

TEST(RegressionLoop, ConvergingTakesThreePassingIterations) {
  std::vector<double> x, y;
  for (int j = 0; j < 10; ++j) {
    x.push_back(j);
    y.push_back(1.0 + 2.0 * j + (j % 2 ? 0.01 : -0.01));
  }
  CFunctionModel model(2, [](const auto& b, double v) { return b[0] + b[1] * v; });
  model.Start(0, 0.5, 100.0, 1e-3);
  model.Start(1, 1.0, 100.0, 1e-3);
  CRegression regression(&model);
  LoadData(regression, x, y);
  CCountingStatus status;
  ASSERT_EQ(regression.Regress(&status), kRegressConverged);
  EXPECT_GE(status.m_nUpdates, 3);
  EXPECT_EQ(status.m_nLastIteration, regression.GetIterations());
  EXPECT_GT(status.m_dLastRatio, 0.0);
}

TEST(RegressionLoop, RefusalsBeforeAnySweep) {
  CFunctionModel model(2, [](const auto& b, double v) { return b[0] + b[1] * v; });
  CRegression regression(&model);
  LoadData(regression, {1, 2, 3}, {1, 2, 3});
  EXPECT_EQ(regression.Regress(nullptr), kRegressFailed);
  EXPECT_STREQ(regression.GetError(), "No regression parameters selected.");

  model.Start(0, 1.0, 10.0, 1e-6);
  model.Start(1, 1.0, 10.0, 1e-6);
  LoadData(regression, {1, 2}, {1, 2});
  EXPECT_EQ(regression.Regress(nullptr), kRegressFailed);
  EXPECT_STREQ(regression.GetError(), "Not enough data points for regression.");

  CRegression modelless(nullptr);
  EXPECT_EQ(modelless.Regress(nullptr), kRegressFailed);
  EXPECT_STREQ(modelless.GetError(),
               "Internal program error.  If this continues, please report it to the program vendor.");
}

TEST(RegressionLoop, NoIterationsAllowedEndsAtOnceWithZeroConfidence) {
  CFunctionModel model(1, [](const auto& b, double v) { return b[0] * v; });
  model.Start(0, 1.0, 10.0, 1e-6);
  model.Parameter(0).SetConfidence(9.0);
  CRegression regression(&model);
  LoadData(regression, {1, 2, 3}, {2, 4, 6});
  regression.SetMaxIterations(-5);
  regression.SetMaxIterations(0);
  CCountingStatus status;
  EXPECT_EQ(regression.Regress(&status), kRegressNotConverged);
  EXPECT_EQ(model.Parameter(0).GetConfidence(), 0.0);
  EXPECT_EQ(status.m_nCalls, 0);
}

TEST(RegressionLoop, IterationLimitStopsWithTheLastAcceptedValues) {
  const AnalysisTest::SNistProblem problem = AnalysisTest::ReadNistProblem("Misra1a.dat");
  CFunctionModel model(2, kNistCases[0].model);
  model.Start(0, problem.parameters[0].start1, 100.0, 1e-12);
  model.Start(1, problem.parameters[1].start1, 100.0, 1e-12);
  CRegression regression(&model);
  regression.SetMaxIterations(2);
  LoadData(regression, problem.x, problem.y);
  EXPECT_EQ(regression.Regress(nullptr), kRegressNotConverged);
  EXPECT_EQ(regression.GetIterations(), 2);
  EXPECT_NE(model.Parameter(0).GetValue(), problem.parameters[0].start1);
  EXPECT_GT(model.Parameter(0).GetConfidence(), 0.0);
}

TEST(RegressionCancel, AStatusThatSaysStopCancels) {
  const AnalysisTest::SNistProblem problem = AnalysisTest::ReadNistProblem("Thurber.dat");
  for (long budget : {0L, 1000L}) {
    CFunctionModel model(7, kNistCases[7].model);
    for (int i = 0; i < 7; ++i) model.Start(i, problem.parameters[static_cast<std::size_t>(i)].start1, 100.0, 1e-9);
    CRegression regression(&model);
    regression.SetMaxIterations(1000);
    LoadData(regression, problem.x, problem.y);
    CCountingStatus status(budget);
    EXPECT_EQ(regression.Regress(&status), kRegressCancelled) << budget;
    if (budget == 0) {
      EXPECT_EQ(status.m_nUpdates, 0);
    }
    for (int i = 0; i < 7; ++i) {
      const CRegressionParameter& p = model.Parameter(i);
      EXPECT_TRUE(p.GetValue() > p.GetMin() && p.GetValue() < p.GetMax()) << budget << " " << i;
    }
    if (budget == 0) {
      EXPECT_EQ(model.Parameter(0).GetValue(), problem.parameters[0].start1);
    }
  }
}

// The default bounds are 0 and 0: a parameter that does not start strictly inside its bounds
// once made every trial fail, raising lambda for ever without asking Continue.
TEST(RegressionBounds, AStartOutsideTheBoundsIsRefused) {
  CFunctionModel model(2, [](const auto& b, double v) { return b[0] + b[1] * v; });
  model.Start(0, 1.0, 10.0, 1e-6);
  model.Parameter(1).SetRegress(true);
  model.Parameter(1).SetValue(0.5);
  CRegression regression(&model);
  LoadData(regression, {1, 2, 3, 4}, {2.1, 2.9, 4.1, 4.9});
  CCountingStatus status;
  EXPECT_EQ(regression.Regress(&status), kRegressStartOutsideBounds);
  EXPECT_STREQ(regression.GetError(),
               "A regression parameter does not start inside its bounds. Parameter 2 starts at 0.5; its bounds are 0 "
               "and 0.");
  EXPECT_EQ(status.m_nCalls, 0);
  EXPECT_EQ(model.Parameter(1).GetValue(), 0.5);
  model.Parameter(1).SetMin(0.5);
  model.Parameter(1).SetMax(2.0);
  EXPECT_EQ(regression.Regress(nullptr), kRegressStartOutsideBounds);
  model.Parameter(1).SetMin(0.0);
  EXPECT_EQ(regression.Regress(nullptr), kRegressConverged);
  EXPECT_NEAR(model.Parameter(1).GetValue(), 0.96, 1e-6);
}

// Starting exactly at a perfect fit no trial can be better; lambda grows until the cap ends
// the iteration instead of for ever.
TEST(RegressionBounds, AFitThatCannotImproveEnds) {
  CFunctionModel model(2, [](const auto& b, double v) { return b[0] + b[1] * v; });
  model.Start(0, 2.0, 10.0, 1e-6);
  model.Start(1, 3.0, 10.0, 1e-6);
  CRegression regression(&model);
  LoadData(regression, {0, 1, 2, 3, 4}, {2, 5, 8, 11, 14});
  EXPECT_EQ(regression.Regress(nullptr), kRegressNotConverged);
  EXPECT_EQ(model.Parameter(0).GetValue(), 2.0);
  EXPECT_EQ(model.Parameter(1).GetValue(), 3.0);
  EXPECT_EQ(regression.GetChiSquared(), 0.0);
}

// y = sqrt(1 + b) x with b close above its lower bound -1: the derivative steps stay inside
// the bounds, so the model never sees a b at or below -1.
TEST(RegressionBounds, DerivativeStepsStayInsideTheBounds) {
  bool outside = false;
  CFunctionModel model(1, [&outside](const auto& b, double v) {
    if (b[0] <= -1.0) outside = true;
    return std::sqrt(1.0 + b[0]) * v;
  });
  CRegressionParameter& b = model.Parameter(0);
  b.SetRegress(true);
  b.SetValue(-0.5);
  b.SetMin(-1.0);
  b.SetMax(1.0);
  b.SetTolerance(1e-9);
  CRegression regression(&model);
  regression.SetMaxIterations(100);
  std::vector<double> x, y;
  for (int j = 1; j <= 8; ++j) {
    x.push_back(j);
    y.push_back(0.02 * j * (1.0 + (j % 2 ? 1e-3 : -1e-3)));
  }
  LoadData(regression, x, y);
  EXPECT_EQ(regression.Regress(nullptr), kRegressConverged);
  EXPECT_FALSE(outside);
  EXPECT_NEAR(b.GetValue(), -0.9996, 2e-6);
}

TEST(RegressionData, ResizeKeepsWeightsAndGuardsIndexes) {
  CFunctionModel model(1, [](const auto& b, double v) { return b[0] * v; });
  CRegression regression(&model);
  regression.ResizeData(2);
  regression.Weight(0) = 3.0;
  regression.X(1) = 7.0;
  regression.ResizeData(3);
  EXPECT_EQ(regression.GetDataCount(), 3);
  EXPECT_EQ(regression.Weight(0), 3.0);
  EXPECT_EQ(regression.Weight(2), 1.0);
  EXPECT_EQ(regression.X(1), 0.0);
  regression.X(10) = 5.0;
  regression.Y(-1) = 5.0;
  EXPECT_EQ(regression.GetDataCount(), 3);
}

TEST(RegressionParameter, DefaultsAndValueAccess) {
  CRegressionParameter p;
  EXPECT_FALSE(p.GetRegress());
  EXPECT_EQ(p.GetMin(), 0.0);
  EXPECT_EQ(p.GetMax(), 0.0);
  EXPECT_EQ(p.GetTolerance(), 0.001);
  p = 2.5;
  EXPECT_EQ(static_cast<double>(p), 2.5);
  p.SetInitial();
  p = 4.0;
  EXPECT_EQ(p.GetInitial(), 2.5);
  const CRegressionParameter copy = p;
  EXPECT_EQ(copy.GetValue(), 4.0);
}
