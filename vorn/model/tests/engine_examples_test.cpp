// The sample projects through the engine: each builds its history table, a review of its
// history finds again the pressures its material balance was built on, and a prediction with
// wells runs to its end date.
#include <cmath>

#include "model/engine/engine.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"
#include "engine_fixture.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

struct ExampleRun {
  const char* file;
  double n;
  double m;
  double g;
  // Productivity index per well (the project's volume per day and psi) and the FBHP.
  double pi;
  double fbhp;
};

const ExampleRun kExampleRuns[] = {
    {kDryGasExampleFile, -1.0, -1.0, kDryGasOGIP, 2e-5, 500.0},
    {kAquiferGasExampleFile, -1.0, -1.0, kAquiferGasOGIP, 2e-5, 500.0},
    {kGasCapOilExampleFile, kGasCapOilOOIP, kGasCapOilMRatio, -1.0, 0.003, 800.0},
    {kWetGasExampleFile, -1.0, -1.0, kWetGasOGIP, 2e-5, 500.0},
    {kRetrogradeGasExampleFile, -1.0, -1.0, kRetrogradeGasOGIP, 0.02, 500.0},
    {kAquiferOilExampleFile, kAquiferOilOOIP, -1.0, -1.0, 0.003, 800.0},
};

class EngineExampleTest : public ProjectTest, public ::testing::WithParamInterface<ExampleRun> {
 protected:
  CVornCase& Open() {
    const ExampleRun& run = GetParam();
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(run.file).c_str())) << run.file;
    CVornCase& c = *doc_.GetCase(0);
    c.SetInitialOOIP(run.n);
    c.SetMRatio(run.m);
    c.SetInitialOGIP(run.g);
    // The pot aquifer's history was built on its stored U (the engine would compute U from the
    // aquifer data with the program's 5.615 ft3/bbl, and so differ in the fifth digit); the
    // unsteady one on the U the engine computes.
    if (c.GetAquiferData().IsActive() && c.GetAquiferData().GetFlowModel() == CAquiferData::kPot) {
      c.GetPredictionData().SetAquiferData(1);
      c.GetPredictionData().SetUAnalysis(c.GetAquiferData().GetU());
    }
    CWellData& wells = c.GetWellData();
    wells.SetRESP(run.fbhp + 1000.0);
    wells.SetFBHP(run.fbhp);
    wells.SetQf(run.pi * 1000.0);
    wells.SetInitialFBHP(run.fbhp);
    wells.SetInitialWellCount(3);
    UseOilWellTables(wells, 400.0, 3600.0);
    return c;
  }
};

TEST_P(EngineExampleTest, BuildsItsHistoryTable) {
  CVornCase& c = Open();
  // The history alone: the samples' own predictions off.
  c.GetPredictionData().SetPredictions(0);
  const int records = c.GetProductionArray().GetCount();
  ASSERT_EQ(BuildStepTable(c), 1);
  const CStepTable& steps = c.GetPredictionData().GetStepTable();
  ASSERT_EQ(steps.GetSize(), records);
  for (int i = 1; i < records; ++i) {
    EXPECT_DOUBLE_EQ(steps.GetAt(i)->Gp, c.GetProductionArray().GetAt(i)->GetGp()) << i;
    EXPECT_GE(steps.GetAt(i)->Qg, 0.0) << i;
  }
}

TEST_P(EngineExampleTest, AReviewOfTheHistoryFindsItsPressuresAgain) {
  CVornCase& c = Open();
  CPredictionData& prediction = c.GetPredictionData();
  prediction.SetHistory(1);
  prediction.SetPredictions(0);
  ASSERT_EQ(RunPrediction(c), 1);
  const CStepTable& steps = prediction.GetStepTable();
  const CPressureArray& measured = c.GetPressureArray();
  ASSERT_EQ(steps.GetSize(), c.GetProductionArray().GetCount());
  ASSERT_EQ(measured.GetCount(), steps.GetSize());
  for (int i = 1; i < steps.GetSize(); ++i) {
    EXPECT_EQ(steps.GetAt(i)->time, measured.GetAt(i)->GetDate()) << i;
    EXPECT_NEAR(steps.GetAt(i)->pressure, measured.GetAt(i)->GetPressure(), 1e-6) << i;
  }
  EXPECT_TRUE(sink_.Messages().empty()) << sink_.LastText().GetString();
}

TEST_P(EngineExampleTest, APredictionRunsToItsEndDate) {
  CVornCase& c = Open();
  const CProductionArray& history = c.GetProductionArray();
  const double last = history.GetAt(history.GetCount() - 1)->GetTime();
  CPredictionData& prediction = c.GetPredictionData();
  prediction.SetHistory(1);
  prediction.SetPredictions(1);
  prediction.SetStartDate(last);
  prediction.SetEndDate(last + 60 * 30.0);
  prediction.SetIncrement(30.0);
  c.SetRecalculationFlag(1);
  ASSERT_EQ(BuildStepTable(c), 1);
  EXPECT_EQ(c.GetRecalculationFlag(), 0);
  const CStepTable& steps = prediction.GetStepTable();
  // Every record before the start, then the start and 60 increments.
  ASSERT_EQ(steps.GetSize(), history.GetCount() - 1 + 61) << sink_.LastText().GetString();
  EXPECT_EQ(steps.GetAt(steps.GetSize() - 1)->time, last + 60 * 30.0);
  EXPECT_TRUE(sink_.Messages().empty()) << sink_.LastText().GetString();
  for (int i = history.GetCount(); i < steps.GetSize(); ++i) {
    const CApparentOHIPStep& s = *steps.GetAt(i);
    EXPECT_EQ(s.history, 0);
    EXPECT_GT(s.pressure, 0.0);
    EXPECT_LT(s.pressure, steps.GetAt(i - 1)->pressure) << i;
    EXPECT_GT(s.Gt, steps.GetAt(i - 1)->Gt) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, EngineExampleTest, ::testing::ValuesIn(kExampleRuns));

}  // namespace
}  // namespace vorn::model::testing
