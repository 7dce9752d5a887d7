// The sample projects are complete for what they offer: every analysis their outline shows
// passes the completeness check that guards it, without a message. The gas samples were once
// refused for Swo and Sog left at -1.
#include <gtest/gtest.h>

#include "core/collections.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "model/checks/completeness_checks.h"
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

INSTANTIATE_TEST_SUITE_P(Examples, ExampleChecksTest,
                         ::testing::Values(kDryGasExampleFile, kAquiferGasExampleFile, kGasCapOilExampleFile,
                                           kWetGasExampleFile, kRetrogradeGasExampleFile, kAquiferOilExampleFile));

}  // namespace
}  // namespace vorn::model::testing
