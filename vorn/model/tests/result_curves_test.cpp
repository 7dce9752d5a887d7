// Result curves of a four-step table built by hand.
#include <memory>
#include <tuple>
#include <vector>

#include "dataobjects/curve_obj.h"
#include "model/plotdata/result_curves.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

using Curve = std::unique_ptr<CCurveObj>;

// Steps at days 0, 10, 30, 60 with values that tell the steps apart.
void FillFourSteps(CStepTable& table) {
  const double days[] = {0.0, 10.0, 30.0, 60.0};
  for (int i = 0; i < 4; ++i) {
    auto step = std::make_unique<CApparentOHIPStep>();
    step->index = i;
    step->xValue = days[i];
    step->Qo = 100.0 * i;
    step->Qw = 10.0 * i;
    step->Np = 1000.0 * i;
    step->Wp = 50.0 * i;
    step->GOR = 2.0 + i;
    step->GLR = 7.0 + i;
    step->cumSDI = 0.1 * i;
    step->Vo = 2.0 * i;
    step->Vt = 8.0 * i;
    step->gasCapSweep = 5.0 * i;
    step->netWaterSweep = 3.0 * i;
    table.Add(std::move(step));
  }
}

std::vector<std::tuple<int, double, double>> PointsOf(const CCurveObj& curve) {
  std::vector<std::tuple<int, double, double>> points;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    CURVEPOINT p{};
    curve.GetCurvePoint(i, &p);
    points.emplace_back(p.flag, p.x, p.y);
  }
  return points;
}

class ResultCurvesTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    doc_.SetTimeType(CVornDoc::kElapsedDays);
    doc_.SetReservoirType(CVornDoc::kBlackOil);
    FillFourSteps(table_);
  }
  Curve Make(EResultCurve kind, int n = 4, double ooip = 4000.0) {
    return Curve(CreateResultCurve(table_, kind, n, ooip));
  }
  CStepTable table_;
};

using P = std::vector<std::tuple<int, double, double>>;

TEST_F(ResultCurvesTest, EachFormPlacesItsPointsOnTheSteps) {
  EXPECT_EQ(PointsOf(*Make(EResultCurve::kQoQw)),
            (P{{1, 0, 110}, {1, 10, 110}, {1, 10, 220}, {1, 30, 220}, {1, 30, 330}, {1, 60, 330}}));
  EXPECT_EQ(PointsOf(*Make(EResultCurve::kGOR)), (P{{1, 5, 3}, {1, 20, 4}, {1, 45, 5}}));
  EXPECT_EQ(PointsOf(*Make(EResultCurve::kNpWp)), (P{{1, 0, 0}, {1, 10, 1050}, {1, 30, 2100}, {1, 60, 3150}}));
  EXPECT_EQ(PointsOf(*Make(EResultCurve::kCumSDI)), (P{{1, 10, 0.1}, {1, 30, 0.2}, {1, 60, 0.1 * 3}}));
}

TEST_F(ResultCurvesTest, DerivedValuesAndTheirMissingForms) {
  EXPECT_EQ(PointsOf(*Make(EResultCurve::kVo)), (P{{1, 10, 0.25}, {1, 30, 0.25}, {1, 60, 0.25}}));
  EXPECT_EQ(PointsOf(*Make(EResultCurve::kGasCapSweep)), (P{{1, 10, 95}, {1, 30, 90}, {1, 60, 85}}));
  // Net: x is the net water sweep, y the recovery in percent of N.
  EXPECT_EQ(PointsOf(*Make(EResultCurve::kNet)), (P{{1, 3, 25}, {1, 6, 50}, {1, 9, 75}}));
  // A zero N or Vt, or a missing sweep, gives no value rather than a huge number.
  EXPECT_EQ(std::get<2>(PointsOf(*Make(EResultCurve::kNet, 4, 0.0))[0]), kNoValue);
  table_.GetAt(2)->Vt = 0.0;
  table_.GetAt(3)->gasCapSweep = kNoValue;
  EXPECT_EQ(std::get<2>(PointsOf(*Make(EResultCurve::kVo))[1]), kNoValue);
  EXPECT_EQ(std::get<2>(PointsOf(*Make(EResultCurve::kGasCapSweep))[2]), kNoValue);
}

TEST_F(ResultCurvesTest, PointCountsFollowTheFormAndTheShorterOfNAndTheTable) {
  for (int n : {0, 1, 2, 4, 9}) {
    const int steps = std::min(n, 4);
    SCOPED_TRACE(n);
    EXPECT_EQ(Make(EResultCurve::kQg, n)->GetNumPoints(), steps > 0 ? 2 * (steps - 1) : 0);
    EXPECT_EQ(Make(EResultCurve::kVoidageRate, n)->GetNumPoints(), steps > 0 ? steps - 1 : 0);
    EXPECT_EQ(Make(EResultCurve::kNp, n)->GetNumPoints(), steps);
    EXPECT_EQ(Make(EResultCurve::kIncWDI, n)->GetNumPoints(), steps > 0 ? steps - 1 : 0);
  }
}

TEST_F(ResultCurvesTest, StyleOfEachCurve) {
  struct Case {
    EResultCurve kind;
    const char* name;
    COLORREF colour;
    int yAxis;
    int lineType;
    int lineStyle;
  };
  const Case cases[] = {
      {EResultCurve::kQoQw, "Qo+Qw", RGB(0, 0, 0), 1, 0, 0},
      {EResultCurve::kQwi, "Qwi", RGB(0, 0, 255), 1, 0, 0},
      {EResultCurve::kQo, "Qo", RGB(0, 255, 0), 1, 0, 0},
      {EResultCurve::kQg, "Qg", RGB(255, 0, 0), 1, 0, 0},
      {EResultCurve::kQw, "Qw", RGB(0, 0, 128), 1, 0, 0},
      {EResultCurve::kQc, "Qc", RGB(0, 128, 0), 1, 0, 0},
      {EResultCurve::kQgi, "Qgi", RGB(255, 0, 0), 1, 1, 0},
      {EResultCurve::kGOR, "GOR", RGB(255, 0, 0), 2, 0, 0},
      {EResultCurve::kNetGOR, "Net GOR", RGB(255, 0, 0), 2, 1, 0},
      {EResultCurve::kWi, "Wi", RGB(0, 0, 255), 1, 1, 0},
      {EResultCurve::kGp, "Gp", RGB(255, 0, 0), 2, 0, 0},
      {EResultCurve::kGi, "Gi", RGB(255, 0, 0), 2, 1, 0},
      {EResultCurve::kCumGDI, "Cum GDI", RGB(255, 128, 0), 1, 0, 2},
      {EResultCurve::kIncGDI, "Inc GDI", RGB(255, 128, 0), 1, 0, 0},
      {EResultCurve::kCumFDI, "Cum FDI", RGB(0, 128, 0), 1, 0, 2},
      {EResultCurve::kInfluxInjectionCumulative, "Cumulative Influx & Injection", RGB(0, 0, 255), 1, 0, 0},
      {EResultCurve::kVw, "Vw", RGB(0, 0, 255), 1, 0, 2},
      {EResultCurve::kGross, "Gross", RGB(0, 0, 255), 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Curve curve = Make(c.kind);
    EXPECT_EQ(curve->GetName(), c.name);
    EXPECT_EQ(curve->GetLineColor(), c.colour);
    EXPECT_EQ(curve->GetYAxis(), c.yAxis);
    EXPECT_EQ(curve->GetLineType(), c.lineType);
    EXPECT_EQ(curve->GetLineStyle(), c.lineStyle);
    EXPECT_EQ(curve->GetLineOn(), 1);
    EXPECT_EQ(curve->GetSymbolOn(), 0);
  }
}

TEST_F(ResultCurvesTest, GasProjectsShowLiquidRatiosAndCondensate) {
  doc_.SetReservoirType(CVornDoc::kBlackOil + 1);
  EXPECT_EQ(Make(EResultCurve::kGOR)->GetLineColor(), RGB(0, 255, 0));
  const Curve glr = Make(EResultCurve::kNetGOR);
  EXPECT_EQ(glr->GetName(), "GLR");
  EXPECT_EQ(glr->GetLineColor(), RGB(0, 0, 0));
  EXPECT_EQ(glr->GetLineType(), 0);
  EXPECT_EQ(std::get<2>(PointsOf(*glr)[0]), 8.0);
  EXPECT_EQ(Make(EResultCurve::kNp)->GetName(), "Npc");
  EXPECT_EQ(Make(EResultCurve::kNpWp)->GetName(), "Npc+Wp");
}

TEST_F(ResultCurvesTest, CalendarProjectsHaveMonthlyDateValues) {
  const Curve days = Make(EResultCurve::kQo);
  EXPECT_EQ(days->GetXType(), 'N');
  doc_.SetTimeType(CVornDoc::kDates);
  const Curve dates = Make(EResultCurve::kQo);
  EXPECT_EQ(dates->GetXType(), 'J');
  EXPECT_EQ(dates->GetXIncrementText(), "MONTH");
  EXPECT_EQ(dates->GetXIncrement(), CCurveObj::INC_MONTH);
  // Sweep against recovery stays numeric.
  EXPECT_EQ(Make(EResultCurve::kNet)->GetXType(), 'N');
}

TEST_F(ResultCurvesTest, WaterOilRatioDeselectsStepsWithoutRatesAndKeepsStoredSelection) {
  CVornCase vornCase;
  vornCase.SetInitialOOIP(4000.0);
  FillFourSteps(vornCase.GetPredictionData().GetStepTable());
  vornCase.GetPredictionData().SetXAxis(1);
  const Curve all(CreateWORvsRecoveryCurve(vornCase, 4));
  EXPECT_EQ(PointsOf(*all), (P{{0, 0, kNoValue}, {1, 25, 0.1}, {1, 50, 0.1}, {1, 75, 0.1}}));
  EXPECT_EQ(all->GetSymbolOn(), 1);
  EXPECT_EQ(all->GetLineOn(), 0);
  EXPECT_EQ(all->GetLineColor(), RGB(255, 0, 0));

  vornCase.GetPredictionData().SetXAxis(0);
  vornCase.GetPredictionData().GetPointSelection(1) = {1, 1, 0, 1};
  const Curve stored(CreateWORvsRecoveryCurve(vornCase, 4));
  EXPECT_EQ(PointsOf(*stored), (P{{0, 0, kNoValue}, {1, 1000, 0.1}, {0, 2000, 0.1}, {1, 3000, 0.1}}));
}

TEST_F(ResultCurvesTest, FitLineRunsBetweenTheFirstAndLastYOfTheCurve) {
  const Curve source = Make(EResultCurve::kNp);
  const Curve line(CreateFitLineCurve(*source, 2.0, 1000.0));
  EXPECT_EQ(PointsOf(*line), (P{{1, -500, 0}, {1, 1000, 3000}}));
  EXPECT_EQ(line->GetLineColor(), RGB(0, 0, 255));
  EXPECT_EQ(line->GetName(), "");
  // A flat fit has no crossing: no value, not a division by zero.
  const Curve flat(CreateFitLineCurve(*source, 0.0, 1000.0));
  EXPECT_EQ(std::get<1>(PointsOf(*flat)[0]), kNoValue);
}

}  // namespace
}  // namespace vorn::model::testing
