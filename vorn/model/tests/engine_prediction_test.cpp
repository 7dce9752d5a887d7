// Prediction runs against the material balance they solve: a volumetric dry gas on its
// straight p/z line, its drive indices, a pot aquifer's influx, and the stops of a run.
#include <string>
#include <vector>

#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "engine_fixture.h"
#include "model/engine/calc_state.h"
#include "model/engine/pressure_functions.h"

namespace vorn::model::testing {
namespace {

class EngineDryGasTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseDryGas(5000.0, 100.0);
    UseWells(5000.0, 1000.0, 0.004, 5);
    AddProduction(case_, {{0, 0, 0, 0, 0, 0}, {365, 0, 4.0, 0, 0, 0}, {730, 0, 8.5, 0, 0, 0}});
    Predict(730.0, 730.0 + 40 * 30.0);
  }
};

TEST_F(EngineDryGasTest, VolumetricGasStaysOnItsPoverZLine) {
  ASSERT_EQ(RunPrediction(case_), 1);
  // Step 0, two history steps (days 365 and 730, the start date), then 40 prediction steps
  // from day 760 to the end.
  ASSERT_EQ(Steps().GetSize(), 43);
  EXPECT_EQ(Step(42).time, 730.0 + 40 * 30.0);
  EXPECT_EQ(Step(1).history, 1);
  EXPECT_EQ(Step(1).Gp, 4.0);
  EXPECT_EQ(Step(3).history, 0);
  EXPECT_EQ(Step(3).time, 760.0);
  const double pzi = PoverZ(5000.0);
  for (int i = 0; i < Steps().GetSize(); ++i) {
    const CApparentOHIPStep& s = Step(i);
    const double expected = pzi * (1.0 - s.Gp / 100.0);
    EXPECT_NEAR(PoverZ(s.pressure) / expected, 1.0, 1e-6) << "step " << i;
  }
  // The wells keep producing, and the pressure keeps falling.
  EXPECT_GT(Step(42).Gp, Step(2).Gp);
  EXPECT_LT(Step(42).pressure, Step(2).pressure);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(EngineDryGasTest, DriveIndicesOfAVolumetricGasSumToOne) {
  UseDryGas(5000.0, 100.0, 3e-6, 5e-6);
  ASSERT_EQ(RunPrediction(case_), 1);
  ASSERT_EQ(Steps().GetSize(), 43);
  for (int i = 1; i < Steps().GetSize(); ++i) {
    const CApparentOHIPStep& s = Step(i);
    // No aquifer, injection or water: gas and formation drive only.
    EXPECT_EQ(s.cumWDI, kNoValue);
    EXPECT_EQ(s.cumSDI, kNoValue);
    EXPECT_GT(s.cumFDI, 0.0);
    EXPECT_NEAR(s.cumGDI + s.cumFDI, 1.0, 1e-9) << "step " << i;
    EXPECT_NEAR(s.incGDI + s.incFDI, 1.0, 1e-6) << "step " << i;
  }
}

TEST_F(EngineDryGasTest, PredictionStepsCarryTheWellsRates) {
  ASSERT_EQ(RunPrediction(case_), 1);
  for (int i = 3; i < Steps().GetSize(); ++i) {
    const CApparentOHIPStep& s = Step(i);
    const CApparentOHIPStep& before = Step(i - 1);
    // The rate pass takes the trapezoid's own average over the interval.
    EXPECT_NEAR(s.Qg, (s.Gp - before.Gp) * 1000.0 / 30.0, 1e-9);
    EXPECT_EQ(s.Qc, 0.0);
    EXPECT_EQ(s.So, kNoValue);
    EXPECT_EQ(s.Qo, 0.0);
    EXPECT_EQ(s.Vo, 0.0);
    EXPECT_EQ(s.GOR, kNoValue);
  }
  // The calculated pressures keep days, like measured ones, and the curve dates.
  const CPressureArray& calculated = Steps().GetCalculatedPressures();
  ASSERT_EQ(calculated.GetCount(), 43);
  EXPECT_EQ(calculated.GetAt(2)->GetDate(), 730.0);
  EXPECT_EQ(calculated.GetAt(2)->GetPressure(), Step(2).pressure);
  ASSERT_NE(Steps().GetCalculatedPressureCurve(), nullptr);
  EXPECT_EQ(Steps().GetCalculatedPressureCurve()->GetNumPoints(), 43);
}

TEST_F(EngineDryGasTest, ASweepOverADivisorOfZeroHasNoValue) {
  ASSERT_EQ(RunPrediction(case_), 1);
  EXPECT_NEAR(Step(20).aquiferSweep, 0.0, 1e-9);
  case_.SetInitialOGIP(0.0);
  LoadStepConstants(case_);
  CalcSweeps(case_, Steps());
  for (int i = 1; i < Steps().GetSize(); ++i) EXPECT_EQ(Step(i).aquiferSweep, kNoValue) << i;
}

TEST_F(EngineDryGasTest, AStartAtTheLastHistoryDateKeepsItsHistoryValues) {
  ASSERT_EQ(RunPrediction(case_), 1);
  // The record at the start date is the last history step: its cumulative and its measured
  // interval are the history's, and the wells take over only after it.
  const CApparentOHIPStep& last = Step(2);
  EXPECT_EQ(last.history, 1);
  EXPECT_EQ(last.time, 730.0);
  EXPECT_EQ(last.Gp, 8.5);
  EXPECT_NEAR(last.Qg, (8.5 - 4.0) * 1000.0 / 365.0, 1e-9);
  const double pzi = PoverZ(5000.0);
  EXPECT_NEAR(PoverZ(last.pressure) / (pzi * (1.0 - 8.5 / 100.0)), 1.0, 1e-9);
  EXPECT_EQ(Step(3).history, 0);
  EXPECT_GT(Step(3).Gp, 8.5);
  int history = 0;
  EXPECT_EQ(CountSteps(case_, history), 43);
  EXPECT_EQ(history, 3);
}

TEST_F(EngineDryGasTest, AStartBeforeTheSecondDateMakesOnlyStepZeroAHistoryStep) {
  Predict(100.0, 100.0 + 5 * 30.0);
  ASSERT_EQ(RunPrediction(case_), 1);
  // The first record at or after day 100 is record 1: one history step (step 0), then the
  // start date and 5 increments.
  ASSERT_EQ(Steps().GetSize(), 7);
  EXPECT_EQ(Step(1).history, 0);
  EXPECT_EQ(Step(1).time, 100.0);
  EXPECT_EQ(Step(6).time, 250.0);
}

TEST_F(EngineDryGasTest, HistoryStepsNeedingAHigherPressureBracketUpwards) {
  // Injection after production: the second history step lies above the first.
  case_.GetProductionArray().GetAt(2)->SetGi(6.0);
  Predict(730.0, 730.0);
  case_.GetPredictionData().SetPredictions(0);
  ASSERT_EQ(RunPrediction(case_), 1);
  ASSERT_EQ(Steps().GetSize(), 3);
  EXPECT_GT(Step(2).pressure, Step(1).pressure);
  const double pzi = PoverZ(5000.0);
  EXPECT_NEAR(PoverZ(Step(2).pressure) / (pzi * (1.0 - 2.5 / 100.0)), 1.0, 1e-9);
}

TEST_F(EngineDryGasTest, AZeroIncrementPredictsNothing) {
  Predict(730.0, 2000.0, 0.0);
  int history = 0;
  // The history up to the start date, the record at day 730 included.
  EXPECT_EQ(CountSteps(case_, history), 3);
  EXPECT_EQ(history, 3);
}

TEST_F(EngineDryGasTest, ARunLeavesNothingOfAnEarlierCaseInTheState) {
  CVornCase oil;
  doc_.SetReservoirType(CVornDoc::kBlackOil);
  doc_.SetGasCap(1);
  oil.GetReservoirData().SetInitialPressure(0.0);
  oil.SetMRatio(0.5);
  oil.SetInitialOOIP(10.0);
  CalculationState().constants.bgi = 0.9;
  CalculationState().constants.g = 42.0;
  LoadStepConstants(oil);
  // Without Pi there is no Bgi, and without Bgi no gas cap: nothing stays of the dry gas.
  EXPECT_EQ(CalculationState().constants.bgi, 0.0);
  EXPECT_EQ(CalculationState().constants.g, 0.0);
  EXPECT_EQ(CalculationState().constants.n, 10.0);
}

TEST_F(EngineDryGasTest, ARunWhileAnotherHoldsTheStateChangesNothing) {
  ASSERT_EQ(RunPrediction(case_), 1);
  const double last = Step(42).pressure;
  {
    const CEngineRun outer;
    ASSERT_TRUE(outer.Acquired());
    case_.SetRecalculationFlag(1);
    EXPECT_EQ(RunPrediction(case_), 0);
    EXPECT_EQ(BuildStepTable(case_), 0);
    UpdateStepsForPlot(case_, 137);
  }
  ASSERT_EQ(Steps().GetSize(), 43);
  EXPECT_EQ(Step(42).pressure, last);
  EXPECT_EQ(case_.GetRecalculationFlag(), 1);
  UpdateStepsForPlot(case_, 137);
  EXPECT_EQ(case_.GetRecalculationFlag(), 0);
}

// Records the indicator's calls beside the message boxes shown.
class CRecordingIndicator final : public IRunIndicator {
 public:
  explicit CRecordingIndicator(const CRecordingMessageSink& sink) : sink_(sink) {}
  void RunStarted() override { calls.push_back("started"); }
  void RunEnded() override { calls.push_back("ended after " + std::to_string(sink_.Messages().size()) + " boxes"); }
  std::vector<std::string> calls;

 private:
  const CRecordingMessageSink& sink_;
};

TEST_F(EngineDryGasTest, ThePredictionRunsUnderTheRunIndicatorWhichEndsBeforeItsMessagesShow) {
  CRecordingIndicator indicator(sink_);
  SetRunIndicator(&indicator);
  EXPECT_EQ(RunPrediction(case_), 1);
  {
    // A run refused while another holds the state turns nothing on.
    const CEngineRun outer;
    ReportEngineMessage("Collected during the run.");
    EXPECT_EQ(RunPrediction(case_), 0);
  }
  SetRunIndicator(nullptr);
  const std::vector<std::string> expected = {"started", "ended after 0 boxes", "started", "ended after 0 boxes"};
  EXPECT_EQ(indicator.calls, expected);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(RunPrediction(case_), 1);
  EXPECT_EQ(indicator.calls.size(), 4u);
}

TEST_F(EngineDryGasTest, StepsOutOfDateAreRecalculatedForThePlotsThatReadThem) {
  case_.SetRecalculationFlag(1);
  UpdateStepsForPlot(case_, 126);
  EXPECT_EQ(case_.GetRecalculationFlag(), 0);
  EXPECT_EQ(Steps().GetSize(), 43);
  case_.GetPredictionData().SetPredictions(0);
  case_.SetRecalculationFlag(1);
  // Without predictions 126 reads no steps; 133 does with "History" on.
  UpdateStepsForPlot(case_, 126);
  EXPECT_EQ(case_.GetRecalculationFlag(), 1);
  UpdateStepsForPlot(case_, 133);
  EXPECT_EQ(case_.GetRecalculationFlag(), 0);
  EXPECT_EQ(Steps().GetSize(), 3);
  // Without predictions the prediction period shrinks to the last production date.
  EXPECT_EQ(case_.GetPredictionData().GetStartDate(), 730.0);
  EXPECT_EQ(case_.GetPredictionData().GetEndDate(), 730.0);
  EXPECT_FALSE(PlotKindNeedsSteps(case_, 999));
}

TEST_F(EngineDryGasTest, AWetGasCountsItsCondensateAlikeInHistoryAndPrediction) {
  doc_.SetReservoirType(CVornDoc::kWetGas);
  Pvt().SetCondensateGravity(55.0);
  Pvt().SetGOR(50.0);
  case_.GetProductionArray().GetAt(1)->SetNp(0.08);
  case_.GetProductionArray().GetAt(2)->SetNp(0.17);
  ASSERT_EQ(RunPrediction(case_), 1);
  ASSERT_EQ(Steps().GetSize(), 43);
  const double ge = Pvt().GetCondensateGE();
  ASSERT_GT(ge, 0.0);
  // The condensate goes on from what the history produced.
  EXPECT_GT(Step(2).Np, 0.08);
  for (int i = 1; i < Steps().GetSize(); ++i) {
    const CApparentOHIPStep& s = Step(i);
    EXPECT_NEAR(s.Gt, s.Gp + ge * s.Np, 1e-12) << i;
    EXPECT_GE(s.Np, Step(i - 1).Np) << i;
  }
  // Prediction rates: the condensate by the GOR, both in the history steps' rate unit.
  const CApparentOHIPStep& s = Step(10);
  EXPECT_NEAR(s.GOR, 50.0, 1e-9);
  EXPECT_NEAR(s.Qgt, s.Qc * ge + s.Qg, 1e-12);
  EXPECT_GT(s.condensateRatio, 0.0);
}

TEST_F(EngineDryGasTest, AWetGasWithoutAGORPredictsNoCondensate) {
  doc_.SetReservoirType(CVornDoc::kWetGas);
  Pvt().SetCondensateGravity(55.0);
  Pvt().SetGOR(0.0);
  case_.GetProductionArray().GetAt(1)->SetNp(0.08);
  case_.GetProductionArray().GetAt(2)->SetNp(0.08);
  ASSERT_EQ(RunPrediction(case_), 1);
  // After the history (steps 0 to 2) the wells make no condensate.
  for (int i = 3; i < Steps().GetSize(); ++i) {
    EXPECT_EQ(Step(i).Qc, 0.0) << i;
    EXPECT_EQ(Step(i).Np, Step(2).Np) << i;
  }
}

// A dry gas of 400 Bscf at 5000 psia with two wells and a radial aquifer of rD 10, predicted
// for 100 years in steps of 90 days.
class EngineAquiferPredictionTest : public EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseDryGas(5000.0, kG, 3e-6, 4e-6);
    UseWells(5000.0, kFBHP, 0.01, 2);
    UseRadialAquifer(GetParam(), {80.0, 3000.0, 30000.0, 80.0, 0.4});
    AddProduction(case_, {{0, 0, 0, 0, 0, 0}});
    Predict(0.0, 400 * 90.0, 90.0);
  }
  static constexpr double kG = 400.0;
  static constexpr double kFBHP = 800.0;
};

TEST_P(EngineAquiferPredictionTest, ARunStopsWhenTheWaterHasFilledTheGasZone) {
  ASSERT_EQ(RunPrediction(case_), 1);
  ASSERT_GE(Steps().GetSize(), 2);
  // Every step kept leaves gas in place and its wells producing.
  for (int i = 1; i < Steps().GetSize(); ++i) {
    EXPECT_LT(Step(i).Gp, kG) << i;
    EXPECT_GT(Step(i).pressure, kFBHP) << i;
  }
  if (GetParam() != CAquiferData::kFetkovichSteadyState) {
    // The aquifer depletes, the pressure falls and the run reaches its end.
    EXPECT_EQ(Steps().GetSize(), 401);
    EXPECT_TRUE(Shown().empty());
    return;
  }
  // A steady-state aquifer never depletes: it holds the pressure until its water has filled
  // the gas zone and the gas is all produced. The run once went on at pressures near 0, with
  // the wells injecting, and stopped where no pressure could be found.
  EXPECT_LT(Steps().GetSize(), 401);
  const CApparentOHIPStep& last = Step(Steps().GetSize() - 1);
  EXPECT_GT(last.Gp + last.Qg / 1000.0 * 90.0, kG);
  EXPECT_EQ(Shown(), std::vector<std::string>{CStringEx::LoadStringS(kGasZoneSweptMessage).GetString()});
}

INSTANTIATE_TEST_SUITE_P(FlowModels, EngineAquiferPredictionTest,
                         ::testing::Values(CAquiferData::kFetkovichSteadyState,
                                           CAquiferData::kFetkovichPseudoSteadyState, CAquiferData::kUnsteadyState));

TEST(EnginePressureFunctionTest, AReservoirTypeOutsideTheFourHasNoFunction) {
  CVornCase c;
  for (int type : {-1, 4, 7}) {
    CalculationState().constants.reservoirType = type;
    EXPECT_EQ(CreatePressureFunction(c), nullptr) << type;
  }
  CalculationState().constants.reservoirType = CVornDoc::kWetGas;
  EXPECT_NE(dynamic_cast<CRealFunctionPressureWetGas*>(CreatePressureFunction(c).get()), nullptr);
  CalculationState().constants.reservoirType = CVornDoc::kRetrogradeGas;
  EXPECT_NE(dynamic_cast<CRealFunctionPressureWetGas*>(CreatePressureFunction(c).get()), nullptr);
}

}  // namespace
}  // namespace vorn::model::testing
