// The steps of an analysis: which pressure entries are eligible for the kind, what an eligible
// step carries, and that the user's selection survives every rebuild.
#include <gtest/gtest.h>

#include <vector>

#include "analyses_fixture.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::kNoValue;

constexpr int kKind = 2;

// The entries: the initial one at Pi, one below, one back at Pi exactly and one a hair below Pi.
class AnalysisStepsTest : public AnalysesTest {
 protected:
  void SetUp() override {
    AnalysesTest::SetUp();
    UseGasHistory({{0, 4000.0}, {200, 3800.0}, {400, 4000.0}, {600, 3999.999999}});
  }
};

struct EligibilityCase {
  BOOL includeFirst;
  BOOL includeAtPi;
  std::vector<int> eligible;
};

TEST_F(AnalysisStepsTest, EligibilityFollowsTheFirstAndAtPiFlags) {
  const EligibilityCase cases[] = {
      {TRUE, TRUE, {1, 1, 1, 1}},
      {FALSE, TRUE, {0, 1, 1, 1}},
      {TRUE, FALSE, {0, 1, 0, 1}},
      {FALSE, FALSE, {0, 1, 0, 1}},
  };
  for (const EligibilityCase& c : cases) {
    CKindAnalysis analysis(&case_, kKind);
    EXPECT_EQ(analysis.CalculateSteps(kKind, c.includeFirst, c.includeAtPi), 1);
    ASSERT_EQ(analysis.GetStepCount(), 4);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(::testing::Message() << "first " << c.includeFirst << " atPi " << c.includeAtPi << " entry " << i);
      EXPECT_EQ(analysis.GetStep(i)->eligible, c.eligible[static_cast<std::size_t>(i)]);
      // The entry's eligible half is rewritten for this kind only; its selection is kept.
      EXPECT_EQ(Entry(i).IsEligible(kKind), c.eligible[static_cast<std::size_t>(i)]);
      EXPECT_EQ(Entry(i).IsPointSelected(kKind), 1);
      EXPECT_EQ(Entry(i).IsEligible(kKind + 1), 1);
    }
  }
}

TEST_F(AnalysisStepsTest, AnEligibleStepCarriesTheEntrysTermsAndAnotherOnlyItsFluid) {
  CKindAnalysis analysis(&case_, kKind);
  analysis.CalculateSteps(kKind, FALSE, FALSE);
  const CApparentOHIPStep& first = *analysis.GetStep(0);
  EXPECT_EQ(first.index, 0);
  EXPECT_DOUBLE_EQ(first.Bg, Pvt().GetBg(4000.0));
  EXPECT_DOUBLE_EQ(first.Z, Pvt().GetZ(4000.0));
  EXPECT_EQ(first.F, kNoValue);
  EXPECT_EQ(first.apparentOGIP, kNoValue);
  EXPECT_EQ(first.xValue, kNoValue);

  const CApparentOHIPStep& second = *analysis.GetStep(1);
  CPressure& entry = Entry(1);
  EXPECT_EQ(second.index, 1);
  EXPECT_EQ(second.pressure, 3800.0);
  EXPECT_EQ(second.xValue, 200.0);
  EXPECT_EQ(second.time, 200.0);
  EXPECT_DOUBLE_EQ(second.Gp, 6.0);
  EXPECT_DOUBLE_EQ(second.Gt, 6.0);
  EXPECT_DOUBLE_EQ(second.F, entry.GetF(case_));
  EXPECT_DOUBLE_EQ(second.Eg, entry.GetEg(case_));
  EXPECT_DOUBLE_EQ(second.Efwg, entry.GetEfwg(case_));
  EXPECT_DOUBLE_EQ(second.apparentOGIP, entry.GetApparentOGIP(case_));
  // A gas case computes no oil terms.
  EXPECT_EQ(second.apparentOOIP, kNoValue);
  EXPECT_EQ(second.Bo, kNoValue);
}

// The gas produced counts the condensate's gas equivalent in the wet and retrograde gases only.
TEST_F(AnalysisStepsTest, TheTotalGasCountsTheCondensateOfWetAndRetrogradeGas) {
  case_.GetProductionArray().Clean();
  vorn::model::testing::AddProduction(case_, {{0, 0, 0, 0, 0, 0}, {1000, 50, 30, 0, 0, 0}});
  Pvt().SetCondensateGravity(50.0);
  const struct {
    int reservoirType;
    bool countsCondensate;
  } cases[] = {{CVornDoc::kDryGas, false}, {CVornDoc::kWetGas, true}, {CVornDoc::kRetrogradeGas, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reservoirType);
    doc_.SetReservoirType(c.reservoirType);
    CKindAnalysis analysis(&case_, kKind);
    analysis.CalculateSteps(kKind, FALSE, FALSE);
    const CApparentOHIPStep& step = *analysis.GetStep(1);
    EXPECT_DOUBLE_EQ(step.Np, 10.0);
    EXPECT_DOUBLE_EQ(step.Gp, 6.0);
    const double ge = Pvt().GetCondensateGE();
    if (c.countsCondensate) {
      ASSERT_NE(ge, kNoValue);
      ASSERT_GT(ge, 0.0);
      EXPECT_DOUBLE_EQ(step.Gt, 6.0 + ge * 10.0);
    } else {
      EXPECT_DOUBLE_EQ(step.Gt, 6.0);
    }
  }
}

TEST_F(AnalysisStepsTest, ADeselectedEntryStaysEligibleThroughRebuilds) {
  Entry(1).SetSelected(kKind, 0);
  CKindAnalysis analysis(&case_, kKind);
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    analysis.CalculateSteps(kKind, FALSE, FALSE);
    EXPECT_EQ(analysis.GetStep(1)->eligible, 1);
    EXPECT_EQ(analysis.GetStep(1)->selected, 0);
    EXPECT_EQ(analysis.IsStepSelected(1), 0);
    EXPECT_EQ(analysis.IsStepSelected(3), 1);
    EXPECT_EQ(Entry(1).IsPointSelected(kKind), 0);
  }
  EXPECT_EQ(analysis.IsStepSelected(-1), 0);
  EXPECT_EQ(analysis.IsStepSelected(4), 0);
}

TEST_F(AnalysisStepsTest, OneEntryGivesOneStepThatTheFirstFlagLeavesOut) {
  case_.GetPressureArray().Clean();
  case_.GetPressureArray().Add(new CPressure(0.0, 3900.0));
  CKindAnalysis analysis(&case_, kKind);
  analysis.CalculateSteps(kKind, FALSE, TRUE);
  ASSERT_EQ(analysis.GetStepCount(), 1);
  EXPECT_EQ(analysis.GetStep(0)->eligible, 0);
}

TEST_F(AnalysisStepsTest, ARebuildClearsTheLineToNoValue) {
  CKindAnalysis analysis(&case_, kKind);
  EXPECT_EQ(analysis.GetSlope(), kNoValue);
  EXPECT_EQ(analysis.GetIntercept(), kNoValue);
  EXPECT_EQ(analysis.GetError(), kNoValue);
  analysis.SetLine(1.0, 2.0, 3.0);
  analysis.CalculateSteps(kKind, FALSE, FALSE);
  EXPECT_EQ(analysis.GetSlope(), kNoValue);
  EXPECT_EQ(analysis.GetIntercept(), kNoValue);
  EXPECT_EQ(analysis.GetError(), kNoValue);
  analysis.ClearSteps();
  EXPECT_EQ(analysis.GetStepCount(), 0);
  EXPECT_EQ(analysis.GetStep(0), nullptr);
}

}  // namespace
}  // namespace vorn::analyses::testing
