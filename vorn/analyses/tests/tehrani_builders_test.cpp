// The plots of the Tehrani kinds with U known and the runs of the plane kinds: titles, axes and
// result lines; "??" where the fit failed; an active sensitivity study sets the aquifer of the
// run and no more; the runs tell whether the study is active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/tehrani_runs.h"
#include "dataobjects/curve_obj.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "tehrani_fixture.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::kNoValue;

class TehraniPlotTest : public TehraniCaseTest {
 protected:
  void SetUp() override {
    TehraniCaseTest::SetUp();
    data_.SetOwnsContents(1);
  }

  std::vector<std::string> ResultLines() {
    std::vector<std::string> lines;
    const CStringArray& shown = data_.GetResultLines();
    for (int i = 0; i < shown.GetSize(); ++i) lines.emplace_back(shown[i].GetString());
    return lines;
  }

  // Study of the first aquifer parameter "rD" at v, no second parameter.
  void ActivateStudy(int kind, double rD) {
    CSensitivityData& study = Analysis(kind).GetSensitivityData();
    study.SetActive(1);
    study.SetParameter1("rD");
    study.SetParameter2("<none>");
    study.SetParameter1Value(rD);
  }

  // A radial aquifer of rD 10 in unsteady-state flow: its sums need rD of at least 2.
  void UseRadialAquifer() {
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    aquifer.SetBrinePermeability(100.0);
    aquifer.SetBrineViscosity(0.5);
  }

  bool Showed(const std::string& text) const {
    for (const std::string& shown : Shown())
      if (shown == text) return true;
    return false;
  }

  CApparentOHIPPlotData data_{nullptr};
};

struct LineBuilderCase {
  int kind;
  const char* title;
  const char* xTitle;
  const char* yTitle;
  const char* inPlaceLine;
};

class TehraniLineBuilder : public TehraniPlotTest, public ::testing::WithParamInterface<LineBuilderCase> {};

TEST_P(TehraniLineBuilder, ShowsTheLineWithItsTitlesAxesAndResults) {
  const LineBuilderCase& c = GetParam();
  UseFluidOf(c.kind);
  PlaceOnPlane(c.kind, {62.0, 0.0, 0.0});
  ASSERT_TRUE(vorn::model::FillAnalysisPlotData(case_, c.kind, &data_));

  EXPECT_EQ(std::string(data_.GetTitle().GetString()), c.title);
  ASSERT_EQ(data_.GetCurveCount(), 1);
  ASSERT_EQ(data_.GetAnnotationCount(), 1);
  const CCurveObj& curve = *data_.GetCurve(0);
  EXPECT_EQ(curve.GetNumPoints(), 6);
  CPlotAxisData& x = *data_.GetXAxis();
  CPlotAxisData& y = *data_.GetYAxis();
  EXPECT_EQ(std::string(x.m_csTitle.GetString()), c.xTitle);
  EXPECT_EQ(std::string(y.m_csTitle.GetString()), c.yTitle);
  EXPECT_NE(x.m_nFixed, 0);
  EXPECT_EQ(x.m_dMinimum, 0.0);
  EXPECT_DOUBLE_EQ(x.m_dMaximum, 1.15 * curve.GetXMax());
  EXPECT_EQ(y.m_dMinimum, 0.0);
  EXPECT_DOUBLE_EQ(y.m_dMaximum, 1.15 * curve.GetYMax());
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{c.inPlaceLine, " Error = 0.0%"}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryLineKind, TehraniLineBuilder,
    ::testing::Values(LineBuilderCase{8, "Tehrani OGIP Plot (U specified)", "Eg + Efwg (RB/Mscf)", "F - We (MMRB)",
                                      " OGIP = 62.000 Bscf"},
                      LineBuilderCase{19, "Tehrani OOIP Plot (U specified)", "Eo + Efwo (RB/STB)", "F - We (MMRB)",
                                      " OOIP = 62.000 MMSTB"},
                      LineBuilderCase{24, "Tehrani OOIP Plot (m & U specified)", "Eog (RB/STB)", "F - We (MMRB)",
                                      " OOIP = 62.000 MMSTB"}),
    KindName());

TEST_F(TehraniPlotTest, WithoutPlotDataTheAnalysisKeepsTheResults) {
  UseOil();
  PlaceOnPlane(19, {62.0, 0.0, 0.0});
  ASSERT_TRUE(vorn::model::FillAnalysisPlotData(case_, 19, nullptr));
  ExpectClose(62.0, Analysis(19).GetSlope(), "N");
}

TEST_F(TehraniPlotTest, ALineThatCannotBeFittedShowsNoValues) {
  UseOil();
  for (int i = 0; i < case_.GetPressureArray().GetCount(); ++i) Entry(i).SetSelected(24, 0);
  ASSERT_TRUE(vorn::model::FillAnalysisPlotData(case_, 24, &data_));
  EXPECT_EQ(data_.GetCurve(0)->GetNumPoints(), 0);
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{" OOIP = ?? MMSTB", " Error = ??"}));
}

TEST_F(TehraniPlotTest, AnActiveStudySetsTheAquiferOfThePlotAndNoMore) {
  UseOil();
  UseRadialAquifer();
  ActivateStudy(19, 1.5);
  ASSERT_TRUE(vorn::model::FillAnalysisPlotData(case_, 19, &data_));
  EXPECT_TRUE(Showed("Error - rD less than 2"));
  EXPECT_EQ(case_.GetSensitivityOverride(), 0);
  EXPECT_DOUBLE_EQ(vorn::model::GetAquiferRD(case_), 10.0);
}

struct RunCase {
  int kind;
  BOOL (*run)(CVornCase&);
};

class TehraniPlaneRun : public TehraniPlotTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TehraniPlaneRun, MakesTheAnalysisRunsItAndTellsWhetherTheStudyIsActive) {
  const RunCase& c = GetParam();
  UseFluidOf(c.kind);
  PlaceOnPlane(c.kind, {62.0, 20.0, 0.015});
  case_.SetAnalysis(c.kind, nullptr);
  EXPECT_EQ(c.run(case_), FALSE);
  ASSERT_NE(case_.GetAnalysis(c.kind), nullptr);
  ExpectClose(62.0, Analysis(c.kind).GetSlope(), "first coefficient");

  Analysis(c.kind).GetSensitivityData().SetActive(1);
  EXPECT_EQ(c.run(case_), TRUE);
  EXPECT_EQ(case_.GetSensitivityOverride(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPlaneKind, TehraniPlaneRun,
                         ::testing::Values(RunCase{11, RunTehraniOGIPUAnalysis},
                                           RunCase{17, RunTehraniOOIPOGIPAnalysis},
                                           RunCase{22, RunTehraniOOIPUAnalysis},
                                           RunCase{27, RunTehraniOOIPUMspecAnalysis},
                                           RunCase{28, RunTehraniOOIPOGIPUspecAnalysis},
                                           RunCase{29, RunTehraniOOIPOGIPUAnalysis}),
                         KindName());

TEST_F(TehraniPlotTest, AnActiveStudySetsTheAquiferOfTheRunAndNoMore) {
  UseOil();
  UseRadialAquifer();
  ActivateStudy(22, 1.5);
  EXPECT_EQ(RunTehraniOOIPUAnalysis(case_), TRUE);
  EXPECT_TRUE(Showed("Error - rD less than 2"));
  EXPECT_EQ(case_.GetSensitivityOverride(), 0);
  EXPECT_DOUBLE_EQ(vorn::model::GetAquiferRD(case_), 10.0);
}

TEST_F(TehraniPlotTest, OnlyThePlaneKindsRun) {
  UseOil();
  for (int kind : {8, 19, 24, 14, 0, 31}) {
    EXPECT_EQ(RunTehraniAnalysis(case_, kind), FALSE) << kind;
    EXPECT_EQ(case_.GetAnalysis(kind), nullptr) << kind;
  }
}

TEST_F(TehraniPlotTest, ThePlaneKindsHaveNoPlotButAreRecalculatedWithoutOne) {
  UseOil();
  PlaceOnPlane(28, {62.0, 20.0, 0.0});
  EXPECT_EQ(vorn::model::FillAnalysisPlotData(case_, 28, &data_), FALSE);
  EXPECT_EQ(data_.GetCurveCount(), 0);
  ASSERT_EQ(vorn::model::FillAnalysisPlotData(case_, 28, nullptr), TRUE);
  ExpectClose(20.0, Analysis(28).GetIntercept(), "G");
}

}  // namespace
}  // namespace vorn::analyses::testing
