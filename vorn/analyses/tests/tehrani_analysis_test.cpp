// The Tehrani analyses on whole cases: histories made to lie on each kind's plane give back N,
// G, U and m; the first entry is left out and deselected entries stay in the steps; a failed
// or never-run fit has no values; the line kinds' curves and the kinds' titles.
#include "analyses/tehrani_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_annotation.h"
#include "tehrani_fixture.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::kNoValue;

struct TruthCase {
  int kind;
  TehraniTruth truth;
};

class TehraniTruthTest : public TehraniCaseTest, public ::testing::WithParamInterface<TruthCase> {
 protected:
  // Runs the analysis the way its plot or results window does.
  void Run(CTehraniAnalysis& analysis) {
    if (auto* line = dynamic_cast<CTehraniLineAnalysis*>(&analysis)) {
      CCurveObj curve(0);
      line->CalculateCurve(&curve, nullptr);
    } else {
      analysis.Calculate();
    }
  }
};

TEST_P(TehraniTruthTest, AHistoryOnThePlaneGivesBackWhatItWasMadeFrom) {
  const TruthCase& c = GetParam();
  const CTehraniKind& row = *FindTehraniKind(c.kind);
  UseFluidOf(c.kind);
  PlaceOnPlane(c.kind, c.truth);
  CTehraniAnalysis& analysis = Analysis(c.kind);
  Run(analysis);

  ExpectClose(c.truth.inPlace, analysis.GetSlope(), "slope");
  EXPECT_FALSE(std::isnan(analysis.GetError()));
  EXPECT_EQ(analysis.GetError(), 0.0);
  if (row.FindsSecondInPlace()) {
    ExpectClose(c.truth.secondInPlace, analysis.GetSecondCoefficient(), "G");
  } else {
    EXPECT_EQ(analysis.GetSecondCoefficient(), kNoValue);
  }
  if (row.FindsU()) {
    ExpectClose(c.truth.u, analysis.GetFittedU(), "U");
    // The influx of the aquifer reads the same U.
    ExpectClose(c.truth.u, vorn::model::GetAnalysisAquiferU(case_, &analysis, c.kind), "U of the kind");
  } else {
    EXPECT_EQ(analysis.GetFittedU(), kNoValue);
  }
  if (row.findsMRatio) {
    ExpectClose(MRatioAtFirstEntry(c.truth), analysis.GetMRatio(), "m");
    // G is reported as the intercept as well.
    EXPECT_EQ(analysis.GetIntercept(), analysis.GetSecondCoefficient());
  } else {
    EXPECT_EQ(analysis.GetMRatio(), kNoValue);
    EXPECT_EQ(analysis.GetIntercept(), 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TehraniTruthTest,
                         ::testing::Values(TruthCase{8, {62.0, 0.0, 0.0}}, TruthCase{11, {62.0, 0.0, 0.013}},
                                           TruthCase{17, {150.0, 48.0, 0.0}}, TruthCase{19, {150.0, 0.0, 0.0}},
                                           TruthCase{22, {150.0, 0.0, 0.021}}, TruthCase{24, {150.0, 0.0, 0.0}},
                                           TruthCase{27, {150.0, 0.0, 0.021}}, TruthCase{28, {150.0, 48.0, 0.0}},
                                           TruthCase{29, {150.0, 48.0, 0.021}}),
                         KindName());

class TehraniRunTest : public TehraniCaseTest {};

void ExpectNoResults(const CTehraniAnalysis& analysis) {
  EXPECT_EQ(analysis.GetSlope(), kNoValue);
  EXPECT_EQ(analysis.GetIntercept(), kNoValue);
  EXPECT_EQ(analysis.GetError(), kNoValue);
  EXPECT_EQ(analysis.GetSecondCoefficient(), kNoValue);
  EXPECT_EQ(analysis.GetFittedU(), kNoValue);
  EXPECT_EQ(analysis.GetMRatio(), kNoValue);
}

TEST_F(TehraniRunTest, NeverRunHasNoValues) {
  UseOil();
  ExpectNoResults(Analysis(29));
}

// A failed fit after a good one used to keep the earlier G as the intercept of kinds 28 and 29
// while slope and error were cleared: now nothing of the earlier run is left.
class TehraniFailedAfterGood : public TehraniCaseTest, public ::testing::WithParamInterface<int> {};

TEST_P(TehraniFailedAfterGood, LeavesNothingOfTheEarlierRun) {
  const int kind = GetParam();
  UseOil();
  PlaceOnPlane(kind, {150.0, 48.0, 0.021});
  CTehraniAnalysis& analysis = Analysis(kind);
  analysis.Calculate();
  ASSERT_NE(analysis.GetIntercept(), kNoValue);
  // One selected entry is fewer than the unknowns.
  for (int i = 2; i < case_.GetPressureArray().GetCount(); ++i) Entry(i).SetSelected(kind, 0);
  analysis.Calculate();
  ExpectNoResults(analysis);
}

INSTANTIATE_TEST_SUITE_P(EveryPlaneKind, TehraniFailedAfterGood, ::testing::Values(11, 17, 22, 27, 28, 29), KindName());

TEST_F(TehraniRunTest, TheFirstEntryIsLeftOutAndAnEntryAtPiStays) {
  UseOil({{0, 3000}, {90, 2870}, {200, 3000}, {310, 2330}, {420, 2040}});
  CTehraniAnalysis& analysis = Analysis(17);
  analysis.Calculate();
  ASSERT_EQ(analysis.GetStepCount(), 5);
  EXPECT_EQ(analysis.GetStep(0)->eligible, 0);
  EXPECT_EQ(Entry(0).IsEligible(17), 0);
  EXPECT_EQ(analysis.GetStep(2)->eligible, 1);
  EXPECT_EQ(Entry(2).IsEligible(17), 1);
}

TEST_F(TehraniRunTest, DeselectedEntriesStayInTheStepsButNotInTheFit) {
  UseOil();
  const TehraniTruth truth{150.0, 48.0, 0.021};
  PlaceOnPlane(29, truth);
  // An entry far off the plane that the user has deselected.
  CProduction& off = *case_.GetProductionArray().GetAt(3);
  off.SetWp(off.GetWp() * 4.0);
  Entry(3).SetSelected(29, 0);
  CTehraniAnalysis& analysis = Analysis(29);
  analysis.Calculate();
  const CApparentOHIPStep& kept = *analysis.GetStep(3);
  EXPECT_EQ(kept.eligible, 1);
  EXPECT_EQ(kept.selected, 0);
  EXPECT_NE(kept.F, kNoValue);
  ExpectClose(truth.inPlace, analysis.GetSlope(), "N");
  ExpectClose(truth.secondInPlace, analysis.GetSecondCoefficient(), "G");
  ExpectClose(truth.u, analysis.GetFittedU(), "U");
}

struct InfluxCase {
  int kind;
  bool usesInflux;
};

class TehraniInfluxSums : public TehraniCaseTest, public ::testing::WithParamInterface<InfluxCase> {};

TEST_P(TehraniInfluxSums, AreStoredOnEveryEligibleStepOfTheKindsThatUseThem) {
  const InfluxCase c = GetParam();
  UseFluidOf(c.kind);
  CTehraniAnalysis& analysis = Analysis(c.kind);
  EXPECT_EQ(analysis.UsesInflux(), c.usesInflux ? TRUE : FALSE);
  analysis.Calculate();
  const double pi = case_.GetReservoirData().GetInitialPressure();
  EXPECT_EQ(analysis.GetStep(0)->influxSum, kNoValue);
  for (int i = 1; i < analysis.GetStepCount(); ++i) {
    const CApparentOHIPStep& step = *analysis.GetStep(i);
    // The pot aquifer's sum is the pressure drop.
    if (c.usesInflux)
      EXPECT_DOUBLE_EQ(step.influxSum, pi - step.pressure) << i;
    else
      EXPECT_EQ(step.influxSum, kNoValue) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TehraniInfluxSums,
                         ::testing::Values(InfluxCase{8, true}, InfluxCase{11, true}, InfluxCase{17, false},
                                           InfluxCase{19, true}, InfluxCase{22, true}, InfluxCase{24, true},
                                           InfluxCase{27, true}, InfluxCase{28, true}, InfluxCase{29, true}),
                         KindName());

struct LineCurveCase {
  int kind;
  int points;  // of the six eligible entries, one deselected
};

class TehraniLineCurve : public TehraniCaseTest, public ::testing::WithParamInterface<LineCurveCase> {};

TEST_P(TehraniLineCurve, PlotsTheKindsPointsWithTheirEntriesAndFitsTheSelectedOnes) {
  const LineCurveCase c = GetParam();
  const CTehraniKind& row = *FindTehraniKind(c.kind);
  UseFluidOf(c.kind);
  PlaceOnPlane(c.kind, {70.0, 0.0, 0.0});
  Entry(2).SetSelected(c.kind, 0);
  auto& analysis = dynamic_cast<CTehraniLineAnalysis&>(Analysis(c.kind));
  CCurveObj curve(0);
  CGraphAnnotation labels(nullptr, 1);
  analysis.CalculateCurve(&curve, &labels);

  ASSERT_EQ(curve.GetNumPoints(), c.points);
  ASSERT_EQ(labels.GetSize(), c.points);
  const double u = KnownU();
  int deselected = 0;
  for (int j = 0; j < c.points; ++j) {
    const int entry = std::stoi(labels.GetAt(j)->GetText().GetString());
    const CApparentOHIPStep& step = *analysis.GetStep(entry);
    CURVEPOINT point{};
    curve.GetCurvePoint(j, &point);
    EXPECT_DOUBLE_EQ(point.x, TehraniTermValue(row.terms[0], step)) << j;
    EXPECT_DOUBLE_EQ(point.y, step.F - u * step.influxSum) << j;
    EXPECT_EQ(point.flag, step.selected) << j;
    deselected += point.flag == 0 ? 1 : 0;
  }
  EXPECT_EQ(deselected, row.plotsDeselected ? 1 : 0);
  // The legend's name is the title with its "%1" filled, as the plot title has it.
  CString name = CStringEx::LoadStringS(row.plotTitleId);
  name.Replace("%1", "Plot");
  EXPECT_EQ(CString(curve.GetName()), name);
  ExpectClose(70.0, analysis.GetSlope(), "in place");
  EXPECT_EQ(analysis.GetIntercept(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(EveryLineKind, TehraniLineCurve,
                         ::testing::Values(LineCurveCase{8, 6}, LineCurveCase{19, 5}, LineCurveCase{24, 5}),
                         KindName());

TEST_F(TehraniRunTest, ALineWithNoSelectedPointHasNoValues) {
  UseGas();
  for (int i = 0; i < case_.GetPressureArray().GetCount(); ++i) Entry(i).SetSelected(8, 0);
  auto& analysis = dynamic_cast<CTehraniLineAnalysis&>(Analysis(8));
  CCurveObj curve(0);
  analysis.CalculateCurve(&curve, nullptr);
  EXPECT_EQ(curve.GetNumPoints(), 6);
  EXPECT_EQ(analysis.GetSlope(), kNoValue);
  EXPECT_EQ(analysis.GetError(), kNoValue);
}

struct TitleCase {
  int kind;
  const char* x;
  const char* y;
  const char* plot;
};

class TehraniTitles : public TehraniCaseTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TehraniTitles, NameTheRegressionsVariables) {
  const TitleCase& c = GetParam();
  CTehraniAnalysis analysis(&case_, c.kind);
  EXPECT_EQ(CStringEx::LoadStringS(static_cast<UINT>(analysis.GetXAxisTitleId(0))), CString(c.x));
  EXPECT_EQ(CStringEx::LoadStringS(static_cast<UINT>(analysis.GetYAxisTitleId())), CString(c.y));
  EXPECT_EQ(CStringEx::LoadStringS(analysis.GetTitleId()), CString(c.plot));
  EXPECT_EQ(CTehraniAnalysis::GetPlotTitleId(c.kind), analysis.GetTitleId());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, TehraniTitles,
    ::testing::Values(TitleCase{8, "Eg + Efwg", "F - We", "Tehrani OGIP %1 (U specified)"},
                      TitleCase{11, "X1 = Eg + Efwg     X2 = S", "Voidage", "Tehrani OGIP & U %1"},
                      TitleCase{17, "X1 = Eo + Efwo     X2 = Eg + Efwg\n", "Voidage", "Tehrani OOIP & OGIP %1"},
                      TitleCase{19, "Eo + Efwo", "F - We", "Tehrani OOIP %1 (U specified)"},
                      TitleCase{22, "X1 = Eo + Efwo      X2 = S", "Voidage", "Tehrani OOIP & U %1"},
                      TitleCase{24, "Eog", "F - We", "Tehrani OOIP %1 (m & U specified)"},
                      TitleCase{27, " X1 = Eog     X2 = S\n", "Voidage", "Tehrani OOIP & U %1 (m specified)"},
                      TitleCase{28, "X1 = Eo + Efwo     X2 = Eg + Efwg\n", "F - We",
                                "Tehrani OOIP & OGIP %1 (U specified)"},
                      TitleCase{29, "X1 = Eo + Efwo     X2 = Eg + Efwg     X3 = S\n", "Voidage",
                                "Tehrani OOIP, OGIP & U %1"}),
    KindName());

TEST_F(TehraniRunTest, AnotherKindHasNoTitlesAndRunsNoRegression) {
  UseGas();
  CTehraniAnalysis analysis(&case_, 4);
  EXPECT_EQ(analysis.GetXAxisTitleId(0), 0);
  EXPECT_EQ(analysis.GetYAxisTitleId(), 0);
  EXPECT_EQ(analysis.GetTitleId(), 0u);
  EXPECT_EQ(CTehraniAnalysis::GetPlotTitleId(30), 0u);
  analysis.Calculate();
  EXPECT_EQ(analysis.GetStepCount(), 7);
  EXPECT_EQ(analysis.GetSlope(), kNoValue);
}

TEST_F(TehraniRunTest, TheCaseMakesTheClassOfEachKind) {
  UseOil();
  for (int kind : {11, 17, 22, 27, 28, 29}) {
    CTehraniAnalysis& analysis = Analysis(kind);
    EXPECT_EQ(dynamic_cast<CTehraniLineAnalysis*>(&analysis), nullptr) << kind;
    EXPECT_EQ(analysis.GetAnalysisType(), kind);
    EXPECT_FALSE(analysis.IsThroughOrigin()) << kind;
  }
  EXPECT_NE(dynamic_cast<COGIPTehraniUspecAnalysis*>(&Analysis(8)), nullptr);
  EXPECT_NE(dynamic_cast<COOIPTehraniUspecAnalysis*>(&Analysis(19)), nullptr);
  EXPECT_NE(dynamic_cast<COOIPTehraniMUspecAnalysis*>(&Analysis(24)), nullptr);
  for (int kind : {8, 19, 24}) EXPECT_TRUE(Analysis(kind).IsThroughOrigin()) << kind;
}

}  // namespace
}  // namespace vorn::analyses::testing
