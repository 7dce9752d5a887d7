// The gas deviation factor by its five methods: values against a second transcription of each
// published method, the status codes, the fallbacks, the agreement of the three equations of
// state and their accuracy against the Standing-Katz chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "correlation_checks.h"
#include "fluidprops/pvt_correlations.h"

namespace vorn::fluidprops::testing {
namespace {

// Reduced conditions are reached through these pseudo-criticals: T = Tpr Tpc - 460, P = Ppr Ppc.
constexpr double kTpc = 400.0;
constexpr double kPpc = 670.0;

int LibraryZ(ZFAC_COR method, double Tpr, double Ppr, double& z) {
  return CPVTCorrelations::Zfactor(method, Tpr * kTpc - 460.0, Ppr * kPpc, kTpc, kPpc, z);
}

// What the library works with after its own conversion of T and P.
double ReducedT(double Tpr) { return (Tpr * kTpc - 460.0 + 460.0) / kTpc; }
double ReducedP(double Ppr) { return Ppr * kPpc / kPpc; }

// ---- Second transcription of the published methods --------------------------------------
namespace ref {

struct Gopal4 {
  double a, b, c, d;
};
// Rows by pressure band 1 to 3, each with temperature bands 1 to 4.
const Gopal4 kGopalRows[12] = {
    {1.6643, -2.2114, -0.3647, 1.4385}, {0.5222, -0.8511, -0.0364, 1.0490}, {0.1391, -0.2988, 0.0007, 0.9969},
    {0.0295, -0.0825, 0.0009, 0.9967},  {-1.3570, 1.4942, 4.6315, -4.7009}, {0.1717, -0.3232, 0.5869, 0.1229},
    {0.0984, -0.2053, 0.0621, 0.8580},  {0.0211, -0.0527, 0.0127, 0.9549},  {-0.3278, 0.4752, 1.8223, -1.9036},
    {-0.2521, 0.3871, 1.6087, -1.6635}, {-0.0284, 0.0625, 0.4714, -0.0011}, {0.0041, 0.0039, 0.0607, 0.7927},
};

double GopalAboveLowPressure(double Tpr, double Ppr) {
  if (Ppr > 5.4) return Ppr * std::pow(0.711 + 3.66 * Tpr, -1.4667) - 1.637 / (0.319 * Tpr + 0.522) + 2.071;
  int p = 3;
  if (Ppr <= 1.2) {
    p = 1;
  } else if (Ppr <= 1.4 && 1.08 <= Tpr && Tpr <= 1.19) {
    p = 1;
  } else if (Ppr <= 2.8) {
    p = 2;
  }
  int t = 4;
  if (Tpr <= 1.2) {
    t = 1;
  } else if (Tpr <= 1.4) {
    t = 2;
  } else if (Tpr <= 2.0) {
    t = 3;
  }
  const Gopal4& g = kGopalRows[(p - 1) * 4 + (t - 1)];
  return Ppr * (g.a * Tpr + g.b) + g.c * Tpr + g.d;
}

double Gopal(double Tpr, double Ppr) { return Ppr < 0.199 ? 1.0 : GopalAboveLowPressure(Tpr, Ppr); }

double BeggsBrill(double Tpr, double Ppr) {
  if (Tpr < 1.2 || Tpr > 2.4) return GopalAboveLowPressure(Tpr, Ppr);
  const double A = 1.39 * std::sqrt(Tpr - 0.92) - 0.36 * Tpr - 0.101;
  const double B = (0.62 - 0.23 * Tpr) * Ppr + (0.066 / (Tpr - 0.86) - 0.037) * Ppr * Ppr +
                   0.32 * std::pow(Ppr, 6) / std::pow(10.0, 9.0 * (Tpr - 1.0));
  const double C = 0.132 - 0.32 * std::log10(Tpr);
  const double D = std::pow(10.0, 0.3106 - 0.49 * Tpr + 0.1824 * Tpr * Tpr);
  return A + (1.0 - A) * std::exp(-B) + C * std::pow(Ppr, D);
}

// The Hall-Yarborough and DPR residuals are taken against 1e-4 times their pressure term
// when that term is below 1 (the library's mend of the absolute test).
double Tolerance(double pressureTerm) { return 1e-4 * std::min(1.0, pressureTerm); }

double HyResidual(double y, double A, double B, double C, double D, double Ppr) {
  return -A * Ppr + (y + y * y + y * y * y - y * y * y * y) / std::pow(1.0 - y, 3) - B * y * y + C * std::pow(y, D);
}

struct HyTerms {
  double A, B, C, D;
};
HyTerms HallYarboroughTerms(double Tpr) {
  const double t = Tpr <= 1.01 ? 1.0 : 1.0 / Tpr;
  return {0.06125 * t * std::exp(-1.2 * (1.0 - t) * (1.0 - t)), 14.76 * t - 9.76 * t * t + 4.58 * t * t * t,
          90.7 * t - 242.2 * t * t + 42.4 * t * t * t, 2.18 + 2.82 * t};
}

int HallYarborough(double Tpr, double Ppr, double& z) {
  if (Ppr == 0.0) {
    z = 1.0;
    return 0;
  }
  const HyTerms k = HallYarboroughTerms(Tpr);
  double y = 0.001;
  for (int n = 1; n <= 25; ++n) {
    if (y > 1.0) y = 0.6;
    if (y <= 0.0) {
      z = GopalAboveLowPressure(Tpr, Ppr);
      return 0;
    }
    const double F = HyResidual(y, k.A, k.B, k.C, k.D, Ppr);
    if (std::fabs(F) <= Tolerance(k.A * Ppr)) {
      z = k.A * Ppr / y;
      return 0;
    }
    const double dF = (1.0 + 4.0 * y + 4.0 * y * y - 4.0 * y * y * y + y * y * y * y) / std::pow(1.0 - y, 4) -
                      2.0 * k.B * y + k.C * k.D * std::pow(y, k.D - 1.0);
    y = y - F / dF;
  }
  z = 1.0;
  return 1;
}

// Powers of a density that Newton's method can take negative are guarded, as in the library.
double DprResidual(double r, double Tpr, double Ppr) {
  const double T2 = Tpr * Tpr;
  const double r2 = RefPow(r, 2);
  return 0.06423 * RefPow(r, 6) + (0.5353 * Tpr - 0.6123) * RefPow(r, 3) + (0.3151 * Tpr - 1.0467 - 0.5783 / T2) * r2 +
         Tpr * r + (0.6816 / T2) * RefPow(r, 3) * (1.0 + 0.6845 * r2) * std::exp(-0.6845 * r2) - 0.27 * Ppr;
}

int Dpr(double Tpr, double Ppr, double& z) {
  if (Ppr == 0.0) {
    z = 1.0;
    return 0;
  }
  const double T2 = Tpr * Tpr;
  double r = 0.27 * Ppr / Tpr;
  for (int n = 1; n <= 25; ++n) {
    const double F = DprResidual(r, Tpr, Ppr);
    if (std::fabs(F) <= Tolerance(0.27 * Ppr)) {
      z = 0.27 * Ppr / (r * Tpr);
      return 0;
    }
    const double r2 = RefPow(r, 2);
    const double dF = 0.38538 * RefPow(r, 5) + 3.0 * (0.5353 * Tpr - 0.6123) * r2 +
                      2.0 * (0.3151 * Tpr - 1.0467 - 0.5783 / T2) * r + Tpr +
                      (0.6816 / T2) * r2 * (3.0 + 0.6845 * r2 * (3.0 - 1.369 * r2)) * std::exp(-0.6845 * r2);
    r = r - F / dF;
  }
  z = 1.0;
  return 1;
}

struct DakCoefficients {
  double t, R1, R2, R3;
};
DakCoefficients Dak(double Tpr) {
  const double t = 1.0 / Tpr;
  return {t, 0.3265 - 1.07 * t - 0.5339 * std::pow(t, 3) + 0.01569 * std::pow(t, 4) - 0.05165 * std::pow(t, 5),
          0.5475 - 0.7361 * t + 0.1844 * t * t, 0.1056 * (-0.7361 * t + 0.1844 * t * t)};
}

// z - (right-hand side of the DAK equation) at density r.
double DakResidual(double z, double Tpr, double Ppr) {
  const DakCoefficients c = Dak(Tpr);
  const double r = 0.27 * Ppr / (z * Tpr);
  const double r2 = RefPow(r, 2);
  return z - (1.0 + c.R1 * r + c.R2 * r2 - c.R3 * RefPow(r, 5) +
              0.6134 * std::pow(c.t, 3) * r2 * (1.0 + 0.721 * r2) * std::exp(-0.721 * r2));
}

int DranchukAbouKassem(double Tpr, double Ppr, double& z) {
  const DakCoefficients c = Dak(Tpr);
  double zk = 1.0;
  for (int n = 1; n <= 25; ++n) {
    const double r = 0.27 * Ppr / (zk * Tpr);
    const double F = DakResidual(zk, Tpr, Ppr);
    const double r2 = RefPow(r, 2);
    const double dF = 1.0 + (c.R1 * r + 2.0 * c.R2 * r2 - 5.0 * c.R3 * RefPow(r, 5)) / zk +
                      (1.2268 * r2 / (std::pow(Tpr, 3) * zk)) * (1.0 + 0.721 * r2 - RefPow(0.721 * r2, 2)) *
                          std::exp(-0.721 * r2);
    const double next = zk - F / dF;
    if (std::fabs(next - zk) <= 1e-4) {
      z = next;
      return 0;
    }
    zk = next;
  }
  z = 1.0;
  return 1;
}

int ByMethod(ZFAC_COR method, double Tpr, double Ppr, double& z) {
  switch (method) {
    case ZFAC_HALL_YARBOROUGH:
      return HallYarborough(Tpr, Ppr, z);
    case ZFAC_BEGGS_BRILL:
      z = BeggsBrill(Tpr, Ppr);
      return 0;
    case ZFAC_DRANCHUK_PURVIS_ROBINSON:
      return Dpr(Tpr, Ppr, z);
    case ZFAC_GOPAL:
      z = Gopal(Tpr, Ppr);
      return 0;
    default:
      return DranchukAbouKassem(Tpr, Ppr, z);
  }
}

}  // namespace ref

constexpr ZFAC_COR kMethods[5] = {ZFAC_HALL_YARBOROUGH, ZFAC_BEGGS_BRILL, ZFAC_DRANCHUK_PURVIS_ROBINSON, ZFAC_GOPAL,
                                  ZFAC_DRANCHUK_ABOU_KASSEM};
constexpr ZFAC_COR kEquationsOfState[3] = {ZFAC_HALL_YARBOROUGH, ZFAC_DRANCHUK_PURVIS_ROBINSON,
                                           ZFAC_DRANCHUK_ABOU_KASSEM};

TEST(ZFactorReference, EveryMethodMatchesASecondTranscription) {
  // Points in every Gopal band (the special band at Tpr 1.08 to 1.19 included), below and
  // above Beggs-Brill's range, at Ppr above 5.4, and the Hall-Yarborough fallback at Tpr 1.0.
  const double points[][2] = {{1.05, 0.5}, {1.1, 1.3},  {1.15, 0.1}, {1.15, 2.5}, {1.3, 0.7}, {1.3, 4.0},
                              {1.5, 2.0},  {1.7, 3.5},  {1.9, 1.1},  {2.2, 4.5}, {2.3, 2.0}, {2.6, 7.0},
                              {1.9, 12.0}, {3.0, 1.0},  {1.0, 3.6},  {1.25, 6.0}, {2.0, 0.25}, {1.6, 25.0}};
  for (const ZFAC_COR method : kMethods) {
    for (const auto& p : points) {
      SCOPED_TRACE(::testing::Message() << "method " << method << " Tpr " << p[0] << " Ppr " << p[1]);
      double z = -7.0, expected = -7.0;
      const int status = LibraryZ(method, p[0], p[1], z);
      const int expectedStatus = ref::ByMethod(method, ReducedT(p[0]), ReducedP(p[1]), expected);
      EXPECT_EQ(status, expectedStatus);
      EXPECT_TRUE(RelativelyNear(z, expected));
    }
  }
}

TEST(ZFactorReference, GopalWorkedByHand) {
  double z = 0.0;
  // Pressure band 2, temperature band 3: 2.0 (0.0984 x 1.5 - 0.2053) + 0.0621 x 1.5 + 0.8580.
  ASSERT_EQ(LibraryZ(ZFAC_GOPAL, 1.5, 2.0, z), 0);
  EXPECT_TRUE(RelativelyNear(z, 0.83575));
  // Above Ppr 5.4: 6 (0.711 + 3.66 x 2)^-1.4667 - 1.637 / (0.319 x 2 + 0.522) + 2.071.
  ASSERT_EQ(LibraryZ(ZFAC_GOPAL, 2.0, 6.0, z), 0);
  EXPECT_TRUE(RelativelyNear(z, 0.9423628356764921));
}

TEST(ZFactorReference, ConvergedValuesSolveTheirEquations) {
  // Each iterative result is the root of its published equation to the convergence test's
  // accuracy: the root is found here by bisection, not by Newton's method.
  const auto bisect = [](auto&& f, double lo, double hi) {
    double flo = f(lo);
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      const double fmid = f(mid);
      if ((fmid < 0) == (flo < 0)) {
        lo = mid;
        flo = fmid;
      } else {
        hi = mid;
      }
    }
    return 0.5 * (lo + hi);
  };
  for (double Tpr : {1.3, 1.6, 2.0, 2.6}) {
    for (double Ppr : {0.5, 1.5, 3.0, 6.0, 10.0}) {
      SCOPED_TRACE(::testing::Message() << "Tpr " << Tpr << " Ppr " << Ppr);
      const double T = ReducedT(Tpr), P = ReducedP(Ppr);
      const ref::HyTerms k = ref::HallYarboroughTerms(T);
      const double y = bisect([&](double v) { return ref::HyResidual(v, k.A, k.B, k.C, k.D, P); }, 1e-9, 0.9);
      const double r = bisect([&](double v) { return ref::DprResidual(v, T, P); }, 1e-9, 3.0);
      const double zDak = bisect([&](double v) { return ref::DakResidual(v, T, P); }, 0.2, 3.0);
      double z = 0.0;
      ASSERT_EQ(LibraryZ(ZFAC_HALL_YARBOROUGH, Tpr, Ppr, z), 0);
      EXPECT_TRUE(RelativelyNear(z, k.A * P / y, 1e-4));
      ASSERT_EQ(LibraryZ(ZFAC_DRANCHUK_PURVIS_ROBINSON, Tpr, Ppr, z), 0);
      EXPECT_TRUE(RelativelyNear(z, 0.27 * P / (r * T), 1e-4));
      ASSERT_EQ(LibraryZ(ZFAC_DRANCHUK_ABOU_KASSEM, Tpr, Ppr, z), 0);
      EXPECT_TRUE(RelativelyNear(z, zDak, 1e-4));
    }
  }
}

TEST(ZFactorStatus, NoPseudoCriticalTemperatureComesFirstThenTheMethod) {
  double z = -3.0;
  EXPECT_EQ(CPVTCorrelations::Zfactor(ZFAC_DRANCHUK_ABOU_KASSEM, 100.0, 1000.0, 0.0, 670.0, z), 1);
  EXPECT_EQ(z, -3.0);
  EXPECT_EQ(CPVTCorrelations::Zfactor(ZFAC_COR(7), 100.0, 1000.0, 0.0, 670.0, z), 1);
  EXPECT_EQ(CPVTCorrelations::Zfactor(ZFAC_COR(7), 100.0, 1000.0, 400.0, 670.0, z), 5);
  EXPECT_EQ(CPVTCorrelations::Zfactor(ZFAC_TABLE, 100.0, 1000.0, 400.0, 670.0, z), 5);
  EXPECT_EQ(z, -3.0);
}

TEST(ZFactorStatus, NoConvergenceInTwentyFiveEvaluationsGivesOne) {
  // Near the critical point the iterations of each equation of state wander.
  const struct {
    ZFAC_COR method;
    double Tpr, Ppr;
  } cases[] = {{ZFAC_HALL_YARBOROUGH, 1.05, 5.2},
               {ZFAC_DRANCHUK_PURVIS_ROBINSON, 1.0, 1.05},
               {ZFAC_DRANCHUK_ABOU_KASSEM, 1.0, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method);
    double z = 0.5, expected = 0.0;
    ASSERT_EQ(ref::ByMethod(c.method, ReducedT(c.Tpr), ReducedP(c.Ppr), expected), 1);
    EXPECT_EQ(LibraryZ(c.method, c.Tpr, c.Ppr, z), 1);
    EXPECT_EQ(z, 1.0);
  }
}

TEST(ZFactorFallback, BeggsBrillOutsideItsRangeAndHallYarboroughAtNoDensityUseGopal) {
  double z = 0.0;
  // Beggs-Brill at Tpr 1.1 is Gopal's value; at Ppr 0.1 the band-1 equation, not 1.0.
  ASSERT_EQ(LibraryZ(ZFAC_BEGGS_BRILL, 1.1, 0.8, z), 0);
  EXPECT_TRUE(RelativelyNear(z, ref::Gopal(ReducedT(1.1), 0.8)));
  ASSERT_EQ(LibraryZ(ZFAC_BEGGS_BRILL, 1.1, 0.1, z), 0);
  EXPECT_TRUE(RelativelyNear(z, 0.1 * (1.6643 * 1.1 - 2.2114) - 0.3647 * 1.1 + 1.4385));
  EXPECT_NE(z, 1.0);
  ASSERT_EQ(LibraryZ(ZFAC_GOPAL, 1.1, 0.1, z), 0);
  EXPECT_EQ(z, 1.0);
  // Hall-Yarborough's density goes negative at Tpr 1.0, Ppr 3.6: Gopal's bands take over.
  double gopal = 0.0;
  ASSERT_EQ(LibraryZ(ZFAC_HALL_YARBOROUGH, 1.0, 3.6, z), 0);
  ASSERT_EQ(LibraryZ(ZFAC_GOPAL, 1.0, 3.6, gopal), 0);
  EXPECT_EQ(z, gopal);
}

TEST(ZFactorLowPressure, EquationsOfStateGiveTheIdealGasAtZeroAndAgreeJustAbove) {
  // Zero pressure was 0/0 in Dranchuk-Purvis-Robinson; at low pressure the absolute residual
  // test of Hall-Yarborough and DPR took the first iterate (z of 10 at Ppr 1e-4).
  for (double Tpr : {1.05, 1.5, 2.5, 3.5}) {
    for (const ZFAC_COR method : kEquationsOfState) {
      double z = 0.0;
      ASSERT_EQ(LibraryZ(method, Tpr, 0.0, z), 0);
      EXPECT_EQ(z, 1.0);
    }
    for (double Ppr : {1e-4, 1e-3, 0.01, 0.05, 0.2}) {
      SCOPED_TRACE(::testing::Message() << "Tpr " << Tpr << " Ppr " << Ppr);
      double dak = 0.0, hy = 0.0, dpr = 0.0;
      ASSERT_EQ(LibraryZ(ZFAC_DRANCHUK_ABOU_KASSEM, Tpr, Ppr, dak), 0);
      ASSERT_EQ(LibraryZ(ZFAC_HALL_YARBOROUGH, Tpr, Ppr, hy), 0);
      ASSERT_EQ(LibraryZ(ZFAC_DRANCHUK_PURVIS_ROBINSON, Tpr, Ppr, dpr), 0);
      EXPECT_TRUE(RelativelyNear(hy, dak, 2e-3));
      EXPECT_TRUE(RelativelyNear(dpr, dak, 2e-3));
    }
  }
}

TEST(ZFactorAgreement, EquationsOfStateAgreeWithinTwoPercent) {
  // Hall-Yarborough and DPR each stay within 2 % of Dranchuk-Abou-Kassem. Between themselves
  // they part by up to 2.05 %, on the Tpr 1.2 isotherm near Ppr 2 (HY 0.5616, DPR 0.5503,
  // DAK 0.5527, the chart 0.554): that is the published equations, not their solution.
  double widest = 0.0;
  for (double Tpr = 1.2; Tpr <= 2.0 + 1e-9; Tpr += 0.05) {
    for (double Ppr = 0.5; Ppr <= 5.0 + 1e-9; Ppr += 0.125) {
      SCOPED_TRACE(::testing::Message() << "Tpr " << Tpr << " Ppr " << Ppr);
      double hy = 0.0, dpr = 0.0, dak = 0.0;
      ASSERT_EQ(LibraryZ(ZFAC_HALL_YARBOROUGH, Tpr, Ppr, hy), 0);
      ASSERT_EQ(LibraryZ(ZFAC_DRANCHUK_PURVIS_ROBINSON, Tpr, Ppr, dpr), 0);
      ASSERT_EQ(LibraryZ(ZFAC_DRANCHUK_ABOU_KASSEM, Tpr, Ppr, dak), 0);
      EXPECT_TRUE(RelativelyNear(hy, dak, 0.02));
      EXPECT_TRUE(RelativelyNear(dpr, dak, 0.02));
      widest = std::max(widest, std::fabs(hy - dpr) / std::min(hy, dpr));
    }
  }
  EXPECT_LE(widest, 0.021);
}

struct ChartPoint {
  double Tpr, Ppr, z;
};

std::vector<ChartPoint> ReadStandingKatz() {
  std::vector<ChartPoint> points;
  std::ifstream in(TestDataPath("standing_katz.csv"));
  std::string line;
  std::getline(in, line);  // tpr,ppr,z
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    fields.imbue(std::locale::classic());
    ChartPoint p{};
    char comma = 0;
    if (fields >> p.Tpr >> comma >> p.Ppr >> comma >> p.z) points.push_back(p);
  }
  return points;
}

TEST(ZFactorStandingKatz, EquationsOfStateStayWithinTheirAccuracyBandByBand) {
  const std::vector<ChartPoint> chart = ReadStandingKatz();
  ASSERT_EQ(chart.size(), 647u);
  // The chart's near-critical isotherms (Tpr 1.05 and 1.1) are steep where it was read, and
  // every correlation departs from them by 5 % and more: they are only required to give a
  // plausible factor. From Tpr 1.2 each point is within 2 % (Dranchuk-Abou-Kassem 1.25 %),
  // and each isotherm within 0.6 % on average.
  for (const ZFAC_COR method : kEquationsOfState) {
    std::map<double, std::pair<double, int>> byIsotherm;  // summed relative error, points
    double worst = 0.0;
    for (const ChartPoint& p : chart) {
      double z = 0.0;
      const int status = LibraryZ(method, p.Tpr, p.Ppr, z);
      const double error = std::fabs(z - p.z) / p.z;
      if (p.Tpr < 1.2) {
        EXPECT_TRUE(z > 0.2 && z < 2.0) << "method " << method << " at " << p.Tpr << ", " << p.Ppr;
        continue;
      }
      EXPECT_EQ(status, 0);
      worst = std::max(worst, error);
      EXPECT_LE(error, method == ZFAC_DRANCHUK_ABOU_KASSEM ? 0.0125 : 0.02)
          << "method " << method << " at Tpr " << p.Tpr << " Ppr " << p.Ppr << ": " << z << " against " << p.z;
      byIsotherm[p.Tpr].first += error;
      byIsotherm[p.Tpr].second += 1;
    }
    double total = 0.0;
    int count = 0;
    for (const auto& [Tpr, sum] : byIsotherm) {
      EXPECT_LE(sum.first / sum.second, 0.006) << "method " << method << " isotherm " << Tpr;
      total += sum.first;
      count += sum.second;
    }
    // About 0.3 % over the chart from Tpr 1.2 (DPR 0.36 %).
    EXPECT_LE(total / count, method == ZFAC_DRANCHUK_PURVIS_ROBINSON ? 0.004 : 0.0035) << "method " << method;
  }
}

}  // namespace
}  // namespace vorn::fluidprops::testing
