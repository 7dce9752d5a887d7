// The dimensionless influx functions: radial without end and bounded, linear, and the pure
// steps of the steady-state and Fetkovich sums.
#include "model/aquifer/influx_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "model/common/numerics.h"
#include "stehfest_inversion.h"

namespace vorn::model {
namespace {

using vorn::model::testing::CStehfestInversion;

class InfluxFunctionsTest : public ::testing::Test {
 protected:
  CRecordingMessageSink sink_;
  CScopedMessageSink guard_{&sink_};
};

// The exact WD of a radial aquifer from the Laplace-space solutions of van Everdingen and
// Hurst (1949): without end K1(a) / (s^1.5 K0(a)); sealed at reD [I1(b) K1(a) - K1(b) I1(a)] /
// (s^1.5 [I0(a) K1(b) + K0(a) I1(b)]), with a = sqrt s and b = a reD. reD 0 stands for no end.
class CRadialLaplaceReference {
 public:
  double WD(double tD, double reD) const {
    return m_Invert(tD, [reD](double s) { return Transform(s, reD); });
  }

 private:
  static double Transform(double s, double reD) {
    const double a = std::sqrt(s);
    // Where the boundary lies more than 20 diffusion lengths out it changes nothing a double holds.
    if (reD == 0.0 || a * (reD - 1.0) > 20.0) return std::cyl_bessel_k(1.0, a) / (std::cyl_bessel_k(0.0, a) * s * a);
    // Divided through by I1(b), which would overflow first.
    const double b = a * reD;
    const double k1OverI1 = std::cyl_bessel_k(1.0, b) / std::cyl_bessel_i(1.0, b);
    const double numerator = std::cyl_bessel_k(1.0, a) - k1OverI1 * std::cyl_bessel_i(1.0, a);
    const double denominator = std::cyl_bessel_k(0.0, a) + std::cyl_bessel_i(0.0, a) * k1OverI1;
    return numerator / (denominator * s * a);
  }

  CStehfestInversion m_Invert;
};

// The radial aquifer without end: exact WD by numerical inversion of the Laplace-space
// solution K1(sqrt s) / (s^1.5 K0(sqrt s)), out to tD 1e9; the approximation keeps within
// 0.3 % of it.
struct RadialPoint {
  double tD;
  double wd;
};

TEST_F(InfluxFunctionsTest, RadialWithoutEndKeepsWithinItsAccuracyInEachRange) {
  const RadialPoint points[] = {{0.1, 0.404339}, {1.0, 1.568292}, {10.0, 7.401522},   {100.0, 43.02511},
                                {1000.0, 292.6111}, {1e5, 17571.31}, {1e9, 9.725418e7}};
  for (const RadialPoint& p : points) {
    EXPECT_NEAR(WD_radialInfinite(p.tD), p.wd, 0.003 * p.wd) << "tD " << p.tD;
  }
  EXPECT_TRUE(sink_.Messages().empty());
}

// reD 0: the aquifer without end.
constexpr double kOuterRadii[] = {0.0, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 15.0, 20.0, 25.0, 30.0, 40.0, 50.0};

double Radial(double tD, double reD) { return reD == 0.0 ? WD_radialInfinite(tD) : WD_radial(tD, reD); }

TEST_F(InfluxFunctionsTest, RadialFollowsTheExactSolutionAtEveryTimeAndRadius) {
  // Eight times a decade from tD 1e-4 to 1e6, within 0.2 %, and mostly within the inversion's
  // own accuracy (the long-time form was 0.1 % low near tD 1000). Before, the shortest times
  // were 4 % low, rD 2.5 was 2 % off where its bounded form took over and rD 40 and 50 up to 8 %.
  const CRadialLaplaceReference exact;
  double worst = 0.0;
  for (double reD : kOuterRadii) {
    for (int k = -32; k <= 48; ++k) {
      const double tD = std::pow(10.0, k / 8.0);
      const double reference = exact.WD(tD, reD);
      const double error = Radial(tD, reD) / reference - 1.0;
      EXPECT_LE(std::fabs(error), 2e-3) << "reD " << reD << " tD " << tD << ": exact " << reference;
      worst = std::max(worst, std::fabs(error));
    }
  }
  EXPECT_LE(worst, 5e-5);
  // The exact values a published table gives to its rounding: van Everdingen and Hurst,
  // infinite aquifer, tD 1 and 100.
  EXPECT_NEAR(exact.WD(1.0, 0.0), 1.568, 0.001);
  EXPECT_NEAR(exact.WD(100.0, 0.0), 43.03, 0.01);
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(InfluxFunctionsTest, RadialIsContinuousAtEveryJoin) {
  const auto jumpAt = [](double tD, double reD) {
    const double before = Radial(tD * (1.0 - 1e-12), reD);
    return std::fabs(Radial(tD, reD) / before - 1.0);
  };
  // The short-time series was 4.2 % under the fit at tD 0.01.
  EXPECT_LE(jumpAt(kRadialShortTimeLimit, 0.0), 1e-5);
  for (double reD : kOuterRadii) {
    if (reD == 0.0) continue;
    EXPECT_LE(jumpAt(RadialBoundaryTime(reD), reD), 1e-3) << "reD " << reD;
  }
  // The short-time series: 2 sqrt(tD / pi) + tD / 2 - tD^1.5 / (6 sqrt pi) + tD^2 / 16.
  const double tD = 0.004;
  EXPECT_NEAR(WD_radialInfinite(tD),
              2.0 * std::sqrt(tD / 3.141592654) + tD / 2.0 - std::pow(tD, 1.5) / (6.0 * std::sqrt(3.141592654)) +
                  tD * tD / 16.0,
              1e-15);
}

TEST_F(InfluxFunctionsTest, BoundedRadialRisesToItsDrainedVolumeAndNeverBeyond) {
  // rD 4: (16 - 1) / 2.
  EXPECT_NEAR(WD_radial(1000.0, 4.0), 7.5, 1e-9);
  EXPECT_NEAR(WD_radial(60.0, 4.0), 7.5, 0.01);
  for (double reD : kOuterRadii) {
    if (reD == 0.0) continue;
    const double drained = (reD * reD - 1.0) / 2.0;
    EXPECT_NEAR(WD_radialBounded(1e6, reD), drained, 1e-9 * drained) << "reD " << reD;
    double previous = 0.0;
    for (double tD = 1e-4; tD < 1e7; tD *= 1.2) {
      const double wd = WD_radial(tD, reD);
      EXPECT_GE(wd, previous) << "reD " << reD << " tD " << tD;
      EXPECT_LE(wd, drained * (1.0 + 1e-12)) << "reD " << reD << " tD " << tD;
      previous = wd;
    }
    EXPECT_NEAR(WD_radial(1e12, reD), drained, 1e-9 * drained) << "reD " << reD;
  }
  // Above rD 25 the form without end once ran on for ever: seven times the aquifer's water at
  // tD 1e4 for rD 30.
  EXPECT_NEAR(WD_radial(1e4, 30.0), (30.0 * 30.0 - 1.0) / 2.0, 1.0);
  EXPECT_LT(WD_radial(1e6, 50.0), WD_radialInfinite(1e6) / 100.0);
}

// The bounded radial aquifer (sealed at rD): exact WD by numerical inversion of its
// Laplace-space solution, at times where the boundary is felt.
struct BoundedPoint {
  double rD;
  double tD;
  double wd;
};

TEST_F(InfluxFunctionsTest, BoundedRadialFollowsTheExactSolutionOnceTheBoundaryIsFelt) {
  // At rD 2 the second eigenvalue lies beyond the first zero of J0: its negative J0 must square
  // to a positive number, or the first point is 1.4 % high.
  const BoundedPoint points[] = {{2.0, 0.15, 0.5075286}, {2.0, 0.2, 0.5974154}, {2.0, 1.0, 1.295106},
                                 {3.0, 4.0, 3.247229},  {3.0, 8.0, 3.842682},  {4.0, 3.0, 3.169292},
                                 {4.0, 5.0, 4.322637},  {4.0, 10.0, 6.034771}, {4.0, 20.0, 7.188410},
                                 {6.0, 8.0, 6.261514},  {6.0, 15.0, 9.444219}, {6.0, 30.0, 13.55259},
                                 {10.0, 20.0, 12.29539}, {10.0, 40.0, 20.33294}, {10.0, 100.0, 35.43798}};
  for (const BoundedPoint& p : points) {
    EXPECT_NEAR(WD_radial(p.tD, p.rD), p.wd, 0.005 * p.wd) << "rD " << p.rD << " tD " << p.tD;
  }
}

TEST_F(InfluxFunctionsTest, BoundedRadialMeetsTheFormWithoutEndWhereItTakesOver) {
  for (double rD : {2.0, 3.0, 5.0, 10.0, 20.0, 50.0}) {
    const double tD = RadialBoundaryTime(rD);
    EXPECT_NEAR(WD_radialBounded(tD, rD), WD_radialInfinite(tD), 1e-3 * WD_radialInfinite(tD)) << "rD " << rD;
  }
}

TEST_F(InfluxFunctionsTest, RadialWithoutEndIsTheExactSolutionOutToItsLastTime) {
  // Four times a decade from tD 0.01 to 2e12 against the inversion (about six digits): the fit
  // and long-time form were up to 0.1 % off near tD 1000.
  const CRadialLaplaceReference exact;
  for (int k = -8; k <= 49; ++k) {
    const double tD = std::min(std::pow(10.0, k / 4.0), kMaxRadialTD);
    EXPECT_NEAR(WD_radialInfinite(tD), exact.WD(tD, 0.0), 1e-5 * exact.WD(tD, 0.0)) << "tD " << tD;
  }
}

TEST_F(InfluxFunctionsTest, RadialJoinsItsBoundedFormWithoutAStepForEveryRadius) {
  // Where the bounded form takes over, at tD = (rD - 1)^2 / 12: 1,001 radii evenly in ln rD
  // from 2 to 10,000. The step was above 0.05 % for 219 of 401 radii from 57 to 2,000 (0.10 %
  // at rD 118).
  double worst = 0.0, worstRadius = 0.0;
  for (int k = 0; k <= 1000; ++k) {
    const double rD = 2.0 * std::pow(5000.0, k / 1000.0);
    const double tD = RadialBoundaryTime(rD);
    const double step = std::fabs(WD_radial(tD, rD) / WD_radial(tD * (1.0 - 1e-12), rD) - 1.0);
    if (step > worst) {
      worst = step;
      worstRadius = rD;
    }
  }
  EXPECT_LE(worst, 2e-4) << "at rD " << worstRadius;
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(InfluxFunctionsTest, RadialRefusesASmallRadiusAndATimeBeyondItsRange) {
  EXPECT_EQ(WD_radial(1.0, 1.5), 0.0);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText(), "Error - rD less than 2");
  EXPECT_EQ(WD_radial(3e12, 10.0), 0.0);
  ASSERT_EQ(sink_.Messages().size(), 2u);
  EXPECT_EQ(sink_.LastText(), " Error - tD greater than 2.0 E12");
  EXPECT_GT(WD_radial(2e12, 30.0), 0.0);
  EXPECT_EQ(sink_.Messages().size(), 2u);
}

TEST_F(InfluxFunctionsTest, RadialAtNoTimeHasNoInflux) {
  EXPECT_EQ(WD_radial(0.0, 10.0), 0.0);
  EXPECT_EQ(WD_radialInfinite(-1.0), 0.0);
}

struct LinearCase {
  int boundary;
  double x;
  double wd;
};

TEST_F(InfluxFunctionsTest, LinearTakesItsLateFormFromItsLateTime) {
  const LinearCase cases[] = {
      {kLinearConstantPressure, kLinearLateTime, kLinearLateTime + 1.0 / 3.0},
      {kLinearConstantPressure, 100.0, 100.0 + 1.0 / 3.0},
      {kLinearNoFlow, kLinearLateTime, 1.0},
      {kLinearNoFlow, 100.0, 1.0},
      {7, 2.5, 0.0},
      {7, 1.0, 0.0},
  };
  for (const LinearCase& c : cases) {
    EXPECT_DOUBLE_EQ(WD_linear(c.x, c.boundary), c.wd) << "boundary " << c.boundary << " x " << c.x;
  }
}

TEST_F(InfluxFunctionsTest, LinearSeriesJoinTheirLateFormsWithoutAStep) {
  // From x 2.5 the no-flow series once stopped with 0.17 % to go.
  const double x = kLinearLateTime * (1.0 - 1e-12);
  EXPECT_NEAR(WD_linear(x, kLinearConstantPressure), kLinearLateTime + 1.0 / 3.0, 1e-9);
  EXPECT_NEAR(WD_linear(x, kLinearNoFlow), 1.0, 1e-12);
  EXPECT_NEAR(WD_linear(2.5, kLinearNoFlow), 1.0 - 0.8105656782239715 * std::exp(-3.1416 * 3.1416 * 2.5 / 4.0), 1e-6);
}

TEST_F(InfluxFunctionsTest, LinearChoosesTheFormWithoutEndByTheTermsOwnArgument) {
  // Up to its limit the boundary is not felt, whatever it is.
  const double limit = kLinearInfiniteActingLimit;
  for (int boundary : {kLinearConstantPressure, kLinearNoFlow, 7}) {
    EXPECT_DOUBLE_EQ(WD_linear(limit, boundary), 2.0 * std::sqrt(limit / 3.1416));
    EXPECT_DOUBLE_EQ(WD_linear(0.01, boundary), 2.0 * std::sqrt(0.01 / 3.1416));
  }
  // Just beyond it the bounded series meet the form without end (at 0.25 they were 0.35 % apart).
  for (int boundary : {kLinearConstantPressure, kLinearNoFlow}) {
    EXPECT_DOUBLE_EQ(WD_linear(limit * 1.01, boundary), WD_linearBounded(limit * 1.01, boundary));
    EXPECT_NEAR(WD_linearBounded(limit, boundary), WD_linearInfinite(limit), 1e-5 * WD_linearInfinite(limit));
  }
  EXPECT_EQ(WD_linear(0.0, kLinearNoFlow), 0.0);
}

TEST_F(InfluxFunctionsTest, LinearFollowsTheExactSolutionOfEachBoundary) {
  // The Laplace-space solutions of a linear aquifer of unit length: without end s^-1.5, with
  // constant pressure at its end coth(sqrt s) / s^1.5, sealed tanh(sqrt s) / s^1.5. Inverted as
  // the radial ones; x from 1e-4 to 1e3, eight a decade, within 0.01 % (the series' pi is 3.1416).
  const CStehfestInversion invert;
  for (int k = -32; k <= 24; ++k) {
    const double x = std::pow(10.0, k / 8.0);
    const auto withEnd = [](double s, bool sealed) {
      const double a = std::sqrt(s);
      return (sealed ? std::tanh(a) : 1.0 / std::tanh(a)) / (s * a);
    };
    const double withoutEnd = invert(x, [](double s) { return 1.0 / (s * std::sqrt(s)); });
    const double constantPressure = invert(x, [&](double s) { return withEnd(s, false); });
    const double sealed = invert(x, [&](double s) { return withEnd(s, true); });
    EXPECT_NEAR(WD_linearInfinite(x), withoutEnd, 1e-4 * withoutEnd) << "x " << x;
    EXPECT_NEAR(WD_linear(x, kLinearConstantPressure), constantPressure, 1e-4 * constantPressure) << "x " << x;
    EXPECT_NEAR(WD_linear(x, kLinearNoFlow), sealed, 1e-4 * sealed) << "x " << x;
  }
}

TEST_F(InfluxFunctionsTest, SchilthuisStepIsTheMeanDropTimesTheInterval) {
  EXPECT_DOUBLE_EQ(SchilthuisTerm(3000.0, 2800.0, 2900.0, 30.0), (3000.0 - 2850.0) * 30.0);
  EXPECT_EQ(SchilthuisTerm(3000.0, 2800.0, 2900.0, 0.0), 0.0);
}

TEST_F(InfluxFunctionsTest, FetkovichStepApproachesTheDrainableVolumeAndStartsAtJTimesTheDrop) {
  const double pi = 3000.0, j = 2.0, wei = 1e6;
  // A long interval: the aquifer gives Wei / Pi per unit of pressure difference.
  EXPECT_NEAR(FetkovichTerm(pi, j, 1e9, wei, pi, 2900.0, 2900.0), wei / pi * 100.0, 1e-9);
  // A short one: J x dt x drop.
  EXPECT_NEAR(FetkovichTerm(pi, j, 1e-3, wei, pi, 2900.0, 2900.0), j * 1e-3 * 100.0, 1e-6);
  EXPECT_EQ(FetkovichTerm(pi, j, 10.0, 0.0, pi, 2900.0, 2900.0), kNoValue);
  EXPECT_EQ(FetkovichTerm(0.0, j, 10.0, wei, pi, 2900.0, 2900.0), kNoValue);
}

TEST_F(InfluxFunctionsTest, FetkovichAquiferPressureFallsWithTheInfluxSoFar) {
  EXPECT_DOUBLE_EQ(FetkovichAquiferPressure(3000.0, 0.0, 1e6), 3000.0);
  EXPECT_DOUBLE_EQ(FetkovichAquiferPressure(3000.0, 2.5e5, 1e6), 2250.0);
  EXPECT_EQ(FetkovichAquiferPressure(3000.0, 2.5e5, 0.0), kNoValue);
}

}  // namespace
}  // namespace vorn::model
