// Black-oil prediction steps whose residual is not monotone in the pressure: the free gas the
// wells take, times a Bg that grows as the pressure falls, can make the residual dip below zero
// and rise again. A dip inside the bracket's first two ends is solved at its upper root; a
// step that no pressure balances says why.
#include "controls/stringex.h"
#include "engine_fixture.h"
#include "model/engine/pressure_functions.h"

namespace vorn::model::testing {
namespace {

// An undersaturated oil of Pi 4000 psia: Vasquez-Beggs with its bubble point at 3500 psia, or
// tables with it at 2500 psia; 60 wells against 1500 psia, a Fetkovich aquifer of 500 md, and
// ten yearly steps.
class EngineOilRootTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    doc_.SetReservoirType(CVornDoc::kBlackOil);
    doc_.SetGasCap(0);
    SetRock(4000.0, 0.2, 0.0, 0.15, 3e-6, 4e-6);
    CPVTData& pvt = Pvt();
    pvt.SetZFacCor(ZFAC_DRANCHUK_ABOU_KASSEM);
    pvt.SetTc(410.0);
    pvt.SetPc(665.0);
    pvt.SetOilFVFCor(OILFVF_VASQUEZ_BEGGS);
    pvt.SetRsPbCor(RSPB_VASQUEZ_BEGGS);
    pvt.SetAPI(35.0);
    pvt.SetSGg(0.75);
    pvt.SetTempF(180.0);
    pvt.SetGOR(0.6);
    pvt.SetPb(3500.0);
    pvt.SetWtrFVFCor(WTRFVF_GOULD);
    UseOilWellTables(case_.GetWellData(), 500.0, 4000.0);
    UseWells(4000.0, 1500.0, 0.005, 60);
    UseRadialAquifer(CAquiferData::kFetkovichSteadyState, {100.0, 2000.0, 20000.0, 500.0, 0.5});
    AddProduction(case_, {{0, 0, 0, 0, 0, 0}});
    Predict(0.0, 3650.0, 365.0);
  }

  // The oil from tables, with its bubble point at 2500 psia.
  void UseOilTablesTo4000() {
    UseOilTables(2500.0, {{500, 5.0}, {1500, 1.8}, {2500, 1.08}, {4000, 0.72}},
                 {{500, 1.10}, {1500, 1.18}, {2500, 1.25}, {4000, 1.23}},
                 {{500, 0.15}, {1500, 0.33}, {2500, 0.50}, {4000, 0.50}},
                 {{500, 1.02}, {1500, 1.017}, {2500, 1.013}, {4000, 1.008}});
  }
};

TEST_F(EngineOilRootTest, AStepThatBalancesOnlyWithTheWellsInjectingSaysSo) {
  // Year 2 ends above 1600 psia; in year 3 the residual is positive there and at 0.625 of it,
  // and negative only between about 1070 and 1300 psia, below the FBHP of 1500 psia, where the
  // wells' rate is negative. The bracket stepped over the dip and the run stopped with
  // "Unexpected error"; the dip's roots would give the year less oil produced than the last.
  case_.SetInitialOOIP(154.0);
  ASSERT_EQ(RunPrediction(case_), 1);
  ASSERT_EQ(Steps().GetSize(), 3);
  EXPECT_GT(Step(2).pressure, 1600.0);
  EXPECT_EQ(Shown(), std::vector<std::string>{CStringEx::LoadStringS(kOilWellsInjectingMessage).GetString()});
  // The pseudo-steady aquifer depletes, and the pressure reaches the FBHP in year 3. The run
  // once went on to year 10 with the pressure swinging about the FBHP and Np and Gp falling
  // every year from year 4: the wells injecting. It now stops there and says so.
  sink_.Clear();
  case_.GetAquiferData().SetFlowModel(CAquiferData::kFetkovichPseudoSteadyState);
  case_.SetRecalculationFlag(1);
  ASSERT_EQ(RunPrediction(case_), 1);
  ASSERT_EQ(Steps().GetSize(), 4);
  EXPECT_EQ(Shown(), std::vector<std::string>{CStringEx::LoadStringS(kOilWellsInjectingMessage).GetString()});
  EXPECT_LT(Step(3).pressure, 1500.0);
  for (int i = 1; i < 4; ++i) {
    const CApparentOHIPStep& s = Step(i);
    EXPECT_GT(s.Np, Step(i - 1).Np) << i;
    EXPECT_NEAR(s.F, (s.Eo + s.Efwo) * 154.0 + s.We, 1e-9 * s.F) << i;
  }
}

// Steps no pressure balances, the residual positive down to the lowest pressure searched. By
// correlations the bracket once ran into pressures without properties ("Unexpected error"),
// from tables it gave up after its rounds ("No pressure could be found ..."); the message now
// says why: the wells' gas over the step is more than the oil ever held in solution (the
// free-gas term then outgrows every expansion as Bg grows), or a first year at the rates of Pi
// takes more than the reservoir and a weak aquifer give.
TEST_F(EngineOilRootTest, AStepNoPressureBalancesSaysWhy) {
  struct Case {
    bool tables;
    double n;
    double permeability;
    int stepsKept;
    UINT message;
  };
  const Case cases[] = {
      {false, 150.0, 500.0, 3, kOilGasOverproducedMessage},
      {false, 153.0, 500.0, 3, kOilGasOverproducedMessage},
      {true, 30.0, 500.0, 1, kOilGasOverproducedMessage},
      {true, 60.0, 50.0, 1, kOverWithdrawnMessage},
  };
  for (const Case& c : cases) {
    sink_.Clear();
    if (c.tables) UseOilTablesTo4000();
    case_.SetInitialOOIP(c.n);
    case_.GetAquiferData().SetBrinePermeability(c.permeability);
    case_.SetRecalculationFlag(1);
    ASSERT_EQ(RunPrediction(case_), 1) << c.n;
    EXPECT_EQ(Steps().GetSize(), c.stepsKept) << c.n;
    EXPECT_EQ(Shown(), std::vector<std::string>{CStringEx::LoadStringS(c.message).GetString()}) << c.n;
  }
}

}  // namespace
}  // namespace vorn::model::testing
