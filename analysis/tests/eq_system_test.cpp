#include "analysis/eq_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "analysis/debug_output.h"

using namespace Analysis;

namespace {

class CUnknown : public IEqUnknown {
 public:
  explicit CUnknown(double value) : m_dValue(value) {}
  double GetValue() override { return m_dValue; }
  void SetValue(double value) override { m_dValue = value; }
  double m_dValue;
};

// An equation or condition from a lambda, depending on the unknowns listed.
class CFunction : public IEqFunction {
 public:
  CFunction(std::function<double()> f, std::set<IEqUnknown*> dependsOn) : m_f(std::move(f)), m_dependsOn(std::move(dependsOn)) {}
  double Evaluate() override { return m_f(); }
  bool DependsOn(IEqUnknown* unknown) override {
    ++m_nDependsOnCalls;
    return m_dependsOn.count(unknown) != 0;
  }
  int m_nDependsOnCalls = 0;

 private:
  std::function<double()> m_f;
  std::set<IEqUnknown*> m_dependsOn;
};

}  // namespace

TEST(EqSystem, SolvesALinearPair) {
  CUnknown x(0), y(0);
  CFunction sum([&] { return x.m_dValue + y.m_dValue - 3.0; }, {&x, &y});
  CFunction difference([&] { return x.m_dValue - y.m_dValue - 1.0; }, {&x, &y});
  CEqSystem system;
  system.AddEquation(&sum);
  system.AddEquation(&difference);
  system.AddUnknown(&x);
  system.AddUnknown(&y);
  ASSERT_TRUE(system.SimpleSolve());
  EXPECT_NEAR(x.m_dValue, 2.0, 1e-9);
  EXPECT_NEAR(y.m_dValue, 1.0, 1e-9);
}

TEST(EqSystem, SolvesANonlinearPair) {
  CUnknown x(1.0), y(0.5);
  CFunction circle([&] { return x.m_dValue * x.m_dValue + y.m_dValue * y.m_dValue - 4.0; }, {&x, &y});
  CFunction diagonal([&] { return x.m_dValue - y.m_dValue; }, {&x, &y});
  CEqSystem system;
  system.AddEquation(&circle);
  system.AddEquation(&diagonal);
  system.AddUnknown(&x);
  system.AddUnknown(&y);
  ASSERT_TRUE(system.SimpleSolve());
  EXPECT_NEAR(x.m_dValue, std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(y.m_dValue, std::sqrt(2.0), 1e-3);
}

TEST(EqSystem, AlreadySolvedAnswersAtOnceWithoutAJacobian) {
  CUnknown x(2.0);
  CFunction f([&] { return x.m_dValue - 2.00001; }, {&x});
  CEqSystem system;
  system.AddEquation(&f);
  system.AddUnknown(&x);
  EXPECT_TRUE(system.SimpleSolve());
  EXPECT_EQ(f.m_nDependsOnCalls, 0);
  EXPECT_EQ(x.m_dValue, 2.0);
}

TEST(EqSystem, SizeMismatchesAreReportedAndRefused) {
  CUnknown x(0), y(0), z(0);
  CFunction f([] { return 1.0; }, {});
  CEqSystem system;
  system.AddEquation(&f);
  system.AddEquation(&f);
  system.AddEquation(&f);
  system.AddUnknown(&x);
  system.AddUnknown(&y);
  {
    CScopedDebugCapture capture;
    EXPECT_FALSE(system.SimpleSolve());
    EXPECT_EQ(capture.Text(), "The number of equations exceeds the number of unknowns.\n");
  }
  system.Reset();
  system.AddEquation(&f);
  system.AddEquation(&f);
  system.AddUnknown(&x);
  system.AddUnknown(&y);
  system.AddUnknown(&z);
  CScopedDebugCapture capture;
  EXPECT_FALSE(system.SimpleSolve());
  EXPECT_EQ(capture.Text(), "The number of unknowns exceeds the number of equations.\n");
}

TEST(EqSystem, AnEquationOnNoUnknownIsASingularJacobian) {
  CUnknown x(0), y(0);
  CFunction good([&] { return x.m_dValue + y.m_dValue - 1.0; }, {&x, &y});
  CFunction constant([] { return 5.0; }, {});
  CEqSystem system;
  system.AddEquation(&good);
  system.AddEquation(&constant);
  system.AddUnknown(&x);
  system.AddUnknown(&y);
  EXPECT_FALSE(system.SimpleSolve());
}

// x + y = 1 and 2x + 2y = 3: the Jacobian is singular everywhere. Its zero pivot once became
// 1e-20, and the step of 1e20 ran the unknowns off to the line search's limit.
TEST(EqSystem, ASingularJacobianIsReportedWithoutAStep) {
  CUnknown x(0), y(0);
  CFunction first([&] { return x.m_dValue + y.m_dValue - 1.0; }, {&x, &y});
  CFunction second([&] { return 2.0 * x.m_dValue + 2.0 * y.m_dValue - 3.0; }, {&x, &y});
  CEqSystem system;
  system.AddEquation(&first);
  system.AddEquation(&second);
  system.AddUnknown(&x);
  system.AddUnknown(&y);
  EXPECT_FALSE(system.SimpleSolve());
  EXPECT_EQ(x.m_dValue, 0.0);
  EXPECT_EQ(y.m_dValue, 0.0);
}

// F = (x - 1)^2 + 0.2 has a minimum of f at x = 1 but no root. The line search stalls there
// with a small gradient, which once was reported as success.
TEST(EqSystem, ALocalMinimumThatIsNoRootIsNotSuccess) {
  CUnknown x(3.0);
  CFunction f([&] { return (x.m_dValue - 1.0) * (x.m_dValue - 1.0) + 0.2; }, {&x});
  CEqSystem system;
  system.AddEquation(&f);
  system.AddUnknown(&x);
  EXPECT_FALSE(system.SimpleSolve());
  EXPECT_GE(std::fabs(f.Evaluate()), CEqSystem::kTolerance);
}

TEST(EqSystem, KickRefreshesDerivedValuesBeforeEveryEvaluation) {
  CUnknown x(1.0);
  double square = 0.0;
  struct CSquareKick : IEqKick {
    CUnknown* x;
    double* square;
    int calls = 0;
    void Kick() override {
      ++calls;
      *square = x->m_dValue * x->m_dValue;
    }
  } kick;
  kick.x = &x;
  kick.square = &square;
  CFunction f([&] { return square - 4.0; }, {&x});
  CEqSystem system;
  system.AddEquation(&f);
  system.AddUnknown(&x);
  system.SetKick(&kick);
  ASSERT_TRUE(system.SimpleSolve());
  EXPECT_NEAR(x.m_dValue, 2.0, 1e-3);
  EXPECT_GT(kick.calls, 2);
}

TEST(EqSystem, TestHookKeepsTrialsOutOfAForbiddenRange) {
  CUnknown x(25.0);
  bool evaluatedNegative = false;
  CFunction f(
      [&] {
        if (x.m_dValue < 0.0) evaluatedNegative = true;
        return std::sqrt(x.m_dValue) - 2.0;
      },
      {&x});
  struct CNonNegative : IEqTest {
    CUnknown* x;
    bool Test() override { return x->m_dValue >= 0.0; }
  } test;
  test.x = &x;
  CEqSystem system;
  system.AddEquation(&f);
  system.AddUnknown(&x);
  system.SetTest(&test);
  ASSERT_TRUE(system.SimpleSolve());
  EXPECT_NEAR(x.m_dValue, 4.0, 0.05);
  EXPECT_FALSE(evaluatedNegative);
}

TEST(EqSystemCorners, PicksTheFeasibleCornerWithTheLargestObjective) {
  CUnknown x(0.3), y(0.3);
  CFunction line([&] { return x.m_dValue + y.m_dValue - 1.0; }, {&x, &y});
  CFunction xPositive([&] { return x.m_dValue; }, {&x});
  CFunction yPositive([&] { return y.m_dValue; }, {&y});
  CFunction objective([&] { return x.m_dValue; }, {&x});
  CEqSystem system;
  system.AddEquation(&line);
  system.AddUnknown(&x);
  system.AddUnknown(&y);
  system.AddCondition(&xPositive);
  system.AddCondition(&yPositive);
  EXPECT_FALSE(system.SolveAtCorners());
  system.SetOptimize(&objective);
  ASSERT_TRUE(system.SolveAtCorners());
  EXPECT_NEAR(x.m_dValue, 1.0, 1e-9);
  EXPECT_NEAR(y.m_dValue, 0.0, 1e-9);
}

TEST(EqSystemCorners, SkipsInfeasibleAndDegenerateCorners) {
  // x + y + z = 1, all three not below 0 and y not above 0.5; maximise 2x + 3y + z.
  CUnknown x(0.2), y(0.2), z(0.2);
  CFunction plane([&] { return x.m_dValue + y.m_dValue + z.m_dValue - 1.0; }, {&x, &y, &z});
  CFunction xPositive([&] { return x.m_dValue; }, {&x});
  CFunction yPositive([&] { return y.m_dValue; }, {&y});
  CFunction zPositive([&] { return z.m_dValue; }, {&z});
  CFunction yAtMostHalf([&] { return 0.5 - y.m_dValue; }, {&y});
  CFunction objective([&] { return 2.0 * x.m_dValue + 3.0 * y.m_dValue + z.m_dValue; }, {&x, &y, &z});
  CEqSystem system;
  system.AddEquation(&plane);
  for (CUnknown* u : {&x, &y, &z}) system.AddUnknown(u);
  for (CFunction* c : {&xPositive, &yPositive, &zPositive, &yAtMostHalf}) system.AddCondition(c);
  system.SetOptimize(&objective);
  ASSERT_TRUE(system.SolveAtCorners());
  EXPECT_NEAR(x.m_dValue, 0.5, 1e-6);
  EXPECT_NEAR(y.m_dValue, 0.5, 1e-6);
  EXPECT_NEAR(z.m_dValue, 0.0, 1e-6);
}

TEST(EqSystemCorners, RefusesTooFewConditionsOrTooManyEquations) {
  CUnknown x(0), y(0);
  CFunction f([&] { return x.m_dValue - y.m_dValue; }, {&x, &y});
  CEqSystem system;
  system.AddUnknown(&x);
  system.AddUnknown(&y);
  system.SetOptimize(&f);
  {
    CScopedDebugCapture capture;
    EXPECT_FALSE(system.SolveAtCorners());
    EXPECT_EQ(capture.Text(), "Not enough constraints to solve the system.\n");
  }
  system.Reset();
  system.AddEquation(&f);
  system.AddEquation(&f);
  system.AddUnknown(&x);
  system.SetOptimize(&f);
  CScopedDebugCapture capture;
  EXPECT_FALSE(system.SolveAtCorners());
  EXPECT_EQ(capture.Text(), "The number of equations exceeds the number of unknowns.\n");
}
