// The apparent OGIP and OOIP analyses: their curves against time and voidage, their titles,
// and the fit of their points.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "analyses/apparent_in_place.h"
#include "analyses_fixture.h"
#include "controls/stringex.h"
#include "dates/date.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::kNoValue;

constexpr double kG = 100.0;

std::string Text(const CString& s) { return std::string(s.GetString()); }
std::string StringOf(int id) { return Text(CStringEx::LoadStringS(static_cast<UINT>(id))); }

class ApparentAnalysesTest : public AnalysesTest {
 protected:
  CApparentInPlace& Analysis(int kind) {
    auto* analysis = dynamic_cast<CApparentInPlace*>(GetOrCreateAnalysis(case_, kind));
    EXPECT_NE(analysis, nullptr) << kind;
    return *analysis;
  }

  // The point's coordinate, read back from the curve.
  CURVEPOINT Point(int j) const {
    CURVEPOINT point{};
    curve_.GetCurvePoint(j, &point);
    return point;
  }

  CCurveObj curve_;
  CGraphAnnotation labels_{nullptr, 1};
};

struct KindCase {
  int kind;
  const char* title;
  const char* xTitle;
  const char* yTitle;
  bool againstTime;
};

const KindCase kKinds[] = {
    {1, "Apparent OGIP vs. Time %1", "Time", "Apparent OGIP", true},
    {2, "Apparent OGIP vs Voidage %1", "Voidage", "Apparent OGIP", false},
    {12, "Apparent OOIP vs. Time %1", "Time", "Apparent OOIP", true},
    {13, "Apparent OOIP vs Voidage %1", "Voidage", "Apparent OOIP", false},
};

TEST_F(ApparentAnalysesTest, EachKindHasItsClassAndTitles) {
  UseLevelGas(kG);
  EXPECT_EQ(CApparentOGIPvsTime::GetTitleId(), 2069);
  EXPECT_EQ(CApparentOGIPvsVoidage::GetTitleId(), 2319);
  EXPECT_EQ(CApparentOOIPvsTime::GetTitleId(), 2088);
  EXPECT_EQ(CApparentOOIPvsVoidage::GetTitleId(), 2326);
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.kind);
    CApparentInPlace& analysis = Analysis(c.kind);
    EXPECT_EQ(analysis.GetAnalysisType(), c.kind);
    EXPECT_EQ(StringOf(analysis.GetPlotTitleId()), c.title);
    EXPECT_EQ(StringOf(analysis.GetXAxisTitleId(0)), c.xTitle);
    EXPECT_EQ(StringOf(analysis.GetYAxisTitleId()), c.yTitle);
    EXPECT_FALSE(analysis.IsThroughOrigin());
    EXPECT_FALSE(analysis.SaveResults());
    CCurveObj curve;
    analysis.CalculateCurve(&curve, nullptr);
    // The legend shows the title with its "%1" filled, as the plot title has it.
    std::string name = c.title;
    if (const auto at = name.find("%1"); at != std::string::npos) name.replace(at, 2, "Plot");
    EXPECT_EQ(Text(curve.GetName()), name);
    EXPECT_EQ(Text(curve.GetName()).find("%1"), std::string::npos);
    EXPECT_EQ(Text(curve.GetXTitle()), c.xTitle);
    EXPECT_EQ(Text(curve.GetYTitle()), c.yTitle);
  }
  EXPECT_NE(dynamic_cast<CApparentOGIPvsTime*>(&Analysis(1)), nullptr);
  EXPECT_NE(dynamic_cast<CApparentOGIPvsVoidage*>(&Analysis(2)), nullptr);
  EXPECT_NE(dynamic_cast<CApparentOOIPvsTime*>(&Analysis(12)), nullptr);
  EXPECT_NE(dynamic_cast<CApparentOOIPvsVoidage*>(&Analysis(13)), nullptr);
}

// Every entry but the first is plotted, labelled with its entry's index; its x is the voidage F
// or the time, and its y the apparent OGIP.
TEST_F(ApparentAnalysesTest, TheGasCurvesPlotEveryEligibleEntry) {
  UseLevelGas(kG);
  for (const KindCase& c : {kKinds[0], kKinds[1]}) {
    SCOPED_TRACE(c.kind);
    CCurveObj curve;
    CGraphAnnotation labels(nullptr, 1);
    Analysis(c.kind).CalculateCurve(&curve, &labels);
    ASSERT_EQ(curve.GetNumPoints(), 4);
    ASSERT_EQ(labels.GetSize(), 4);
    EXPECT_EQ(curve.GetXType(), 'N');
    for (int j = 0; j < 4; ++j) {
      CPressure& entry = Entry(j + 1);
      CURVEPOINT point{};
      curve.GetCurvePoint(j, &point);
      EXPECT_EQ(point.flag, 1);
      EXPECT_DOUBLE_EQ(point.x, c.againstTime ? entry.GetDate() : entry.GetF(case_));
      EXPECT_NEAR(point.y, kG, 1e-9 * kG);
      EXPECT_EQ(Text(labels.GetAt(j)->GetText()), std::to_string(j + 1));
      EXPECT_EQ(labels.GetAt(j)->GetPosition().x, point.x);
    }
  }
}

TEST_F(ApparentAnalysesTest, ALevelApparentOGIPFitsSlopeZeroAndInterceptG) {
  UseLevelGas(kG);
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    CApparentInPlace& analysis = Analysis(kind);
    analysis.CalculateCurve(&curve_, nullptr);
    ASSERT_TRUE(analysis.FitLine(&curve_, TRUE));
    EXPECT_NEAR(analysis.GetSlope(), 0.0, 1e-12);
    EXPECT_NEAR(analysis.GetIntercept(), kG, 1e-9 * kG);
    EXPECT_NEAR(analysis.GetError(), 0.0, 1e-9);
  }
}

TEST_F(ApparentAnalysesTest, ACalendarProjectPlotsDatesAndFitsDaysSinceTheStart) {
  doc_.SetTimeType(CVornDoc::kDates);
  doc_.SetStartDate(CDate(2015, 1, 1));
  const double start = doc_.GetStartDate()->JulianValue();
  UseLevelGas(kG);
  CApparentInPlace& analysis = Analysis(1);
  analysis.CalculateCurve(&curve_, nullptr);
  EXPECT_EQ(curve_.GetXType(), 'J');
  EXPECT_EQ(Text(curve_.GetXIncrementText()), "DAY");
  EXPECT_EQ(curve_.GetXIncrement(), CCurveObj::INC_DAY);
  double x = 0.0;
  double y = 0.0;
  curve_.GetCurveData(0, &x, &y);
  EXPECT_EQ(x, start + 200.0);
  ASSERT_TRUE(analysis.FitLine(&curve_, TRUE));
  EXPECT_NEAR(analysis.GetIntercept(), kG, 1e-9 * kG);
}

// A point the user deselected is still plotted, with its flag clear, and left out of the fit:
// here it is the one point off the line.
TEST_F(ApparentAnalysesTest, ADeselectedPointIsPlottedButNotFitted) {
  UseLevelGas(kG);
  case_.GetProductionArray().GetAt(2)->SetGp(case_.GetProductionArray().GetAt(2)->GetGp() * 1.5);
  Entry(2).SetSelected(2, 0);
  CApparentInPlace& analysis = Analysis(2);
  analysis.CalculateCurve(&curve_, &labels_);
  ASSERT_EQ(curve_.GetNumPoints(), 4);
  EXPECT_EQ(curve_.GetPointFlag(1), 0);
  ASSERT_TRUE(analysis.FitLine(&curve_, TRUE));
  EXPECT_NEAR(analysis.GetIntercept(), kG, 1e-9 * kG);
  EXPECT_NEAR(analysis.GetError(), 0.0, 1e-9);
}

// A gas case computes no apparent OOIP: the points lie at the no-value marker, and no line
// is fitted through them.
TEST_F(ApparentAnalysesTest, TheOOIPKindsOfAGasCaseHaveNoValueToFit) {
  UseLevelGas(kG);
  CApparentInPlace& analysis = Analysis(13);
  analysis.CalculateCurve(&curve_, nullptr);
  ASSERT_EQ(curve_.GetNumPoints(), 4);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(Point(j).y, DBL_MIN) << j;
  EXPECT_FALSE(analysis.FitLine(&curve_, TRUE));
  EXPECT_EQ(analysis.GetIntercept(), kNoValue);
}

TEST_F(ApparentAnalysesTest, AnOilCaseWithoutGasCapHasNoApparentOGIP) {
  UseBlackOil(1000.0);
  for (const PressurePoint& point : {PressurePoint{0, 3000}, {100, 2800}, {200, 2600}})
    case_.GetPressureArray().Add(new CPressure(point.days, point.pressure));
  vorn::model::testing::AddProduction(case_, {{0, 0, 0, 0, 0, 0}, {200, 20, 10, 0, 0, 0}});
  CApparentInPlace& analysis = Analysis(2);
  analysis.CalculateCurve(&curve_, nullptr);
  ASSERT_EQ(curve_.GetNumPoints(), 2);
  for (int j = 0; j < 2; ++j) EXPECT_EQ(Point(j).y, 0.0) << j;
  // The OOIP kinds have values there.
  CApparentInPlace& oil = Analysis(13);
  oil.CalculateCurve(&curve_, nullptr);
  EXPECT_GT(Point(0).y, 0.0);
  EXPECT_EQ(Point(0).x, oil.GetStep(1)->F);
}

}  // namespace
}  // namespace vorn::analyses::testing
