// The review/prediction options sheet's rules: its pages by kind, and its OK.
#include "model/commands/prediction_options.h"

#include <gtest/gtest.h>

#include "case_fixture.h"
#include "core/messages.h"

namespace vorn::model::testing {
namespace {

class PredictionOptionsTest : public CaseTest {
 protected:
  void SetUp() override {
    CaseTest::SetUp();
    doc_.SetReservoirType(CVornDoc::kBlackOil);
    case_.SetInitialOOIP(100.0);
  }
  CPredictionData& Settings() { return case_.GetPredictionData(); }
};

TEST_F(PredictionOptionsTest, IncompleteRecoveryPlotFallsBackToItsSimplestForm) {
  Settings().SetHistory(1);
  Settings().SetPredictions(0);
  Settings().SetXAxis(1);
  EXPECT_EQ(ApplyPredictionOptions(case_, 157), 2);
  EXPECT_EQ(Settings().GetHistory(), 0);
  EXPECT_EQ(Settings().GetXAxis(), 0);
  EXPECT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(case_.GetRecalculationFlag(), 0);
}

TEST_F(PredictionOptionsTest, IncompleteInfluxPlotSwitchesInfluxOff) {
  Settings().SetWaterInflux(1);
  Settings().SetPredictions(0);
  EXPECT_EQ(ApplyPredictionOptions(case_, 163), 2);
  EXPECT_EQ(Settings().GetWaterInflux(), 0);
}

TEST_F(PredictionOptionsTest, CompleteDataMarksTheCaseModified) {
  AddProduction(case_, {{0.0, 0, 0, 0, 0, 0}, {365.0, 100, 500, 5, 0, 0}});
  Settings().SetPredictions(0);
  EXPECT_EQ(ApplyPredictionOptions(case_, 160), IDOK);
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(case_.GetRecalculationFlag(), 1);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(PredictionOptionsTest, PagesFollowTheAquiferTheGasCapAndTheKind) {
  case_.GetAquiferData().SetActive(1);
  Settings().SetPredictions(0);
  Settings().SetHistory(0);
  EXPECT_FALSE(GetPredictionSheetPages(case_, 126).aquiferData);
  EXPECT_TRUE(GetPredictionSheetPages(case_, 140).aquiferData);
  EXPECT_TRUE(GetPredictionSheetPages(case_, 163).aquiferData);
  EXPECT_TRUE(GetPredictionSheetPages(case_, 163).recoveryVsInflux);
  EXPECT_TRUE(GetPredictionSheetPages(case_, 160).wor);
  EXPECT_TRUE(GetPredictionSheetPages(case_, 157).recoveryVsPressure);
  EXPECT_TRUE(GetPredictionSheetPages(case_, 150).gasCapSaturation);
  EXPECT_FALSE(GetPredictionSheetPages(case_, 150).gasCapProduction);
  Settings().SetHistory(1);
  EXPECT_TRUE(GetPredictionSheetPages(case_, 133).aquiferData);

  case_.GetAquiferData().SetActive(0);
  EXPECT_FALSE(GetPredictionSheetPages(case_, 140).aquiferData);
  EXPECT_FALSE(GetPredictionSheetPages(case_, 150).gasCapSaturation);
  doc_.SetGasCap(1);
  EXPECT_TRUE(GetPredictionSheetPages(case_, 150).gasCapSaturation);
  EXPECT_TRUE(GetPredictionSheetPages(case_, 144).gasCapProduction);

  doc_.SetReservoirType(CVornDoc::kDryGas);
  EXPECT_FALSE(GetPredictionSheetPages(case_, 144).gasCapProduction);
  EXPECT_FALSE(GetPredictionSheetPages(case_, 160).wor);
  EXPECT_FALSE(GetPredictionSheetPages(case_, 163).aquiferData);
}

}  // namespace
}  // namespace vorn::model::testing
