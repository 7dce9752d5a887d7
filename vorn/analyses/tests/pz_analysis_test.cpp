// The p/z analysis: the two curves and the expansion correction, the line by Pi option (a
// free intercept, through the first point, the initial pressure by regression), the Pi
// iteration and its limit, the water-out line, and fits that fail or give no OGIP.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/commands/case_analysis_commands.h"
#include "model/common/numerics.h"
#include "model/engine/gas_in_place.h"
#include "model/history/production.h"
#include "pz_fixture.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::kNoValue;

void ExpectRelative(double expected, double actual, double tolerance, const char* what) {
  EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

class PoverZLineTest : public PoverZTest, public ::testing::WithParamInterface<int> {};

TEST_P(PoverZLineTest, PointsOnTheCorrectedLineGiveBackG) {
  UseGas();
  case_.SetPiOption(GetParam());
  History(Declining());
  EXPECT_EQ(Run(3), 1) << "no iteration without option 2";

  const COGIPPoverZ& analysis = Analysis(3);
  const double pzi = PoverZ(kPi);
  ExpectRelative(pzi, analysis.GetIntercept(), 1e-9, "intercept");
  ExpectRelative(-pzi / kG, analysis.GetSlope(), 1e-9, "slope");
  ExpectRelative(kG, analysis.GetOGIP(), 1e-9, "G");
  EXPECT_NEAR(analysis.GetError(), 0.0, 1e-9);

  // Every entry is a point of both curves; only the corrected one is labelled.
  ASSERT_EQ(pz_->GetNumPoints(), 6);
  ASSERT_EQ(corrected_->GetNumPoints(), 6);
  ASSERT_EQ(labels_->GetSize(), 6);
  const double ce = Ce(kCw, kCf);
  for (int i = 0; i < 6; ++i) {
    const double p = Entry(i).GetPressure();
    const CApparentOHIPStep& step = *analysis.GetStep(i);
    EXPECT_NEAR(step.analysisA, ce * (kPi - p), 1e-15) << i;
    EXPECT_DOUBLE_EQ(Point(*pz_, i).y, PoverZ(p)) << i;
    EXPECT_DOUBLE_EQ(Point(*corrected_, i).y, (1.0 - ce * (kPi - p)) * PoverZ(p)) << i;
    EXPECT_EQ(std::string(labels_->GetAt(i)->GetText().GetString()), std::to_string(i));
  }
  EXPECT_EQ(std::string(pz_->GetName().GetString()), "p/z");
  EXPECT_EQ(std::string(corrected_->GetName().GetString()), "(1 - A)p/z");
  EXPECT_EQ(std::string(corrected_->GetXTitle().GetString()), "Gp");
}

INSTANTIATE_TEST_SUITE_P(FreeAndThroughFirstPoint, PoverZLineTest, ::testing::Values(0, 1));

// Option 1 forces the line through the corrected p/z of the first entry, even when that point
// is deselected; a free fit of the same scattered points misses it.
TEST_F(PoverZTest, OptionOneKeepsTheLineOnTheFirstPointEvenWhenItIsDeselected) {
  UseGas();
  History(Declining());
  CProduction& record = *case_.GetProductionArray().GetAt(3);
  record.SetGp(record.GetGp() * 1.04);
  Entry(0).SetSelected(3, 0);

  case_.SetPiOption(1);
  Run(3);
  const double y0 = Point(*corrected_, 0).y;
  EXPECT_EQ(Point(*corrected_, 0).flag, 0);
  EXPECT_EQ(Analysis(3).GetIntercept(), y0);
  // The slope of y - y0 = slope x through the selected points.
  double sxy = 0.0;
  double sxx = 0.0;
  for (int j = 1; j < corrected_->GetNumPoints(); ++j) {
    const CURVEPOINT point = Point(*corrected_, j);
    sxy += point.x * (point.y - y0);
    sxx += point.x * point.x;
  }
  ExpectRelative(sxy / sxx, Analysis(3).GetSlope(), 1e-12, "slope through the first point");
  EXPECT_GT(Analysis(3).GetError(), 0.0);

  case_.SetPiOption(0);
  Run(3);
  EXPECT_GT(std::fabs(Analysis(3).GetIntercept() - y0), 1.0);
}

// The case's Pi is 250 psi too high, and so is the first entry: option 2 deselects it and the
// regression finds the Pi the line was made with.
TEST_F(PoverZTest, OptionTwoFindsTheTruePiWithinTenPasses) {
  UseGas(kPi + 250.0);
  case_.SetPiOption(2);
  History({kPi + 250.0, 3700, 3350, 3000, 2600, 2200}, kPi);
  vorn::model::ApplyPiOption(case_);
  ASSERT_EQ(Entry(0).IsPointSelected(3), 0);

  const int passes = Run(3);
  EXPECT_GT(passes, 2);
  EXPECT_LE(passes, COGIPPoverZ::kMaxPasses);
  const COGIPPoverZ& analysis = Analysis(3);
  EXPECT_FALSE(analysis.IsPiChanging());
  EXPECT_NEAR(analysis.GetFittedPi(), kPi, 0.05);
  EXPECT_EQ(analysis.GetPiEstimate(), analysis.GetFittedPi());
  ExpectRelative(kG, analysis.GetOGIP(), 1e-4, "G");
  // The user's Pi is left alone.
  EXPECT_EQ(case_.GetReservoirData().GetInitialPressure(), kPi + 250.0);
}

// Without rock or water expansion the correction does not depend on Pi: the first pass moves
// the estimate to the line's Pi, the second finds it again.
TEST_F(PoverZTest, OptionTwoStopsAfterTheSecondPassWhenTheInterceptStays) {
  UseGas(kPi + 250.0, 0.0, 0.0);
  case_.SetPiOption(2);
  History({kPi + 250.0, 3700, 3350, 3000, 2600, 2200}, kPi);
  vorn::model::ApplyPiOption(case_);
  EXPECT_EQ(Run(3), 2);
  EXPECT_NEAR(Analysis(3).GetFittedPi(), kPi, 1e-6);
}

// A formation so compressible that every new estimate overshoots the truth by more than the
// last one did (3937, 4067, 3930, 4074, ... psia): the build still ends after ten passes.
TEST_F(PoverZTest, TheIterationNeverRunsMoreThanTenPasses) {
  UseGas(kPi + 60.0, 0.0, 1.5e-4);
  case_.SetPiOption(2);
  History({kPi + 60.0, 3950, 3900, 3850, 3800, 3750}, kPi);
  vorn::model::ApplyPiOption(case_);
  EXPECT_EQ(Run(3), COGIPPoverZ::kMaxPasses);
  EXPECT_TRUE(Analysis(3).IsPiChanging());
}

// Kind 6 fits nothing; its water-out line starts and ends at the first entry's point and runs
// from pzi down to exactly 0 at the water-drive Gp of the case's OGIP estimate. Without rock or
// water expansion the recovery at p/z is 1 - (1 - (1 - Sgt / (1 - Swg)) Ev) (p/z) / (pi/zi),
// with Sgt 0.35, Swg 0.2 and Ev 0.8: 1 - 0.55 (p/z) / (pi/zi).
TEST_F(PoverZTest, TheWaterOutLineHasItsFiftyTwoPoints) {
  UseGas(kPi, 0.0, 0.0);
  History(Declining());
  EXPECT_EQ(Run(6), 1);
  EXPECT_EQ(Analysis(6).GetSlope(), kNoValue);

  const double pzi = PoverZ(kPi);
  const double r = PoverZ(Declining().back()) / pzi;
  const double estimate = kG * (1.0 - r) / (1.0 - 0.55 * r);
  ExpectRelative(estimate, vorn::model::GetOGIPEstimate(case_, 0), 1e-9, "OGIP estimate");

  ASSERT_EQ(waterOut_->GetNumPoints(), COGIPPoverZ::kWaterOutPoints);
  for (int end : {0, 51}) {
    const CURVEPOINT point = Point(*waterOut_, end);
    EXPECT_EQ(point.x, 0.0) << end;
    EXPECT_DOUBLE_EQ(point.y, pzi) << end;
  }
  for (int i = 1; i <= 50; ++i) {
    const CURVEPOINT point = Point(*waterOut_, i);
    const double y = i == 50 ? 0.0 : pzi - (i - 1) * pzi / 50.0;
    EXPECT_DOUBLE_EQ(point.y, y) << i;
    EXPECT_NEAR(point.x, estimate * (1.0 - 0.55 * y / pzi), 1e-9 * estimate) << i;
    EXPECT_EQ(point.flag, 1) << i;
  }
  EXPECT_EQ(Point(*waterOut_, 50).y, 0.0);
  ExpectRelative(estimate, Point(*waterOut_, 50).x, 1e-9, "Gp at p/z 0");
}

struct FailedFitCase {
  const char* name;
  int option;
  // Entries left selected (all others deselected).
  std::vector<int> selected;
};

class PoverZFailedFit : public PoverZTest, public ::testing::WithParamInterface<FailedFitCase> {};

TEST_P(PoverZFailedFit, LeavesTheLineAndItsResultsWithoutValue) {
  const FailedFitCase& c = GetParam();
  UseGas();
  case_.SetPiOption(c.option);
  History(Declining());
  for (int i = 0; i < 6; ++i) {
    bool keep = false;
    for (int k : c.selected) keep = keep || k == i;
    Entry(i).SetSelected(3, keep ? 1 : 0);
  }
  Run(3);
  const COGIPPoverZ& analysis = Analysis(3);
  EXPECT_EQ(analysis.GetSlope(), kNoValue);
  EXPECT_EQ(analysis.GetIntercept(), kNoValue);
  EXPECT_EQ(analysis.GetError(), kNoValue);
  EXPECT_EQ(analysis.GetOGIP(), kNoValue);
  EXPECT_EQ(analysis.GetFittedPi(), kNoValue);
  EXPECT_FALSE(analysis.IsPiChanging());
}

INSTANTIATE_TEST_SUITE_P(
    TooFewPoints, PoverZFailedFit,
    ::testing::Values(FailedFitCase{"NoneFree", 0, {}}, FailedFitCase{"OneFree", 0, {3}},
                      FailedFitCase{"OnlyTheFirstThroughIt", 1, {0}}, FailedFitCase{"NoneThroughIt", 1, {}},
                      FailedFitCase{"OneRegressed", 2, {4}}),
    [](const ::testing::TestParamInfo<FailedFitCase>& info) { return std::string(info.param.name); });

TEST_F(PoverZTest, AFlatLineHasNoOGIP) {
  UseGas(kPi, 0.0, 0.0);
  case_.SetPiOption(0);
  FlatHistory();
  Run(3);
  EXPECT_NEAR(Analysis(3).GetSlope(), 0.0, 1e-12);
  EXPECT_EQ(Analysis(3).GetOGIP(), kNoValue);
}

}  // namespace
}  // namespace vorn::analyses::testing
