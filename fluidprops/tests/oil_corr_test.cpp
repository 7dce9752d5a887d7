// Oil properties: solution gas and bubble point by five correlations, the separator-gas
// gravity correction, oil volume factor and compressibility, oil viscosity, the conversion of
// differential data to flash conditions and the split of a producing GOR between the phases.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "correlation_checks.h"
#include "fluidprops/pvt_correlations.h"

namespace vorn::fluidprops::testing {
namespace {

// ---- Second transcription -----------------------------------------------------------------
namespace ref {

const double kPf[17] = {0.17, 0.3, 0.43, 0.58, 0.75, 0.94, 1.19, 1.47, 1.74, 2.1, 2.7, 3.29, 3.8, 4.3, 4.9, 5.7, 6.7};
const double kYg[17] = {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85};
const double kApi[10] = {5, 13, 19, 24, 28, 33, 38, 44, 52, 70};
const double kMo[10] = {600, 500, 450, 400, 350, 300, 250, 200, 150, 100};

double Sg100(int method, double SG, double Psep, double Tsep, double API) {
  if (SG < 0.56) SG = 0.7;
  if (method == 0) return SG * (1.0 + 5.912e-5 * API * Tsep * std::log10(Psep / 114.7));
  if (method == 1) {
    return SG * (1.0 + 0.1595 * std::pow(API, 0.4078) * std::pow(Tsep, -0.2466) * std::log10(Psep / 114.7));
  }
  return SG;
}

struct RsPb {
  double Rs, Pb, sg100;
};

RsPb Correlation(int method, double P, double T, double SG, double Psep, double Tsep, double API, double GOR) {
  if (SG < 0.56) SG = 0.7;
  RsPb out{0.0, 0.0, SG};
  const double go = 141.5 / (API + 131.5);
  if (method == 0) {
    const double pf = SG * P / (T + 460.0);
    const double yg = pf < 0.17 ? 0.2941 * pf : pf <= 6.7 ? RefLagrange(kPf, kYg, 17, pf) : 0.85;
    const double Mo = API < 51.1 ? RefLagrange(kApi, kMo, 10, API) : 6084.0 / (API - 5.9);
    out.Rs = 132755.0 * go * yg / (Mo * (1.0 - yg));
    const double v = GOR * Mo / (132800.0 * go);
    out.Pb = RefLagrange(kYg, kPf, 17, v / (v + 1.0)) * (T + 460.0) / SG;
  } else if (method == 1) {
    const double C = std::pow(10.0, 0.0125 * API - 0.00091 * T);
    out.Rs = SG * std::pow(P * C / 18.0, 1.205);
    out.Pb = 18.0 * std::pow(GOR / SG, 0.83) / C;
  } else if (method == 2) {
    out.sg100 = Sg100(0, SG, Psep, Tsep, API);
    const double C1 = API > 30 ? 56.06 : 27.64, C2 = API > 30 ? 1.187 : 1.0937, C3 = API > 30 ? 10.393 : 11.172;
    const double E = std::pow(10.0, C3 * API / (T + 460.0));
    out.Rs = out.sg100 * std::pow(P, C2) * E / C1;
    out.Pb = std::pow(C1 * GOR / (out.sg100 * E), 1.0 / C2);
  } else if (method == 3) {
    const double s = std::sqrt(5.17967 - 1.20872 * std::log10(P));
    const double PbStar = std::pow(10.0, (1.7447 - s) / 0.60436);
    out.Rs = SG * std::pow(PbStar * std::pow(API, 0.989) / std::pow(T, 0.172), 1.22549);
    const double y = std::log10(std::pow(GOR / SG, 0.816) * std::pow(T, 0.172) / std::pow(API, 0.989));
    out.Pb = std::pow(10.0, (5.17967 - (0.60436 * y - 1.7447) * (0.60436 * y - 1.7447)) / 1.20872);
  } else {
    out.sg100 = Sg100(1, SG, Psep, Tsep, API);
    const bool light = API > 30;
    const double C1 = light ? 0.0315 : 0.05958, C2 = light ? 0.7587 : 0.7972, C3 = light ? 1.0937 : 1.0014,
                 C4 = light ? 11.2895 : 13.1405;
    const double E = std::pow(10.0, C4 * API / (T + 460.0));
    out.Rs = C1 * std::pow(out.sg100, C2) * std::pow(P, C3) * E;
    out.Pb = std::pow(GOR / (C1 * std::pow(out.sg100, C2) * E), 1.0 / C3);
  }
  return out;
}

double SaturatedBo(int method, double R, double T, double API, double SG, double sg100) {
  const double go = 141.5 / (API + 131.5);
  if (method == 3)
    return 0.98498 + 0.0001 * std::pow(std::pow(R, 0.755) * std::pow(sg100, 0.25) / std::pow(go, 1.5) + 0.45 * T, 1.5);
  if (method == 1) return 0.972 + 0.000147 * std::pow(R * std::sqrt(SG / go) + 1.25 * T, 1.175);
  if (method == 2) {
    const double L = std::log10(R * std::pow(SG / go, 0.526) + 0.968 * T);
    return 1.0 + std::pow(10.0, -6.58511 + 2.91329 * L - 0.27683 * L * L);
  }
  const double c = API * (T - 60.0) / sg100;
  return API > 30 ? 1.0 + 0.000467 * R + c * 1.1e-5 + c * R * 1.337e-9
                  : 1.0 + 0.000467 * R + c * 1.751e-5 - c * R * 1.8106e-8;
}

struct BoCo {
  double Bo, Co;
};

BoCo Volume(int method, double T, double P, double API, double SG, double sg100, double Pb, double Rsb, double Rs) {
  BoCo out{0.0, 0.0};
  if (P < Pb) {
    out.Bo = SaturatedBo(method, Rs, T, API, SG, sg100);
  } else {
    out.Co = method == 3 ? 6.8257e-5 * std::pow(Rs, 0.5002) * std::pow(API, 0.3613) * std::pow(T, 0.76606) / P
                         : (5 * Rs - 1433 + 17.2 * T - 1180 * sg100 + 12.61 * API) / (100000.0 * P);
    out.Bo = SaturatedBo(method, Rsb, T, API, SG, sg100) * std::exp((Pb - P) * out.Co);
  }
  if (out.Bo < 1.0) out.Bo = 1.0;
  return out;
}

BoCo Viscosity(int method, double T, double API, double Rs, double P, double Pb) {
  const double dead = method == 1
                          ? 3.141e10 * std::pow(T, -3.444) * std::pow(std::log10(API), 10.313 * std::log10(T) - 36.447)
                          : std::pow(10.0, std::pow(10.0, 3.0324 - 0.02023 * API) / std::pow(T, 1.163)) - 1.0;
  double live = 10.715 * std::pow(Rs + 100.0, -0.515) * std::pow(dead, 5.44 * std::pow(Rs + 150.0, -0.338));
  if (P > Pb) live *= std::pow(P / Pb, 2.6 * std::pow(P, 1.187) * std::pow(10.0, -3.9e-5 * P - 5.0));
  return {dead, live};  // (dead, live)
}

}  // namespace ref

constexpr double kPsep = 100.0, kTsep = 75.0;

TEST(SolutionGasReference, EveryMethodMatchesASecondTranscription) {
  const struct {
    double P, T, SG, API, GOR;
  } points[] = {{500, 120, 0.8, 25, 400},   {1500, 200, 0.8, 40, 900}, {3000, 160, 0.65, 30, 600},
                {4500, 240, 0.9, 45, 1500}, {80, 100, 0.7, 20, 50},    {2500, 180, 0.75, 55, 1100}};
  for (int method = 0; method <= 4; ++method) {
    for (const auto& p : points) {
      SCOPED_TRACE(::testing::Message() << "method " << method << " P " << p.P << " API " << p.API);
      double Rs = -1, sg100 = -1, Pb = -1;
      ASSERT_EQ(CPVTCorrelations::Rs_Pb_Calc(RS_PB_COR(method), p.P, p.T, p.SG, kPsep, kTsep, p.API, p.GOR, Rs, sg100,
                                             Pb, nullptr),
                0);
      const ref::RsPb expected = ref::Correlation(method, p.P, p.T, p.SG, kPsep, kTsep, p.API, p.GOR);
      EXPECT_TRUE(RelativelyNear(Rs, expected.Rs));
      EXPECT_TRUE(RelativelyNear(Pb, expected.Pb));
      EXPECT_TRUE(RelativelyNear(sg100, expected.sg100));
    }
  }
}

TEST(SolutionGasReference, LasaterTableEndsAndHeavyOil) {
  double Rs = 0, sg100 = 0, Pb = 0;
  // pf = 0.1 lies below the table: yg = 0.2941 pf. API 35 takes Mo from the table.
  const double go = 141.5 / (35 + 131.5);
  const double Mo35 = RefLagrange(ref::kApi, ref::kMo, 10, 35);
  CPVTCorrelations::Rs_Pb_Calc(RSPB_LASATER, 0.1 * 600 / 0.8, 140, 0.8, kPsep, kTsep, 35, 500, Rs, sg100, Pb, nullptr);
  EXPECT_TRUE(RelativelyNear(Rs, 132755 * go * 0.02941 / (Mo35 * (1 - 0.02941))));
  // pf = 8 lies above it: yg = 0.85.
  CPVTCorrelations::Rs_Pb_Calc(RSPB_LASATER, 8.0 * 600 / 0.8, 140, 0.8, kPsep, kTsep, 35, 500, Rs, sg100, Pb, nullptr);
  EXPECT_TRUE(RelativelyNear(Rs, 132755 * go * 0.85 / (Mo35 * 0.15)));
  // API 60: Mo = 6084 / 54.1.
  const double go60 = 141.5 / 191.5;
  CPVTCorrelations::Rs_Pb_Calc(RSPB_LASATER, 8.0 * 600 / 0.8, 140, 0.8, kPsep, kTsep, 60, 500, Rs, sg100, Pb, nullptr);
  EXPECT_TRUE(RelativelyNear(Rs, 132755 * go60 * 0.85 / (6084.0 / 54.1 * 0.15)));
}

TEST(SolutionGasReference, LowSeparatorGravityIsTakenAsPointSeven) {
  for (int method = 0; method <= 4; ++method) {
    double Rs = 0, sg100 = 0, Pb = 0, Rs7 = 0, sg7 = 0, Pb7 = 0;
    CPVTCorrelations::Rs_Pb_Calc(RS_PB_COR(method), 2000, 180, 0.5, kPsep, kTsep, 35, 700, Rs, sg100, Pb, nullptr);
    CPVTCorrelations::Rs_Pb_Calc(RS_PB_COR(method), 2000, 180, 0.7, kPsep, kTsep, 35, 700, Rs7, sg7, Pb7, nullptr);
    EXPECT_EQ(Rs, Rs7) << method;
    EXPECT_EQ(Pb, Pb7) << method;
    EXPECT_EQ(sg100, sg7) << method;
  }
  for (int method = 0; method <= 2; ++method) {
    double sg100 = 0, sg7 = 0;
    EXPECT_EQ(CPVTCorrelations::Calc_SG_100(method, 0.5, 300, 90, 40, sg100), 0);
    CPVTCorrelations::Calc_SG_100(method, 0.7, 300, 90, 40, sg7);
    EXPECT_EQ(sg100, sg7);
    EXPECT_TRUE(RelativelyNear(sg100, ref::Sg100(method, 0.7, 300, 90, 40)));
  }
  const CPVTCorrelations member;
  double sg100 = 0;
  EXPECT_EQ(member.Calc_SG100(1, 0.8, 300, 90, 40, sg100), 0);
  EXPECT_TRUE(RelativelyNear(sg100, ref::Sg100(1, 0.8, 300, 90, 40)));
}

TEST(SolutionGasIdentity, RsAtTheBubblePointOfAGorGivesTheGorBack) {
  // Vasquez-Beggs and Kartoatmodjo-Schmidt invert exactly, Glaso to within 1.22549 against
  // 1/0.816 (about 1e-6); Standing to within the gap between 0.83 and 1/1.205; Lasater to within
  // 132755 against 132800 and its interpolation.
  const struct {
    RS_PB_COR method;
    double tolerance;
  } methods[] = {{RSPB_VASQUEZ_BEGGS, 1e-9},
                 {RSPB_GLASO, 2e-6},
                 {RSPB_KARTOATMODJO_SCHMIDT, 1e-9},
                 {RSPB_STANDING, 5e-3},
                 {RSPB_LASATER, 0.03}};
  for (const auto& m : methods) {
    for (double API : {22.0, 30.0, 42.0}) {
      for (double GOR : {150.0, 600.0, 1200.0}) {
        SCOPED_TRACE(::testing::Message() << "method " << m.method << " API " << API << " GOR " << GOR);
        double Rs = 0, sg100 = 0, Pb = 0, unused = 0;
        ASSERT_EQ(
            CPVTCorrelations::Rs_Pb_Calc(m.method, 1000, 190, 0.75, kPsep, kTsep, API, GOR, Rs, sg100, Pb, nullptr), 0);
        ASSERT_EQ(
            CPVTCorrelations::Rs_Pb_Calc(m.method, Pb, 190, 0.75, kPsep, kTsep, API, GOR, Rs, sg100, unused, nullptr),
            0);
        EXPECT_TRUE(RelativelyNear(Rs, GOR, m.tolerance));
      }
    }
  }
}

TEST(SolutionGasStatus, GlasoAboveItsPressureLimitAndUnknownMethodsFail) {
  // Glaso's pressure function is under a square root that turns negative near 19,281 psia.
  const double limit = std::pow(10.0, 5.17967 / 1.20872);
  double Rs = -1, sg100 = -1, Pb = -1;
  ASSERT_EQ(
      CPVTCorrelations::Rs_Pb_Calc(RSPB_GLASO, limit * 0.999, 200, 0.8, kPsep, kTsep, 35, 800, Rs, sg100, Pb, nullptr),
      0);
  EXPECT_TRUE(std::isfinite(Rs) && Rs > 0);
  Rs = Pb = -1;
  EXPECT_EQ(
      CPVTCorrelations::Rs_Pb_Calc(RSPB_GLASO, limit * 1.001, 200, 0.8, kPsep, kTsep, 35, 800, Rs, sg100, Pb, nullptr),
      1);
  EXPECT_EQ(CPVTCorrelations::Rs_Pb_Calc(RSPB_GLASO, 20000, 200, 0.8, kPsep, kTsep, 35, 800, Rs, sg100, Pb, nullptr),
            1);
  EXPECT_EQ(Rs, -1.0);
  EXPECT_EQ(Pb, -1.0);
  EXPECT_EQ(CPVTCorrelations::Rs_Pb_Calc(RS_PB_COR(5), 2000, 200, 0.8, kPsep, kTsep, 35, 800, Rs, sg100, Pb, nullptr),
            1);
  EXPECT_EQ(CPVTCorrelations::Rs_Pb_Calc(RSPB_TABLE, 2000, 200, 0.8, kPsep, kTsep, 35, 800, Rs, sg100, Pb, nullptr), 1);
  EXPECT_EQ(Rs, -1.0);
}

TEST(OilVolumeReference, EveryMethodAboveAndBelowTheBubblePoint) {
  const struct {
    double T, P, API, Pb, Rsb, Rs;
  } points[] = {{180, 1500, 35, 2500, 700, 420}, {180, 3500, 35, 2500, 700, 700},   {140, 800, 25, 2000, 350, 150},
                {140, 4000, 25, 2000, 350, 350}, {220, 2600, 45, 2600, 1100, 1100}, {200, 2000, 30, 3000, 800, 500},
                {200, 5000, 30, 3000, 800, 800}};
  const double SG = 0.78, sg100 = 0.81;
  for (int method = 0; method <= 3; ++method) {
    for (const auto& p : points) {
      SCOPED_TRACE(::testing::Message() << "method " << method << " P " << p.P << " Pb " << p.Pb);
      double Co = -7, Bo = -7;
      ASSERT_EQ(CPVTCorrelations::Bo_Co_Calc(OIL_FVF_COR(method), p.T, p.P, p.API, SG, sg100, p.Pb, p.Rsb, p.Rs, 0, 0,
                                             Co, Bo),
                0);
      const ref::BoCo expected = ref::Volume(method, p.T, p.P, p.API, SG, sg100, p.Pb, p.Rsb, p.Rs);
      EXPECT_TRUE(RelativelyNear(Bo, expected.Bo));
      if (method == 3 && p.P < p.Pb) {
        EXPECT_EQ(Co, -7.0);  // not written by Kartoatmodjo-Schmidt below the bubble point
      } else {
        EXPECT_TRUE(RelativelyNear(Co, expected.Co));
      }
    }
  }
}

TEST(OilVolumeReference, VasquezBeggsAtThirtyApiTakesTheHeavyOilCoefficients) {
  double Co = 0, Bo = 0;
  CPVTCorrelations::Bo_Co_Calc(OILFVF_VASQUEZ_BEGGS, 200, 1000, 30, 0.8, 0.8, 2000, 500, 300, 0, 0, Co, Bo);
  const double c = 30 * 140 / 0.8;
  EXPECT_TRUE(RelativelyNear(Bo, 1 + 0.000467 * 300 + c * 1.751e-5 + c * 300 * -1.8106e-8));
  EXPECT_EQ(Co, 0.0);
}

TEST(OilVolumeStatus, LowPressureAndUnknownMethodWriteNothingAndBoIsAtLeastOne) {
  double Co = -3, Bo = -3;
  EXPECT_EQ(CPVTCorrelations::Bo_Co_Calc(OILFVF_STANDING, 150, 14.0, 35, 0.8, 0.8, 2000, 500, 300, 0, 0, Co, Bo), 1);
  EXPECT_EQ(CPVTCorrelations::Bo_Co_Calc(OIL_FVF_COR(4), 150, 1000, 35, 0.8, 0.8, 2000, 500, 300, 0, 0, Co, Bo), 1);
  EXPECT_EQ(CPVTCorrelations::Bo_Co_Calc(OILFVF_TABLE, 150, 1000, 35, 0.8, 0.8, 2000, 500, 300, 0, 0, Co, Bo), 1);
  EXPECT_EQ(Co, -3.0);
  EXPECT_EQ(Bo, -3.0);
  // Standing with no gas at 20 F: 0.972 + 0.000147 x 25^1.175 = 0.979, returned as 1.
  ASSERT_EQ(CPVTCorrelations::Bo_Co_Calc(OILFVF_STANDING, 20, 14.7, 35, 0.8, 0.8, 2000, 0, 0, 0, 0, Co, Bo), 0);
  EXPECT_LT(0.972 + 0.000147 * std::pow(25.0, 1.175), 1.0);
  EXPECT_EQ(Bo, 1.0);
}

TEST(OilViscosityReference, BothDeadOilMethodsBelowAndAboveTheBubblePoint) {
  for (int method = 0; method <= 1; ++method) {
    for (double P : {1200.0, 2500.0, 4500.0}) {
      for (double API : {22.0, 38.0}) {
        SCOPED_TRACE(::testing::Message() << "method " << method << " P " << P << " API " << API);
        double dead = 0, live = 0;
        EXPECT_EQ(CPVTCorrelations::Uo_Calc(OIL_VIS_COR(method), 170, API, 450, P, 2500, dead, live), 0);
        const ref::BoCo expected = ref::Viscosity(method, 170, API, 450, P, 2500);
        EXPECT_TRUE(RelativelyNear(dead, expected.Bo));
        EXPECT_TRUE(RelativelyNear(live, expected.Co));
      }
    }
  }
}

TEST(LiquidProperties, PhasesAbsentKeepOneAndUnknownWaterMethodsFail) {
  double dead = 0, oilVisc = 0, waterVisc = 0, wingen = 0;
  CPVTCorrelations::Uw_Wingen(170, wingen);
  EXPECT_EQ(CPVTCorrelations::LIQVIS(OILVIS_BEGGS_ROBINSON, 170, 35, 400, 2000, 2500, 0, 0, dead, oilVisc, waterVisc),
            0);
  EXPECT_TRUE(RelativelyNear(oilVisc, ref::Viscosity(0, 170, 35, 400, 2000, 2500).Co));
  EXPECT_EQ(waterVisc, wingen);

  EXPECT_EQ(CPVTCorrelations::Liq_Vis(OILVIS_GLASO, WTRVIS_HP, 0.0, 1.0, 170, 35, 400, 2000, 2500, 3.0, 0, 0, dead,
                                      oilVisc, waterVisc),
            0);
  double hp = 0;
  CPVTCorrelations::Uw_HP(3.0, 170, 2000, hp);
  EXPECT_EQ(oilVisc, 1.0);
  EXPECT_EQ(waterVisc, hp);
  EXPECT_EQ(CPVTCorrelations::Liq_Vis(OILVIS_GLASO, WTR_VIS_COR(2), 1.0, 1.0, 170, 35, 400, 2000, 2500, 3.0, 0, 0, dead,
                                      oilVisc, waterVisc),
            1);
  EXPECT_TRUE(RelativelyNear(oilVisc, ref::Viscosity(1, 170, 35, 400, 2000, 2500).Co));
  EXPECT_EQ(waterVisc, 1.0);

  double Co = 0, Bo = 0, Bw = 0, gould = 0;
  CPVTCorrelations::Bw_Gould(170, 2000, gould);
  EXPECT_EQ(CPVTCorrelations::Calc_LiqFVF(OILFVF_STANDING, WTRFVF_GOULD, 0.0, 1.0, 170, 2000, 35, 0.8, 0.8, 2500, 600,
                                          400, 0, 0, 0, 0, Co, Bo, Bw),
            0);
  EXPECT_EQ(Bo, 1.0);
  EXPECT_EQ(Bw, gould);
  // A failed oil volume factor stops before the water.
  EXPECT_EQ(CPVTCorrelations::Calc_LiqFVF(OILFVF_STANDING, WTRFVF_GOULD, 1.0, 1.0, 170, 10.0, 35, 0.8, 0.8, 2500, 600,
                                          400, 0, 0, 0, 0, Co, Bo, Bw),
            1);
  EXPECT_EQ(Bw, 1.0);
  EXPECT_EQ(CPVTCorrelations::Calc_LiqFVF(OILFVF_STANDING, WTR_FVF_COR(3), 1.0, 1.0, 170, 2000, 35, 0.8, 0.8, 2500, 600,
                                          400, 0, 0, 0, 0, Co, Bo, Bw),
            1);
  EXPECT_TRUE(RelativelyNear(Bo, ref::Volume(1, 170, 2000, 35, 0.8, 0.8, 2500, 600, 400).Bo));
}

TEST(FlashConversion, DifferentialDataScaledByTheBubblePointRatio) {
  EXPECT_TRUE(
      RelativelyNear(CPVTCorrelations::CalcRsFromRsb(400, 1.30, 620, 1.35, 650), 620 - (650 - 400) * 1.30 / 1.35));
  EXPECT_TRUE(RelativelyNear(CPVTCorrelations::CalcBoFromBob(1.22, 1.30, 1.35), 1.22 * 1.30 / 1.35));
  // A differential Bob of zero (never entered) gives no value, not infinity.
  EXPECT_EQ(CPVTCorrelations::CalcRsFromRsb(400, 1.30, 620, 0.0, 650), DBL_MIN);
  EXPECT_EQ(CPVTCorrelations::CalcBoFromBob(1.22, 1.30, 0.0), DBL_MIN);
}

struct Split {
  double Rs = -1, Rsw = -1, Sgdg = -1, Sgfg = -1, sg100 = -1, Pb = -1;
  int status = -1;
};

Split PhaseSplit(RSW_COR waterMethod, double P, double SG, double oil, double water, double GOR) {
  Split s;
  s.status = CPVTCorrelations::Calc_Rs_Pb(RSPB_STANDING, waterMethod, P, 180, SG, kPsep, kTsep, 35, oil, water, 0.0,
                                          GOR, 2.0, s.Rs, s.Rsw, s.Sgdg, s.Sgfg, s.sg100, s.Pb, nullptr);
  return s;
}

double StandingRs(double P, double SG) { return ref::Correlation(1, P, 180, SG, kPsep, kTsep, 35, 0).Rs; }

TEST(PhaseSplit, AllGasDissolvedWhenTheGorIsBelowTheSolutionGas) {
  const Split none = PhaseSplit(RSW_GOULD, 3000, 0.75, 1.0, 1.0, 0.0);
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.Rs, 0.0);
  EXPECT_EQ(none.Pb, 14.7);
  EXPECT_EQ(none.Sgfg, 0.75);
  const Split dissolved = PhaseSplit(RSW_GOULD, 3000, 0.75, 1.0, 1.0, 100.0);
  ASSERT_GT(StandingRs(3000, 0.75), 100.0);
  EXPECT_EQ(dissolved.status, 0);
  EXPECT_EQ(dissolved.Rs, 100.0);
  EXPECT_EQ(dissolved.Rsw, 0.0);
  EXPECT_EQ(dissolved.Sgdg, 0.75);
  EXPECT_EQ(dissolved.Sgfg, 0.75);
}

TEST(PhaseSplit, FreeGasWithoutWaterUsesTheOilAlone) {
  const double GOR = 2000, oil = 2.0, SG = 0.75;
  const Split s = PhaseSplit(RSW_GOULD, 1000, SG, oil, 0.0, GOR);
  const double Rs = StandingRs(1000, SG);
  ASSERT_LT(Rs, GOR);
  EXPECT_EQ(s.status, 0);
  EXPECT_TRUE(RelativelyNear(s.Rs, Rs));
  EXPECT_EQ(s.Rsw, 0.0);
  const double Sgdg = std::max({(35 + 12.5) / 50 - 3.5715e-6 * 35 * Rs, 0.56, SG});
  EXPECT_TRUE(RelativelyNear(s.Sgdg, Sgdg));
  const double free = (0.0764 * GOR * oil * SG - 0.0764 * Sgdg * oil * Rs) / (0.0764 * oil * (GOR - Rs));
  EXPECT_TRUE(RelativelyNear(s.Sgfg, std::min(std::max(free, 0.56), SG)));
}

TEST(PhaseSplit, WaterTakesTheRestOrLeavesFreeGas) {
  // Plenty of water: it dissolves what the oil cannot.
  const double Rs = StandingRs(1000, 0.75);
  const double GOR = Rs + 2.0;
  double Rsw = 0;
  CPVTCorrelations::Rsw_DodsonStanding(2.0, 180, 1000, Rsw);
  const Split wet = PhaseSplit(RSW_DODSON_STANDING, 1000, 0.75, 1.0, 10.0, GOR);
  ASSERT_GE(Rs + 10.0 * Rsw, GOR);
  EXPECT_EQ(wet.status, 0);
  EXPECT_TRUE(RelativelyNear(wet.Rsw, (GOR - Rs) / 10.0));
  EXPECT_EQ(wet.Sgfg, 0.75);
  // Little water: free gas, its gravity from the balance of oil and water.
  const double bigGor = Rs + 500.0, water = 0.5;
  const Split freeGas = PhaseSplit(RSW_DODSON_STANDING, 1000, 0.75, 1.0, water, bigGor);
  EXPECT_EQ(freeGas.status, 0);
  EXPECT_TRUE(RelativelyNear(freeGas.Rsw, Rsw));
  const double Sgdg = std::max({(35 + 12.5) / 50 - 3.5715e-6 * 35 * Rs, 0.56, 0.75});
  const double free =
      (0.0764 * bigGor * 0.75 - 0.0764 * Sgdg * (Rs + water * Rsw)) / (0.0764 * ((bigGor - Rs) - water * Rsw));
  EXPECT_TRUE(RelativelyNear(freeGas.Sgfg, std::min(std::max(free, 0.56), 0.75)));
  // An unknown water method fails.
  EXPECT_EQ(PhaseSplit(RSW_COR(3), 1000, 0.75, 1.0, water, bigGor).status, 1);
  EXPECT_EQ(PhaseSplit(RSW_TABLE, 1000, 0.75, 1.0, water, bigGor).status, 1);
}

TEST(PhaseSplit, AFailedSolutionGasFails) {
  Split s;
  s.status = CPVTCorrelations::Calc_Rs_Pb(RSPB_GLASO, RSW_GOULD, 19500, 180, 0.75, kPsep, kTsep, 35, 1, 1, 0, 800, 0,
                                          s.Rs, s.Rsw, s.Sgdg, s.Sgfg, s.sg100, s.Pb, nullptr);
  EXPECT_EQ(s.status, 1);
}

}  // namespace
}  // namespace vorn::fluidprops::testing
