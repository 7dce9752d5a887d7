// Pseudo-critical properties, the gas gravity of a composition, Z and Bg together, the gas
// volume factor both ways and the gas compressibility.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "correlation_checks.h"
#include "fluidprops/pvt_correlations.h"
#include "reference_z.h"

namespace vorn::fluidprops::testing {
namespace {

// ---- Second transcription -----------------------------------------------------------------
namespace ref {

void WichertAziz(double Tm, double Pm, double yH2S, double yCO2, double& Tpc, double& Ppc) {
  const double A = yH2S + yCO2;
  const double e = 120.0 * (RefPow(A, 0.9) - RefPow(A, 1.6)) + 15.0 * (RefPow(yH2S, 0.5) - RefPow(yH2S, 4.0));
  Tpc = Tm - e;
  Ppc = Pm * (Tm - e) / (Tm + yH2S * (1.0 - yH2S) * e);
}

// Gravity types 1 to 3 (type 0 is a straight line in SG).
void GravityCriticals(int type, double SG, double H2S, double CO2, double N2, double& Tpc, double& Ppc) {
  if (type == 0) {
    Tpc = 169.0 + 314.0 * SG;
    Ppc = 708.75 - 57.5 * SG;
    return;
  }
  const double yH = H2S / 100.0, yC = CO2 / 100.0, yN = N2 / 100.0;
  const double hc = 1.0 - yN - yC - yH;
  const double g = (SG - 0.9672 * yN - 1.52 * yC - 1.177 * yH) / hc;
  const double g2 = RefPow(g, 2.0);  // guarded: a light gas with much nitrogen has g < 0
  double Th = 0.0, Ph = 0.0;
  if (type == 1) {
    Th = 169.2 + 349.5 * g - 74.0 * g2;
    Ph = 756.8 - 131.0 * g - 3.6 * g2;
  } else if (type == 2) {
    Th = 187.0 + 330.0 * g - 71.5 * g2;
    Ph = 706.0 - 51.7 * g - 11.1 * g2;
  } else {
    Th = 168.0 + 325.0 * g - 12.5 * g2;
    Ph = 677.0 + 15.0 * g - 37.5 * g2;
  }
  WichertAziz(672.1 * yH + 547.6 * yC + 227.2 * yN + hc * Th, 1306.0 * yH + 1071.0 * yC + 493.1 * yN + hc * Ph, yH, yC,
              Tpc, Ppc);
}

double BgReservoirBarrels(double T, double P, double Psc, double z) {
  return Psc * z * (T + 459.67) / ((60.0 + 459.67) * P) * 1000.0 / 5.614583333333;
}

// Mattar-Brar-Aziz compressibility from the DAK equation.
double Cg(double T, double P, double Tpc, double Ppc) {
  double z = 0.0;
  zref::DranchukAbouKassem((T + 460.0) / Tpc, P / Ppc, z);
  const double Tpr = (T + 459.7) / Tpc, Ppr = P / Ppc;
  const zref::DakCoefficients c = zref::Dak(Tpr);
  const double r = 0.27 * Ppr / (z * Tpr);
  const double dzdr =
      c.R1 + 2.0 * c.R2 * r - 5.0 * c.R3 * std::pow(r, 4) +
      (1.2268 * r / std::pow(Tpr, 3)) * (1.0 + 0.721 * r * r - std::pow(0.721 * r * r, 2)) * std::exp(-0.721 * r * r);
  return (1.0 / Ppr - 0.27 / (z * z * Tpr) * dzdr / (1.0 + (r / z) * dzdr)) / Ppc;
}

}  // namespace ref

TEST(PseudoCriticals, GravityTypesMatchASecondTranscription) {
  const struct {
    double SG, H2S, CO2, N2;
  } gases[] = {{0.65, 0, 0, 0}, {0.8, 0, 0, 0}, {0.7, 10, 5, 2}, {1.1, 25, 30, 10}, {0.55, 0, 0, 81.81}};
  for (int type = 0; type <= 3; ++type) {
    for (const auto& g : gases) {
      SCOPED_TRACE(::testing::Message() << "type " << type << " SG " << g.SG << " H2S " << g.H2S);
      double Tpc = 0.0, Ppc = 0.0, expectedT = 0.0, expectedP = 0.0;
      ASSERT_EQ(CPVTCorrelations::TCPC(150.0, 2000.0, g.SG, GAS_TYPE(type), g.H2S, g.CO2, g.N2, Tpc, Ppc), 0);
      ref::GravityCriticals(type, g.SG, g.H2S, g.CO2, g.N2, expectedT, expectedP);
      EXPECT_TRUE(RelativelyNear(Tpc, expectedT));
      EXPECT_TRUE(RelativelyNear(Ppc, expectedP));
    }
  }
  // Sweet gas: no correction, the hydrocarbon values themselves (worked by hand, type 1).
  double Tpc = 0.0, Ppc = 0.0;
  CPVTCorrelations::TCPC(100.0, 1000.0, 0.7, GAS_GRAVITY_SUTTON, 0, 0, 0, Tpc, Ppc);
  EXPECT_TRUE(RelativelyNear(Tpc, 169.2 + 349.5 * 0.7 - 74.0 * 0.49));
  EXPECT_TRUE(RelativelyNear(Ppc, 756.8 - 131.0 * 0.7 - 3.6 * 0.49));
}

TEST(PseudoCriticals, RangeFailuresInTheOrderChecked) {
  const struct {
    double T, P, SG;
    int type;
    double H2S, CO2, N2;
    int status;
  } cases[] = {
      {-1, -1, 0.5, 9, 99, 99, 99, 2},    {800.5, 5, 0.7, 1, 0, 0, 0, 2},      {100, -0.1, 0.5, 9, 99, 99, 99, 3},
      {100, 20001, 0.7, 1, 0, 0, 0, 3},   {100, 1000, 0.54, 9, 99, 99, 99, 4}, {100, 1000, 1.21, 0, 0, 0, 0, 4},
      {100, 1000, 0.7, 4, 0, 0, 0, 5},    {100, 1000, 0.7, -1, 0, 0, 0, 5},    {100, 1000, 0.7, 1, 54.5, 99, 99, 6},
      {100, 1000, 0.7, 2, -1, 0, 0, 6},   {100, 1000, 0.7, 3, 0, 73.9, 99, 7}, {100, 1000, 0.7, 1, 0, 0, 81.9, 8},
      {100, 1000, 0.7, 1, 40, 40, 20, 9}, {100, 1000, 0.7, 1, 50, 50, 10, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "expected status " << c.status);
    double Tpc = -5.0, Ppc = -6.0;
    EXPECT_EQ(CPVTCorrelations::TCPC(c.T, c.P, c.SG, GAS_TYPE(c.type), c.H2S, c.CO2, c.N2, Tpc, Ppc), c.status);
    EXPECT_EQ(Tpc, -5.0);
    EXPECT_EQ(Ppc, -6.0);
  }
}

TEST(PseudoCriticals, RangeEndsAreAcceptedAndTypeZeroIgnoresContaminants) {
  double Tpc = 0.0, Ppc = 0.0;
  EXPECT_EQ(CPVTCorrelations::TCPC(0, 0, 0.55, GAS_GRAVITY_NATURAL, 54.46, 0, 0, Tpc, Ppc), 0);
  EXPECT_EQ(CPVTCorrelations::TCPC(800, 20000, 1.2, GAS_GRAVITY_SUTTON, 0, 73.85, 0, Tpc, Ppc), 0);
  EXPECT_EQ(CPVTCorrelations::TCPC(100, 1000, 0.7, GAS_GRAVITY_CONDENSATE, 0, 0, 81.81, Tpc, Ppc), 0);
  EXPECT_EQ(CPVTCorrelations::TCPC(100, 1000, 0.7, GAS_GRAVITY_LINEAR, 90, 90, 90, Tpc, Ppc), 0);
  EXPECT_TRUE(RelativelyNear(Tpc, 169.0 + 314.0 * 0.7));
  EXPECT_TRUE(RelativelyNear(Ppc, 708.75 - 57.5 * 0.7));
}

TEST(PseudoCriticals, FromCompositionWeightsTheComponentCriticals) {
  // Mole fractions: N2, CO2, H2S, C1, C2, C3, iC4, nC4, iC5, nC5, C6, C7, C8, C9, C10+.
  const double y[15] = {0.02,  0.03,  0.05, 0.78,  0.05,  0.02,  0.005, 0.005,
                        0.004, 0.003, 0.01, 0.008, 0.006, 0.005, 0.004};
  const double Tc[15] = {227.27, 547.57, 672.37, 343.04, 549.76, 665.68, 734.65, 765.32,
                         828.77, 845.37, 913.37, 972.47, 1023.9, 1070.4, 1111.8};
  const double Pc[15] = {493,   1071.6, 1306,  667.8, 707.8, 616.3, 529.1, 550.7,
                         490.4, 488.6,  436.9, 396.8, 360.6, 332,   304};
  double Tm = 0.0, Pm = 0.0;
  for (int i = 0; i < 15; ++i) {
    Tm += y[i] * Tc[i];
    Pm += y[i] * Pc[i];
  }
  double expectedT = 0.0, expectedP = 0.0;
  ref::WichertAziz(Tm, Pm, y[2], y[1], expectedT, expectedP);
  double Tpc = 0.0, Ppc = 0.0;
  EXPECT_EQ(CPVTCorrelations::CalcTcPcComposition(y[0], y[1], y[2], y[3], y[4], y[5], y[6], y[7], y[8], y[9], y[10],
                                                  y[11], y[12], y[13], y[14], Tpc, Ppc),
            0);
  EXPECT_TRUE(RelativelyNear(Tpc, expectedT));
  EXPECT_TRUE(RelativelyNear(Ppc, expectedP));
  // An empty composition has no pseudo-critical pressure (it was 0/0).
  EXPECT_EQ(CPVTCorrelations::CalcTcPcComposition(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Tpc, Ppc), 0);
  EXPECT_EQ(Tpc, 0.0);
  EXPECT_EQ(Ppc, DBL_MIN);
}

TEST(GasGravity, FromCompositionInMolePercent) {
  double C1 = 100, C2 = 0, C3 = 0, C4a = 0, C4b = 0, C5a = 0, C5b = 0, C6 = 0, C7 = 0, H2S = 0, CO2 = 0, N2 = 0;
  double SG = -1.0;
  CPVTCorrelations::SPGG(C1, C2, C3, C4a, C4b, C5a, C5b, C6, C7, H2S, CO2, N2, SG);
  EXPECT_TRUE(RelativelyNear(SG, 16.042 / 28.966));
  C1 = 80, C2 = 6, C3 = 3, C4a = 1, C4b = 1.5, C5a = 0.5, C5b = 0.5, C6 = 0.4, C7 = 0.6, H2S = 2, CO2 = 3, N2 = 1.5;
  CPVTCorrelations::SPGG(C1, C2, C3, C4a, C4b, C5a, C5b, C6, C7, H2S, CO2, N2, SG);
  const double weight = 80 * 16.042 + 6 * 30.068 + 3 * 44.094 + 2.5 * 58.12 + 1.0 * 72.146 + 0.4 * 86.172 +
                        0.6 * 100.198 + 2 * 34.08 + 3 * 44.01 + 1.5 * 28.02;
  EXPECT_TRUE(RelativelyNear(SG, weight / 100.0 / 28.966));
  EXPECT_EQ(C1, 80.0);  // the composition is only read
}

TEST(ZAndBg, GravityFormComputesBgFromZEvenWhenZFails) {
  double z = 0.0, Bg = 0.0;
  // No gas: both 1, nothing computed.
  EXPECT_EQ(
      CPVTCorrelations::Calc_Z_Bg(ZFAC_DRANCHUK_ABOU_KASSEM, 0.0, 150, 2000, 0.5, GAS_GRAVITY_SUTTON, 0, 0, 0, z, Bg),
      0);
  EXPECT_EQ(z, 1.0);
  EXPECT_EQ(Bg, 1.0);
  // A gas: Z from the pseudo-criticals, Bg = (T + 460) z / P x 14.7/520.
  ASSERT_EQ(
      CPVTCorrelations::Calc_Z_Bg(ZFAC_DRANCHUK_ABOU_KASSEM, 1.0, 150, 2000, 0.7, GAS_GRAVITY_SUTTON, 5, 3, 1, z, Bg),
      0);
  double Tpc = 0.0, Ppc = 0.0, expectedZ = 0.0;
  ref::GravityCriticals(1, 0.7, 5, 3, 1, Tpc, Ppc);
  zref::DranchukAbouKassem(610.0 / Tpc, 2000.0 / Ppc, expectedZ);
  EXPECT_TRUE(RelativelyNear(z, expectedZ));
  EXPECT_TRUE(RelativelyNear(Bg, 610.0 * expectedZ / 2000.0 * 14.7 / 520.0));
  // A rejected gravity: TCPC's status, z stays 1 and Bg is that of an ideal gas.
  EXPECT_EQ(
      CPVTCorrelations::Calc_Z_Bg(ZFAC_DRANCHUK_ABOU_KASSEM, 1.0, 150, 2000, 0.5, GAS_GRAVITY_SUTTON, 0, 0, 0, z, Bg),
      4);
  EXPECT_EQ(z, 1.0);
  EXPECT_TRUE(RelativelyNear(Bg, 610.0 / 2000.0 * 14.7 / 520.0));
  // An unknown method: the Z factor's status.
  EXPECT_EQ(CPVTCorrelations::Calc_Z_Bg(ZFAC_COR(9), 1.0, 150, 2000, 0.7, GAS_GRAVITY_SUTTON, 0, 0, 0, z, Bg), 5);
  // Zero pressure is inside the checked range: Bg has no value there rather than infinity.
  EXPECT_EQ(
      CPVTCorrelations::Calc_Z_Bg(ZFAC_DRANCHUK_ABOU_KASSEM, 1.0, 150, 0, 0.7, GAS_GRAVITY_SUTTON, 0, 0, 0, z, Bg), 0);
  EXPECT_EQ(z, 1.0);
  EXPECT_EQ(Bg, DBL_MIN);
}

TEST(ZAndBg, CompositionFormChoosesItsPseudoCriticals) {
  const double y[12] = {0.85, 0.05, 0.02, 0.005, 0.005, 0.003, 0.002, 0.004, 0.003, 0.002, 0.001, 0.005};  // C1..C10+
  double z = 0.0, Bg = 0.0, zRef = 0.0, BgRef = 0.0;
  // Types 0 to 3 go through TCPC, with CO2 and H2S in this form's order.
  ASSERT_EQ(
      CPVTCorrelations::Calc_Z_Bg(ZFAC_HALL_YARBOROUGH, 1.0, 180, 3000, 0.72, GAS_GRAVITY_NATURAL, 4.0, 9.0, 2.0, y[0],
                                  y[1], y[2], y[3], y[4], y[5], y[6], y[7], y[8], y[9], y[10], y[11], -1, -1, z, Bg),
      0);
  ASSERT_EQ(CPVTCorrelations::Calc_Z_Bg(ZFAC_HALL_YARBOROUGH, 1.0, 180, 3000, 0.72, GAS_GRAVITY_NATURAL, 9.0, 4.0, 2.0,
                                        zRef, BgRef),
            0);
  EXPECT_EQ(z, zRef);
  EXPECT_EQ(Bg, BgRef);
  // Type 5: the given Tc and Pc unchanged.
  ASSERT_EQ(
      CPVTCorrelations::Calc_Z_Bg(ZFAC_DRANCHUK_ABOU_KASSEM, 1.0, 180, 3000, 0.72, GAS_STORED_TCPC, 0, 0, 0, y[0], y[1],
                                  y[2], y[3], y[4], y[5], y[6], y[7], y[8], y[9], y[10], y[11], 390.0, 660.0, z, Bg),
      0);
  zref::DranchukAbouKassem(640.0 / 390.0, 3000.0 / 660.0, zRef);
  EXPECT_TRUE(RelativelyNear(z, zRef));
  // Stored values that were never set (-1): no pseudo-critical temperature, status 1.
  EXPECT_EQ(
      CPVTCorrelations::Calc_Z_Bg(ZFAC_DRANCHUK_ABOU_KASSEM, 1.0, 180, 3000, 0.72, GAS_STORED_TCPC, 0, 0, 0, y[0], y[1],
                                  y[2], y[3], y[4], y[5], y[6], y[7], y[8], y[9], y[10], y[11], -1.0, -1.0, z, Bg),
      1);
  // Type 4: from the composition (fractions as passed; H2S and CO2 fractions too).
  ASSERT_EQ(
      CPVTCorrelations::Calc_Z_Bg(ZFAC_DRANCHUK_ABOU_KASSEM, 1.0, 180, 3000, 0.72, GAS_COMPOSITION, 0.0, 0.0, 0.0, y[0],
                                  y[1], y[2], y[3], y[4], y[5], y[6], y[7], y[8], y[9], y[10], y[11], -1, -1, z, Bg),
      0);
  double Tpc = 0.0, Ppc = 0.0;
  CPVTCorrelations::CalcTcPcComposition(0, 0, 0, y[0], y[1], y[2], y[3], y[4], y[5], y[6], y[7], y[8], y[9], y[10],
                                        y[11], Tpc, Ppc);
  zref::DranchukAbouKassem(640.0 / Tpc, 3000.0 / Ppc, zRef);
  EXPECT_TRUE(RelativelyNear(z, zRef));
}

TEST(GasVolumeFactor, BgAndZForBgInvertEachOther) {
  for (double T : {40.0, 150.0, 320.0}) {
    for (double P : {14.7, 800.0, 5000.0}) {
      for (double z : {0.45, 0.9, 1.3}) {
        SCOPED_TRACE(::testing::Message() << "T " << T << " P " << P << " z " << z);
        double Bg = 0.0, back = 0.0;
        EXPECT_EQ(CPVTCorrelations::Bg_Corr(T, P, 14.65, z, Bg), 0);
        EXPECT_TRUE(RelativelyNear(Bg, ref::BgReservoirBarrels(T, P, 14.65, z)));
        EXPECT_EQ(CPVTCorrelations::CalcZforBg(T, P, 14.65, Bg, back), 0);
        EXPECT_TRUE(RelativelyNear(back, z, 1e-14));
      }
    }
  }
  // At standard conditions an ideal gas takes 1000/5.6146 barrels per Mscf.
  double Bg = 0.0;
  CPVTCorrelations::Bg_Corr(60.0, 14.65, 14.65, 1.0, Bg);
  EXPECT_TRUE(RelativelyNear(Bg, 1000.0 / 5.614583333333));
  // No pressure, no standard pressure: no value rather than infinity.
  CPVTCorrelations::Bg_Corr(60.0, 0.0, 14.65, 1.0, Bg);
  EXPECT_EQ(Bg, DBL_MIN);
  double z = 0.0;
  CPVTCorrelations::CalcZforBg(60.0, 1000.0, 0.0, 5.0, z);
  EXPECT_EQ(z, DBL_MIN);
}

TEST(GasCompressibility, MattarBrarAzizFormOfTheDakEquation) {
  for (double T : {80.0, 200.0, 350.0}) {
    for (double P : {200.0, 1500.0, 4000.0, 9000.0}) {
      SCOPED_TRACE(::testing::Message() << "T " << T << " P " << P);
      double Cg = 0.0, Tpc = 0.0, Ppc = 0.0;
      ASSERT_EQ(CPVTCorrelations::Cg_Corr(T, P, 0.75, GAS_GRAVITY_SUTTON, 3, 6, 1, Cg), 0);
      ref::GravityCriticals(1, 0.75, 3, 6, 1, Tpc, Ppc);
      EXPECT_TRUE(RelativelyNear(Cg, ref::Cg(T, P, Tpc, Ppc)));
    }
  }
  // Nearly ideal at low pressure: about 1/P.
  double Cg = 0.0;
  ASSERT_EQ(CPVTCorrelations::Cg_Corr(200.0, 30.0, 0.65, GAS_GRAVITY_LINEAR, 0, 0, 0, Cg), 0);
  EXPECT_TRUE(RelativelyNear(Cg, 1.0 / 30.0, 0.01));
}

TEST(GasCompressibility, FailuresGiveTheirStatusAndNoCompressibility) {
  // Rejected pseudo-critical arguments used to go on with values that were never set.
  const struct {
    double T, P, SG;
    int type;
    int status;
  } cases[] = {{900, 1000, 0.7, 1, 2}, {100, 30000, 0.7, 1, 3}, {100, 1000, 0.5, 1, 4}, {100, 1000, 0.7, 5, 5}};
  for (const auto& c : cases) {
    double Cg = 123.0;
    EXPECT_EQ(CPVTCorrelations::Cg_Corr(c.T, c.P, c.SG, GAS_TYPE(c.type), 0, 0, 0, Cg), c.status);
    EXPECT_EQ(Cg, 0.0);
  }
  // Zero pressure: the compressibility is unbounded.
  double Cg = 123.0;
  EXPECT_EQ(CPVTCorrelations::Cg_Corr(100.0, 0.0, 0.7, GAS_GRAVITY_SUTTON, 0, 0, 0, Cg), 1);
  EXPECT_EQ(Cg, 0.0);
}

}  // namespace
}  // namespace vorn::fluidprops::testing
