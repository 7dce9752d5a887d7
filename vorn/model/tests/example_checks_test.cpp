// The sample projects are complete for what they offer: every analysis their outline shows
// passes the completeness check that guards it, without a message. The gas samples were once
// refused for Swo and Sog left at -1.
#include <gtest/gtest.h>

#include "core/collections.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "model/checks/completeness_checks.h"
#include "model/dataentry/prediction_sheet_model.h"
#include "model/engine/engine.h"
#include "model/history/pressure.h"
#include "model/history/production.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

// The outline's rows that hold the OGIP and the OOIP analyses.
constexpr int kOGIPAnalysesRow = 22;
constexpr int kOOIPAnalysesRow = 60;

class ExampleChecksTest : public ProjectTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // How many of the case's shown outline items lie under the row.
  static int ShownUnder(const CVornCase& c, int row) {
    const CBranch* group = c.GetBranchArray().GetAt(row);
    CObArray shown;
    c.GetOutlineBranches(shown);
    int count = 0;
    for (int i = 0; i < shown.GetSize(); ++i) {
      for (const CBranch* b = static_cast<const CBranch*>(shown.GetAt(i))->GetParent(); b != nullptr; b = b->GetParent()) {
        if (b == group) {
          ++count;
          break;
        }
      }
    }
    return count;
  }
};

TEST_P(ExampleChecksTest, EveryAnalysisTheOutlineOffersFindsItsDataComplete) {
  ASSERT_TRUE(doc_.OnOpenDocument(ExampleFile(GetParam()).c_str())) << GetParam();
  CVornCase& c = *doc_.GetCase(0);
  const bool oil = doc_.GetReservoirType() == CVornDoc::kBlackOil;
  EXPECT_GT(ShownUnder(c, oil ? kOOIPAnalysesRow : kOGIPAnalysesRow), 0);
  EXPECT_EQ(ShownUnder(c, oil ? kOGIPAnalysesRow : kOOIPAnalysesRow), 0);
  EXPECT_TRUE(CheckReservoirData(c, 1));
  if (oil) {
    EXPECT_TRUE(CheckOOIPAnalysisData(c, 0, 1));
    EXPECT_TRUE(CheckOOIPAnalysisData(c, 1, 1));
  } else {
    EXPECT_TRUE(CheckOGIPAnalysisData(c, 1));
  }
  EXPECT_TRUE(sink_.Messages().empty()) << sink_.LastText().GetString();
}

// Each sample predicts from its last production record: its well data let prediction be
// enabled, every review and prediction plot finds its data, and the run reaches the end date
// without a message, the record at the start keeping its history values.
TEST_P(ExampleChecksTest, ThePredictionRunsToItsEndFromTheLastRecordWithoutAMessage) {
  ASSERT_TRUE(doc_.OnOpenDocument(ExampleFile(GetParam()).c_str())) << GetParam();
  CVornCase& c = *doc_.GetCase(0);
  CString refusal;
  EXPECT_TRUE(CanPredict(c, refusal)) << refusal.GetString();
  const CPredictionData& prediction = c.GetPredictionData();
  ASSERT_NE(prediction.GetPredictions(), 0);
  for (int kind : {126, 130, 133, 137, 140, 144, 147, 150, 153, 157, 160, 163}) {
    EXPECT_TRUE(CheckPredictionData(c, kind, 1)) << kind;
  }
  ASSERT_EQ(RunPrediction(c), 1);
  int q = 0;
  const int n = CountSteps(c, q);
  const CStepTable& steps = prediction.GetStepTable();
  ASSERT_EQ(steps.GetSize(), n) << sink_.LastText().GetString();
  EXPECT_NEAR(steps.GetAt(n - 1)->time, prediction.GetEndDate(), prediction.GetIncrement());
  const CProductionArray& history = c.GetProductionArray();
  const int last = history.GetCount() - 1;
  ASSERT_EQ(q, history.GetCount()) << "the record at the start date is a history step";
  const CApparentOHIPStep& start = *steps.GetAt(last);
  EXPECT_EQ(start.history, 1);
  EXPECT_EQ(start.time, history.GetAt(last)->GetTime());
  EXPECT_EQ(start.Gp, history.GetAt(last)->GetGp());
  EXPECT_EQ(start.Np, history.GetAt(last)->GetNp());
  EXPECT_NEAR(start.pressure, c.GetPressureArray().GetAt(last)->GetPressure(), 0.5);
  EXPECT_EQ(steps.GetAt(last + 1)->history, 0);
  EXPECT_GT(steps.GetAt(n - 1)->Gp + steps.GetAt(n - 1)->Np, start.Gp + start.Np) << "the wells produce";
  EXPECT_TRUE(sink_.Messages().empty()) << sink_.LastText().GetString();
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleChecksTest,
                         ::testing::Values(kDryGasExampleFile, kAquiferGasExampleFile, kGasCapOilExampleFile,
                                           kWetGasExampleFile, kRetrogradeGasExampleFile, kAquiferOilExampleFile));

}  // namespace
}  // namespace vorn::model::testing
