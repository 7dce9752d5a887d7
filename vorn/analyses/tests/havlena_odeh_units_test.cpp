// One undersaturated oil case with a Schilthuis aquifer, its times once in days and once in
// thousands of days: the Havlena & Odeh line with the influx fitted must give the same N and
// the same influx per psi and day. With times in days its S / E lies near 3e8 beside the
// intercept's 1, and the fit was refused as singular.
#include <gtest/gtest.h>

#include <vector>

#include "havlena_odeh_fixture.h"
#include "model/common/analysis_kind.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::EAnalysisKind;
using vorn::model::KindId;

constexpr int kKind = KindId(EAnalysisKind::kOOIPUHO);
// The aquifer's influx per psi and day, in the project's units.
constexpr double kUPerDay = 2e-3;

struct CFittedOil {
  double n;
  double uPerDay;
};

class HavlenaOdehUnitsTest : public HavlenaOdehTest {
 protected:
  // Pressures from Pi 3000 psia down, 1000 days apart (times `dayUnit` days to the unit),
  // above the bubble point of 2000 psia; the water produced at each entry makes the truth's
  // F = N (Eo + Efwo) + U S with the analysis' own influx sums S.
  CFittedOil Fit(double dayUnit) {
    case_.GetPressureArray().Clean();
    case_.GetProductionArray().Clean();
    UseFluid(Fluid::oil, false);
    Pvt().SetPb(2000.0);
    Pvt().SetCalcBo(1);
    Pvt().SetSpecifiedCo(1.2e-5);
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetActive(1);
    aquifer.SetFlowModel(CAquiferData::kSchilthuisSteadyState);
    aquifer.SetGeometry(CAquiferData::kRadial);
    const std::vector<double> pressures = {3000, 2930, 2870, 2790, 2740, 2660, 2600, 2540, 2470};
    for (std::size_t i = 0; i < pressures.size(); ++i) {
      case_.GetPressureArray().Add(new CPressure(1000.0 * i / dayUnit, pressures[i]));
      vorn::model::testing::AddProduction(case_, {{1000.0 * i / dayUnit, 0.0, 0.0, 0.0, 0.0, 0.0}});
    }
    // The truth's withdrawals from the analysis' own terms, then the fit.
    const CHavlenaOdehAnalysis& terms = Run(kKind);
    const double u = kUPerDay * dayUnit;
    for (int i = 1; i < terms.GetStepCount(); ++i) {
      const CApparentOHIPStep& step = *terms.GetStep(i);
      const double f = kN * (step.Eo + step.Efwo) + u * step.influxSum;
      case_.GetProductionArray().GetAt(i)->SetWp(f / step.Bw);
    }
    const CHavlenaOdehAnalysis& fitted = Run(kKind);
    return {fitted.GetIntercept(), fitted.GetSlope() / dayUnit};
  }
};

TEST_F(HavlenaOdehUnitsTest, DaysAndThousandsOfDaysGiveTheSameNAndInflux) {
  const CFittedOil inDays = Fit(1.0);
  ASSERT_NE(inDays.n, vorn::model::kNoValue);
  const CApparentOHIPStep& last = *analysis_->GetStep(analysis_->GetStepCount() - 1);
  EXPECT_GT(last.influxSum / (last.Eo + last.Efwo), 1e8);
  EXPECT_NEAR(inDays.n, kN, 1e-6 * kN);
  EXPECT_NEAR(inDays.uPerDay, kUPerDay, 1e-6 * kUPerDay);

  const CFittedOil inThousands = Fit(1000.0);
  EXPECT_NEAR(inThousands.n, inDays.n, 1e-9 * kN);
  EXPECT_NEAR(inThousands.uPerDay, inDays.uPerDay, 1e-9 * kUPerDay);
}

}  // namespace
}  // namespace vorn::analyses::testing
