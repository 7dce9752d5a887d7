// The prediction plot builders on a small step table of a black oil: curve order and names,
// axis ranges, the stacked areas' closing points and the result lines.
#include "plots/prediction_plots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "case_fixture.h"
#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_object.h"
#include "graph/graph_types.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "model/plotdata/pressure_recovery_curves.h"
#include "plots/prediction_axes.h"
#include "plots/recovery_fit.h"

using namespace vorn::plots;

namespace {

constexpr int kSteps = 5;

class PredictionPlots : public vorn::model::testing::CaseTest {
 protected:
  void SetUp() override {
    CaseTest::SetUp();
    doc_.SetReservoirType(CVornDoc::kBlackOil);
    doc_.SetVolumeType(1);
    case_.SetInitialOOIP(1000.0);
    CStepTable& table = case_.GetPredictionData().GetStepTable();
    for (int i = 0; i < kSteps; ++i) {
      auto step = std::make_unique<CApparentOHIPStep>();
      step->index = i;
      step->xValue = step->time = 100.0 * i;
      step->Np = 10.0 * i;
      step->Wp = 2.0 * i;
      step->Wi = 1.0 * i;
      step->Gp = 50.0 * i;
      step->Gi = 0.5 * i;
      step->Qo = 100.0 - 10.0 * i;
      step->Qw = 5.0 * i;
      step->Qwi = 1.0 * i;
      step->Qg = 20.0 + i;
      step->GOR = 0.5 + 0.1 * i;
      step->netGOR = 0.4 + 0.1 * i;
      step->cumFDI = 0.1;
      step->cumSDI = 0.3;
      step->cumWDI = 0.2;
      step->cumGDI = 0.4;
      step->incFDI = 0.2;
      step->incSDI = 0.8;
      step->Vt = 1.0;
      step->Vo = 0.6;
      step->Vg = 0.1;
      step->Vw = 0.3;
      step->aquiferSweep = 5.0 * i;
      step->netWaterSweep = 0.01 * i;
      step->grossWaterSweep = 0.02 * i;
      step->voidageRate = 10.0 + i;
      step->influxInjectionRate = 2.0 * i;
      step->cumVoidage = 30.0 * i;
      step->cumInfluxInjection = 10.0 * i;
      table.Add(std::move(step));
    }
    auto* calculated = new CCurveObj(kSteps);
    for (int i = 0; i < kSteps; ++i) calculated->SetCurveData(i, 100.0 * i, 3000.0 - 100.0 * i);
    calculated->ScaleCurve();
    table.SetCalculatedPressureCurve(calculated);
    table.SetMaximumRecovery(12.5);
    for (double days : {0.0, 150.0, 350.0}) case_.GetPressureArray().Add(new CPressure(days, 3000.0 - days));
  }

  CPredictionPlotData& Build(int kind) {
    data_ = std::make_unique<CPredictionPlotData>(&graph_);
    data_->SetOwnsContents(1);
    EXPECT_TRUE(vorn::model::FillPredictionPlotData(case_, kind, data_.get())) << kind;
    return *data_;
  }

  static std::vector<std::string> Names(const CPlotData& data) {
    std::vector<std::string> names;
    for (int i = 0; i < data.GetCurveCount(); ++i) names.emplace_back(data.GetCurve(i)->GetName());
    return names;
  }

  CGraphObject graph_;
  std::unique_ptr<CPredictionPlotData> data_;
};

TEST_F(PredictionPlots, EveryKindHasItsTitleAndCurvesInOrder) {
  case_.GetPredictionData().SetHistory(1);
  const struct {
    int kind;
    const char* title;
    std::vector<std::string> curves;
  } cases[] = {
      {126, "Rates & Ratios of Primary Fluids", {"Qo+Qw", "Qwi", "Qo", "GOR", "Net GOR"}},
      {128, "Rates & Ratios of Associated Fluids", {"Qw", "Qg", "Qgi"}},
      {130, "Cumulative Production & Injection", {"Np+Wp", "Wi", "Np", "Gp", "Gi"}},
      {133, "Reservoir Pressure History vs. Time", {"Measured", "Calculated"}},
      {137, "Voidage & Influx Rates", {"Measured Pressure", "Calculated Pressure", "Voidage Rate", "Influx & Injection Rate"}},
      {140, "Voidage & Influx Cumulatives",
       {"Measured Pressure", "Calculated Pressure", "Cumulative Voidage", "Cumulative Influx & Injection"}},
      {144, "Cumulative Drive Index", {"Cum SDI", "Cum FDI", "Measured Pressure", "Calculated Pressure"}},
      {147, "Incremental Drive Index", {"Measured Pressure", "Calculated Pressure", "Inc SDI", "Inc FDI"}},
      {150, "Sweep vs. Time", {}},
      {153, "Reservoir Fluid Volume", {"Vg", "Vo", "Vw", "Measured Pressure", "Calculated Pressure"}},
      {160, "WOR vs. Recovery", {""}},
      {163, "Recovery vs. Influx & Injection", {"Net", "Gross"}},
  };
  for (const auto& c : cases) {
    CPredictionPlotData& data = Build(c.kind);
    EXPECT_STREQ(data.GetTitle(), c.title) << c.kind;
    EXPECT_EQ(Names(data), c.curves) << c.kind;
  }
}

TEST_F(PredictionPlots, AquiferAndGasCapBringTheirCurves) {
  case_.GetAquiferData().SetActive(1);
  doc_.SetGasCap(1);
  EXPECT_EQ(Names(Build(144)),
            (std::vector<std::string>{"Cum GDI", "Cum SDI", "Cum WDI", "Cum FDI", "Measured Pressure", "Calculated Pressure"}));
  CPredictionPlotData& sweep = Build(150);
  EXPECT_EQ(Names(sweep), (std::vector<std::string>{"Aquifer Sweep", "100 - Gas Cap Sweep"}));
  EXPECT_STREQ(sweep.GetYAxis()->m_csTitle, "Fsw and 100-Fsg (% PV)");
  EXPECT_EQ(graph_.GetTickLabelNotation(kAxisX), NOTATION_DECIMAL);
}

// Every axis of a prediction plot names what its numbers are in (here a black oil in MSTB,
// MMscf and MRB, time in elapsed days); the WOR is a ratio of like volumes.
TEST_F(PredictionPlots, EveryAxisCarriesTheUnitOfItsNumbers) {
  case_.GetPredictionData().SetHistory(1);
  const struct {
    int kind;
    const char* x;
    const char* y;
    const char* y2;
  } cases[] = {
      {126, "Time (Days)", "Liquid Rate (STB/Day)", "GOR (Mscf/STB)"},
      {128, "Time (Days)", "Liquid Rate (STB/Day)", "Gas Rate (Mscf/Day)"},
      {130, "Time (Days)", "Liquid Volume (MSTB)", "Gas Volume (MMscf)"},
      {133, "Time (Days)", "Pressure (psia)", ""},
      {137, "Time (Days)", "Rate (RB/Day)", "Pressure (psia)"},
      {140, "Time (Days)", "Cumulative Volume (MRB)", "Pressure (psia)"},
      {144, "Time (Days)", "Cumulative Drive Index, fraction", "Pressure (psia)"},
      {147, "Time (Days)", "Incremental Drive Index, fraction", "Pressure (psia)"},
      {150, "Time (Days)", "100 - Gas Cap Sweep (% PV)", ""},
      {153, "Time (Days)", "Reservoir Fluid Volume (fraction of pore volume)", "Pressure (psia)"},
      {157, "Np (MSTB)", "Pressure (psia)", ""},
      {160, "Np (MSTB)", "WOR", ""},
      {163, "Injection (+ Influx) (DHPVI)", "RF (% OOIP)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    CPredictionPlotData& data = Build(c.kind);
    EXPECT_STREQ(data.GetXAxis()->m_csTitle, c.x);
    EXPECT_STREQ(data.GetYAxis()->m_csTitle, c.y);
    EXPECT_STREQ(data.GetY2Axis()->m_csTitle, c.y2);
  }
  // Over dates the axis shows its dates.
  doc_.SetTimeType(CVornDoc::kDates);
  for (int kind : {126, 133, 144, 150}) EXPECT_STREQ(Build(kind).GetXAxis()->m_csTitle, "Time") << kind;
}

TEST_F(PredictionPlots, TheFluidVolumesAxisSaysItsScaleIsAFraction) {
  CPredictionPlotData& data = Build(153);
  EXPECT_STREQ(data.GetYAxis()->m_csTitle, "Reservoir Fluid Volume (fraction of pore volume)");
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMaximum, 1.0);
}

TEST_F(PredictionPlots, CumulativesHaveHeadroomOnBothAxes) {
  CPredictionPlotData& data = Build(130);
  double lo = 1e300, hi = -1e300;
  for (int i = 0; i < 3; ++i) {
    lo = std::min(lo, data.GetCurve(i)->GetYMin());
    hi = std::max(hi, data.GetCurve(i)->GetYMax());
  }
  EXPECT_STREQ(data.GetYAxis()->m_csTitle, "Liquid Volume (MSTB)");
  EXPECT_EQ(data.GetYAxis()->m_nFixed, 1);
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMinimum, lo);
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMaximum, hi + 0.15 * (hi - lo));
  EXPECT_DOUBLE_EQ(data.GetY2Axis()->m_dMaximum, 200.0 + 0.15 * 200.0);
  EXPECT_STREQ(data.GetXAxis()->m_csTitle, "Time (Days)") << "an elapsed-time project counts days";
  EXPECT_DOUBLE_EQ(data.GetXAxis()->m_dMaximum, 400.0);
}

TEST_F(PredictionPlots, HeadroomAndWideningRules) {
  EXPECT_DOUBLE_EQ(HeadroomRange(0.0, 0.0, 0.15).maximum, 1.0);
  EXPECT_DOUBLE_EQ(HeadroomRange(2.0, 12.0, 0.15).maximum, 13.5);
  const CValueRange widened = WidenedLogRange(1.0, 1e10);
  EXPECT_DOUBLE_EQ(widened.minimum, 0.1);
  EXPECT_DOUBLE_EQ(widened.maximum, 1e11);
  // A range touching 0 has no ratio to widen by.
  EXPECT_DOUBLE_EQ(WidenedLogRange(0.0, 5.0).minimum, 0.0);
  EXPECT_DOUBLE_EQ(WidenedLogRange(0.0, 5.0).maximum, 5.0);
}

TEST_F(PredictionPlots, RatesAndRatiosUseAWidenedLogarithmicSecondAxis) {
  CPredictionPlotData& data = Build(126);
  EXPECT_EQ(data.GetY2Axis()->m_nType, kLogScale);
  const double lo = std::min(data.GetCurve(3)->GetYMin(), data.GetCurve(4)->GetYMin());
  const double hi = std::max(data.GetCurve(3)->GetYMax(), data.GetCurve(4)->GetYMax());
  const double w = std::pow(hi / lo, 0.1);
  EXPECT_DOUBLE_EQ(data.GetY2Axis()->m_dMinimum, lo / w);
  EXPECT_DOUBLE_EQ(data.GetY2Axis()->m_dMaximum, hi * w);
  EXPECT_STREQ(data.GetY2Axis()->m_csTitle, "GOR (Mscf/STB)");
}

TEST_F(PredictionPlots, StackedAreasCloseOnTheAxisAndStack) {
  CPredictionPlotData& data = Build(144);
  const CCurveObj& sdi = *data.GetCurve(0);
  const CCurveObj& fdi = *data.GetCurve(1);
  for (const CCurveObj* area : {&sdi, &fdi}) {
    const int n = area->GetNumPoints();
    ASSERT_EQ(n, kSteps - 1 + 2);
    CURVEPOINT last{}, closing{}, back{};
    area->GetCurvePoint(n - 3, &last);
    area->GetCurvePoint(n - 2, &closing);
    area->GetCurvePoint(n - 1, &back);
    EXPECT_EQ(closing.flag, 1);
    EXPECT_DOUBLE_EQ(closing.x, last.x);
    EXPECT_DOUBLE_EQ(closing.y, 0.0);
    EXPECT_DOUBLE_EQ(back.x, 100.0);
    EXPECT_DOUBLE_EQ(back.y, 0.0);
    EXPECT_GE(area->GetYMin(), 0.0);
  }
  double x = 0.0, y = 0.0;
  sdi.GetCurveData(0, &x, &y);
  EXPECT_DOUBLE_EQ(y, 0.3 + 0.1);
  // The date range: point 1 to the last step point of the calculated pressure.
  EXPECT_DOUBLE_EQ(data.GetXAxis()->m_dMinimum, 100.0);
  EXPECT_DOUBLE_EQ(data.GetXAxis()->m_dMaximum, 400.0);
  EXPECT_EQ(data.GetXAxis()->m_nFixed, 2);
  EXPECT_DOUBLE_EQ(data.GetXAxis()->m_dDivision, 30.5);
  EXPECT_DOUBLE_EQ(data.GetY2Axis()->m_dMaximum, 1.15 * 3000.0);
}

TEST_F(PredictionPlots, RecoveryPlotsWriteTheirResultLines) {
  EXPECT_STREQ(Build(163).GetResultLines().GetAt(0), "RFMax = 12.500%");
  EXPECT_EQ(data_->GetPredictionData(), &case_.GetPredictionData());
  EXPECT_DOUBLE_EQ(data_->GetYAxis()->m_dMaximum, 1.1 * 12.5);
  EXPECT_STREQ(data_->GetYAxis()->m_csTitle, "RF (% OOIP)");
  EXPECT_STREQ(data_->GetXAxis()->m_csTitle, "Injection (+ Influx) (DHPVI)");
}

TEST_F(PredictionPlots, WORWithoutUsablePointsIsUndefined) {
  for (int i = 0; i < kSteps; ++i) case_.GetPredictionData().GetStepTable().GetAt(i)->Qw = 0.0;
  CPredictionPlotData& data = Build(160);
  EXPECT_STREQ(data.GetResultLines().GetAt(0), " Np = Undefined MSTB @ WOR = 20.000");
  EXPECT_EQ(data.GetYAxis()->m_nType, kLogScale);
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMinimum, 0.1);
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMaximum, 1.0);
  EXPECT_DOUBLE_EQ(data.GetXAxis()->m_dMaximum, 1.0);
}

TEST_F(PredictionPlots, AFlatWORFitDrawsNoLineAndKeepsTheCurvesRange) {
  // WOR 0.5 at every step: a line of slope 0 never reaches the limit.
  for (int i = 0; i < kSteps; ++i) {
    auto* s = case_.GetPredictionData().GetStepTable().GetAt(i);
    s->Qo = 10.0;
    s->Qw = 5.0;
  }
  CPredictionPlotData& data = Build(160);
  EXPECT_STREQ(data.GetResultLines().GetAt(0), " Np = Undefined MSTB @ WOR = 20.000");
  const CRecoveryFit fit = StoredRecoveryFit(case_.GetPredictionData(), kWORRecoveryKind);
  EXPECT_FALSE(HasRecoveryLine(fit.slope, fit.intercept));
  EXPECT_FALSE(RecoveryLineEnds(fit.slope, fit.intercept, 0.0, 10.0, 0.1, 100.0));
  EXPECT_DOUBLE_EQ(data.GetXAxis()->m_dMaximum, 1.1 * data.GetCurve(0)->GetXMax());
}

TEST_F(PredictionPlots, ARisingWORReachesItsLimit) {
  // WOR = 10^(0.1 Np): the limit 20 is reached at Np = 10 log10(20).
  for (int i = 0; i < kSteps; ++i) {
    auto* s = case_.GetPredictionData().GetStepTable().GetAt(i);
    s->Qo = 1.0;
    s->Qw = std::pow(10.0, 0.1 * s->Np);
  }
  CPredictionPlotData& data = Build(160);
  const double expected = 10.0 * std::log10(20.0);
  EXPECT_STREQ(data.GetResultLines().GetAt(0), CStringEx::FormatS(" Np = %.3f MSTB @ WOR = 20.000", expected));
  EXPECT_DOUBLE_EQ(data.GetXAxis()->m_dMaximum, 1.1 * std::max(40.0, expected));
  const CRecoveryFit fit = StoredRecoveryFit(case_.GetPredictionData(), kWORRecoveryKind);
  EXPECT_NEAR(fit.recovery, expected, 1e-9);
  EXPECT_DOUBLE_EQ(fit.level, 20.0);
  // The drawn line starts at the Y minimum and is cut at the whole-number X limits.
  const auto ends = RecoveryLineEnds(fit.slope, fit.intercept, 0.5, 30.7, 1.0, 1e6);
  ASSERT_TRUE(ends);
  EXPECT_NEAR(ends->x0, 0.0, 1e-9);
  EXPECT_NEAR(ends->y0, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(ends->x1, 30.0);
  EXPECT_NEAR(ends->y1, 1000.0, 1e-6);
}

TEST_F(PredictionPlots, PressureHistoryWithNeitherCurveSetsOnlyTheTitle) {
  case_.GetPressureArray().Copy(CPressureArray());
  case_.GetPredictionData().GetStepTable().SetCalculatedPressureCurve(nullptr);
  CPredictionPlotData& data = Build(133);
  EXPECT_STREQ(data.GetTitle(), "Reservoir Pressure History vs. Time");
  EXPECT_EQ(data.GetCurveCount(), 0);
  EXPECT_EQ(data.GetXAxis()->m_nFixed, 0);
}

TEST_F(PredictionPlots, PressureHistoryHasHeadroomAndNumberedSurveys) {
  case_.GetPredictionData().SetHistory(1);
  CPredictionPlotData& data = Build(133);
  EXPECT_DOUBLE_EQ(data.GetXAxis()->m_dMaximum, 1.15 * 400.0);
  EXPECT_DOUBLE_EQ(data.GetYAxis()->m_dMaximum, 1.15 * 3000.0);
  ASSERT_EQ(data.GetAnnotationCount(), 1);
  EXPECT_EQ(data.GetAnnotation(0)->GetSize(), 3);
  EXPECT_STREQ(data.GetAnnotation(0)->GetAt(2)->GetText(), "2");
  EXPECT_EQ(data.GetCurve(1)->GetLineColor(), RGB(0, 0, 255));
}

}  // namespace
