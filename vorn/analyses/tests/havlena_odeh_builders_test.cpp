// The Havlena & Odeh plot builders: title, axis titles and limits and result lines of every
// kind on a case that lies on its line; a line without value shown as "??"; a build without
// plot data; an active sensitivity study reaching exactly the kinds with an influx term.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analyses/analysis_kinds.h"
#include "graph/graph_object.h"
#include "havlena_odeh_fixture.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::FillAnalysisPlotData;

std::string InPlaceLine(const char* name, double value, const char* unit) {
  char text[128];
  std::snprintf(text, sizeof text, " %s = %.3f %s", name, value, unit);
  return text;
}

class HavlenaOdehBuilderTest : public HavlenaOdehTest {
 protected:
  // Builds the kind's plot into data_, which then owns what it holds.
  void Build(int kind) {
    data_.SetOwnsContents(1);
    ASSERT_TRUE(FillAnalysisPlotData(case_, kind, &data_));
  }

  std::vector<std::string> Lines() { return ResultLines(data_); }

  // The result lines the truth gives: the in-place value of the kind's fluid (and the gas
  // cap's gas of the OOIP and OGIP kind), an error of 0.
  std::vector<std::string> TrueLines(int kind) {
    const CHavlenaOdehKind& row = *FindHavlenaOdehKind(kind);
    std::vector<std::string> lines;
    lines.push_back(row.FindsGas() ? InPlaceLine("OGIP", TrueG(), "Bscf") : InPlaceLine("OOIP", TrueN(), "MMSTB"));
    if (row.FindsGasCapGas()) lines.push_back(InPlaceLine("OGIP", TrueG(), "Bscf"));
    lines.push_back(" Error = 0.0%");
    return lines;
  }

  CGraphObject graph_;
  CApparentOHIPPlotData data_{&graph_};
};

struct BuilderCase {
  int kind;
  Fluid fluid;
  bool aquifer;
  const char* title;
  const char* xTitle;
  const char* yTitle;
};

class HavlenaOdehBuilderKindTest : public HavlenaOdehBuilderTest, public ::testing::WithParamInterface<BuilderCase> {};

TEST_P(HavlenaOdehBuilderKindTest, FillsThePlotOfTheKind) {
  const BuilderCase& c = GetParam();
  UseFluid(c.fluid, c.aquifer);
  History(Declining());
  Build(c.kind);

  EXPECT_STREQ(data_.GetTitle().GetString(), c.title);
  ASSERT_EQ(data_.GetCurveCount(), 1);
  ASSERT_EQ(data_.GetAnnotationCount(), 1);
  const CCurveObj& curve = *data_.GetCurve(0);
  EXPECT_EQ(data_.GetAnnotation(0)->GetSize(), curve.GetNumPoints());
  EXPECT_EQ(data_.GetAnalysis(), case_.GetAnalysis(c.kind));

  const CPlotAxisData& x = *data_.GetXAxis();
  const CPlotAxisData& y = *data_.GetYAxis();
  EXPECT_STREQ(x.m_csTitle.GetString(), c.xTitle);
  EXPECT_STREQ(y.m_csTitle.GetString(), c.yTitle);
  for (const CPlotAxisData* axis : {&x, &y}) {
    EXPECT_EQ(axis->m_nType, CPlotAxisData::kNumeric);
    EXPECT_NE(axis->m_nFixed, 0);
    EXPECT_EQ(axis->m_dMinimum, 0.0);
  }
  EXPECT_DOUBLE_EQ(x.m_dMaximum, 1.15 * curve.GetXMax());
  EXPECT_DOUBLE_EQ(y.m_dMaximum, 1.15 * curve.GetYMax());

  EXPECT_EQ(Lines(), TrueLines(c.kind));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, HavlenaOdehBuilderKindTest,
    ::testing::Values(
        BuilderCase{4, Fluid::dryGas, false, "Havlena & Odeh OGIP Plot", "Eg + Efwg (RB/Mscf)",
                    "Voidage (MMRB)"},
        BuilderCase{14, Fluid::oil, false, "Havlena & Odeh OOIP Plot", "Eo + Efwo (RB/STB)",
                    "Voidage (MMRB)"},
        BuilderCase{15, Fluid::gasCapOil, false, "Havlena & Odeh OOIP Plot (m specified)", "Eog (RB/STB)",
                    "Voidage (MMRB)"},
        BuilderCase{16, Fluid::gasCapOil, false, "Havlena & Odeh OOIP & OGIP Plot", "(Eg + Efwg) / (Eo + Efwo) (STB/Mscf)",
                    "F / (Eo + Efwo) (MMSTB)"},
        BuilderCase{10, Fluid::dryGas, true, "Havlena & Odeh OGIP & U Plot", "S / (Eg + Efwg) (psi Mscf/RB)",
                    "F / (Eg + Efwg) (Bscf)"},
        BuilderCase{21, Fluid::oil, true, "Havlena & Odeh OOIP & U Plot", "S / (Eo + Efwo) (psi STB/RB)",
                    "F / (Eo + Efwo) (MMSTB)"},
        BuilderCase{26, Fluid::gasCapOil, true, "Havlena & Odeh OOIP & U Plot (m specified)",
                    "S / Eog (psi STB/RB)", "F / Eog (MMSTB)"},
        BuilderCase{7, Fluid::dryGas, true, "Havlena & Odeh OGIP Plot (U specified)", "We/(Eg + Efwg) (Bscf)",
                    "F/(Eg + Efwg) (Bscf)"},
        BuilderCase{18, Fluid::oil, true, "Havlena & Odeh OOIP Plot (U specified)", "We / (Eo + Efwo) (MMSTB)",
                    "F / (Eo + Efwo) (MMSTB)"},
        BuilderCase{23, Fluid::gasCapOil, true, "Havlena & Odeh OOIP & U Plot", "We / Eog (MMSTB)",
                    "F / Eog (MMSTB)"}),
    [](const ::testing::TestParamInfo<BuilderCase>& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(HavlenaOdehBuilderTest, ALineWithoutValueShowsQuestionMarks) {
  const struct {
    int kind;
    Fluid fluid;
    std::vector<std::string> lines;
  } cases[] = {
      {10, Fluid::dryGas, {" OGIP = ?? Bscf", " Error = ??"}},
      {7, Fluid::dryGas, {" OGIP = ?? Bscf", " Error = ??"}},
      {16, Fluid::gasCapOil, {" OOIP = ?? MMSTB", " OGIP = ?? Bscf", " Error = ??"}},
      {23, Fluid::gasCapOil, {" OOIP = ?? MMSTB", " Error = ??"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    case_.GetPressureArray().Clean();
    case_.GetProductionArray().Clean();
    UseFluid(c.fluid, true);
    History(Declining());
    Deselect(c.kind, {0, 1, 2, 3, 4, 5});
    CApparentOHIPPlotData data(&graph_);
    data.SetOwnsContents(1);
    ASSERT_TRUE(FillAnalysisPlotData(case_, c.kind, &data));
    EXPECT_EQ(ResultLines(data), c.lines);
  }
}

TEST_F(HavlenaOdehBuilderTest, AnOilKindOnAGasCaseShowsNoValue) {
  UseFluid(Fluid::dryGas, false);
  History(Declining());
  Build(14);
  EXPECT_EQ(Lines(), (std::vector<std::string>{" OOIP = ?? MMSTB", " Error = ??"}));
}

TEST_F(HavlenaOdehBuilderTest, WithoutPlotDataTheCaseKeepsTheResults) {
  UseFluid(Fluid::dryGas, true);
  History(Declining());
  for (int kind : {4, 10, 7}) {
    ASSERT_TRUE(FillAnalysisPlotData(case_, kind, nullptr)) << kind;
    const auto* analysis = dynamic_cast<const CApparentOHIP*>(case_.GetAnalysis(kind));
    ASSERT_NE(analysis, nullptr) << kind;
    EXPECT_NE(analysis->GetIntercept(), vorn::model::kNoValue) << kind;
    EXPECT_NE(analysis->GetSlope(), vorn::model::kNoValue) << kind;
  }
  EXPECT_NEAR(dynamic_cast<const CApparentOHIP*>(case_.GetAnalysis(10))->GetIntercept(), kG, 1e-9 * kG);
  EXPECT_NEAR(dynamic_cast<const CApparentOHIP*>(case_.GetAnalysis(10))->GetSlope(), TrueU(), 1e-9);
  EXPECT_NEAR(dynamic_cast<const CApparentOHIP*>(case_.GetAnalysis(7))->GetIntercept(), kG, 1e-9 * kG);
}

// A study of rD = 1.5 on an unsteady radial aquifer: the kinds whose points need the influx sum
// run with it (the influx refuses an rD below 2, so their line has no value); the others do
// not look at the aquifer.
TEST_F(HavlenaOdehBuilderTest, AnActiveStudyReachesTheInfluxKindsOnly) {
  const struct {
    int kind;
    bool takesTheStudy;
  } cases[] = {{4, false}, {10, true}, {7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    case_.GetPressureArray().Clean();
    case_.GetProductionArray().Clean();
    sink_.Clear();
    UseFluid(Fluid::dryGas, true);
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    aquifer.SetBrinePermeability(100.0);
    aquifer.SetBrineViscosity(0.5);
    History(Declining());

    CApparentOHIP* analysis = GetOrCreateAnalysis(case_, c.kind);
    ASSERT_NE(analysis, nullptr);
    CSensitivityData& study = analysis->GetSensitivityData();
    study.SetActive(1);
    study.SetParameter1("rD");
    study.SetParameter2("<none>");
    study.SetParameter1Value(1.5);

    CApparentOHIPPlotData data(&graph_);
    data.SetOwnsContents(1);
    ASSERT_TRUE(FillAnalysisPlotData(case_, c.kind, &data));
    const CString inPlace = data.GetResultLines().GetAt(0);
    EXPECT_EQ(inPlace.Find("??") >= 0, c.takesTheStudy) << inPlace.GetString();
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "Error - rD less than 2") != shown.end(), c.takesTheStudy);
    EXPECT_EQ(case_.GetSensitivityOverride(), 0) << "cleared after the run";

    // Without the study the influx kinds see the aquifer's own rD of 10.
    study.SetActive(0);
    sink_.Clear();
    CApparentOHIPPlotData again(&graph_);
    again.SetOwnsContents(1);
    ASSERT_TRUE(FillAnalysisPlotData(case_, c.kind, &again));
    EXPECT_LT(again.GetResultLines().GetAt(0).Find("??"), 0) << again.GetResultLines().GetAt(0).GetString();
    EXPECT_TRUE(Shown().empty());
  }
}

}  // namespace
}  // namespace vorn::analyses::testing
