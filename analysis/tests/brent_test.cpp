#include "analysis/brent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace Analysis;

namespace {

// Wraps a lambda and counts the evaluations.
class CCountedFunction : public CRealFunction {
 public:
  explicit CCountedFunction(std::function<double(double)> f) : m_f(std::move(f)) {}
  double Evaluate(double x) override {
    ++m_nCalls;
    return m_f(x);
  }
  int Calls() const { return m_nCalls; }

 private:
  std::function<double(double)> m_f;
  int m_nCalls = 0;
};

// The material-balance shape of the pressure solvers: p/z of a gas reservoir falling with
// cumulative production, solved for the pressure that matches a produced volume.
constexpr double kZ1 = -2.2e-4;
constexpr double kZ2 = 4.0e-8;
constexpr double kTargetPOverZ = 5200.0 * (1.0 - 0.37);

double GasBalanceResidual(double p) { return p / (1.0 + kZ1 * p + kZ2 * p * p) - kTargetPOverZ; }

// p = target z(p) is a quadratic in p; its smaller root is the one in the bracket.
double GasBalanceRoot() {
  const double a = kTargetPOverZ * kZ2;
  const double b = kTargetPOverZ * kZ1 - 1.0;
  const double c = kTargetPOverZ;
  return 2.0 * c / (-b + std::sqrt(b * b - 4.0 * a * c));
}

}  // namespace

TEST(BrentRootFinder, FindsKnownRootsWithinTheTolerance) {
  struct SCase {
    const char* name;
    std::function<double(double)> f;
    double x1, x2, tolerance, root;
  };
  const SCase cases[] = {
      {"x^2 - 2", [](double x) { return x * x - 2.0; }, 0.0, 2.0, 1e-10, std::sqrt(2.0)},
      {"reversed bracket", [](double x) { return x * x - 2.0; }, 2.0, 0.0, 1e-10, std::sqrt(2.0)},
      {"cos x - x", [](double x) { return std::cos(x) - x; }, 0.0, 1.0, 1e-12, 0.7390851332151607},
      {"exp(x) - 10", [](double x) { return std::exp(x) - 10.0; }, -5.0, 10.0, 1e-12, std::log(10.0)},
      {"cubic", [](double x) { return (x - 0.3) * (x * x + 1.0); }, -10.0, 10.0, 1e-13, 0.3},
      {"flat near the root", [](double x) { return std::pow(x - 1.0, 5); }, 0.0, 3.0, 1e-8, 1.0},
      {"step", [](double x) { return x < 0.25 ? -1.0 : 1.0; }, 0.0, 1.0, 1e-9, 0.25},
      {"gas balance", GasBalanceResidual, 100.0, 6000.0, 1e-9, GasBalanceRoot()},
  };
  for (const SCase& c : cases) {
    CCountedFunction f(c.f);
    double root = -999.0;
    ASSERT_TRUE(FindZero_Brent(&f, c.x1, c.x2, c.tolerance, root)) << c.name;
    EXPECT_NEAR(root, c.root, c.tolerance) << c.name;
    EXPECT_LE(f.Calls(), 102) << c.name;
  }
}

TEST(BrentRootFinder, RootsAtTheEndsOfTheBracket) {
  CCountedFunction atFirst([](double x) { return x - 1.0; });
  double root = 0.0;
  ASSERT_TRUE(FindZero_Brent(&atFirst, 1.0, 3.0, 1e-10, root));
  EXPECT_EQ(root, 1.0);
  CCountedFunction atSecond([](double x) { return x - 3.0; });
  ASSERT_TRUE(FindZero_Brent(&atSecond, 1.0, 3.0, 1e-10, root));
  EXPECT_EQ(root, 3.0);
  EXPECT_EQ(atSecond.Calls(), 2);
}

TEST(BrentRootFinder, NoSignChangeFailsAfterTwoEvaluationsAndLeavesTheRoot) {
  CCountedFunction f([](double x) { return x * x + 1.0; });
  double root = 42.0;
  EXPECT_FALSE(FindZero_Brent(&f, -1.0, 1.0, 1e-10, root));
  EXPECT_EQ(root, 42.0);
  EXPECT_EQ(f.Calls(), 2);
  EXPECT_FALSE(FindZero_Brent(nullptr, -1.0, 1.0, 1e-10, root));
}

TEST(BrentRootFinder, NoConvergenceFailsAndLeavesTheRoot) {
  // A jump just above zero in a bracket of 1e300 each way: interpolation cannot help, and
  // halving down to 1e-300 takes far more than 100 iterations.
  CCountedFunction jump([](double x) { return x < 1e-300 ? -1.0 : 1.0; });
  double root = 42.0;
  EXPECT_FALSE(FindZero_Brent(&jump, -1e300, 1e300, 0.0, root));
  EXPECT_EQ(root, 42.0);
  EXPECT_EQ(jump.Calls(), 102);
}

TEST(BrentRootFinder, ExceptionsOfTheFunctionPassToTheCaller) {
  CCountedFunction f([](double x) -> double {
    if (x > 0.5) throw std::runtime_error("out of table");
    return x;
  });
  double root = 0.0;
  EXPECT_THROW(FindZero_Brent(&f, -1.0, 1.0, 1e-10, root), std::runtime_error);
}
