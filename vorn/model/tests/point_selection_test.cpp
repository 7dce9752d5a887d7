// The selection pages' rules without windows: how many ticked points a fit needs (through the
// origin or not, usable or not, prediction plots) and what a commit stores.
#include <gtest/gtest.h>

#include "model/case/vorn_case.h"
#include "model/dataentry/point_selection_model.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

TEST(PointSelectionTest, AFitNeedsEnoughTickedUsablePoints) {
  struct Row {
    const char* what;
    bool throughOrigin;
    std::vector<CSelectionRow> rows;
    unsigned shortfall;
  };
  const Row rows[] = {
      {"origin: point 0 and one more", true, {{0, true, true}, {1, true, true}, {2, true, false}}, 0},
      {"origin: point 0 alone", true, {{0, true, true}, {1, true, false}}, kSelectAtLeastOneMessage},
      {"line: two usable", false, {{0, true, true}, {1, true, true}}, 0},
      {"line: one of two unusable", false, {{0, true, true}, {1, false, true}}, kSelectAtLeastTwoMessage},
      {"line: none", false, {}, kSelectAtLeastTwoMessage},
  };
  for (const Row& row : rows) EXPECT_EQ(AnalysisSelectionShortfall(row.throughOrigin, row.rows), row.shortfall) << row.what;
  EXPECT_EQ(PredictionSelectionShortfall({1, 0, 0}), kSelectAtLeastTwoMessage);
  EXPECT_EQ(PredictionSelectionShortfall({0, 1, 1}), 0u);
}

class PointSelectionCommitTest : public ProjectTest {};

TEST_F(PointSelectionCommitTest, ACommitStoresEachTickAndAShortOneChangesNothing) {
  ASSERT_TRUE(doc_.OnOpenDocument(ExampleFile(kDryGasExampleFile).c_str()));
  CVornCase& vornCase = *doc_.GetCase(0);
  const int kind = 9;
  const std::string before = Saved(doc_);
  const CPageCommit refused = CommitAnalysisSelection(vornCase, kind, false, {{1, true, true}, {2, true, false}});
  EXPECT_FALSE(refused.committed);
  EXPECT_EQ(refused.message, "You must select at least two points.");
  EXPECT_FALSE(CommitPredictionSelection(vornCase, kPressureRecoveryPlot, {1}).committed);
  doc_.SetModifiedFlag(FALSE);
  EXPECT_EQ(Saved(doc_), before);

  const DWORD eligibleHalf = vornCase.GetPressureArray().GetAt(2)->GetFlagWord(kind) & 0xFFFF0000u;
  EXPECT_TRUE(CommitAnalysisSelection(vornCase, kind, false, {{1, true, true}, {2, true, false}, {3, true, true}}).committed);
  EXPECT_EQ(vornCase.GetPressureArray().GetAt(2)->IsPointSelected(kind), 0);
  EXPECT_EQ(vornCase.GetPressureArray().GetAt(2)->GetFlagWord(kind) & 0xFFFF0000u, eligibleHalf);
  EXPECT_NE(vornCase.GetPressureArray().GetAt(3)->IsPointSelected(kind), 0);
  EXPECT_TRUE(doc_.IsModified());

  EXPECT_TRUE(CommitPredictionSelection(vornCase, kWorRecoveryPlot, {1, 0, 1}).committed);
  EXPECT_EQ(vornCase.GetPredictionData().GetPointSelection(1), (std::vector<UINT>{1, 0, 1}));
  EXPECT_TRUE(CommitPredictionSelection(vornCase, 42, {1, 1}).committed);
  EXPECT_TRUE(vornCase.GetPredictionData().GetPointSelection(0).empty());
}

}  // namespace
}  // namespace vorn::model::testing
