// The Z factor at many pressures of one temperature: each value and status is what the
// one-pressure form gives (Dranchuk-Abou-Kassem, solved eight pressures side by side, to the
// last bit), including pressures at and below zero, a short last group and a pressure whose
// Newton iteration circles its root.
#include <gtest/gtest.h>

#include <vector>

#include "correlation_checks.h"
#include "fluidprops/pvt_correlations.h"

namespace vorn::fluidprops::testing {
namespace {

constexpr double kTpc = 400.0;
constexpr double kPpc = 670.0;

double TemperatureOf(double Tpr) { return Tpr * kTpc - 460.0; }

// 71 pressures (not a whole number of groups of eight) from Ppr -0.5 to 20.5, and zero.
std::vector<double> Pressures() {
  std::vector<double> P;
  for (int i = 0; i < 70; ++i) P.push_back((-0.5 + 0.3 * i) * kPpc);
  P.push_back(0.0);
  return P;
}

TEST(ZFactorAtPressures, EveryMethodGivesTheOnePressureValues) {
  const std::vector<double> P = Pressures();
  for (const ZFAC_COR method : {ZFAC_HALL_YARBOROUGH, ZFAC_BEGGS_BRILL, ZFAC_DRANCHUK_PURVIS_ROBINSON, ZFAC_GOPAL,
                                ZFAC_DRANCHUK_ABOU_KASSEM}) {
    for (double Tpr : {1.0, 1.05, 1.2, 1.6, 2.5, 3.0}) {
      const double T = TemperatureOf(Tpr);
      std::vector<double> z(P.size(), -7.0);
      const int status = CPVTCorrelations::Zfactors(method, T, P, kTpc, kPpc, z);
      int firstStatus = 0;
      for (std::size_t i = 0; i < P.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "method " << method << " Tpr " << Tpr << " P " << P[i]);
        double expected = -7.0;
        const int each = CPVTCorrelations::Zfactor(method, T, P[i], kTpc, kPpc, expected);
        if (firstStatus == 0) firstStatus = each;
        // Dranchuk-Abou-Kassem's eight lanes compute what the one-pressure form computes.
        EXPECT_EQ(z[i], expected);
      }
      EXPECT_EQ(status, firstStatus) << "method " << method << " Tpr " << Tpr;
    }
  }
}

TEST(ZFactorAtPressures, APressureWhoseIterationCirclesItsRootIsBisectedInItsGroup) {
  // At the critical temperature Dranchuk-Abou-Kassem circles its root at Ppr 4.261 (it gave
  // z = 1 and status 1); its neighbours in the same group of eight converge. Every value is
  // exactly the one-pressure form's.
  const double T = TemperatureOf(1.0);
  const std::vector<double> P = {2.0 * kPpc, 4.261 * kPpc, 3.0 * kPpc, 0.5 * kPpc};
  std::vector<double> z(P.size(), -7.0);
  EXPECT_EQ(CPVTCorrelations::Zfactors(ZFAC_DRANCHUK_ABOU_KASSEM, T, P, kTpc, kPpc, z), 0);
  EXPECT_GT(z[1], 0.3);
  EXPECT_LT(z[1], 1.0);
  for (std::size_t i = 0; i < P.size(); ++i) {
    double expected = 0.0;
    ASSERT_EQ(CPVTCorrelations::Zfactor(ZFAC_DRANCHUK_ABOU_KASSEM, T, P[i], kTpc, kPpc, expected), 0);
    EXPECT_EQ(z[i], expected) << "pressure " << i;
  }
}

TEST(ZFactorAtPressures, NoPseudoCriticalTemperatureOrNoRoomLeavesZAsItWas) {
  const std::vector<double> P = {1000.0, 2000.0, 3000.0};
  std::vector<double> z(3, -3.0);
  EXPECT_EQ(CPVTCorrelations::Zfactors(ZFAC_DRANCHUK_ABOU_KASSEM, 100.0, P, 0.0, kPpc, z), 1);
  EXPECT_EQ(z, std::vector<double>(3, -3.0));
  EXPECT_EQ(CPVTCorrelations::Zfactors(ZFAC_DRANCHUK_ABOU_KASSEM, 100.0, {}, kTpc, kPpc, z), 0);
  EXPECT_EQ(z, std::vector<double>(3, -3.0));
  // Only as many values as z holds.
  std::vector<double> two(2, -3.0);
  EXPECT_EQ(CPVTCorrelations::Zfactors(ZFAC_DRANCHUK_ABOU_KASSEM, 100.0, P, kTpc, kPpc, two), 0);
  double second = 0.0;
  CPVTCorrelations::Zfactor(ZFAC_DRANCHUK_ABOU_KASSEM, 100.0, P[1], kTpc, kPpc, second);
  EXPECT_TRUE(RelativelyNear(two[1], second, 1e-12));
}

}  // namespace
}  // namespace vorn::fluidprops::testing
