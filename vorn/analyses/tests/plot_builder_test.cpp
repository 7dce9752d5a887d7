// The analysis plot builders: what they hand to a plot (title, axes, result lines), what they
// leave without one, how the plot refers to its analysis, and how a failed fit shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analyses/apparent_in_place.h"
#include "analyses/plot_builder.h"
#include "analyses_fixture.h"
#include "dates/date.h"
#include "graph/graph_object.h"
#include "model/commands/analysis_results.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::FillAnalysisPlotData;
using vorn::model::kNoValue;

constexpr double kG = 100.0;

std::vector<std::string> Lines(CApparentOHIPPlotData& data) {
  std::vector<std::string> lines;
  for (int i = 0; i < data.GetResultLines().GetSize(); ++i) lines.emplace_back(data.GetResultLines().GetAt(i).GetString());
  return lines;
}

class PlotBuilderTest : public AnalysesTest {
 protected:
  // Builds the kind's plot into data_, which then owns what it holds.
  void Build(int kind) {
    data_.SetOwnsContents(1);
    ASSERT_TRUE(FillAnalysisPlotData(case_, kind, &data_));
  }
  double LargestY() const { return data_.GetCurve(0)->GetYMax(); }

  CGraphObject graph_;
  CApparentOHIPPlotData data_{&graph_};
};

struct PlotCase {
  int kind;
  int timeType;
  const char* title;
  const char* xTitle;
  const char* yTitle;
  int xType;
};

TEST_F(PlotBuilderTest, TheApparentPlotsCarryTheirTitlesAxesAndResults) {
  const PlotCase cases[] = {
      {1, CVornDoc::kElapsedDays, "Apparent OGIP vs. Time Plot", "Time (Days)", "Apparent OGIP (Bscf)",
       CPlotAxisData::kNumeric},
      {1, CVornDoc::kDates, "Apparent OGIP vs. Time Plot", "Time", "Apparent OGIP (Bscf)", CPlotAxisData::kDates},
      {2, CVornDoc::kElapsedDays, "Apparent OGIP vs Voidage Plot", "Voidage (MMRB)", "Apparent OGIP (Bscf)",
       CPlotAxisData::kNumeric},
  };
  for (const PlotCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << " time type " << c.timeType);
    doc_.SetTimeType(c.timeType);
    doc_.SetStartDate(CDate(2015, 1, 1));
    case_.GetPressureArray().Clean();
    case_.GetProductionArray().Clean();
    UseLevelGas(kG);
    CApparentOHIPPlotData data(&graph_);
    data.SetOwnsContents(1);
    ASSERT_TRUE(FillAnalysisPlotData(case_, c.kind, &data));
    EXPECT_STREQ(data.GetTitle().GetString(), c.title);
    ASSERT_EQ(data.GetCurveCount(), 1);
    ASSERT_EQ(data.GetAnnotationCount(), 1);
    EXPECT_EQ(data.GetAnnotation(0)->GetSize(), 4);
    EXPECT_EQ(Lines(data), (std::vector<std::string>{" OGIP = 100.000 Bscf", " Error = 0.0%"}));

    const CPlotAxisData& x = *data.GetXAxis();
    const CPlotAxisData& y = *data.GetYAxis();
    EXPECT_STREQ(x.m_csTitle.GetString(), c.xTitle);
    EXPECT_STREQ(y.m_csTitle.GetString(), c.yTitle);
    EXPECT_EQ(x.m_nFixed, 1);
    EXPECT_EQ(y.m_nFixed, 1);
    EXPECT_EQ(x.m_nType, c.xType);
    EXPECT_EQ(y.m_dMinimum, 0.0);
    EXPECT_DOUBLE_EQ(y.m_dMaximum, 1.15 * data.GetCurve(0)->GetYMax());
    const double lastX = data.GetCurve(0)->GetXMax();
    if (c.kind == 1) {
      // Time runs from the start (its date in calendar projects) to 30 days past the last point.
      const double start = c.timeType == CVornDoc::kDates ? doc_.GetStartDate()->JulianValue() : 0.0;
      EXPECT_EQ(x.m_dMinimum, start);
      EXPECT_EQ(lastX, start + 800.0);
      EXPECT_EQ(x.m_dMaximum, lastX + 30.0);
    } else {
      EXPECT_EQ(x.m_dMinimum, 0.0);
      EXPECT_DOUBLE_EQ(x.m_dMaximum, 1.15 * lastX);
    }
  }
}

TEST_F(PlotBuilderTest, TheOilPlotsShowOOIPInTheOilUnit) {
  doc_.SetVolumeType(1);
  UseLevelGas(kG);
  Build(13);
  EXPECT_STREQ(data_.GetTitle().GetString(), "Apparent OOIP vs Voidage Plot");
  EXPECT_STREQ(data_.GetXAxis()->m_csTitle.GetString(), "Voidage (MRB)");
  EXPECT_STREQ(data_.GetYAxis()->m_csTitle.GetString(), "Apparent OOIP (MSTB)");
  // A gas case has no apparent OOIP: nothing to fit, and the texts say so.
  EXPECT_EQ(Lines(data_), (std::vector<std::string>{" OOIP = ?? MSTB", " Error = ??"}));
}

TEST_F(PlotBuilderTest, AFitThatCannotBeMadeShowsNoValue) {
  UseLevelGas(kG, {{0, 4000}, {300, 3500}});
  Build(2);
  EXPECT_EQ(Lines(data_), (std::vector<std::string>{" OGIP = ?? Bscf", " Error = ??"}));
  const auto* analysis = GetPlotAnalysis(data_);
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(analysis->GetSlope(), kNoValue);
  EXPECT_EQ(analysis->GetIntercept(), kNoValue);
  EXPECT_EQ(analysis->GetError(), kNoValue);
}

// Without plot data the builder only runs the analysis: the case's analysis holds the line and
// the curve is gone (the leak checker fails the test otherwise).
TEST_F(PlotBuilderTest, WithoutPlotDataOnlyTheAnalysisRuns) {
  UseLevelGas(kG);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 2, nullptr));
  const auto* analysis = dynamic_cast<const CApparentOHIP*>(case_.GetAnalysis(2));
  ASSERT_NE(analysis, nullptr);
  EXPECT_NEAR(analysis->GetIntercept(), kG, 1e-9 * kG);
  EXPECT_EQ(analysis->GetError(), 0.0);
  // A second build reuses the case's object.
  ASSERT_TRUE(FillAnalysisPlotData(case_, 2, nullptr));
  EXPECT_EQ(case_.GetAnalysis(2), analysis);
}

// The plot data names its analysis by case and kind: a replaced analysis is found anew and a
// case that is gone leaves none, never a freed object.
TEST_F(PlotBuilderTest, ThePlotFindsItsAnalysisThroughTheCase) {
  UseLevelGas(kG);
  Build(2);
  EXPECT_EQ(data_.GetAnalysis(), case_.GetAnalysis(2));
  EXPECT_EQ(data_.GetAnalysisReference().GetKind(), 2);
  EXPECT_EQ(data_.GetAnalysisReference().GetCase(), &case_);
  case_.SetAnalysis(2, std::make_unique<CApparentOGIPvsVoidage>(&case_));
  EXPECT_EQ(data_.GetAnalysis(), case_.GetAnalysis(2));
  EXPECT_NE(GetPlotAnalysis(data_), nullptr);

  CApparentOHIPPlotData outlived(&graph_);
  {
    CVornCase gone(case_);
    outlived.SetOwnsContents(1);
    ASSERT_TRUE(FillAnalysisPlotData(gone, 2, &outlived));
    EXPECT_NE(outlived.GetAnalysis(), nullptr);
  }
  EXPECT_EQ(outlived.GetAnalysis(), nullptr);
  EXPECT_EQ(GetPlotAnalysis(outlived), nullptr);
}

// A row that takes a sensitivity runs with the study's aquifer values in the case while an
// active study lasts, and the case's own values come back after.
TEST_F(PlotBuilderTest, AnActiveSensitivityIsAppliedForTheRunOnly) {
  UseLevelGas(kG);
  CAquiferData& aquifer = case_.GetAquiferData();
  aquifer.SetA(0.5);
  aquifer.SetRD(10.0);
  CScopedMaker maker(7, [](CVornCase& c, int kind) { return std::make_unique<CKindAnalysis>(&c, kind); });
  CSensitivityData& study = GetOrCreateAnalysis(case_, 7)->GetSensitivityData();
  study.SetParameter1("rD");
  study.SetParameter2("<none>");
  study.SetParameter1Value(12.0);

  struct Seen {
    int override;
    double a, rD;
  };
  std::vector<Seen> seen;
  CAnalysisPlotRow row{7, 2319, EPlotFit::kIntercept, true,
                       [&](CApparentOHIP&, CCurveObj*, CGraphAnnotation*) {
                         seen.push_back({case_.GetSensitivityOverride(), aquifer.GetA(), aquifer.GetRD()});
                       },
                       nullptr, nullptr, {}};
  BuildAnalysisPlot(case_, row, nullptr);
  // The slots the study does not vary take the case's values as its getters give them.
  const double caseA = vorn::model::GetAquiferA(case_);
  study.SetActive(1);
  BuildAnalysisPlot(case_, row, nullptr);
  row.sensitivity = false;
  BuildAnalysisPlot(case_, row, nullptr);

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].override, 0);
  EXPECT_EQ(seen[0].rD, 10.0);
  EXPECT_EQ(seen[1].override, 1);
  EXPECT_EQ(seen[1].rD, 12.0);
  EXPECT_EQ(seen[1].a, caseA);
  EXPECT_EQ(seen[2].override, 0);
  EXPECT_EQ(case_.GetSensitivityOverride(), 0);
  EXPECT_EQ(aquifer.GetRD(), 10.0);
  EXPECT_EQ(aquifer.GetA(), 0.5);
}

struct NumberCase {
  double value;
  const char* ogip;
  const char* error;
};

TEST(ResultLinesTest, NumbersAreFormattedAndWhatIsNoNumberShowsQuestionMarks) {
  const NumberCase cases[] = {
      {250.0, " OGIP = 250.000 Bscf", " Error = 250.0%"},
      {0.00049, " OGIP = 0.000 Bscf", " Error = 0.0%"},
      {2.0625, " OGIP = 2.063 Bscf", " Error = 2.1%"},
      {kNoValue, " OGIP = ?? Bscf", " Error = ??"},
      {std::numeric_limits<double>::quiet_NaN(), " OGIP = ?? Bscf", " Error = ??"},
      {std::numeric_limits<double>::infinity(), " OGIP = ?? Bscf", " Error = ??"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_STREQ(OGIPLine(c.value).GetString(), c.ogip) << c.value;
    EXPECT_STREQ(ErrorLine(c.value).GetString(), c.error) << c.value;
  }
}

// "Save Results" stores an in-place value only when the fit gave one.
class AnalysisSaveResultsTest : public PlotBuilderTest {};

TEST_F(AnalysisSaveResultsTest, AFittedInterceptIsStored) {
  UseLevelGas(kG);
  case_.SetInitialOGIP(-1.0);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 2, nullptr));
  sink_.PushAnswer(IDOK);
  EXPECT_TRUE(vorn::model::SaveResults(case_, 2));
  EXPECT_NEAR(case_.GetInitialOGIP(), kG, 1e-9 * kG);
}

TEST_F(AnalysisSaveResultsTest, NoValueAndNoNumberAreShownButNeverStored) {
  UseLevelGas(kG, {{0, 4000}, {300, 3500}});
  case_.SetInitialOGIP(-1.0);
  ASSERT_TRUE(FillAnalysisPlotData(case_, 2, nullptr));
  EXPECT_FALSE(vorn::model::SaveResults(case_, 2));
  EXPECT_NE(std::string(sink_.LastText().GetString()).find("OGIP = ??"), std::string::npos);
  EXPECT_EQ(case_.GetInitialOGIP(), -1.0);

  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    dynamic_cast<CApparentOHIP*>(case_.GetAnalysis(2))->SetLine(0.0, bad, 0.0);
    sink_.PushAnswer(IDOK);
    EXPECT_FALSE(vorn::model::SaveResults(case_, 2));
    EXPECT_NE(std::string(sink_.LastText().GetString()).find("OGIP = ??"), std::string::npos);
    EXPECT_EQ(case_.GetInitialOGIP(), -1.0);
  }
}

}  // namespace
}  // namespace vorn::analyses::testing
