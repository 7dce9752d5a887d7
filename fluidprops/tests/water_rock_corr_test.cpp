// Water volume factor, gas in water, water compressibility and viscosity, surface tensions,
// rock and total compressibility and the geopressure correction.
#include <gtest/gtest.h>

#include <cmath>

#include "correlation_checks.h"
#include "fluidprops/pvt_correlations.h"

namespace vorn::fluidprops::testing {
namespace {

// ---- Second transcription -----------------------------------------------------------------
namespace ref {

double Quad(double a, double b, double c, double T) { return a + b * T + c * T * T; }

double BwDodsonStanding(double S, double T, double P, bool saturated) {
  const double A = saturated ? Quad(0.9911, 6.35e-5, 8.5e-7, T) : Quad(0.9947, 5.8e-6, 1.02e-6, T);
  const double B = saturated ? Quad(-1.093e-6, -3.497e-9, 4.57e-12, T) : Quad(-4.228e-6, 1.8376e-8, -6.77e-11, T);
  const double C = saturated ? Quad(-5e-11, 6.429e-13, -1.43e-15, T) : Quad(1.3e-10, -1.3855e-12, 4.285e-15, T);
  const double d = T - 60.0;
  const double F =
      S > 0 ? 1.0 + S * (5.1e-8 * P + (5.47e-6 - 1.95e-10 * P) * d + (-3.23e-8 + 8.5e-13 * P) * RefPow(d, 2)) : 1.0;
  return (A + B * P + C * P * P) * F;
}

double RswDodsonStanding(double S, double T, double P) {
  return (Quad(2.12, 0.00345, -0.0000359, T) + Quad(0.0107, -0.0000526, 1.48e-7, T) * P +
          Quad(-8.75e-7, 3.9e-9, -1.02e-11, T) * P * P) *
         (1.0 - (0.0753 - 0.000173 * T) * S);
}

double RswMcCain(double S, double T, double P) {
  const double A = 8.15839 - 0.0612265 * T + 0.000191663 * T * T - 2.1654e-7 * T * T * T;
  const double B = 0.0101021 - 0.0000744241 * T + 3.05553e-7 * T * T - 2.94883e-10 * T * T * T;
  const double C =
      1e-7 * (9.02505 - 0.130237 * T + 0.000853425 * T * T - 2.34122e-6 * T * T * T + 2.37049e-9 * T * T * T * T);
  return (A + B * P + C * P * P) * std::pow(10.0, -0.0840655 * S * std::pow(T, -0.285854));
}

const double kGouldP[5] = {14.7, 200, 1000, 3000, 10000};
const double kGouldT[4] = {80, 160, 220, 340};
const double kGould[5][4] = {
    {0, 0, 0, 0}, {2.2, 1.5, 1.5, 1.0}, {10.3, 7.4, 6.6, 8.9}, {20.7, 15.5, 16.3, 25.1}, {36.9, 31.0, 34.0, 56.9}};

double RswGould(double P, double T) {
  double column[5];
  for (int i = 0; i < 5; ++i) column[i] = RefLagrange(kGouldT, kGould[i], 4, T);
  return RefLagrange(kGouldP, column, 5, P);
}

double Cw(double S, double T, double P, int gas) {
  const double pure = (3.8546 - 0.000134 * P + (-0.01052 + 4.77e-7 * P) * T + (3.9267e-5 - 8.8e-10 * P) * T * T) / 1e6;
  const double Rsw = gas == 1 ? RswDodsonStanding(0, T, P) : gas == 2 ? RswMcCain(0, T, P) : 0.0;
  const double F =
      S == 0 ? 1.0 : 1.0 + std::pow(S, 0.7) * (-0.052 + 0.00027 * T - 1.14e-6 * T * T + 1.121e-9 * T * T * T);
  return pure * (1.0 + 0.0089 * Rsw) * F;
}

// Saturation pressure of water in kPa.
double SaturationKPa(double T) {
  const double a[8] = {-7.419242,   -0.29721,   -0.1155286,  -0.008685635,
                       0.001094098, 0.00439993, 0.002520658, 0.0005218684};
  const double c = (T - 32.0) / 1.8, k = c + 273.15, x = 0.65 - 0.01 * c;
  double sum = 0.0;
  for (int i = 0; i < 8; ++i) sum += a[i] * std::pow(x, i);
  return 22088.0 * std::exp((374.136 - c) / k * sum);
}

double UwHP(double S, double T, double P) {
  const double k = (T - 32.0) / 1.8 + 273.15;
  const double v = 0.02414 * std::pow(10.0, 247.8 / (k - 140.0)) *
                   (1.0 + (P / 14.50377377 - SaturationKPa(T) / 100.0) * 1.0467e-6 * (k - 305.0));
  const double F = S > 0 ? 1.0 - 0.00187 * std::sqrt(S) + 0.000218 * std::pow(S, 2.5) +
                               (std::sqrt(k) - 0.0135 * k) * (0.00276 * S - 0.000344 * std::pow(S, 1.5))
                         : 1.0;
  return v * F;
}

const double kOilP[8] = {0, 200, 400, 600, 1000, 1400, 2200, 2800};
const double kOilPct[8] = {100, 86, 73, 63, 48, 37, 20, 12};
const double kWaterP[10] = {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
const double kW74[10] = {75, 63, 59, 57, 54, 52, 52, 51, 50, 49};
const double kW280[10] = {53, 46, 40, 33, 26, 21, 21, 22, 23, 24};

void Tensions(double API, double T, double P, double& oil, double& water) {
  const double s68 = 39 - 0.2571 * API, s100 = 37.5 - 0.2571 * API;
  const double s = T <= 68 ? s68 : T >= 100 ? s100 : s68 - (T - 68) * (s68 - s100) / 32;
  oil = s * RefLagrange(kOilP, kOilPct, 8, P) / 100;
  const double w74 = RefLagrange(kWaterP, kW74, 10, P), w280 = RefLagrange(kWaterP, kW280, 10, P);
  water = T < 74 ? w74 : T > 280 ? w280 : w74 - (w74 - w280) * (T - 74) / 206;
}

}  // namespace ref

TEST(WaterVolumeFactor, GouldByHandAndItsStatusOrder) {
  double Bw = -1;
  ASSERT_EQ(CPVTCorrelations::Bw_Gould(40, 0, Bw), 0);
  EXPECT_TRUE(RelativelyNear(Bw, 0.998));  // 1 - 0.0024 + 0.0004: an ordinary square below 60 F
  ASSERT_EQ(CPVTCorrelations::Bw_Gould(200, 3000, Bw), 0);
  EXPECT_TRUE(RelativelyNear(Bw, 1 + 0.00012 * 140 + 0.000001 * 140 * 140 - 3.33e-6 * 3000));
  Bw = -1;
  EXPECT_EQ(CPVTCorrelations::Bw_Gould(500, -1, Bw), 2);  // the pressure is checked first
  EXPECT_EQ(CPVTCorrelations::Bw_Gould(400.5, 100, Bw), 1);
  EXPECT_EQ(CPVTCorrelations::Bw_Gould(-0.5, 100, Bw), 1);
  EXPECT_EQ(Bw, -1.0);
  EXPECT_EQ(CPVTCorrelations::Bw_Gould(0, 0, Bw), 0);
  EXPECT_EQ(CPVTCorrelations::Bw_Gould(400, 0, Bw), 0);
}

TEST(WaterVolumeFactor, DodsonStandingBothFormsWithAndWithoutSalt) {
  for (double T : {40.0, 120.0, 250.0}) {
    for (double P : {500.0, 4000.0}) {
      for (double S : {0.0, 8.0}) {
        SCOPED_TRACE(::testing::Message() << "T " << T << " P " << P << " S " << S);
        double saturated = 0, free = 0;
        EXPECT_EQ(CPVTCorrelations::Bw_DodsonStanding(S, T, P, 1, saturated), 0);
        EXPECT_EQ(CPVTCorrelations::Bw_DodsonStanding(S, T, P, 0, free), 0);
        EXPECT_TRUE(RelativelyNear(saturated, ref::BwDodsonStanding(S, T, P, true)));
        EXPECT_TRUE(RelativelyNear(free, ref::BwDodsonStanding(S, T, P, false)));
        EXPECT_NE(saturated, free);
      }
    }
  }
}

TEST(GasInWater, GouldTableAndItsEnds) {
  for (double T : {60.0, 100.0, 200.0, 300.0, 400.0}) {
    for (double P : {14.7, 100.0, 700.0, 2500.0, 6000.0, 20000.0}) {
      double Rsw = -1;
      EXPECT_EQ(CPVTCorrelations::Rsw_Gould(P, T, Rsw, nullptr), 0);
      EXPECT_TRUE(RelativelyNear(Rsw, ref::RswGould(P, T))) << "T " << T << " P " << P;
    }
    double atBase = -1, above = -1, top = -1;
    CPVTCorrelations::Rsw_Gould(14.7, T, atBase, nullptr);
    CPVTCorrelations::Rsw_Gould(20000, T, above, nullptr);
    CPVTCorrelations::Rsw_Gould(10000, T, top, nullptr);
    EXPECT_EQ(atBase, 0.0);
    EXPECT_EQ(above, top);
  }
  double Rsw = 0;
  CPVTCorrelations::Rsw_Gould(3000, 220, Rsw, nullptr);
  EXPECT_EQ(Rsw, 16.3);  // a table point
}

TEST(GasInWater, DodsonStandingAndMcCain) {
  for (double T : {100.0, 200.0, 300.0}) {
    for (double P : {500.0, 3000.0, 8000.0}) {
      for (double S : {0.0, 5.0, 20.0}) {
        double ds = 0, mc = 0;
        EXPECT_EQ(CPVTCorrelations::Rsw_DodsonStanding(S, T, P, ds), 0);
        EXPECT_EQ(CPVTCorrelations::Rsw_McCain(S, T, P, mc), 0);
        EXPECT_TRUE(RelativelyNear(ds, ref::RswDodsonStanding(S, T, P)));
        EXPECT_TRUE(RelativelyNear(mc, ref::RswMcCain(S, T, P)));
      }
    }
  }
}

TEST(WaterCompressibility, PureWaterDissolvedGasAndSalt) {
  for (int gas = 0; gas <= 3; ++gas) {
    for (double S : {0.0, 10.0}) {
      for (double T : {100.0, 250.0}) {
        double Cw = -1;
        EXPECT_EQ(CPVTCorrelations::Cw_DodsonStanding(S, T, 3000, gas, Cw), 0);
        EXPECT_TRUE(RelativelyNear(Cw, ref::Cw(S, T, 3000, gas))) << "gas " << gas << " S " << S << " T " << T;
      }
    }
  }
}

TEST(WaterViscosity, VanWingenAndThePressureAndSalinityMethod) {
  for (double T : {60.0, 150.0, 212.0, 350.0}) {
    double v = 0;
    EXPECT_EQ(CPVTCorrelations::Uw_Wingen(T, v), 0);
    EXPECT_TRUE(RelativelyNear(v, std::exp(1.003 - 0.01479 * T + 0.00001982 * T * T)));
    for (double S : {0.0, 4.0, 25.0}) {
      for (double P : {14.7, 3000.0, 9000.0}) {
        EXPECT_EQ(CPVTCorrelations::Uw_HP(S, T, P, v), 0);
        EXPECT_TRUE(RelativelyNear(v, ref::UwHP(S, T, P))) << "T " << T << " S " << S << " P " << P;
      }
    }
  }
}

TEST(WaterViscosity, SaturationPressureAboveSixtyFiveCelsius) {
  // Pure water's viscosity is linear in P - Ps: the library's own saturation pressure follows
  // from two pressures. At 150 F (above 65 C, where x < 0) about 25.66 kPa, at 212 F 101.34.
  const auto saturationBar = [](double T) {
    const double k = (T - 32.0) / 1.8 + 273.15, c = 1.0467e-6 * (k - 305.0);
    const double p1 = 1000.0, p2 = 5000.0;
    double v1 = 0, v2 = 0;
    CPVTCorrelations::Uw_HP(0.0, T, p1, v1);
    CPVTCorrelations::Uw_HP(0.0, T, p2, v2);
    const double b1 = p1 / 14.50377377, b2 = p2 / 14.50377377;
    // v1 (1 + (b2 - Ps) c) = v2 (1 + (b1 - Ps) c)
    return (v1 * (1 + b2 * c) - v2 * (1 + b1 * c)) / (c * (v1 - v2));
  };
  EXPECT_NEAR(saturationBar(150.0) * 100.0, 25.66, 0.02);
  EXPECT_NEAR(saturationBar(212.0) * 100.0, 101.34, 0.05);
  EXPECT_NEAR(ref::SaturationKPa(212.0), 101.34, 0.05);
}

TEST(SurfaceTension, OilAndWaterByTemperatureAndPressure) {
  for (double T : {60.0, 68.0, 84.0, 100.0, 150.0, 280.0, 300.0}) {
    for (double P : {0.0, 500.0, 1700.0, 3500.0, 9500.0}) {
      SCOPED_TRACE(::testing::Message() << "T " << T << " P " << P);
      double oil = -1, water = -1, liquid = -1, expectedOil = 0, expectedWater = 0;
      EXPECT_EQ(CPVTCorrelations::Surf_T(32, T, P, 0.7, 0.3, 0, 0, oil, water, liquid, nullptr), 0);
      ref::Tensions(32, T, P, expectedOil, expectedWater);
      EXPECT_TRUE(RelativelyNear(oil, expectedOil));
      EXPECT_TRUE(RelativelyNear(water, expectedWater));
      EXPECT_TRUE(RelativelyNear(liquid, 0.7 * expectedOil + 0.3 * expectedWater));
    }
  }
  double oil = -1, water = -1, liquid = -1;
  CPVTCorrelations::Surf_T(32, 60, 0, 1, 1, 0, 0, oil, water, liquid, nullptr);
  EXPECT_TRUE(RelativelyNear(oil, 39 - 0.2571 * 32));  // s68 below 68 F, all of it at 0 psia
  CPVTCorrelations::Surf_T(32, 300, 3000, 1, 1, 0, 0, oil, water, liquid, nullptr);
  EXPECT_EQ(water, 33.0);  // the 280 F table value
  CPVTCorrelations::Surf_T(32, 150, 3000, 0, 0, 0, 0, oil, water, liquid, nullptr);
  EXPECT_EQ(oil, 0.0);
  EXPECT_EQ(water, 0.0);
  EXPECT_EQ(liquid, 0.0);
}

TEST(RockCompressibility, NewmanLinesByRockTypeAndPorosity) {
  const struct {
    int rock;
    double porosity, a, b;
  } cases[] = {
      {0, 0.03, 1.668, -9.558},  {0, 0.05, 1.604, -8.275},  {0, 0.0729, 1.604, -8.275}, {0, 0.073, 1.47, -6.442},
      {0, 0.12, 1.376, -5.499},  {0, 0.14, 1.277, -4.723},  {0, 0.16, 1.115, -3.643},   {0, 0.19, 0.9122, -2.486},
      {0, 0.22, 0.6931, -1.39},  {1, 0.23, -0.638, 7.927},  {1, 0.25, 0.1794, 4.586},   {1, 0.3, 0.5774, 3.179},
      {2, 0.05, 1.426, -0.9146}, {2, 0.35, 1.426, -0.9146}, {3, 0.03, 1.668, -9.558},   {3, 0.05, 1.561, -6.759},
      {3, 0.1, 1.397, -4.781},   {3, 0.13, 1.237, -3.394},  {3, 0.2, 0.9762, -1.749},   {3, 0.25, 0.7706, -0.7874},
      {3, 0.3, 0.6594, -0.3549},
  };
  for (const auto& c : cases) {
    double Cf = -1;
    EXPECT_EQ(CPVTCorrelations::Cf_Newman(c.porosity, c.rock, Cf), 1);
    EXPECT_TRUE(RelativelyNear(Cf, std::pow(10.0, c.a + c.b * c.porosity) / 1e6))
        << "rock " << c.rock << " porosity " << c.porosity;
  }
  // An unknown rock type, and porosities outside every interval of their type, give 0.
  for (const auto& [rock, porosity] : {std::pair{5, 0.1}, {-1, 0.1}, {0, 0.01}, {0, 0.23}, {1, 0.33}, {2, 0.36}}) {
    double Cf = -1;
    EXPECT_EQ(CPVTCorrelations::Cf_Newman(porosity, rock, Cf), 1);
    EXPECT_EQ(Cf, 0.0) << "rock " << rock << " porosity " << porosity;
  }
}

TEST(RockCompressibility, HallTotalAndGeopressureCorrection) {
  double Cf = 0;
  EXPECT_EQ(CPVTCorrelations::Cf_Hall(0.2, Cf), 1);
  EXPECT_TRUE(RelativelyNear(Cf, 1.87e-6 * std::pow(0.2, -0.415)));
  double Ct = 0;
  EXPECT_EQ(CPVTCorrelations::Ct(60, 30, 10, 1.5e-5, 3e-6, 4e-4, 5e-6, Ct), 1);
  EXPECT_TRUE(RelativelyNear(Ct, 0.6 * 1.5e-5 + 0.3 * 3e-6 + 0.1 * 4e-4 + 5e-6));
  double corrected = -1;
  int failed = -1;
  EXPECT_EQ(CPVTCorrelations::GeoPresCorrection(100.0, 5000, 3000, 0.25, 3e-6, 6e-6, corrected, failed, 0), 1);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(RelativelyNear(corrected, 100.0 * (1 - 2000 * (3e-6 * 0.25 + 6e-6) / 0.75)));
  corrected = -1;
  EXPECT_EQ(CPVTCorrelations::GeoPresCorrection(100.0, 5000, 5001, 0.25, 3e-6, 6e-6, corrected, failed, 0), 0);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(corrected, -1.0);
}

}  // namespace
}  // namespace vorn::fluidprops::testing
