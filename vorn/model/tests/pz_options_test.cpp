// The p/z options pages' rules without windows: the regression group against the case's Pi
// option, and what an Apply stores in the case and its first pressure entry.
#include <gtest/gtest.h>

#include "model/case/vorn_case.h"
#include "model/dataentry/pz_options_model.h"
#include "model/history/pressure.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

constexpr int kPoverZKind = 3;

TEST(PoverZOptionsTest, TheRegressionGroupMapsToThePiOptionAndBack) {
  struct Row {
    int radio;
    int force;
    int piOption;
  };
  // Radio 1 ("Calculate Initial Pressure") always forces the line through Pi/Zi.
  const Row rows[] = {{0, 0, 0}, {0, 1, 1}, {1, 1, 2}, {1, 0, 2}};
  for (const Row& row : rows) {
    EXPECT_EQ(PiOptionOf({row.radio, row.force}), row.piOption) << row.radio << " " << row.force;
  }
  EXPECT_EQ(RegressionChoiceOf(0), (CPoverZRegressionChoice{0, 0}));
  EXPECT_EQ(RegressionChoiceOf(1), (CPoverZRegressionChoice{0, 1}));
  EXPECT_EQ(RegressionChoiceOf(2), (CPoverZRegressionChoice{1, 1}));
  // An option the page does not know opens as the free fit.
  EXPECT_EQ(RegressionChoiceOf(7), (CPoverZRegressionChoice{0, 0}));
  // Opening and applying without a change keeps every option.
  for (int option : {0, 1, 2}) EXPECT_EQ(PiOptionOf(RegressionChoiceOf(option)), option);
}

class PoverZOptionsApplyTest : public ProjectTest {
 protected:
  CVornCase& OpenDryGas() {
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(kDryGasExampleFile).c_str()));
    return *doc_.GetCase(0);
  }
};

TEST_F(PoverZOptionsApplyTest, ApplyStoresTheOptionsAndCarriesThePiOptionIntoTheFirstEntry) {
  CVornCase& vornCase = OpenDryGas();
  struct Row {
    int radio;
    int force;
    int piOption;
    int firstSelected;
  };
  const Row rows[] = {{1, 1, 2, 0}, {0, 1, 1, 1}, {0, 0, 0, 1}};
  for (const Row& row : rows) {
    CPoverZOptions options = PoverZOptionsOf(vornCase);
    options.regression = {row.radio, row.force};
    options.abandonmentPressure = 750.0;
    options.showAbandonmentLine = 0;
    options.showUncorrected = 0;
    doc_.SetModifiedFlag(FALSE);
    ASSERT_TRUE(ApplyPoverZOptions(vornCase, options).committed);
    EXPECT_EQ(vornCase.GetPiOption(), row.piOption);
    EXPECT_EQ(vornCase.GetAbandonmentPressure(), 750.0);
    EXPECT_EQ(vornCase.GetShowAbandonmentLine(), 0);
    EXPECT_EQ(vornCase.GetShowUncorrectedPZ(), 0);
    EXPECT_TRUE(doc_.IsModified());
    // Option 0 leaves the first entry's selection to the user: it keeps the one before.
    if (row.piOption != 0) {
      EXPECT_EQ(vornCase.GetPressureArray().GetAt(0)->IsPointSelected(kPoverZKind), row.firstSelected) << row.piOption;
    }
  }
  EXPECT_EQ(PoverZOptionsOf(vornCase).regression, (CPoverZRegressionChoice{0, 0}));
}

TEST_F(PoverZOptionsApplyTest, TheWaterOutApplyStoresItsValuesAndTheSavedProjectKeepsThem) {
  CVornCase& vornCase = OpenDryGas();
  ASSERT_TRUE(ApplyPoverZWaterOutOptions(vornCase, {0.3, 0.8, 12.5, 0, 0}).committed);
  const CPoverZWaterOutOptions stored = PoverZWaterOutOptionsOf(vornCase);
  EXPECT_EQ(stored.sgt, 0.3);
  EXPECT_EQ(stored.ev, 0.8);
  EXPECT_EQ(stored.ogipEstimate, 12.5);
  EXPECT_EQ(stored.useOGIPEstimate, 0);
  EXPECT_EQ(stored.showUncorrected, 0);
  EXPECT_TRUE(doc_.IsModified());
  CVornDoc reopened;
  ASSERT_TRUE(Open(reopened, Saved(doc_)));
  const CPoverZWaterOutOptions read = PoverZWaterOutOptionsOf(*reopened.GetCase(0));
  EXPECT_EQ(read.sgt, 0.3);
  EXPECT_EQ(read.ev, 0.8);
  EXPECT_EQ(read.ogipEstimate, 12.5);
  EXPECT_EQ(read.useOGIPEstimate, 0);
}

TEST_F(PoverZOptionsApplyTest, ValuesOutOfRangeOrNoNumberAreRefusedWithTheirFieldAndWriteNothing) {
  CVornCase& vornCase = OpenDryGas();
  const CPoverZOptions options = PoverZOptionsOf(vornCase);
  const CPoverZWaterOutOptions waterOut{0.3, 0.8, 12.5, 0, 0};
  constexpr const char* kPressure = "Abandonment pressure must be a pressure above 0 and at most 30000 psia.";
  constexpr const char* kEv = "Ev must be a fraction from 0 to 1.";
  constexpr const char* kSgt = "Sgt must be a fraction from 0 to 1.";
  constexpr const char* kEstimate = "Est. OGIP must be a volume of at least 0.";
  struct Row {
    const char* what;
    double pressure, ev, sgt, estimate;
    const char* message;
    int focus;
  };
  const Row rows[] = {
      {"no pressure (letters typed)", vorn::kNoValue, 0.8, 0.3, 1.0, kPressure, kAbandonmentPressureEdit},
      {"negative pressure", -500.0, 0.8, 0.3, 1.0, kPressure, kAbandonmentPressureEdit},
      {"zero pressure", 0.0, 0.8, 0.3, 1.0, kPressure, kAbandonmentPressureEdit},
      {"1e308 psia", 1e308, 0.8, 0.3, 1.0, kPressure, kAbandonmentPressureEdit},
      {"Ev 5", 500.0, 5.0, 0.3, 1.0, kEv, kEvEdit},
      {"Ev -1", 500.0, -1.0, 0.3, 1.0, kEv, kEvEdit},
      {"no Ev", 500.0, vorn::kNoValue, 0.3, 1.0, kEv, kEvEdit},
      {"Sgt 35", 500.0, 0.8, 35.0, 1.0, kSgt, kSgtEdit},
      {"Sgt -0.1", 500.0, 0.8, -0.1, 1.0, kSgt, kSgtEdit},
      {"negative estimate", 500.0, 0.8, 0.3, -5.0, kEstimate, kOGIPEstimateEdit},
      {"no estimate", 500.0, 0.8, 0.3, vorn::kNoValue, kEstimate, kOGIPEstimateEdit},
  };
  for (const Row& row : rows) {
    CPoverZOptions p = options;
    p.abandonmentPressure = row.pressure;
    CPoverZWaterOutOptions w = waterOut;
    w.ev = row.ev;
    w.sgt = row.sgt;
    w.ogipEstimate = row.estimate;
    const CPageCommit first = ApplyPoverZOptions(vornCase, p);
    const CPageCommit result = first.committed ? ApplyPoverZWaterOutOptions(vornCase, w) : first;
    EXPECT_FALSE(result.committed) << row.what;
    EXPECT_EQ(result.message, row.message) << row.what;
    EXPECT_EQ(result.focusId, row.focus) << row.what;
  }
  // The limits themselves are values; with the minimum used the estimate is not asked for.
  CPoverZWaterOutOptions edge{0.0, 1.0, 0.0, 0, 0};
  EXPECT_TRUE(CheckPoverZWaterOutOptions(edge).committed);
  edge.ogipEstimate = vorn::kNoValue;
  edge.useOGIPEstimate = 1;
  EXPECT_TRUE(CheckPoverZWaterOutOptions(edge).committed);
  CPoverZOptions top = options;
  top.abandonmentPressure = 30000.0;
  EXPECT_TRUE(CheckPoverZOptions(top).committed);
  EXPECT_EQ(vornCase.GetEv(), 0.8);
  EXPECT_EQ(vornCase.GetSgt(), PoverZWaterOutOptionsOf(vornCase).sgt);
}

}  // namespace
}  // namespace vorn::model::testing
