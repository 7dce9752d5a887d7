// The completeness checks of a case: each row of a table starts from a case with every datum an
// analysis or prediction needs, takes one thing away and expects the check's verdict and the
// exact texts of the boxes it shows.
#include "model/checks/completeness_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "case_fixture.h"
#include "core/resources.h"
#include "model/common/numerics.h"
#include "vorn_checks_resources.h"
#include "vorn_resources.h"

namespace vorn::model::testing {
namespace {

const std::string kOOIPHeader = "The OOIP analysis cannot be performed.  The following data must be entered:\n";
const std::string kMoreInformation =
    "More information is required to perform this analysis. Please review the following dialogs in the Data section "
    "of case Base Case:\n";
const std::string kPredictionHeader = "Review/Predictions cannot be performed. The following data must be entered:\n";
const std::string kBeyondProduction =
    "The reservoir Pressure History extends beyond the Production History. Please update the Production History";

std::string InPlaceRequired(const std::string& what) {
  return what + " required for case Base Case. Save analysis results or enter values\n\rin the Initial "
                "Hydrocarbons In Place dialog.";
}

enum class Project { kGas, kOil, kOilWithGasCap };

struct CheckCase {
  const char* name;
  Project project;
  std::function<void(CVornCase&)> change;
  std::function<BOOL(CVornCase&)> check;
  BOOL complete;
  std::vector<std::string> messages;
};

BOOL OOIP(CVornCase& c) { return CheckOOIPAnalysisData(c, 1, 1); }
BOOL OOIPWithoutM(CVornCase& c) { return CheckOOIPAnalysisData(c, 0, 1); }
BOOL OGIP(CVornCase& c) { return CheckOGIPAnalysisData(c, 1); }
BOOL Reservoir(CVornCase& c) { return CheckReservoirData(c, 1); }
std::function<BOOL(CVornCase&)> Prediction(int kind) {
  return [kind](CVornCase& c) { return CheckPredictionData(c, kind, 1); };
}
std::function<BOOL(CVornCase&)> InPlace(int kind) {
  return [kind](CVornCase& c) { return CheckInitialFluidsInPlace(c, kind, 1); };
}

void Unchanged(CVornCase&) {}
void DropFirstProduction(CVornCase& c) {
  delete c.GetProductionArray().GetAt(0);
  c.GetProductionArray().RemoveAt(0);
}
void DropFirstPressure(CVornCase& c) {
  delete c.GetPressureArray().GetAt(0);
  c.GetPressureArray().RemoveAt(0);
}
void NoPressures(CVornCase& c) { c.GetPressureArray().Clean(); }
void PressureAfterProduction(CVornCase& c) { c.GetPressureArray().Add(new CPressure(400.0, 2800.0)); }
std::function<void(CVornCase&)> Temperature(double t) {
  return [t](CVornCase& c) { c.GetPVTData().SetTempF(t); };
}
std::function<void(CVornCase&)> NoTable(int slot) {
  return [slot](CVornCase& c) { c.GetPVTData().DeleteCalcData(slot); };
}
void NoSwo(CVornCase& c) { c.GetReservoirData().SetSwo(-1.0); }
void NoM(CVornCase& c) { c.SetMRatio(-1.0); }
void NoN(CVornCase& c) { c.SetInitialOOIP(-1.0); }
void NoG(CVornCase& c) { c.SetInitialOGIP(kNoValue); }
std::function<void(CVornCase&)> Both(std::function<void(CVornCase&)> a, std::function<void(CVornCase&)> b) {
  return [a, b](CVornCase& c) {
    a(c);
    b(c);
  };
}
std::function<void(CVornCase&)> Settings(int history, int predictions, int influx, int xAxis = 0) {
  return [=](CVornCase& c) {
    CPredictionData& p = c.GetPredictionData();
    p.SetHistory(history);
    p.SetPredictions(predictions);
    p.SetWaterInflux(influx);
    p.SetXAxis(xAxis);
  };
}

const CheckCase kCases[] = {
    // The analysis checks.
    {"OOIPComplete", Project::kOilWithGasCap, Unchanged, OOIP, TRUE, {}},
    {"OOIPOfAGasReservoir", Project::kGas, Unchanged, OOIP, FALSE, {kOOIPHeader + "\n\tThis is not an oil reservoir"}},
    {"OneProductionEntryIsNoHistory", Project::kOil, DropFirstProduction, OOIP, FALSE,
     {kOOIPHeader + "\n\tProduction History"}},
    {"OnePressureEntryIsNoHistory", Project::kOil, DropFirstPressure, OOIP, FALSE,
     {kOOIPHeader + "\n\tPressure History"}},
    {"EmptyPressureHistoryPassesTheConsistencyStep", Project::kOil, NoPressures, OOIP, FALSE,
     {kOOIPHeader + "\n\tPressure History"}},
    {"ZeroTemperatureOOIP", Project::kOil, Temperature(0.0), OOIP, FALSE, {kOOIPHeader + "\n\tPVT Data"}},
    {"ZeroTemperatureOGIP", Project::kGas, Temperature(0.0), OGIP, FALSE, {kMoreInformation + "\n\tPVT Data"}},
    // One rule for a missing value: the OGIP check flags what the OOIP check flags.
    {"NegativeTemperatureOGIP", Project::kGas, Temperature(-1.0), OGIP, FALSE, {kMoreInformation + "\n\tPVT Data"}},
    {"NoValueTemperatureOOIP", Project::kOil, Temperature(kNoValue), OOIP, FALSE, {kOOIPHeader + "\n\tPVT Data"}},
    {"TemperatureBelowTheZeroTest", Project::kGas, Temperature(1e-12), OGIP, FALSE, {kMoreInformation + "\n\tPVT Data"}},
    {"NoBgTable", Project::kOil, NoTable(CALC_ZFACTOR), OOIP, FALSE, {kOOIPHeader + "\n\tPVT Bg Data"}},
    {"NoBoTable", Project::kOil, NoTable(CALC_OIL_FORM_VOL), OOIP, FALSE, {kOOIPHeader + "\n\tPVT Bo Data"}},
    {"OGIPNeedsNoBo", Project::kGas, NoTable(CALC_OIL_FORM_VOL), OGIP, TRUE, {}},
    {"NoBwTable", Project::kGas, NoTable(CALC_WTR_FORM_VOL), OGIP, FALSE, {kMoreInformation + "\n\tPVT Bw Data"}},
    {"ReservoirDataInTheAnalysisList", Project::kOil, NoSwo, OOIP, FALSE, {kOOIPHeader + "\n\tReservoir Data"}},
    {"MissingMWithAGasCap", Project::kOilWithGasCap, NoM, OOIP, FALSE, {kOOIPHeader + "\n\tmRatio"}},
    {"MNotNeeded", Project::kOilWithGasCap, NoM, OOIPWithoutM, TRUE, {}},
    {"MWithoutAGasCap", Project::kOil, NoM, OOIP, TRUE, {}},
    {"OGIPOfAnOilReservoir", Project::kOil, Unchanged, OGIP, FALSE, {kMoreInformation + "\n\tThis is not a gas reservoir"}},
    {"EveryItemInOneBox", Project::kGas, Both(Both(DropFirstProduction, Temperature(0.0)), Both(NoSwo, NoTable(CALC_ZFACTOR))),
     OOIP, FALSE,
     {kOOIPHeader + "\n\tThis is not an oil reservoir\n\tProduction History\n\tPVT Data\n\tPVT Bg Data\n\tReservoir Data"}},
    {"PressureBeyondProductionWithACompleteList", Project::kGas, PressureAfterProduction, OGIP, FALSE, {kBeyondProduction}},
    {"PressureBeyondProductionAfterTheList", Project::kOil, Both(PressureAfterProduction, NoSwo), OOIP, FALSE,
     {kOOIPHeader + "\n\tReservoir Data", kBeyondProduction}},
    // The reservoir data.
    {"ReservoirComplete", Project::kGas, Unchanged, Reservoir, TRUE, {}},
    {"ZeroSaturationIsAValue", Project::kGas, [](CVornCase& c) { c.GetReservoirData().SetSog(0.0); }, Reservoir, TRUE, {}},
    {"EveryReservoirItem", Project::kGas,
     [](CVornCase& c) {
       CReservoirData& rock = c.GetReservoirData();
       rock.SetInitialPressure(0.0);
       rock.SetSwo(-1.0);
       rock.SetSog(-1.0);
       rock.SetSwg(kNoValue);
       rock.SetConstantCf(-1.0);
       rock.SetCw(-1.0);
     },
     Reservoir, FALSE, {kMoreInformation + "\n\tInitial Pressure\n\tSwo\n\tSog\n\tSwg\n\tCf\n\tCw"}},
    // Entered saturations that leave no hydrocarbon: a term would divide by zero.
    {"SwoOfOneIsRefused", Project::kOil, [](CVornCase& c) { c.GetReservoirData().SetSwo(1.0); }, Reservoir, FALSE,
     {"Swo must be a fraction of at least 0 and less than 1."}},
    {"SwoOf35IsRefused", Project::kOil, [](CVornCase& c) { c.GetReservoirData().SetSwo(35.0); }, Reservoir, FALSE,
     {"Swo must be a fraction of at least 0 and less than 1."}},
    {"SwgAndSogFillingTheGasCapAreRefused", Project::kOilWithGasCap,
     [](CVornCase& c) {
       c.GetReservoirData().SetSwg(0.7);
       c.GetReservoirData().SetSog(0.3);
     },
     Reservoir, FALSE, {"Swg + Sog must be less than 1: the gas cap must hold gas."}},
    {"SwgOfOneInAGasIsRefused", Project::kGas, [](CVornCase& c) { c.GetReservoirData().SetSwg(1.0); }, Reservoir,
     FALSE, {"Swg must be a fraction of at least 0 and less than 1."}},
    // A saturation the reservoir type does not use is not held to its rule.
    {"SwoOfOneInAGasIsNotUsed", Project::kGas, [](CVornCase& c) { c.GetReservoirData().SetSwo(1.0); }, Reservoir,
     TRUE, {}},
    {"TheAnalysisListSaysWhichRule", Project::kOil, [](CVornCase& c) { c.GetReservoirData().SetSwo(1.0); }, OOIP,
     FALSE, {kOOIPHeader + "\n\tReservoir Data (Swo must be a fraction of at least 0 and less than 1.)"}},
    // Review and prediction.
    {"RatesFromHistoryNeedProduction", Project::kOil, Both(Settings(0, 0, 0), DropFirstProduction), Prediction(126),
     FALSE, {kPredictionHeader + "\n\tProduction History"}},
    {"PredictedRatesNeedFluidAndRock", Project::kOil, Both(Settings(0, 1, 0), Both(Temperature(0.0), NoSwo)),
     Prediction(130), FALSE, {kPredictionHeader + "\n\tPVT Data\n\tReservoir Data"}},
    {"PredictedRatesNeedNoProduction", Project::kOil, Both(Settings(0, 1, 0), DropFirstProduction), Prediction(126),
     TRUE, {}},
    {"PressureHistoryPlotWithoutHistoryNeedsNoFluid", Project::kOil, Both(Settings(0, 0, 0), Temperature(0.0)),
     Prediction(133), TRUE, {}},
    {"HistoryPlotsAlwaysNeedRock", Project::kOil, Both(Settings(0, 0, 0), NoSwo), Prediction(133), FALSE,
     {kPredictionHeader + "\n\tReservoir Data"}},
    {"DriveIndicesAlwaysNeedFluid", Project::kOil, Both(Settings(0, 0, 0), NoTable(CALC_OIL_FORM_VOL)), Prediction(144),
     FALSE, {kPredictionHeader + "\n\tPVT Bo Data"}},
    {"GasProjectNeedsNoBo", Project::kGas, Both(Settings(0, 0, 0), NoTable(CALC_OIL_FORM_VOL)), Prediction(144), TRUE, {}},
    {"HistoryOnNeedsProduction", Project::kOil, Both(Settings(1, 0, 0), DropFirstProduction), Prediction(150), FALSE,
     {kPredictionHeader + "\n\tProduction History"}},
    {"RecoveryPlotNeedsPressureHistory", Project::kOil, Both(Settings(0, 0, 0), DropFirstPressure), Prediction(157),
     FALSE, {kPredictionHeader + "\n\tPressure History"}},
    {"WORPlotNeverNeedsFluid", Project::kOil, Both(Settings(1, 1, 1), Temperature(0.0)), Prediction(160), TRUE, {}},
    {"InfluxPlotWithInfluxNeedsProduction", Project::kOil, Both(Settings(0, 0, 1), DropFirstProduction),
     Prediction(163), FALSE, {kPredictionHeader + "\n\tProduction History"}},
    {"InfluxPlotWithoutInfluxNeedsNothing", Project::kOil, Both(Settings(0, 0, 0), Both(NoSwo, Temperature(0.0))),
     Prediction(163), TRUE, {}},
    {"CompleteListGoesOnToTheFluidsInPlace", Project::kOil, Both(Settings(0, 0, 0), NoN), Prediction(137), FALSE,
     {InPlaceRequired("OOIP is")}},
    {"IncompleteListStopsBeforeTheFluidsInPlace", Project::kOil, Both(Settings(0, 0, 0), Both(NoN, NoSwo)),
     Prediction(137), FALSE, {kPredictionHeader + "\n\tReservoir Data"}},
    {"KindWithoutNeeds", Project::kOil, Both(Settings(0, 0, 0), Both(NoN, DropFirstProduction)), Prediction(128), TRUE,
     {}},
    // The fluids in place.
    {"MissingN", Project::kOil, NoN, InPlace(140), FALSE, {InPlaceRequired("OOIP is")}},
    {"MissingNAloneWithAGasCap", Project::kOilWithGasCap, NoN, InPlace(140), FALSE, {InPlaceRequired("OOIP is")}},
    {"MissingM", Project::kOilWithGasCap, NoM, InPlace(140), FALSE, {InPlaceRequired("mRatio is")}},
    {"MissingNAndM", Project::kOilWithGasCap, Both(NoN, NoM), InPlace(140), FALSE,
     {InPlaceRequired("OOIP and mRatio are")}},
    {"ZeroNIsMissing", Project::kOil, [](CVornCase& c) { c.SetInitialOOIP(0.0); }, InPlace(153), FALSE,
     {InPlaceRequired("OOIP is")}},
    {"MissingG", Project::kGas, NoG, InPlace(147), FALSE, {InPlaceRequired("OGIP is")}},
    {"WORPlotOfAGasProjectNeedsNoG", Project::kGas, NoG, InPlace(160), TRUE, {}},
    {"RecoveryAgainstPressureDependsOnTheXAxis", Project::kOil, Both(Settings(0, 0, 0, 1), NoN), InPlace(157), FALSE,
     {InPlaceRequired("OOIP is")}},
    {"RecoveryAgainstTimeNeedsNoN", Project::kOil, Both(Settings(0, 0, 0, 0), NoN), InPlace(157), TRUE, {}},
    {"PredictedRatesNeedN", Project::kOil, Both(Settings(0, 1, 0), NoN), InPlace(126), FALSE,
     {InPlaceRequired("OOIP is")}},
};

class CompletenessTest : public CaseTest, public ::testing::WithParamInterface<CheckCase> {
 protected:
  void SetUp() override {
    CaseTest::SetUp();
    // Every datum present: histories of two entries, fluid tables at a temperature, rock data,
    // N, G and m.
    AddProduction(case_, {{0.0, 0, 0, 0, 0, 0}, {365.0, 100, 500, 5, 0, 0}});
    case_.GetPressureArray().Add(new CPressure(0.0, 3000.0));
    case_.GetPressureArray().Add(new CPressure(365.0, 2900.0));
    CPVTData& pvt = Pvt();
    pvt.SetOilFVFCor(OILFVF_TABLE);
    pvt.SetZFacCor(ZFAC_TABLE);
    pvt.SetWtrFVFCor(WTRFVF_TABLE);
    pvt.SetTempF(200.0);
    PutTable(pvt, CALC_ZFACTOR, {{2000, 0.9}, {3000, 0.85}});
    PutTable(pvt, CALC_OIL_FORM_VOL, {{2000, 1.2}, {3000, 1.3}});
    PutTable(pvt, CALC_WTR_FORM_VOL, {{2000, 1.01}, {3000, 1.02}});
    SetRock(3000.0, 0.2, 0.0, 0.2, 3e-6, 4e-6);
    case_.SetInitialOOIP(100.0);
    case_.SetInitialOGIP(50.0);
    case_.SetMRatio(0.3);
  }

  void UseProject(Project project) {
    doc_.SetReservoirType(project == Project::kGas ? CVornDoc::kDryGas : CVornDoc::kBlackOil);
    doc_.SetGasCap(project == Project::kOilWithGasCap ? 1 : 0);
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& entry : sink_.Messages()) texts.emplace_back(entry.text);
    return texts;
  }
};

TEST_P(CompletenessTest, ListsExactlyTheMissingItems) {
  const CheckCase& row = GetParam();
  UseProject(row.project);
  row.change(case_);
  EXPECT_EQ(row.check(case_), row.complete);
  EXPECT_EQ(Shown(), row.messages);
}

INSTANTIATE_TEST_SUITE_P(Checks, CompletenessTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

class CompletenessBoxTest : public CompletenessTest {};

TEST_F(CompletenessBoxTest, ListsGoInOneErrorBoxAndTheInPlaceNoteInAPlainOne) {
  UseProject(Project::kOil);
  NoSwo(case_);
  PressureAfterProduction(case_);
  EXPECT_FALSE(CheckOOIPAnalysisData(case_, 1, 1));
  ASSERT_EQ(sink_.Messages().size(), 2u);
  EXPECT_EQ(sink_.Messages()[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(sink_.Messages()[1].type, MB_OK | MB_ICONERROR);
  sink_.Clear();
  case_.GetReservoirData().SetSwo(0.2);
  NoN(case_);
  EXPECT_FALSE(CheckInitialFluidsInPlace(case_, 140, 1));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].type, MB_OK);
}

// Asked for no messages, every check shows none, the fluids in place included.
TEST_F(CompletenessBoxTest, QuietChecksShowNothing) {
  UseProject(Project::kOilWithGasCap);
  NoN(case_);
  NoM(case_);
  PressureAfterProduction(case_);
  EXPECT_FALSE(CheckOOIPAnalysisData(case_, 1, 0));
  EXPECT_FALSE(CheckOGIPAnalysisData(case_, 0));
  case_.GetReservoirData().SetSwo(-1.0);
  EXPECT_FALSE(CheckReservoirData(case_, 0));
  case_.GetReservoirData().SetSwo(0.2);
  EXPECT_FALSE(CheckPredictionData(case_, 140, 0));
  EXPECT_FALSE(CheckInitialFluidsInPlace(case_, 140, 0));
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(CompletenessBoxTest, CaseNameWithAPercentSignStaysText) {
  UseProject(Project::kGas);
  case_.SetName("Case %s %d");
  NoG(case_);
  EXPECT_FALSE(CheckInitialFluidsInPlace(case_, 137, 1));
  EXPECT_EQ(std::string(sink_.LastText()),
            "OGIP is required for case Case %s %d. Save analysis results or enter values\n\rin the Initial "
            "Hydrocarbons In Place dialog.");
}

// The checks' strings are a module of their own; an id there must not also be one of the
// program's table, or the two would answer for it by load order.
TEST(CheckStrings, NoIdRepeatsOneOfTheProgramTable) {
  const CResourceModule* checks = vorn_checks_resources();
  const CResourceModule* program = vorn_resources();
  for (std::size_t i = 0; i < checks->stringCount; ++i)
    EXPECT_EQ(program->FindString(checks->strings[i].id), nullptr) << checks->strings[i].id;
}

}  // namespace
}  // namespace vorn::model::testing
