// "Save Results" of the p/z analyses: the OGIP of the line (with U 0 for the prediction), or
// under Pi option 2 the initial pressure found by the regression; a value no fit produced is
// shown as "??" with OK only and stores nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/messages.h"
#include "model/commands/analysis_results.h"
#include "model/commands/case_analysis_commands.h"
#include "pz_fixture.h"

namespace vorn::analyses::testing {
namespace {

class PoverZSaveTest : public PoverZTest {
 protected:
  void SetUp() override {
    PoverZTest::SetUp();
    UseGas();
    History(Declining());
    case_.SetInitialOGIP(111.0);
    case_.GetPredictionData().SetUAnalysis(0.5);
  }

  // Builds the kind's analysis as its plot does, then saves with the answer given.
  BOOL BuildAndSave(int kind, int answer = IDOK) {
    EXPECT_TRUE(vorn::model::FillAnalysisPlotData(case_, kind, nullptr));
    sink_.Clear();
    sink_.PushAnswer(answer);
    return vorn::model::SaveResults(case_, kind);
  }

  std::string Text() const { return sink_.LastText().GetString(); }
  bool Asked() const { return sink_.Messages().size() == 1 && (sink_.Messages()[0].type & MB_OKCANCEL) != 0; }
  std::string Question(const std::string& value) const {
    return std::string("Save following analysis results\n\rfor case ") + case_.GetName() + "?\n\r\n\rOGIP = " + value +
           " (Bscf)";
  }
};

TEST_F(PoverZSaveTest, StoresTheOGIPOfTheLineAndNoAquifer) {
  case_.SetPiOption(1);
  EXPECT_EQ(BuildAndSave(3), FALSE) << "the analysis saved it itself";
  EXPECT_TRUE(Asked());
  EXPECT_EQ(Text(), Question("250.000"));
  EXPECT_NEAR(case_.GetInitialOGIP(), kG, 1e-9 * kG);
  EXPECT_EQ(case_.GetPredictionData().GetUAnalysis(), 0.0);
  EXPECT_EQ(case_.GetPredictionData().GetAquiferData(), 1);
  EXPECT_NE(case_.GetRecalculationFlag(), 0);
}

TEST_F(PoverZSaveTest, CancelChangesNothing) {
  BuildAndSave(3, IDCANCEL);
  EXPECT_TRUE(Asked());
  EXPECT_EQ(case_.GetInitialOGIP(), 111.0);
  EXPECT_EQ(case_.GetPredictionData().GetUAnalysis(), 0.5);
}

struct NoOGIPCase {
  const char* name;
  int kind;
  int option;
  bool deselectAll;
};

class PoverZNoOGIP : public PoverZSaveTest, public ::testing::WithParamInterface<NoOGIPCase> {};

// A failed fit, and kind 6 which fits nothing, have no OGIP: it is shown as "??" and kept out
// of the case.
TEST_P(PoverZNoOGIP, ShowsItAndStoresNothing) {
  const NoOGIPCase& c = GetParam();
  case_.SetPiOption(c.option);
  if (c.deselectAll)
    for (int i = 0; i < 6; ++i) Entry(i).SetSelected(c.kind, 0);
  BuildAndSave(c.kind);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].type & MB_OKCANCEL, 0u) << "no question";
  EXPECT_EQ(Text(), Question("??"));
  EXPECT_EQ(case_.GetInitialOGIP(), 111.0);
  EXPECT_EQ(case_.GetPredictionData().GetUAnalysis(), 0.5);
  EXPECT_EQ(case_.GetRecalculationFlag(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoverZNoOGIP,
    ::testing::Values(NoOGIPCase{"FailedFreeFit", 3, 0, true}, NoOGIPCase{"FailedFitThroughPi", 3, 1, true},
                      NoOGIPCase{"WaterOutFree", 6, 0, false}, NoOGIPCase{"WaterOutThroughPi", 6, 1, false}),
    [](const ::testing::TestParamInfo<NoOGIPCase>& info) { return std::string(info.param.name); });

TEST_F(PoverZTest, AFlatLineOffersNoOGIP) {
  UseGas(kPi, 0.0, 0.0);
  case_.SetPiOption(0);
  case_.SetInitialOGIP(111.0);
  FlatHistory();
  ASSERT_TRUE(vorn::model::FillAnalysisPlotData(case_, 3, nullptr));
  vorn::model::SaveResults(case_, 3);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].type & MB_OKCANCEL, 0u);
  EXPECT_NE(std::string(sink_.LastText().GetString()).find("OGIP = ?? (Bscf)"), std::string::npos);
  EXPECT_EQ(case_.GetInitialOGIP(), 111.0);
}

// The regression's Pi replaces the user's and the first measured pressure, and the step table
// is built again from it.
TEST_F(PoverZSaveTest, TheRegressionStoresItsPi) {
  case_.GetReservoirData().SetInitialPressure(kPi + 250.0);
  Entry(0).SetPressure(kPi + 250.0);
  case_.SetPiOption(2);
  vorn::model::ApplyPiOption(case_);
  BuildAndSave(3);
  const double found = Analysis(3).GetFittedPi();
  EXPECT_NEAR(found, kPi, 0.05);
  EXPECT_TRUE(Asked());
  EXPECT_EQ(Text().rfind(std::string("Save following analysis results\nfor case ") + case_.GetName() +
                             "?\n\nPi = 400",
                         0),
            0u)
      << Text();
  EXPECT_EQ(case_.GetReservoirData().GetInitialPressure(), found);
  EXPECT_EQ(Entry(0).GetPressure(), found);
  EXPECT_FALSE(case_.GetPredictionData().GetStepTable().IsEmpty());
  EXPECT_EQ(case_.GetInitialOGIP(), 111.0) << "no OGIP under option 2";
}

// Without a fit the estimate is the user's own Pi, which no regression found: it is not
// offered.
TEST_F(PoverZSaveTest, NoRegressionOffersNoPi) {
  case_.SetPiOption(2);
  for (int i = 0; i < 6; ++i) Entry(i).SetSelected(3, 0);
  Entry(0).SetPressure(kPi + 1.0);
  BuildAndSave(3);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].type & MB_OKCANCEL, 0u);
  EXPECT_EQ(Text(), std::string("Save following analysis results\nfor case ") + case_.GetName() + "?\n\nPi = ?? psi");
  EXPECT_EQ(case_.GetReservoirData().GetInitialPressure(), kPi);
  EXPECT_EQ(Entry(0).GetPressure(), kPi + 1.0);
}

}  // namespace
}  // namespace vorn::analyses::testing
