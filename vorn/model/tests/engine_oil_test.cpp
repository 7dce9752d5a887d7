// Black-oil predictions: water sweeping the oil zone stops a run with its partial table, an
// oil in place of 0 stops the first prediction step, and the messages of a run show once.
#include "dataobjects/curve_obj.h"
#include "engine_fixture.h"
#include "model/aquifer/aquifer_influx.h"

namespace vorn::model::testing {
namespace {

class EngineBlackOilTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseBlackOil(10.0);
    UseWells(3000.0, 1000.0, 0.01, 1);
    AddProduction(case_, {{0, 0, 0, 0, 0, 0}});
    Predict(0.0, 60 * 30.0);
  }
};

TEST_F(EngineBlackOilTest, AnAquiferSweepingTheOilZoneStopsTheRunAndKeepsItsSteps) {
  UsePotAquifer();
  ASSERT_EQ(RunPrediction(case_), 1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"The oil zone was swept during prediction."});
  const int made = Steps().GetSize();
  ASSERT_GT(made, 3);
  ASSERT_LT(made, 61);
  EXPECT_EQ(Steps().GetCalculatedPressureCurve()->GetNumPoints(), made);
  EXPECT_EQ(Steps().GetCalculatedPressures().GetCount(), made);
  const double u = CalcAquiferUFromData(case_);
  for (int i = 1; i < made; ++i) {
    const CApparentOHIPStep& s = Step(i);
    EXPECT_EQ(s.history, 0);
    // The aquifer replaces what the wells take out; oil, gas and water make up the balance.
    EXPECT_NEAR(s.We, u * (3000.0 - s.pressure), 1e-12);
    const double expansion = (s.Eo + s.Efwo) * 10.0 + s.We;
    EXPECT_NEAR(s.F, expansion, 1e-9 * s.F);
    EXPECT_GT(s.So, 0.0);
    EXPECT_LE(s.So, 0.8);
    // The passes ran on the partial table.
    EXPECT_GT(s.Qo, 0.0);
    EXPECT_NE(s.aquiferSweep, kNoValue);
    EXPECT_NE(s.netWaterSweep, kNoValue);
  }
  // The oil saturation falls as the water comes in.
  EXPECT_LT(Step(made - 1).So, Step(1).So);
  EXPECT_GT(Step(made - 1).Np, 4.0);
}

TEST_F(EngineBlackOilTest, NoOilInPlaceStopsTheFirstPredictionStep) {
  case_.SetInitialOOIP(0.0);
  ASSERT_EQ(RunPrediction(case_), 1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Unexpected error occured in prediction."});
  EXPECT_EQ(Steps().GetSize(), 1);
  EXPECT_EQ(Steps().GetCalculatedPressureCurve()->GetNumPoints(), 1);
}

TEST_F(EngineBlackOilTest, AnIncompleteViscosityTableStopsTheRun) {
  case_.GetWellData().DeleteViscosityRows(0, 1);
  ASSERT_EQ(RunPrediction(case_), 1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"The viscosity table is incomplete."});
  EXPECT_EQ(Steps().GetSize(), 1);
}

TEST_F(EngineBlackOilTest, AnInfluxMessageShowsOnceAfterTheRun) {
  UsePotAquifer();
  case_.GetAquiferData().SetFlowModel(CAquiferData::kUnsteadyState);
  // rD 1.5: every influx sum of the run says so and gives no value.
  case_.GetAquiferData().SetOuterRadius(3000.0);
  ASSERT_EQ(RunPrediction(case_), 1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Error - rD less than 2"});
  EXPECT_EQ(sink_.Messages()[0].type, MB_OK);
  // No influx: the run goes to its end.
  ASSERT_EQ(Steps().GetSize(), 61);
  EXPECT_LT(Step(60).We, 1e-300);
}

}  // namespace
}  // namespace vorn::model::testing
