// Aquifer constants by flow model and geometry, the pressure steps and influx sums of the
// superposition, and the influx a prediction run gets at its calculated pressures.
#include <cmath>

#include "engine_fixture.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/engine/calc_state.h"
#include "model/aquifer/influx_functions.h"

namespace vorn::model::testing {
namespace {

constexpr double kPi = 3.141592654;

// One set of aquifer data: porosity 0.2, 50 ft thick, ro 1000 ft, re 4000 ft (rD 4), half a
// circle, W 2000 ft, L 6000 ft, k 100 md, 0.5 cp, ct 7e-6.
struct ConstantCase {
  int model;
  int geometry;
  double u;  // before the unit scaling
  double j;
};

constexpr double kCt = 7e-6;
const double kLnRD = std::log(4.0);

const ConstantCase kConstantCases[] = {
    {CAquiferData::kUnsteadyState, CAquiferData::kRadial, 1.119 * 0.2 * kCt * 50 * 1e6 * 0.5, kNoValue},
    {CAquiferData::kUnsteadyState, CAquiferData::kLinear, 0.2 * kCt * 50 * 2000 * 6000 / 5.615, kNoValue},
    {CAquiferData::kUnsteadyState, CAquiferData::kBottomwater, 1.119 * 0.2 * kCt * 50 * 1e6 * 0.5, kNoValue},
    {CAquiferData::kSchilthuisSteadyState, CAquiferData::kRadial, 0.00708 * 100 * 50 * 0.5 / (0.5 * kLnRD), kNoValue},
    {CAquiferData::kSchilthuisSteadyState, CAquiferData::kLinear, 0.001127 * 100 * 2000 * 50 / (0.5 * 6000), kNoValue},
    {CAquiferData::kSchilthuisSteadyState, CAquiferData::kBottomwater, 0.0035405 * 1e6 * 100 * 0.5 / (0.5 * 50),
     kNoValue},
    {CAquiferData::kFetkovichSteadyState, CAquiferData::kRadial, kPi * 0.2 * 50 * kCt * 15 * 1e6 * 0.5 / 5.615,
     0.00708 * 100 * 50 * 0.5 / (0.5 * kLnRD)},
    {CAquiferData::kFetkovichSteadyState, CAquiferData::kLinear, 2000 * 6000 * 50 * 0.2 * kCt / 5.615,
     0.001127 * 100 * 50 * 2000 / (0.5 * 6000)},
    {CAquiferData::kFetkovichSteadyState, CAquiferData::kBottomwater, kNoValue, kNoValue},
    {CAquiferData::kFetkovichPseudoSteadyState, CAquiferData::kRadial, kPi * 0.2 * 50 * kCt * 15 * 1e6 * 0.5 / 5.615,
     0.00708 * 100 * 50 * 0.5 / (0.5 * (kLnRD - 0.75))},
    {CAquiferData::kFetkovichPseudoSteadyState, CAquiferData::kLinear, 2000 * 6000 * 50 * 0.2 * kCt / 5.615,
     0.003381 * 100 * 50 * 2000 / (0.5 * 6000)},
    {CAquiferData::kPot, CAquiferData::kRadial, kPi * 0.2 * 50 * kCt * 15 * 1e6 * 0.5 / 5.615, kNoValue},
    {CAquiferData::kPot, CAquiferData::kLinear, 2000 * 6000 * 50 * 0.2 * kCt / 5.615, kNoValue},
    {CAquiferData::kPot, CAquiferData::kBottomwater, kPi * 16e6 * 50 * 0.2 * kCt * 0.5 / 5.615, kNoValue},
    {5, CAquiferData::kRadial, kNoValue, kNoValue},
    {CAquiferData::kPot, 3, kNoValue, kNoValue},
};

class EngineAquiferConstantsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CAquiferData& d = case_.GetAquiferData();
    d.SetActive(1);
    d.SetPorosity(0.2);
    d.SetAquiferThickness(50.0);
    d.SetInnerRadius(1000.0);
    d.SetOuterRadius(4000.0);
    d.SetFlowAngle(180.0);
    d.SetWidth(2000.0);
    d.SetAquiferLength(6000.0);
    d.SetBrinePermeability(100.0);
    d.SetBrineViscosity(0.5);
    case_.GetReservoirData().SetCw(3e-6);
    case_.GetReservoirData().SetCfAquifer(4e-6);
  }
  static double Scaled(double v, double by) { return v == kNoValue ? kNoValue : v / by; }
};

class EngineAquiferModelTest : public EngineAquiferConstantsTest, public ::testing::WithParamInterface<ConstantCase> {};

TEST_P(EngineAquiferModelTest, UAndJByFlowModelAndGeometry) {
  const ConstantCase c = GetParam();
  case_.GetAquiferData().SetFlowModel(c.model);
  case_.GetAquiferData().SetGeometry(c.geometry);
  const double u = CalcAquiferUFromData(case_);
  const double j = GetAquiferJ(case_);
  if (c.u == kNoValue) {
    EXPECT_EQ(u, kNoValue);
  } else {
    EXPECT_NEAR(u / Scaled(c.u, 1e6), 1.0, 1e-12);
  }
  if (c.j == kNoValue) {
    EXPECT_EQ(j, kNoValue);
  } else {
    EXPECT_NEAR(j / Scaled(c.j, 1e6), 1.0, 1e-12);
  }
  // Small units keep them in thousands.
  doc_.SetVolumeType(1);
  if (c.u != kNoValue) {
    EXPECT_NEAR(CalcAquiferUFromData(case_) / Scaled(c.u, 1e3), 1.0, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(Models, EngineAquiferModelTest, ::testing::ValuesIn(kConstantCases));

TEST_F(EngineAquiferConstantsTest, RadiiTimeConstantAndHeight) {
  EXPECT_EQ(GetAquiferRD(case_), 4.0);
  EXPECT_NEAR(GetAquiferA(case_), 0.0063265 * 100 / (1e6 * 0.2 * 0.5 * kCt), 1e-15);
  EXPECT_NEAR(GetAquiferZD(case_), 50.0 / (1000.0 * std::sqrt(0.1)), 1e-12);
  EXPECT_EQ(CalcAquiferZD(50.0, 0.0, 0.1), -1.0);
  EXPECT_EQ(CalcAquiferRD(CAquiferData::kLinear, 4000.0, 1000.0), kNoValue);
  EXPECT_EQ(CalcAquiferRD(CAquiferData::kBottomwater, 4000.0, 1000.0), 4.0);
  case_.GetAquiferData().SetGeometry(CAquiferData::kLinear);
  EXPECT_NEAR(GetAquiferA(case_), 0.0063265 * 100 / (36e6 * 0.2 * 0.5 * kCt), 1e-15);
  case_.GetAquiferData().SetFlowModel(CAquiferData::kPot);
  EXPECT_EQ(GetAquiferA(case_), kNoValue);
  // A member given as no value gives no value; one not entered (-1) squares to 0.
  EXPECT_EQ(CalcAquiferU(0, 0, 3e-6, 4e-6, 0.2, 50, 4000, kNoValue, 360, 1, 1, 1, 1, 4), kNoValue);
  EXPECT_EQ(CalcAquiferU(0, 0, 3e-6, 4e-6, 0.2, 50, 4000, -1.0, 360, 1, 1, 1, 1, 4), 0.0);
}

TEST_F(EngineAquiferConstantsTest, StoredConstantsAndTheCalculateSwitch) {
  CAquiferData& d = case_.GetAquiferData();
  d.SetU(0.5);
  d.SetRD(7.0);
  d.SetZD(0.3);
  d.SetJ(0.02);
  d.SetA(0.9);
  const double computed = CalcAquiferUFromData(case_);
  EXPECT_EQ(GetAquiferU(case_, 1), 0.5);
  EXPECT_EQ(GetAquiferU(case_, 0), computed);
  d.SetCalculateConstants(1);
  EXPECT_EQ(GetAquiferU(case_, 1), computed);
  // The other constants are computed unless a sensitivity run put its own in.
  EXPECT_EQ(GetAquiferRD(case_), 4.0);
  case_.SetSensitivityOverride(1);
  EXPECT_EQ(GetAquiferRD(case_), 7.0);
  EXPECT_EQ(GetAquiferZD(case_), 0.3);
  EXPECT_EQ(GetAquiferJ(case_), 0.02);
  EXPECT_EQ(GetAquiferA(case_), 0.9);
}

TEST_F(EngineAquiferConstantsTest, ReportValuesOfAnActiveAquifer) {
  CAquiferData& d = case_.GetAquiferData();
  d.SetU(2e-5);
  const double a = GetAquiferA(case_);
  EXPECT_NEAR(GetInitialAquiferWater(case_), 15.0 / kCt * 0.5 * 2e-5, 1e-9);
  EXPECT_NEAR(GetAquiferProductivityIndex(case_), 2e-5 * a / (kLnRD - 0.75) * 1e6, 1e-9);
  EXPECT_NEAR(GetAquiferTotalCompressibility(case_), kCt, 1e-18);
  d.SetActive(0);
  EXPECT_EQ(GetInitialAquiferWater(case_), kNoValue);
  EXPECT_EQ(GetAquiferProductivityIndex(case_), kNoValue);
  EXPECT_EQ(GetAquiferTotalCompressibility(case_), kNoValue);
}

class StandInAnalysis : public IAnalysisAquiferValues {
 public:
  double GetSlope() const override { return 1.5; }
  double GetFittedU() const override { return 2.5; }
  double GetCaretU() const override { return 3.5; }
};

TEST_F(EngineAquiferConstantsTest, TheUOfEachAnalysisKind) {
  const StandInAnalysis analysis;
  const double fromData = CalcAquiferUFromData(case_);
  for (int kind : {1, 5, 14, 17, 30, 31}) EXPECT_EQ(GetAnalysisAquiferU(case_, &analysis, kind), 0.0) << kind;
  for (int kind : {9, 20, 25}) EXPECT_EQ(GetAnalysisAquiferU(case_, &analysis, kind), 3.5) << kind;
  for (int kind : {10, 21, 26}) EXPECT_EQ(GetAnalysisAquiferU(case_, &analysis, kind), 1.5) << kind;
  for (int kind : {11, 22, 27, 29}) EXPECT_EQ(GetAnalysisAquiferU(case_, &analysis, kind), 2.5) << kind;
  for (int kind : {6, 7, 8, 12, 13, 18, 19, 23, 24, 28}) EXPECT_EQ(GetAnalysisAquiferU(case_, &analysis, kind), fromData);
  EXPECT_EQ(GetAnalysisAquiferU(case_, nullptr, 10), kNoValue);
}

// A measured history at 0, 100, 200 and 300 days: 3000, 2900, 2800 and 2750 psia.
class EngineSuperpositionTest : public EngineAquiferConstantsTest {
 protected:
  void SetUp() override {
    EngineAquiferConstantsTest::SetUp();
    case_.GetReservoirData().SetInitialPressure(3000.0);
    const double points[][2] = {{0, 3000}, {100, 2900}, {200, 2800}, {300, 2750}};
    for (const auto& p : points) case_.GetPressureArray().Add(new CPressure(p[0], p[1]));
  }
  void Deselect(int i) { case_.GetPressureArray().GetAt(i)->SetSelected(kKind, 0); }
  static constexpr int kKind = 1;
};

TEST_F(EngineSuperpositionTest, PressureStepsAndPointsThatDropOut) {
  EXPECT_EQ(GetInfluxPressureDrop(case_, kKind, 0), 50.0);
  EXPECT_EQ(GetInfluxPressureDrop(case_, kKind, 1), 100.0);
  EXPECT_EQ(GetInfluxPressureDrop(case_, kKind, 2), 75.0);
  // The last point has no later one: it takes point 0's step.
  EXPECT_EQ(GetInfluxPressureDrop(case_, kKind, 3), 50.0);
  Deselect(2);
  EXPECT_EQ(GetInfluxPressureDrop(case_, kKind, 1), 125.0);
  // A not-entered pressure before a point counts as Pi.
  case_.GetPressureArray().GetAt(1)->SetPressure(-1.0);
  Deselect(1);
  Deselect(0);
  case_.GetPressureArray().GetAt(2)->SetSelected(kKind, 1);
  EXPECT_EQ(GetInfluxPressureDrop(case_, kKind, 2), (3000.0 - 2750.0) / 2.0);
  case_.GetAquiferData().SetFlowModel(CAquiferData::kPot);
  EXPECT_EQ(GetInfluxPressureDrop(case_, kKind, 3), 250.0);
}

TEST_F(EngineSuperpositionTest, TheStepsOfAllPointsInOnePassAreEachPointsStep) {
  auto expectSame = [this](const char* what) {
    const std::vector<double> all = GetInfluxPressureDrops(case_, kKind);
    ASSERT_EQ(all.size(), 4u) << what;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(all[static_cast<std::size_t>(i)], GetInfluxPressureDrop(case_, kKind, i)) << what << " " << i;
  };
  expectSame("all selected");
  Deselect(2);
  expectSame("a middle point out");
  Deselect(0);
  expectSame("the first out too");
  Deselect(3);
  expectSame("only one left");
  Deselect(1);
  expectSame("none left");
  case_.GetAquiferData().SetFlowModel(CAquiferData::kPot);
  expectSame("pot");
}

TEST_F(EngineSuperpositionTest, PotInfluxIsTheDropToThePoint) {
  case_.GetAquiferData().SetFlowModel(CAquiferData::kPot);
  Deselect(1);
  Deselect(2);
  EXPECT_EQ(CalcWaterInflux(case_, kKind, 3), 250.0);
  EXPECT_EQ(CalcWaterInflux(case_, kKind, 2), 200.0);
}

TEST_F(EngineSuperpositionTest, SchilthuisSumsThePairsOfPointsThatTakePart) {
  case_.GetAquiferData().SetFlowModel(CAquiferData::kSchilthuisSteadyState);
  EXPECT_DOUBLE_EQ(CalcWaterInflux(case_, kKind, 3), 50.0 * 100 + 150.0 * 100 + 225.0 * 100);
  Deselect(2);
  // Point 3 pairs with point 1 over 200 days.
  EXPECT_DOUBLE_EQ(CalcWaterInflux(case_, kKind, 3), 50.0 * 100 + (3000.0 - 2825.0) * 200);
}

TEST_F(EngineSuperpositionTest, FetkovichSumsDecayingStepsOfTheAquiferPressure) {
  CAquiferData& d = case_.GetAquiferData();
  d.SetGeometry(CAquiferData::kRadial);
  const double pi = 3000.0;
  for (int model : {CAquiferData::kFetkovichSteadyState, CAquiferData::kFetkovichPseudoSteadyState}) {
    d.SetFlowModel(model);
    const double wei = CalcAquiferUFromData(case_) * pi;
    const double j = GetAquiferJ(case_);
    const double p[] = {3000, 2900, 2800, 2750};
    double sum = 0.0;
    for (int i = 1; i <= 3; ++i) {
      const double pa = model == CAquiferData::kFetkovichSteadyState ? pi : (1.0 - sum / wei) * pi;
      sum += (1.0 - std::exp(-pi * j * 100.0 / wei)) * wei / pi * (pa - (p[i] + p[i - 1]) / 2.0);
    }
    EXPECT_NEAR(CalcWaterInflux(case_, kKind, 3) / (sum / wei * pi), 1.0, 1e-12) << model;
    EXPECT_EQ(CalcWaterInflux(case_, kKind, 0), 0.0);
  }
}

TEST_F(EngineSuperpositionTest, EveryPairedSumStartsFromTheInitialStateWithoutPointZero) {
  // An analysis that leaves out its first entry once lost the pseudo-steady sum's first interval.
  case_.GetAquiferData().SetGeometry(CAquiferData::kRadial);
  for (int model : {CAquiferData::kSchilthuisSteadyState, CAquiferData::kFetkovichSteadyState,
                    CAquiferData::kFetkovichPseudoSteadyState}) {
    case_.GetAquiferData().SetFlowModel(model);
    case_.GetPressureArray().GetAt(0)->SetSelected(kKind, 1);
    const double withPointZero = CalcWaterInflux(case_, kKind, 3);
    Deselect(0);
    EXPECT_DOUBLE_EQ(CalcWaterInflux(case_, kKind, 3), withPointZero) << model;
    EXPECT_GT(CalcWaterInflux(case_, kKind, 1), 0.0) << model;
  }
}

TEST_F(EngineSuperpositionTest, UnsteadyRadialSuperposesTheInfluxFunction) {
  CAquiferData& d = case_.GetAquiferData();
  d.SetOuterRadius(30000.0);
  const double a = GetAquiferA(case_);
  double expected = 0.0;
  const double t[] = {0, 100, 200};
  const double drops[] = {50, 100, 75};
  for (int i = 0; i < 3; ++i) expected += WD_radial(a * (300.0 - t[i]), 30.0) * drops[i];
  EXPECT_NEAR(CalcWaterInflux(case_, kKind, 3), expected, 1e-9 * expected);
  // A point that does not take part has no influx of its own.
  Deselect(3);
  EXPECT_EQ(CalcWaterInflux(case_, kKind, 3), 0.0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(EngineSuperpositionTest, UnsteadyLinearTakesEachTermsOwnArgument) {
  CAquiferData& d = case_.GetAquiferData();
  d.SetGeometry(CAquiferData::kLinear);
  d.SetBoundaryCondition(CAquiferData::kNoFlow);
  const double a = GetAquiferA(case_);
  double expected = 0.0;
  const double t[] = {0, 100, 200};
  const double drops[] = {50, 100, 75};
  for (int i = 0; i < 3; ++i) expected += WD_linear(a * (300.0 - t[i]), CAquiferData::kNoFlow) * drops[i];
  EXPECT_NEAR(CalcWaterInflux(case_, kKind, 3), expected, 1e-12 * expected);
}

TEST_F(EngineSuperpositionTest, ConstantsOutsideTheirRangesSayWhyAndGiveNoValue) {
  CAquiferData& d = case_.GetAquiferData();
  d.SetOuterRadius(1500.0);
  EXPECT_EQ(CalcWaterInflux(case_, kKind, 3), kNoValue);
  d.SetGeometry(CAquiferData::kBottomwater);
  d.SetKvKh(1e6);
  EXPECT_EQ(CalcWaterInflux(case_, kKind, 3), kNoValue);
  d.SetKvKh(0.001);
  EXPECT_EQ(CalcWaterInflux(case_, kKind, 3), kNoValue);
  d.SetKvKh(0.1);
  EXPECT_EQ(CalcWaterInflux(case_, kKind, 3), kNoValue);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Error - rD less than 2", "zD less than 0.05\n",
                                               "zD greater than 1.0\n", "Error - rD less than 4"}));
  d.SetOuterRadius(8000.0);
  EXPECT_GT(CalcWaterInflux(case_, kKind, 3), 0.0);
  d.SetGeometry(3);
  EXPECT_EQ(CalcWaterInflux(case_, kKind, 3), 0.0);
}

TEST_F(EngineSuperpositionTest, TheCalculationBracketHoldsTheBottomWaterTables) {
  EXPECT_EQ(CalculationInfluxTables(), nullptr);
  case_.StartCalculation();
  const CBottomWaterTables* tables = CalculationInfluxTables();
  ASSERT_NE(tables, nullptr);
  {
    const CCalculationBracket inner(case_);
    EXPECT_EQ(CalculationInfluxTables(), tables);
  }
  EXPECT_EQ(CalculationInfluxTables(), tables);
  // The sum is the same with the bracket's tables and with tables of its own.
  CAquiferData& d = case_.GetAquiferData();
  d.SetGeometry(CAquiferData::kBottomwater);
  d.SetOuterRadius(7000.0);
  const double inside = CalcWaterInflux(case_, kKind, 3);
  case_.EndCalculation();
  EXPECT_EQ(CalculationInfluxTables(), nullptr);
  EXPECT_GT(inside, 0.0);
  EXPECT_EQ(CalcWaterInflux(case_, kKind, 3), inside);
}

class EnginePredictionInfluxTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseDryGas(3000.0, 50.0, 3e-6, 4e-6);
    UseWells(3000.0, 500.0, 0.01, 2);
    UsePotAquifer();
    AddProduction(case_, {{0, 0, 0, 0, 0, 0}, {200, 0, 1.5, 0, 0, 0}});
    Predict(200.0, 200.0 + 30 * 30.0);
  }
};

TEST_F(EnginePredictionInfluxTest, PotAquiferInfluxIsUTimesTheDrop) {
  ASSERT_EQ(RunPrediction(case_), 1);
  ASSERT_EQ(Steps().GetSize(), 32);
  const double u = CalcAquiferUFromData(case_);
  for (int i = 1; i < Steps().GetSize(); ++i) {
    const CApparentOHIPStep& s = Step(i);
    EXPECT_NEAR(s.influxSum, 3000.0 - s.pressure, 1e-9) << i;
    EXPECT_NEAR(s.We, u * (3000.0 - s.pressure), 1e-12) << i;
    // The balance the run solved.
    EXPECT_NEAR(s.F, (s.Eg + s.Efwg) * 50.0 + s.We, 1e-9 * s.F) << i;
  }
  EXPECT_GT(Step(31).We, 0.0);
  EXPECT_NE(Step(31).cumWDI, kNoValue);
}

TEST_F(EnginePredictionInfluxTest, UnsteadyInfluxOfARunMatchesTheSumOverItsCalculatedPressures) {
  CAquiferData& d = case_.GetAquiferData();
  d.SetFlowModel(CAquiferData::kUnsteadyState);
  d.SetOuterRadius(10000.0);
  d.SetBrinePermeability(50.0);
  d.SetBrineViscosity(0.5);
  ASSERT_EQ(RunPrediction(case_), 1);
  ASSERT_EQ(Steps().GetSize(), 32);
  for (int i = 1; i < Steps().GetSize(); ++i) {
    const double direct = CalcWaterInflux(case_, 0, i);
    EXPECT_NEAR(Step(i).influxSum, direct, 1e-9 * std::fabs(direct)) << i;
  }
  EXPECT_GT(Step(31).influxSum, 0.0);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(EnginePredictionInfluxTest, ThePredictionsConstantsReplaceTheAquiferDataWhenAsked) {
  CPredictionData& prediction = case_.GetPredictionData();
  prediction.SetAquiferData(1);
  prediction.SetUAnalysis(0.002);
  ASSERT_EQ(RunPrediction(case_), 1);
  EXPECT_NEAR(Step(10).We, 0.002 * (3000.0 - Step(10).pressure), 1e-12);
  // An unsteady model without its prediction constants has the option cleared by the run.
  case_.GetAquiferData().SetFlowModel(CAquiferData::kUnsteadyState);
  ASSERT_EQ(RunPrediction(case_), 1);
  EXPECT_EQ(prediction.GetAquiferData(), 0);
}

// A run's influx goes on from its earlier steps: the Fetkovich and Schilthuis sums from the sum
// through the step before, the unsteady sums with the last step's WD values where the time
// differences repeat. On a run of 600 monthly steps every step's sum, at its solved pressure
// and at another trial, is the sum made afresh over the run's calculated pressures.
struct RunInfluxCase {
  const char* what;
  int flowModel;
  int geometry;
};

class EngineRunInfluxTest : public EngineTest, public ::testing::WithParamInterface<RunInfluxCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseDryGas(3000.0, 1000.0, 3e-6, 4e-6);
    UseWells(3000.0, 500.0, 0.01, 2);
    UseRadialAquifer(GetParam().flowModel, {80.0, 3000.0, 30000.0, 80.0, 0.4});
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetGeometry(GetParam().geometry);
    aquifer.SetWidth(20000.0);
    aquifer.SetAquiferLength(30000.0);
    aquifer.SetReservoirLength(3000.0);
    aquifer.SetFlowAngle(360.0);
    aquifer.SetBoundaryCondition(kLinearNoFlow);
    AddProduction(case_, {{0, 0, 0, 0, 0, 0}, {200, 0, 1.5, 0, 0, 0}});
    Predict(200.0, 200.0 + 599 * 30.0);
  }
};

TEST_P(EngineRunInfluxTest, EachStepGoesOnFromTheStepsBeforeAsTheSumOverTheRunGives) {
  ASSERT_EQ(RunPrediction(case_), 1);
  const int steps = Steps().GetSize();
  ASSERT_EQ(steps, 601);
  EXPECT_TRUE(Shown().empty());
  for (int n = 1; n < steps; ++n) {
    const double summed = CalcWaterInflux(case_, 0, n);
    ASSERT_NEAR(Step(n).influxSum, summed, 1e-9 * std::fabs(summed)) << GetParam().what << " step " << n;
  }
  EXPECT_GT(Step(steps - 1).influxSum, 0.0);

  // The run's own sums, step after step, against the summed form at the same pressures.
  const CEngineRun run;
  ASSERT_TRUE(run.Acquired());
  LoadStepConstants(case_);
  CStepTable& table = Steps();
  const CPressureArray& pressures = table.GetCalculatedPressures();
  for (int n = 1; n < steps; ++n) {
    const double days = pressures.GetAt(n)->GetDate();
    const double solved = pressures.GetAt(n)->GetPressure();
    const double trial[2] = {solved, 0.5 * solved};
    double sums[2] = {0.0, 0.0};
    ASSERT_TRUE(CalcRunInflux(case_, n, trial, sums));
    for (int t = 1; t >= 0; --t) {
      table.SetCalculatedPressure(n, days, trial[t]);
      const double summed = CalcWaterInflux(case_, 0, n);
      ASSERT_NEAR(sums[t], summed, 1e-12 * std::fabs(summed)) << GetParam().what << " step " << n << " trial " << t;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Models, EngineRunInfluxTest,
    ::testing::Values(RunInfluxCase{"Fetkovich steady state", CAquiferData::kFetkovichSteadyState, CAquiferData::kRadial},
                      RunInfluxCase{"Fetkovich pseudo steady state", CAquiferData::kFetkovichPseudoSteadyState,
                                    CAquiferData::kRadial},
                      RunInfluxCase{"Schilthuis", CAquiferData::kSchilthuisSteadyState, CAquiferData::kRadial},
                      RunInfluxCase{"unsteady radial", CAquiferData::kUnsteadyState, CAquiferData::kRadial},
                      RunInfluxCase{"unsteady linear", CAquiferData::kUnsteadyState, CAquiferData::kLinear}));

}  // namespace
}  // namespace vorn::model::testing
