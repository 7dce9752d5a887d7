// The Havlena & Odeh analyses on cases that lie exactly on their lines: each kind gives back
// the N, G and U the case was built from; which entries each kind plots; deselected points;
// the slope-1 fit of the kinds whose U comes from the aquifer data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/analysis_kinds.h"
#include "havlena_odeh_fixture.h"
#include "model/common/numerics.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::kNoValue;

constexpr double kRelative = 1e-9;

void ExpectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, kRelative * std::max(1.0, std::abs(expected))) << what;
}

struct LineCase {
  int kind;
  Fluid fluid;
  bool aquifer;
  Expect slope;
  Expect intercept;
};

class HavlenaOdehLineTest : public HavlenaOdehTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(HavlenaOdehLineTest, RecoversTheValuesTheCaseWasBuiltFrom) {
  const LineCase& c = GetParam();
  UseFluid(c.fluid, c.aquifer);
  History(Declining());
  CHavlenaOdehAnalysis& analysis = Run(c.kind);
  EXPECT_GE(curve_->GetNumPoints(), 5);
  ExpectClose(analysis.GetSlope(), Expected(c.slope), "slope");
  ExpectClose(analysis.GetIntercept(), Expected(c.intercept), "intercept");
  EXPECT_FALSE(std::isnan(analysis.GetError()));
  EXPECT_NEAR(analysis.GetError(), 0.0, 1e-6) << "percent";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, HavlenaOdehLineTest,
    ::testing::Values(LineCase{4, Fluid::dryGas, false, Expect::G, Expect::zero},
                      LineCase{14, Fluid::oil, false, Expect::N, Expect::zero},
                      LineCase{15, Fluid::gasCapOil, false, Expect::N, Expect::zero},
                      LineCase{16, Fluid::gasCapOil, false, Expect::G, Expect::N},
                      LineCase{10, Fluid::dryGas, true, Expect::U, Expect::G},
                      LineCase{21, Fluid::oil, true, Expect::U, Expect::N},
                      LineCase{26, Fluid::gasCapOil, true, Expect::U, Expect::N},
                      LineCase{7, Fluid::dryGas, true, Expect::one, Expect::G},
                      LineCase{18, Fluid::oil, true, Expect::one, Expect::N},
                      LineCase{23, Fluid::gasCapOil, true, Expect::one, Expect::N}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return "Kind" + std::to_string(info.param.kind); });

// Which entries each kind plots, for a history that returns to Pi at entry 2.
struct EntriesCase {
  int kind;
  Fluid fluid;
  std::vector<int> plotted;
};

class HavlenaOdehEntriesTest : public HavlenaOdehTest, public ::testing::WithParamInterface<EntriesCase> {};

TEST_P(HavlenaOdehEntriesTest, PlotsTheEntriesItsStepsKeep) {
  const EntriesCase& c = GetParam();
  UseFluid(c.fluid, true);
  std::vector<double> pressures = Declining();
  pressures[2] = Pi();
  History(pressures);
  Run(c.kind);
  EXPECT_EQ(Labels(), c.plotted);
  EXPECT_EQ(curve_->GetNumPoints(), static_cast<int>(c.plotted.size()));
}

INSTANTIATE_TEST_SUITE_P(
    FirstEntryAndPi, HavlenaOdehEntriesTest,
    ::testing::Values(EntriesCase{4, Fluid::dryGas, {0, 1, 2, 3, 4, 5}},
                      EntriesCase{14, Fluid::oil, {1, 2, 3, 4, 5}},
                      EntriesCase{15, Fluid::gasCapOil, {1, 2, 3, 4, 5}},
                      EntriesCase{16, Fluid::gasCapOil, {1, 3, 4, 5}},
                      EntriesCase{10, Fluid::dryGas, {1, 3, 4, 5}},
                      EntriesCase{21, Fluid::oil, {1, 3, 4, 5}},
                      EntriesCase{26, Fluid::gasCapOil, {1, 3, 4, 5}},
                      EntriesCase{7, Fluid::dryGas, {1, 3, 4, 5}},
                      EntriesCase{18, Fluid::oil, {1, 3, 4, 5}},
                      EntriesCase{23, Fluid::gasCapOil, {1, 3, 4, 5}}),
    [](const ::testing::TestParamInfo<EntriesCase>& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(HavlenaOdehTest, TheGasKindPlotsTheFirstEntryAtTheOrigin) {
  UseFluid(Fluid::dryGas, false);
  History(Declining());
  Run(4);
  const CURVEPOINT first = Point(0);
  EXPECT_EQ(first.x, 0.0);
  EXPECT_EQ(first.y, 0.0);
  EXPECT_EQ(first.flag, 1);
}

TEST_F(HavlenaOdehTest, TheOilKindsPlotAPointAtPiAtZeroExpansion) {
  UseFluid(Fluid::oil, false);
  std::vector<double> pressures = Declining();
  pressures[2] = Pi();
  History(pressures);
  Run(14);
  ASSERT_EQ(Labels()[1], 2);
  EXPECT_EQ(Point(1).x, 0.0);
  ExpectClose(analysis_->GetSlope(), kN, "the point at the origin lies on the line");
}

// An entry off the line, deselected: the kinds without influx still plot it, with its
// deselected look, and leave it out of the fit; the influx kinds do not plot it at all.
struct DeselectedCase {
  int kind;
  Fluid fluid;
  bool aquifer;
  bool plotted;
  Expect inPlace;
};

class HavlenaOdehDeselectedTest : public HavlenaOdehTest, public ::testing::WithParamInterface<DeselectedCase> {};

TEST_P(HavlenaOdehDeselectedTest, LeavesTheEntryOutOfTheFit) {
  const DeselectedCase& c = GetParam();
  UseFluid(c.fluid, c.aquifer);
  History(Declining(), {3});
  Deselect(c.kind, {3});
  CHavlenaOdehAnalysis& analysis = Run(c.kind);
  const std::vector<int> labels = Labels();
  const auto at = std::find(labels.begin(), labels.end(), 3);
  EXPECT_EQ(at != labels.end(), c.plotted);
  if (at != labels.end()) {
    EXPECT_EQ(Point(static_cast<int>(at - labels.begin())).flag, 0);
  }
  const double inPlace = analysis.GetKindRow().IsThroughOrigin() ? analysis.GetSlope() : analysis.GetIntercept();
  ExpectClose(inPlace, Expected(c.inPlace), "in place");
  EXPECT_NEAR(analysis.GetError(), 0.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    PlottedOrNot, HavlenaOdehDeselectedTest,
    ::testing::Values(DeselectedCase{4, Fluid::dryGas, false, true, Expect::G},
                      DeselectedCase{14, Fluid::oil, false, true, Expect::N},
                      DeselectedCase{15, Fluid::gasCapOil, false, true, Expect::N},
                      DeselectedCase{16, Fluid::gasCapOil, false, true, Expect::N},
                      DeselectedCase{10, Fluid::dryGas, true, false, Expect::G},
                      DeselectedCase{21, Fluid::oil, true, false, Expect::N},
                      DeselectedCase{26, Fluid::gasCapOil, true, false, Expect::N},
                      DeselectedCase{7, Fluid::dryGas, true, false, Expect::G},
                      DeselectedCase{18, Fluid::oil, true, false, Expect::N},
                      DeselectedCase{23, Fluid::gasCapOil, true, false, Expect::N}),
    [](const ::testing::TestParamInfo<DeselectedCase>& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(HavlenaOdehTest, AnEntryOffTheLineThatStaysSelectedMovesTheFit) {
  UseFluid(Fluid::dryGas, false);
  History(Declining(), {3});
  CHavlenaOdehAnalysis& analysis = Run(4);
  EXPECT_GT(analysis.GetSlope(), kG * 1.01);
  EXPECT_GT(analysis.GetError(), 1.0);
}

TEST_F(HavlenaOdehTest, TheSlopeOneFitOfOnePointIsExact) {
  UseFluid(Fluid::dryGas, true);
  History(Declining());
  Deselect(7, {1, 2, 4, 5});
  CHavlenaOdehAnalysis& analysis = Run(7);
  ASSERT_EQ(Labels(), std::vector<int>{3});
  const CURVEPOINT point = Point(0);
  EXPECT_EQ(analysis.GetSlope(), 1.0);
  EXPECT_DOUBLE_EQ(analysis.GetIntercept(), point.y - point.x);
  ExpectClose(analysis.GetIntercept(), kG, "G");
  EXPECT_EQ(analysis.GetError(), 0.0);
}

TEST_F(HavlenaOdehTest, TheSlopeOneFitOfScatteredPointsIsTheirMeanOffset) {
  UseFluid(Fluid::oil, true);
  History(Declining(), {4}, 1.2);
  CHavlenaOdehAnalysis& analysis = Run(18);
  double sum = 0.0;
  for (int j = 0; j < curve_->GetNumPoints(); ++j) sum += Point(j).y - Point(j).x;
  EXPECT_DOUBLE_EQ(analysis.GetIntercept(), sum / curve_->GetNumPoints());
  EXPECT_EQ(analysis.GetSlope(), 1.0);
  EXPECT_GT(analysis.GetError(), 0.0);
}

// With nothing to fit the line has no value: never a 0 that reads like a result.
struct NothingCase {
  int kind;
  Fluid fluid;
};

class HavlenaOdehNothingToFitTest : public HavlenaOdehTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(HavlenaOdehNothingToFitTest, EveryEntryDeselectedLeavesNoLineAndAnEmptyCurve) {
  const NothingCase& c = GetParam();
  UseFluid(c.fluid, true);
  History(Declining());
  Deselect(c.kind, {0, 1, 2, 3, 4, 5});
  CHavlenaOdehAnalysis& analysis = Run(c.kind);
  EXPECT_EQ(curve_->GetNumPoints(), 0);
  EXPECT_EQ(labels_->GetSize(), 0);
  EXPECT_EQ(analysis.GetSlope(), kNoValue);
  EXPECT_EQ(analysis.GetIntercept(), kNoValue);
  EXPECT_EQ(analysis.GetError(), kNoValue);
}

INSTANTIATE_TEST_SUITE_P(InfluxKinds, HavlenaOdehNothingToFitTest,
                         ::testing::Values(NothingCase{10, Fluid::dryGas}, NothingCase{21, Fluid::oil},
                                           NothingCase{26, Fluid::gasCapOil}, NothingCase{7, Fluid::dryGas},
                                           NothingCase{18, Fluid::oil}, NothingCase{23, Fluid::gasCapOil}),
                         [](const ::testing::TestParamInfo<NothingCase>& info) {
                           return "Kind" + std::to_string(info.param.kind);
                         });

TEST_F(HavlenaOdehTest, AnOilKindOnAGasCaseHasNoPointValuesAndNoLine) {
  UseFluid(Fluid::dryGas, false);
  History(Declining());
  CHavlenaOdehAnalysis& analysis = Run(16);
  ASSERT_EQ(curve_->GetNumPoints(), 5);
  for (int j = 0; j < 5; ++j) EXPECT_EQ(Point(j).x, kNoValue) << j;
  EXPECT_EQ(analysis.GetSlope(), kNoValue);
  EXPECT_EQ(analysis.GetIntercept(), kNoValue);
}

TEST_F(HavlenaOdehTest, TheInfluxKindsKeepTheInfluxInTheirSteps) {
  UseFluid(Fluid::dryGas, true);
  History(Declining());
  CHavlenaOdehAnalysis& analysis = Run(7);
  const CApparentOHIPStep& step = *analysis.GetStep(3);
  EXPECT_DOUBLE_EQ(step.influxSum, Pi() - step.pressure);
  EXPECT_DOUBLE_EQ(step.We, TrueU() * step.influxSum);
}

TEST_F(HavlenaOdehTest, ChangingTheAquiferDataChangesUAndTheKnownInfluxPoints) {
  UseFluid(Fluid::dryGas, true);
  History(Declining());
  Run(7);
  const double before = Point(0).x;
  case_.GetAquiferData().SetAquiferThickness(200.0);
  Run(7);
  EXPECT_DOUBLE_EQ(Point(0).x, 2.0 * before) << "U doubles with the thickness of a pot aquifer";
}

TEST_F(HavlenaOdehTest, EachClassIsTheAnalysisOfItsKind) {
  UseFluid(Fluid::dryGas, false);
  EXPECT_EQ(COGIPHO(&case_).GetAnalysisType(), 4);
  EXPECT_EQ(COOIPHOMspecUAqData(&case_).GetAnalysisType(), 23);
  EXPECT_EQ(COGIPHO::GetTitleId(), 2287);
  EXPECT_EQ(COOIPUHOMspec::GetTitleId(), 2337);
  EXPECT_EQ(COGIPHOUfromAqData::GetTitleId(), 2322);
  for (const CHavlenaOdehKind& row : HavlenaOdehKinds()) {
    std::unique_ptr<CApparentOHIP> made = MakeAnalysis(case_, row.kind);
    ASSERT_NE(made, nullptr) << row.kind;
    EXPECT_EQ(made->GetAnalysisType(), row.kind);
    EXPECT_EQ(made->IsThroughOrigin(), row.IsThroughOrigin() ? TRUE : FALSE) << row.kind;
    EXPECT_EQ(made->GetXAxisTitleId(0), static_cast<int>(row.xTitleId));
    EXPECT_EQ(made->GetYAxisTitleId(), static_cast<int>(row.yTitleId));
  }
}

}  // namespace
}  // namespace vorn::analyses::testing
