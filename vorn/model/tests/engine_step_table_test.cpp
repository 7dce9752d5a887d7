// The history step table: one step per production date with its cumulatives and interval
// rates, no table from fewer than two dates, and no rates over an interval of no time.
#include "engine_fixture.h"

namespace vorn::model::testing {
namespace {

class EngineHistoryTableTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseBlackOil(10.0);
    AddProduction(case_, {{0, 0, 0, 0, 0, 0},
                          {100, 1.0, 1.2, 0.05, 0.1, 0.02},
                          {200, 2.0, 2.6, 0.12, 0.2, 0.04},
                          {300, 3.0, 4.2, 0.20, 0.3, 0.06}});
  }
};

TEST_F(EngineHistoryTableTest, OneStepPerProductionDateWithItsRates) {
  ASSERT_EQ(BuildStepTable(case_), 1);
  ASSERT_EQ(Steps().GetSize(), 4);
  const CApparentOHIPStep& first = Step(0);
  EXPECT_EQ(first.time, 0.0);
  EXPECT_EQ(first.Np, 0.0);
  EXPECT_EQ(first.Wi, 0.0);
  EXPECT_EQ(first.pressure, kNoValue);
  const CApparentOHIPStep& s = Step(2);
  EXPECT_EQ(s.index, 2);
  EXPECT_EQ(s.time, 200.0);
  EXPECT_EQ(s.xValue, 200.0);
  EXPECT_DOUBLE_EQ(s.Np, 2.0);
  EXPECT_DOUBLE_EQ(s.Gp, 2.6);
  EXPECT_DOUBLE_EQ(s.Gt, 2.6);
  EXPECT_DOUBLE_EQ(s.Wp, 0.12);
  EXPECT_DOUBLE_EQ(s.Gi, 0.2);
  EXPECT_DOUBLE_EQ(s.Wi, 0.04);
  // Rates of the interval that ends here, per day and 1000 times the cumulative unit.
  EXPECT_DOUBLE_EQ(s.Qo, 10.0);
  EXPECT_DOUBLE_EQ(s.Qg, 14.0);
  EXPECT_DOUBLE_EQ(s.Qgt, 14.0);
  EXPECT_DOUBLE_EQ(s.Qw, 0.7);
  EXPECT_DOUBLE_EQ(s.Qgi, 1.0);
  EXPECT_DOUBLE_EQ(s.Qwi, 0.2);
  EXPECT_EQ(s.Qc, 0.0);
  EXPECT_DOUBLE_EQ(s.GOR, 1.4);
  EXPECT_DOUBLE_EQ(s.netGOR, 1.3);
  EXPECT_DOUBLE_EQ(s.GLR, 14.0 / 10.7);
  EXPECT_EQ(s.pressure, kNoValue);
  EXPECT_EQ(s.history, 1);
}

TEST_F(EngineHistoryTableTest, ATableIsBuiltOnlyWhenEmptyOrOutOfDate) {
  ASSERT_EQ(BuildStepTable(case_), 1);
  const CApparentOHIPStep* built = Steps().GetAt(3);
  case_.GetProductionArray().GetAt(3)->SetNp(3.5);
  ASSERT_EQ(BuildStepTable(case_), 1);
  EXPECT_EQ(Steps().GetAt(3), built);
  EXPECT_DOUBLE_EQ(Step(3).Np, 3.0);
  case_.SetRecalculationFlag(1);
  ASSERT_EQ(BuildStepTable(case_), 1);
  EXPECT_DOUBLE_EQ(Step(3).Np, 3.5);
}

TEST_F(EngineHistoryTableTest, FewerThanTwoDatesBuildNothing) {
  CVornCase single;
  AddProduction(single, {{0, 0, 0, 0, 0, 0}});
  EXPECT_EQ(BuildStepTable(single), 0);
  EXPECT_TRUE(single.GetPredictionData().GetStepTable().IsEmpty());
}

TEST_F(EngineHistoryTableTest, AnIntervalOfNoTimeHasNoRates) {
  case_.GetProductionArray().GetAt(2)->SetTime(100.0);
  ASSERT_EQ(BuildStepTable(case_), 1);
  const CApparentOHIPStep& s = Step(2);
  for (double rate : {s.Qo, s.Qg, s.Qgt, s.Qw, s.Qgi, s.Qwi, s.GOR, s.netGOR, s.GLR}) EXPECT_EQ(rate, kNoValue);
  // The next interval is 200 days long.
  EXPECT_DOUBLE_EQ(Step(3).Qw, (0.20 - s.Wp) * 1000.0 / 200.0);
}

TEST_F(EngineHistoryTableTest, DryGasHasNoOilAndItsGasLiquidRatioIsOverWater) {
  doc_.SetReservoirType(CVornDoc::kDryGas);
  ASSERT_EQ(BuildStepTable(case_), 1);
  const CApparentOHIPStep& s = Step(2);
  EXPECT_EQ(s.Np, 0.0);
  EXPECT_EQ(s.Qo, 0.0);
  EXPECT_EQ(s.GOR, kNoValue);
  EXPECT_DOUBLE_EQ(s.GLR, 14.0 / 0.7);
}

TEST_F(EngineHistoryTableTest, CalendarProjectsShowStepsAtTheirDates) {
  doc_.SetTimeType(CVornDoc::kDates);
  doc_.SetStartDate(CDate(2000, 1, 1));
  ASSERT_EQ(BuildStepTable(case_), 1);
  EXPECT_EQ(Step(1).time, 100.0);
  EXPECT_EQ(Step(1).xValue, 2451545.0 + 100.0);
  EXPECT_DOUBLE_EQ(Step(1).Np, 1.0);
}

TEST_F(EngineHistoryTableTest, ZeroStepsInTheVoidageAndSweepPassesGiveNoValue) {
  // Two prediction steps of the same date: a period of one increment of 0 days is no period,
  // so a history with a repeated date stands in for it.
  UseWells(3000.0, 1000.0, 0.001, 1);
  case_.GetProductionArray().GetAt(2)->SetTime(100.0);
  Predict(300.0, 300.0);
  case_.GetPredictionData().SetPredictions(0);
  ASSERT_EQ(RunPrediction(case_), 1);
  ASSERT_EQ(Steps().GetSize(), 4);
  const CApparentOHIPStep& s = Step(2);
  EXPECT_EQ(s.Qwe, kNoValue);
  EXPECT_EQ(s.voidageRate, kNoValue);
  EXPECT_EQ(s.influxInjectionRate, kNoValue);
  EXPECT_NE(Step(3).voidageRate, kNoValue);
  EXPECT_NE(s.cumVoidage, kNoValue);
}

}  // namespace
}  // namespace vorn::model::testing
