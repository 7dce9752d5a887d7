// The user's point selection goes back into the pressure entries the labels name, and the next
// rebuild shows it again.
#include <gtest/gtest.h>

#include "analyses_fixture.h"
#include "model/commands/case_analysis_commands.h"

namespace vorn::analyses::testing {
namespace {

constexpr int kKind = 1;

class PointSelectionTest : public AnalysesTest {
 protected:
  void SetUp() override {
    AnalysesTest::SetUp();
    UseGasHistory({{0, 4000.0}, {100, 3900.0}, {200, 3800.0}, {300, 3700.0}, {400, 3600.0}});
  }

  CCurveObj curve_;
  CGraphAnnotation labels_{nullptr, 1};
};

TEST_F(PointSelectionTest, TheSelectionRoundTripsThroughThePressureEntries) {
  CKindAnalysis analysis(&case_, kKind);
  analysis.CalculateSteps(kKind, FALSE, FALSE);
  PlotEligibleSteps(analysis, curve_, labels_);
  ASSERT_EQ(curve_.GetNumPoints(), 4);
  // The user deselects the points of entries 2 and 4.
  CURVEPOINT point{};
  for (int j : {1, 3}) {
    curve_.GetCurvePoint(j, &point);
    point.flag = 0;
    curve_.SetCurvePoint(j, point);
  }
  analysis.StorePointSelection(&curve_, &labels_);
  const int expected[] = {1, 1, 0, 1, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Entry(i).IsPointSelected(kKind), expected[i]) << i;
    // The other half and the other kinds keep what they had.
    EXPECT_EQ(Entry(i).IsPointSelected(kKind + 1), 1) << i;
  }
  EXPECT_EQ(Entry(0).IsEligible(kKind), 0);

  analysis.CalculateSteps(kKind, FALSE, FALSE);
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(analysis.GetStep(i)->eligible, 1) << i;
    EXPECT_EQ(analysis.IsStepSelected(i), expected[i]) << i;
  }
}

TEST_F(PointSelectionTest, LabelsPastTheCurveDeselectAndLabelsOfNoEntryChangeNothing) {
  CKindAnalysis analysis(&case_, kKind);
  analysis.CalculateSteps(kKind, FALSE, FALSE);
  PlotEligibleSteps(analysis, curve_, labels_);
  curve_.SetNumPoints(2);  // the labels of entries 3 and 4 now lie past the curve's points
  labels_.Add(CreateTextAnnotation("17", DPOINT{0, 0}));
  labels_.Add(CreateTextAnnotation("-1", DPOINT{0, 0}));
  analysis.StorePointSelection(&curve_, &labels_);
  const int expected[] = {1, 1, 1, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Entry(i).IsPointSelected(kKind), expected[i]) << i;
}

// The write-back ends with the Pi option's hold on the first entry of the p/z kind.
TEST_F(PointSelectionTest, TheWriteBackAppliesThePiOption) {
  case_.SetPiOption(CVornCase::kPiFromRegression);
  CKindAnalysis analysis(&case_, kKind);
  analysis.CalculateSteps(kKind, FALSE, FALSE);
  PlotEligibleSteps(analysis, curve_, labels_);
  analysis.StorePointSelection(&curve_, &labels_);
  EXPECT_EQ(Entry(0).IsPointSelected(3), 0);
}

// The write-back names its kind: the p/z object, kept for kinds 3 and 6, writes the one it shows.
TEST_F(PointSelectionTest, TheWriteBackOfAGivenKindChangesThatKindsHalfOnly) {
  CKindAnalysis analysis(&case_, kKind);
  analysis.CalculateSteps(kKind, FALSE, FALSE);
  PlotEligibleSteps(analysis, curve_, labels_);
  CURVEPOINT point{};
  curve_.GetCurvePoint(0, &point);
  point.flag = 0;
  curve_.SetCurvePoint(0, point);
  CApparentOHIP::StorePointSelection(6, &case_, &curve_, &labels_);
  EXPECT_EQ(Entry(1).IsPointSelected(6), 0);
  EXPECT_EQ(Entry(1).IsPointSelected(kKind), 1);
  EXPECT_EQ(Entry(2).IsPointSelected(6), 1);
}

TEST_F(PointSelectionTest, NoLabelsChangeNothing) {
  CKindAnalysis analysis(&case_, kKind);
  Entry(2).SetSelected(kKind, 0);
  analysis.StorePointSelection(&curve_, nullptr);
  EXPECT_EQ(Entry(2).IsPointSelected(kKind), 0);
}

}  // namespace
}  // namespace vorn::analyses::testing
