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
#include "reference_z.h"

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

// The root of f between lo and hi, where f changes sign, by bisection.
template <class F>
double Bisect(F&& f, double lo, double hi) {
  const bool lowNegative = f(lo) < 0;
  for (int i = 0; i < 200 && lo < hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    if ((f(mid) < 0) == lowNegative) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

constexpr ZFAC_COR kMethods[5] = {ZFAC_HALL_YARBOROUGH, ZFAC_BEGGS_BRILL, ZFAC_DRANCHUK_PURVIS_ROBINSON, ZFAC_GOPAL,
                                  ZFAC_DRANCHUK_ABOU_KASSEM};
constexpr ZFAC_COR kEquationsOfState[3] = {ZFAC_HALL_YARBOROUGH, ZFAC_DRANCHUK_PURVIS_ROBINSON,
                                           ZFAC_DRANCHUK_ABOU_KASSEM};

TEST(ZFactorReference, EveryMethodMatchesASecondTranscription) {
  // Points in every Gopal band (the special band at Tpr 1.08 to 1.19 included), below and
  // above Beggs-Brill's range, at Ppr above 5.4, and the Hall-Yarborough fallback at Tpr 1.0.
  const double points[][2] = {{1.05, 0.5}, {1.1, 1.3}, {1.15, 0.1}, {1.15, 2.5}, {1.3, 0.7},  {1.3, 4.0},
                              {1.5, 2.0},  {1.7, 3.5}, {1.9, 1.1},  {2.2, 4.5},  {2.3, 2.0},  {2.6, 7.0},
                              {1.9, 12.0}, {3.0, 1.0}, {1.0, 3.6},  {1.25, 6.0}, {2.0, 0.25}, {1.6, 25.0}};
  for (const ZFAC_COR method : kMethods) {
    for (const auto& p : points) {
      SCOPED_TRACE(::testing::Message() << "method " << method << " Tpr " << p[0] << " Ppr " << p[1]);
      double z = -7.0, expected = -7.0;
      const int status = LibraryZ(method, p[0], p[1], z);
      const int expectedStatus = zref::ByMethod(method, ReducedT(p[0]), ReducedP(p[1]), expected);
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
  for (double Tpr : {1.3, 1.6, 2.0, 2.6}) {
    for (double Ppr : {0.5, 1.5, 3.0, 6.0, 10.0}) {
      SCOPED_TRACE(::testing::Message() << "Tpr " << Tpr << " Ppr " << Ppr);
      const double T = ReducedT(Tpr), P = ReducedP(Ppr);
      const zref::HyTerms k = zref::HallYarboroughTerms(T);
      const double y = Bisect([&](double v) { return zref::HyResidual(v, k.A, k.B, k.C, k.D, P); }, 1e-9, 0.9);
      const double r = Bisect([&](double v) { return zref::DprResidual(v, T, P); }, 1e-9, 3.0);
      const double zDak = Bisect([&](double v) { return zref::DakResidual(v, T, P); }, 0.2, 3.0);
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

TEST(ZFactorConvergence, HallYarboroughAndDakFindTheirRootsNearTheCriticalTemperature) {
  // Each equation has one root for a density between none and full packing (Hall-Yarborough:
  // its residual is -A Ppr at y = 0 and grows without bound towards y = 1) or for z between
  // 0.05 and 4 (Dranchuk-Abou-Kassem). Near Tpr 1.02 to 1.08 the Newton iterations need up to
  // 42 evaluations, and Hall-Yarborough gave up at 25 with z = 1 (Tpr 1.08, Ppr 4.09 to 4.21).
  // Hall-Yarborough's residual test leaves up to 0.07 % where the isotherm is flattest.
  for (double Tpr = 1.02; Tpr <= 3.0 + 1e-9; Tpr += 0.02) {
    const double T = ReducedT(Tpr);
    const zref::HyTerms k = zref::HallYarboroughTerms(T);
    for (double Ppr = 0.01; Ppr <= 15.0 + 1e-9; Ppr += 0.04) {
      SCOPED_TRACE(::testing::Message() << "Tpr " << Tpr << " Ppr " << Ppr);
      const double P = ReducedP(Ppr);
      const double y = Bisect([&](double v) { return zref::HyResidual(v, k.A, k.B, k.C, k.D, P); }, 0.0, 1.0 - 1e-12);
      const double zDak = Bisect([&](double v) { return zref::DakResidual(v, T, P); }, 0.05, 4.0);
      double z = 0.0;
      ASSERT_EQ(LibraryZ(ZFAC_HALL_YARBOROUGH, Tpr, Ppr, z), 0);
      ASSERT_TRUE(RelativelyNear(z, k.A * P / y, 1e-3));
      ASSERT_EQ(LibraryZ(ZFAC_DRANCHUK_ABOU_KASSEM, Tpr, Ppr, z), 0);
      ASSERT_TRUE(RelativelyNear(z, zDak, 1e-5));
    }
  }
  // The points where Hall-Yarborough stopped short.
  for (double Ppr : {4.09, 4.15, 4.21}) {
    double z = 0.0;
    EXPECT_EQ(LibraryZ(ZFAC_HALL_YARBOROUGH, 1.08, Ppr, z), 0);
    EXPECT_NE(z, 1.0);
  }
}

TEST(ZFactorStatus, AnIterationThatCirclesItsRootFallsBackOnBisection) {
  // At the critical temperature itself the Newton iterations of DPR (stopped after 25
  // evaluations) and Dranchuk-Abou-Kassem circle their roots; they gave z = 1 with status 1.
  const struct {
    ZFAC_COR method;
    double Tpr, Ppr;
  } cases[] = {{ZFAC_DRANCHUK_PURVIS_ROBINSON, 1.0, 1.05}, {ZFAC_DRANCHUK_ABOU_KASSEM, 1.0, 4.261}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method);
    double z = 0.5, expected = 0.0;
    ASSERT_EQ(zref::ByMethod(c.method, ReducedT(c.Tpr), ReducedP(c.Ppr), expected), 0);
    EXPECT_EQ(LibraryZ(c.method, c.Tpr, c.Ppr, z), 0);
    EXPECT_TRUE(RelativelyNear(z, expected, 1e-6));
    EXPECT_NE(z, 1.0);
  }
}

TEST(ZFactorFallback, BeggsBrillOutsideItsRangeUsesGopalAndHallYarboroughItsOwnRoot) {
  double z = 0.0;
  // Beggs-Brill at Tpr 1.1 is Gopal's value; at Ppr 0.1 the band-1 equation, not 1.0.
  ASSERT_EQ(LibraryZ(ZFAC_BEGGS_BRILL, 1.1, 0.8, z), 0);
  EXPECT_TRUE(RelativelyNear(z, zref::Gopal(ReducedT(1.1), 0.8)));
  ASSERT_EQ(LibraryZ(ZFAC_BEGGS_BRILL, 1.1, 0.1, z), 0);
  EXPECT_TRUE(RelativelyNear(z, 0.1 * (1.6643 * 1.1 - 2.2114) - 0.3647 * 1.1 + 1.4385));
  EXPECT_NE(z, 1.0);
  ASSERT_EQ(LibraryZ(ZFAC_GOPAL, 1.1, 0.1, z), 0);
  EXPECT_EQ(z, 1.0);
  // Hall-Yarborough's density goes negative at Tpr 1.0, Ppr 3.6: its own equation is then
  // solved by bisection (Gopal's bands took over, 0.449 against the root's 0.503).
  double gopal = 0.0;
  ASSERT_EQ(LibraryZ(ZFAC_HALL_YARBOROUGH, 1.0, 3.6, z), 0);
  ASSERT_EQ(LibraryZ(ZFAC_GOPAL, 1.0, 3.6, gopal), 0);
  EXPECT_NE(z, gopal);
  const zref::HyTerms k = zref::HallYarboroughTerms(ReducedT(1.0));
  const double y = Bisect([&](double v) { return zref::HyResidual(v, k.A, k.B, k.C, k.D, 3.6); }, 0.0, 1.0 - 1e-12);
  EXPECT_TRUE(RelativelyNear(z, k.A * 3.6 / y, 1e-6));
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

namespace vorn::fluidprops::testing {
namespace {

// Where the equation of state's residual changes sign within 0.2 % either side of the
// library's result, the root there by bisection (found apart from the library's iteration);
// NaN where the result is no root. Each equation in its own variable: Hall-Yarborough in the
// reduced density y = A Ppr / z, DPR in r = 0.27 Ppr / (z Tpr), DAK in z.
double RootNear(ZFAC_COR method, double T, double P, double z) {
  const auto bracketed = [](auto&& f, double at, auto&& toZ) {
    const double lo = at * (1.0 - 2e-3), hi = at * (1.0 + 2e-3);
    if ((f(lo) < 0) == (f(hi) < 0)) return std::nan("");
    return toZ(Bisect(f, lo, hi));
  };
  switch (method) {
    case ZFAC_HALL_YARBOROUGH: {
      const zref::HyTerms k = zref::HallYarboroughTerms(T);
      return bracketed([&](double y) { return zref::HyResidual(y, k.A, k.B, k.C, k.D, P); }, k.A * P / z,
                       [&](double y) { return k.A * P / y; });
    }
    case ZFAC_DRANCHUK_PURVIS_ROBINSON:
      return bracketed([&](double r) { return zref::DprResidual(r, T, P); }, 0.27 * P / (z * T),
                       [&](double r) { return 0.27 * P / (r * T); });
    default:
      return bracketed([&](double v) { return zref::DakResidual(v, T, P); }, z, [](double v) { return v; });
  }
}

TEST(ZFactorNearCriticalPoint, EveryMethodGivesARootOfItsEquationAndBothFormsAgree) {
  // Just above the critical temperature Dranchuk-Abou-Kassem's Newton steps shrank below the
  // tolerance close to z = 0 while the residual was about 1e15: status 0 with z about 0 (or
  // below) for Tpr 1.015 to 1.022 and Ppr 1 to 5. DPR and DAK circled their roots at Tpr 1.0.
  for (int i = 0; i <= 40; ++i) {
    const double Tpr = 1.0 + 0.0025 * i;
    const double T = ReducedT(Tpr);
    std::vector<double> P;
    for (int j = 0; j <= 296; ++j) P.push_back((0.2 + 0.05 * j) * kPpc);
    for (const ZFAC_COR method : kMethods) {
      std::vector<double> many(P.size(), -7.0);
      EXPECT_EQ(CPVTCorrelations::Zfactors(method, Tpr * kTpc - 460.0, P, kTpc, kPpc, many), 0);
      for (std::size_t j = 0; j < P.size(); ++j) {
        SCOPED_TRACE(::testing::Message() << "method " << method << " Tpr " << Tpr << " Ppr " << P[j] / kPpc);
        double z = -7.0;
        ASSERT_EQ(LibraryZ(method, Tpr, P[j] / kPpc, z), 0);
        ASSERT_GT(z, 0.0);
        ASSERT_EQ(many[j], z);  // within 1e-10 is the promise; the forms are exactly equal
        if (method == ZFAC_BEGGS_BRILL || method == ZFAC_GOPAL) continue;  // explicit: no equation to solve
        // The residual tests of Hall-Yarborough and DPR leave up to 0.07 % where the isotherm
        // is flattest; DAK stops on its step.
        const double tolerance = method == ZFAC_DRANCHUK_ABOU_KASSEM ? 1e-4 : 1e-3;
        ASSERT_TRUE(RelativelyNear(z, RootNear(method, T, ReducedP(P[j] / kPpc), z), tolerance));
      }
    }
  }
}

}  // namespace
}  // namespace vorn::fluidprops::testing
