// "Save Results" of the Tehrani plane kinds stores what their regression found: N, the m ratio
// of the kinds that find it (or of N and G for kind 17) and the fitted U; after a failed fit it
// stores nothing.
#include <gtest/gtest.h>

#include "model/commands/analysis_results.h"
#include "tehrani_fixture.h"

namespace vorn::analyses::testing {
namespace {

class TehraniSaveTest : public TehraniCaseTest {
 protected:
  void SetUp() override {
    TehraniCaseTest::SetUp();
    UseOil();
  }

  BOOL Save(int kind) {
    sink_.PushAnswer(IDOK);
    return vorn::model::SaveResults(case_, kind);
  }

  const TehraniTruth truth_{150.0 * 1.1, 48.0, 0.021};
};

TEST_F(TehraniSaveTest, StoresNTheFoundMAndTheFittedU) {
  PlaceOnPlane(29, truth_);
  Analysis(29).Calculate();
  ASSERT_EQ(Save(29), TRUE);
  ExpectClose(truth_.inPlace, case_.GetInitialOOIP(), "N");
  ExpectClose(MRatioAtFirstEntry(truth_), case_.GetMRatio(), "m");
  ExpectClose(truth_.u, case_.GetPredictionData().GetUAnalysis(), "U");
}

TEST_F(TehraniSaveTest, TheOilAndGasKindTakesMFromNAndGAtPi) {
  PlaceOnPlane(17, truth_);
  Analysis(17).Calculate();
  ASSERT_EQ(Save(17), TRUE);
  ExpectClose(truth_.inPlace, case_.GetInitialOOIP(), "N");
  // The first entry is at Pi.
  ExpectClose(MRatioAtFirstEntry(truth_), case_.GetMRatio(), "m");
}

TEST_F(TehraniSaveTest, AFailedFitStoresNothing) {
  PlaceOnPlane(28, truth_);
  for (int i = 2; i < case_.GetPressureArray().GetCount(); ++i) Entry(i).SetSelected(28, 0);
  Analysis(28).Calculate();
  EXPECT_EQ(Save(28), FALSE);
  EXPECT_EQ(case_.GetInitialOOIP(), 150.0);
  EXPECT_EQ(case_.GetMRatio(), 0.4);
}

}  // namespace
}  // namespace vorn::analyses::testing
