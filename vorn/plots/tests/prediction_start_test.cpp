// Moving the prediction start from the plot: the clamp to the production history, the
// prediction's length kept, the refusal without history and the hints either way.
#include "plots/prediction_start.h"

#include <gtest/gtest.h>

#include <vector>

#include "case_fixture.h"
#include "model/case/project_views.h"

using namespace vorn::plots;

namespace {

class HintLog : public IProjectView {
 public:
  Kind GetViewKind() const override { return Kind::other; }
  void OnProjectUpdate(const CProjectUpdate& update) override { hints.push_back(update.hint); }
  void DestroyFrame() override {}
  void PostCloseToView() override {}
  void PostCloseToFrame() override {}
  std::vector<int> hints;
};

class PredictionStart : public vorn::model::testing::CaseTest {
 protected:
  void SetUp() override {
    CaseTest::SetUp();
    vorn::model::testing::AddProduction(case_, {{0, 0, 0, 0, 0, 0}, {100, 1, 1, 0, 0, 0}, {400, 2, 2, 0, 0, 0}});
    CPredictionData& p = case_.GetPredictionData();
    p.SetPredictions(1);
    p.SetHistory(1);
    p.SetStartDate(100.0);
    p.SetEndDate(1000.0);
    doc_.AddView(&log_);
  }
  void TearDown() override {
    doc_.RemoveView(&log_);
    CaseTest::TearDown();
  }
  HintLog log_;
};

TEST_F(PredictionStart, TheStartIsClampedToTheProductionHistory) {
  EXPECT_DOUBLE_EQ(PredictionStartForX(case_, -50.0), 0.0);
  EXPECT_DOUBLE_EQ(PredictionStartForX(case_, 250.0), 250.0);
  EXPECT_DOUBLE_EQ(PredictionStartForX(case_, 9000.0), 400.0);
  CVornCase empty;
  EXPECT_DOUBLE_EQ(PredictionStartForX(empty, 250.0), 0.0);
}

TEST_F(PredictionStart, AnAcceptedStartKeepsThePredictionsLength) {
  const CStartDateMove move = MovePredictionStart(case_, 300.0);
  EXPECT_TRUE(move.accepted);
  EXPECT_DOUBLE_EQ(case_.GetPredictionData().GetStartDate(), 300.0);
  EXPECT_DOUBLE_EQ(case_.GetPredictionData().GetEndDate(), 1200.0);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(log_.hints, (std::vector<int>{kHintCaseModified, kHintCasePlots, kHintCaseReports}));
  EXPECT_TRUE(move.message.IsEmpty()) << move.message.GetString();
}

TEST_F(PredictionStart, AStartDraggedPastTheHistoryStandsAtItsEndAndSaysWhy) {
  const CStartDateMove move = MovePredictionStart(case_, 9000.0);
  EXPECT_TRUE(move.accepted);
  EXPECT_DOUBLE_EQ(case_.GetPredictionData().GetStartDate(), 400.0);
  EXPECT_DOUBLE_EQ(case_.GetPredictionData().GetEndDate(), 1300.0);
  EXPECT_EQ(move.messageId, 3200u);
  EXPECT_STREQ(move.message,
               "The prediction cannot start after the production history, which ends on 400: it now starts there.");
  // On the last record itself nothing needs saying.
  EXPECT_TRUE(MovePredictionStart(case_, 400.0).message.IsEmpty());
}

TEST_F(PredictionStart, WithoutHistoryOnlyDayZeroIsAccepted) {
  case_.GetPredictionData().SetHistory(0);
  const CStartDateMove move = MovePredictionStart(case_, 300.0);
  EXPECT_FALSE(move.accepted);
  EXPECT_EQ(move.messageId, 2499u);
  EXPECT_STREQ(move.message,
               "Prediction must start at the overall start date (0) if no pressure history is to be calculated.");
  EXPECT_DOUBLE_EQ(case_.GetPredictionData().GetStartDate(), 100.0);
  EXPECT_DOUBLE_EQ(case_.GetPredictionData().GetEndDate(), 1000.0);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(log_.hints, (std::vector<int>{kHintCasePlots, kHintCaseReports}));
  EXPECT_TRUE(MovePredictionStart(case_, -10.0).accepted) << "day 0 is the overall start";
}

}  // namespace
