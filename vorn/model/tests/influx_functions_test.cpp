// The dimensionless influx functions: radial without end and bounded, linear, and the pure
// steps of the steady-state and Fetkovich sums.
#include "model/aquifer/influx_functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/messages.h"
#include "model/common/numerics.h"

namespace vorn::model {
namespace {

class InfluxFunctionsTest : public ::testing::Test {
 protected:
  CRecordingMessageSink sink_;
  CScopedMessageSink guard_{&sink_};
};

// The radial aquifer without end: its exact WD, by numerical inversion of the Laplace-space
// solution K1(sqrt s) / (s^1.5 K0(sqrt s)); the approximation keeps within 0.3 % of it.
struct RadialPoint {
  double tD;
  double wd;
};

TEST_F(InfluxFunctionsTest, RadialWithoutEndKeepsWithinItsAccuracyInEachRange) {
  const RadialPoint points[] = {{0.1, 0.404339}, {1.0, 1.568292}, {10.0, 7.401522},   {100.0, 43.02511},
                                {1000.0, 292.6111}, {1e5, 17571.31}, {1e9, 9.725418e7}};
  for (const RadialPoint& p : points) {
    EXPECT_NEAR(WD_radialInfinite(p.tD), p.wd, 0.003 * p.wd) << "tD " << p.tD;
    EXPECT_NEAR(WD_radial(p.tD, 30.0), p.wd, 0.003 * p.wd) << "tD " << p.tD;
  }
  // The shortest times take the leading term alone.
  EXPECT_DOUBLE_EQ(WD_radialInfinite(0.005), 2.0 * std::sqrt(0.005 / 3.141592654));
  // The two longer ranges meet without a step.
  EXPECT_NEAR(WD_radialInfinite(200.0 * (1.0 - 1e-12)), WD_radialInfinite(200.0), 0.003 * WD_radialInfinite(200.0));
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(InfluxFunctionsTest, BoundedRadialRisesToItsDrainedVolume) {
  // rD 4: (16 - 1) / 2; late times square negative Bessel values to positive terms.
  EXPECT_NEAR(WD_radial(1000.0, 4.0), 7.5, 1e-9);
  EXPECT_NEAR(WD_radial(60.0, 4.0), 7.5, 0.01);
  for (double rD : {2.0, 3.0, 4.0, 6.0, 10.0, 25.0}) {
    EXPECT_NEAR(WD_radialBounded(1e6, rD), (rD * rD - 1.0) / 2.0, 1e-9) << "rD " << rD;
    double previous = 0.0;
    for (double tD = RadialBoundaryTime(rD); tD < 1e4; tD *= 1.5) {
      const double wd = WD_radial(tD, rD);
      EXPECT_GE(wd, previous) << "rD " << rD << " tD " << tD;
      EXPECT_LE(wd, (rD * rD - 1.0) / 2.0 + 1e-9) << "rD " << rD << " tD " << tD;
      previous = wd;
    }
  }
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
  for (double rD : {3.0, 5.0, 10.0, 20.0}) {
    const double tD = RadialBoundaryTime(rD);
    EXPECT_NEAR(WD_radialBounded(tD, rD), WD_radialInfinite(tD), 0.02 * WD_radialInfinite(tD)) << "rD " << rD;
  }
}

TEST_F(InfluxFunctionsTest, RadialAboveRD25AlwaysActsWithoutEnd) {
  EXPECT_DOUBLE_EQ(WD_radial(1e6, 30.0), WD_radialInfinite(1e6));
  EXPECT_GT(WD_radial(1e6, 30.0), (30.0 * 30.0 - 1.0) / 2.0);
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

TEST_F(InfluxFunctionsTest, LinearTakesItsLateFormFromTwoAndAHalf) {
  const LinearCase cases[] = {
      {kLinearConstantPressure, 2.5, 2.5 + 1.0 / 3.0}, {kLinearConstantPressure, 10.0, 10.0 + 1.0 / 3.0},
      {kLinearNoFlow, 2.5, 1.0},                       {kLinearNoFlow, 100.0, 1.0},
      {7, 2.5, 0.0},                                   {7, 1.0, 0.0},
  };
  for (const LinearCase& c : cases) {
    EXPECT_DOUBLE_EQ(WD_linear(c.x, c.boundary), c.wd) << "boundary " << c.boundary << " x " << c.x;
  }
}

TEST_F(InfluxFunctionsTest, LinearSeriesJoinTheirLateFormsAtTwoAndAHalf) {
  const double x = kLinearLateTime * (1.0 - 1e-12);
  EXPECT_NEAR(WD_linear(x, kLinearConstantPressure), kLinearLateTime + 1.0 / 3.0, 1e-9);
  // the no-flow series has 0.2 % left to go where it stops
  EXPECT_NEAR(WD_linear(x, kLinearNoFlow), 1.0, 0.002);
}

TEST_F(InfluxFunctionsTest, LinearChoosesTheFormWithoutEndByTheTermsOwnArgument) {
  // Up to 0.25 the boundary is not felt, whatever it is.
  for (int boundary : {kLinearConstantPressure, kLinearNoFlow, 7}) {
    EXPECT_DOUBLE_EQ(WD_linear(0.25, boundary), 2.0 * std::sqrt(0.25 / 3.1416));
    EXPECT_DOUBLE_EQ(WD_linear(0.01, boundary), 2.0 * std::sqrt(0.01 / 3.1416));
  }
  // Just beyond it the bounded series lie within a percent of the form without end.
  for (int boundary : {kLinearConstantPressure, kLinearNoFlow}) {
    EXPECT_DOUBLE_EQ(WD_linear(0.26, boundary), WD_linearBounded(0.26, boundary));
    EXPECT_NEAR(WD_linearBounded(0.25, boundary), WD_linearInfinite(0.25), 0.01 * WD_linearInfinite(0.25));
  }
  EXPECT_EQ(WD_linear(0.0, kLinearNoFlow), 0.0);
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
