// Gas viscosity by Lee, Gonzalez and Eakin, the gas equivalent of condensate, the well-stream
// gravity and the water content of natural gas.
#include <gtest/gtest.h>

#include <cmath>

#include "correlation_checks.h"
#include "fluidprops/pvt_correlations.h"
#include "reference_z.h"

namespace vorn::fluidprops::testing {
namespace {

namespace ref {

double Lee(double T, double SG, double P, double z) {
  const double Ta = T + 460, M = 29 * SG;
  const double K = (9.4 + 0.02 * M) * std::pow(Ta, 1.5) / (209 + 19 * M + Ta);
  const double X = 3.5 + 986 / Ta + 0.01 * M, Y = 2.4 - 0.2 * X;
  const double rho = P * M / (10.72 * z * Ta) / 62.4;
  return K * std::exp(X * std::pow(rho, Y)) / 10000;
}

// Z by Hall-Yarborough for a sweet gas of the straight-line gravity criticals.
double SweetGasZ(double T, double P, double SG) {
  const double Tpc = 169 + 314 * SG, Ppc = 708.75 - 57.5 * SG;
  double z = 0;
  zref::HallYarborough((T + 460) / Tpc, P / Ppc, z);
  return z;
}

double CondensateGe(double API, double Psc) {
  const double go = 141.5 / (API + 131.5), Mo = 5954 / (API - 8.811);
  return go / Mo * 62.366 * 5.614583333333 * 10.732 * 519.67 / (1000 * Psc);
}

double WaterContent(double SGw, double T, double P) {
  const double L = std::log10(T);
  const double A = std::pow(10.0, 0.9122342 - 3.928744 * L + 1.733591 * L * L);
  const double B = std::pow(10.0, 6.69449 - 3083.87 / (T + 459.6));
  const double s = (SGw - 1) / 6.95e-7 / 10000;
  return (47459.261443493335 * A / P + B) * (1 - 0.00492 * s - 0.00017672 * s * s) / 350.20755;
}

}  // namespace ref

TEST(GasViscosity, LeeGonzalezEakinWithGivenOrComputedZ) {
  for (double T : {60.0, 150.0, 300.0}) {
    for (double P : {100.0, 2000.0, 8000.0}) {
      for (double SG : {0.6, 0.85}) {
        SCOPED_TRACE(::testing::Message() << "T " << T << " P " << P << " SG " << SG);
        double visc = 0;
        // A given Z (method -1) is used as it is.
        EXPECT_EQ(CPVTCorrelations::Ug_Lee(ZFAC_TABLE, GAS_GRAVITY_LINEAR, T, SG, P, 0.9, visc), 0);
        EXPECT_TRUE(RelativelyNear(visc, ref::Lee(T, SG, P, 0.9)));
        // Otherwise from the sweet-gas Z factor of the method.
        EXPECT_EQ(CPVTCorrelations::Ug_Lee(ZFAC_HALL_YARBOROUGH, GAS_GRAVITY_LINEAR, T, SG, P, 0.9, visc), 0);
        EXPECT_TRUE(RelativelyNear(visc, ref::Lee(T, SG, P, ref::SweetGasZ(T, P, SG))));
      }
    }
  }
}

TEST(GasViscosity, NoZFactorAndAbsentGas) {
  double visc = -4;
  // The gravity correlations take types 0 to 3 only.
  EXPECT_EQ(CPVTCorrelations::Ug_Lee(ZFAC_HALL_YARBOROUGH, GAS_COMPOSITION, 150, 0.7, 2000, 1.0, visc), 1);
  EXPECT_EQ(CPVTCorrelations::Ug_Lee(ZFAC_DRANCHUK_ABOU_KASSEM, GAS_GRAVITY_LINEAR, 150, 0.5, 2000, 1.0, visc), 1);
  EXPECT_EQ(visc, -4.0);
  EXPECT_EQ(CPVTCorrelations::Gas_Vis(GASVIS_LEE, ZFAC_HALL_YARBOROUGH, 0.0, 150, 0.7, 2000, 0, 0, visc), 0);
  EXPECT_EQ(visc, -4.0);
  EXPECT_EQ(CPVTCorrelations::Gas_Vis(GASVIS_TABLE, ZFAC_HALL_YARBOROUGH, 1.0, 150, 0.7, 2000, 0, 0, visc), 1);
  EXPECT_EQ(visc, -4.0);
  double lee = 0;
  CPVTCorrelations::Ug_Lee(ZFAC_DRANCHUK_ABOU_KASSEM, GAS_GRAVITY_LINEAR, 150, 0.7, 2000, 1.0, lee);
  EXPECT_EQ(CPVTCorrelations::Gas_Vis(GASVIS_LEE, ZFAC_DRANCHUK_ABOU_KASSEM, 1.0, 150, 0.7, 2000, 0, 0, visc), 0);
  EXPECT_EQ(visc, lee);
  CPVTCorrelations::Ug_Lee(ZFAC_HALL_YARBOROUGH, GAS_GRAVITY_LINEAR, 150, 0.7, 2000, 1.0, lee);
  EXPECT_EQ(CPVTCorrelations::GASVIS(150, 0.7, 2000, 0, 0, visc), 0);
  EXPECT_EQ(visc, lee);
}

TEST(Condensate, GasEquivalentAndWellStreamGravity) {
  for (double API : {45.0, 60.0}) {
    double GE = 0, factor = 0;
    CPVTCorrelations::CondGE(API, 15.025, GE);
    EXPECT_TRUE(RelativelyNear(GE, ref::CondensateGe(API, 15.025)));
    CPVTCorrelations::CondToGasFactor(API, factor);
    CPVTCorrelations::CondGE(API, 14.65, GE);
    EXPECT_EQ(factor, GE);
    double SG = 0;
    CPVTCorrelations::CorrectSG(API, 0.68, 25000, SG);
    const double go = 141.5 / (API + 131.5);
    EXPECT_TRUE(RelativelyNear(SG, (25000 * 0.68 + 4602 * go) / (25000 + 133316 * go / (5954 / (API - 8.811)))));
  }
}

TEST(WaterContent, WithAndWithoutSalt) {
  for (double T : {80.0, 160.0, 250.0}) {
    for (double P : {300.0, 1500.0, 5000.0}) {
      EXPECT_TRUE(RelativelyNear(CPVTCorrelations::CalcWaterContent(1.05, T, P), ref::WaterContent(1.05, T, P)));
      // Fresh water: no salinity reduction.
      const double L = std::log10(T);
      const double fresh = (47459.261443493335 * std::pow(10.0, 0.9122342 - 3.928744 * L + 1.733591 * L * L) / P +
                            std::pow(10.0, 6.69449 - 3083.87 / (T + 459.6))) /
                           350.20755;
      EXPECT_TRUE(RelativelyNear(CPVTCorrelations::CalcWaterContent(1.0, T, P), fresh));
    }
  }
}

}  // namespace
}  // namespace vorn::fluidprops::testing
