// What the plot data carries from a builder to a view, and who deletes what: every test here
// runs under the address sanitizer, so a curve deleted twice or left over fails it.
#include "model/plotdata/plot_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "dataobjects/curve_obj.h"
#include "graph/graph_annotation.h"
#include "graph/graph_object.h"
#include "model/prediction/prediction_data.h"
#include "vorn_resources.h"

namespace {

class PlotDataTest : public ::testing::Test {
 protected:
  CGraphObject graph_;
};

TEST_F(PlotDataTest, AxesAreMadeOnceWithTheirIndexAndDefaults) {
  CPlotData data(&graph_);
  CPlotAxisData* y = data.GetYAxis();
  y->m_nAxis = 7;
  EXPECT_EQ(data.GetYAxis(), y);
  EXPECT_EQ(y->m_nAxis, 1);
  EXPECT_EQ(data.GetXAxis()->m_nAxis, 0);
  CPlotAxisData* y2 = data.GetY2Axis();
  EXPECT_EQ(y2->m_nAxis, 2);
  EXPECT_NE(y2, y);

  EXPECT_TRUE(y2->m_csTitle.IsEmpty());
  EXPECT_EQ(y2->m_nType, CPlotAxisData::kNumeric);
  EXPECT_EQ(y2->m_nFixed, 0);
  EXPECT_EQ(y2->m_dMinimum, -1.0);
  EXPECT_EQ(y2->m_dMaximum, -1.0);
  EXPECT_EQ(y2->m_dDivision, 5.0);
  EXPECT_EQ(y2->m_nDivisions, 5);

  y2->SetScale(CPlotAxisData::kDates, 1, 2450000.0, 2451000.0);
  EXPECT_EQ(y2->m_nType, CPlotAxisData::kDates);
  EXPECT_EQ(y2->m_nFixed, 1);
  EXPECT_EQ(y2->m_dMinimum, 2450000.0);
  EXPECT_EQ(y2->m_dMaximum, 2451000.0);
}

TEST_F(PlotDataTest, TitleReplacesPercentOneByPlot) {
  CPlotData data(&graph_);
  EXPECT_EQ(data.GetGraph(), &graph_);
  data.SetTitle(IDS_LIQUID_SATURATION_RANGE);
  EXPECT_STREQ(data.GetTitle(), "Liquid saturation must be between Plot and 1.");
  data.SetTitle(IDS_APPARENT_OGIP_TIME);
  EXPECT_STREQ(data.GetTitle(), "Apparent OGIP vs. Time");
  data.SetTitle(999999u);
  EXPECT_TRUE(data.GetTitle().IsEmpty());
}

TEST_F(PlotDataTest, IndexesOutsideTheArraysGiveNull) {
  CPlotData data(&graph_);
  CCurveObj curve(2);
  CGraphAnnotation note(&graph_, 1);
  data.AddCurve(&curve);
  data.AddAnnotation(&note);
  EXPECT_EQ(data.GetCurveCount(), 1);
  EXPECT_EQ(data.GetCurve(0), &curve);
  EXPECT_EQ(data.GetCurve(1), nullptr);
  EXPECT_EQ(data.GetCurve(-1), nullptr);
  EXPECT_EQ(data.GetAnnotationCount(), 1);
  EXPECT_EQ(data.GetAnnotation(0), &note);
  EXPECT_EQ(data.GetAnnotation(1), nullptr);
  EXPECT_EQ(data.GetAnnotation(-1), nullptr);
  data.RemoveAllCurves();
  EXPECT_EQ(data.GetCurveCount(), 0);
}

// Without the owns-contents flag nothing added is deleted: the stack objects above and the
// heap objects here stay the caller's.
TEST_F(PlotDataTest, ContentsNotOwnedStayWithTheCaller) {
  auto curve = std::make_unique<CCurveObj>(3);
  auto note = std::make_unique<CGraphAnnotation>(&graph_, 1);
  CPredictionData prediction;
  {
    CPredictionPlotData data(&graph_);
    data.AddPredictionCurve(&prediction, curve.get(), note.get());
    EXPECT_EQ(data.GetPredictionData(), &prediction);
    data.SetPredictionData(nullptr);
    EXPECT_EQ(data.GetPredictionData(), nullptr);
  }
  EXPECT_EQ(curve->GetNumPoints(), 3);
}

TEST_F(PlotDataTest, OwnedAnalysisAndPredictionDataDeleteCurvesAndAnnotations) {
  CApparentOHIPPlotData analysisData(&graph_);
  analysisData.SetOwnsContents(1);
  EXPECT_EQ(analysisData.GetAnalysis(), nullptr);
  analysisData.SetAnalysisData(nullptr, new CCurveObj(2), new CGraphAnnotation(&graph_, 1));
  analysisData.AddCurve(new CCurveObj(1));
  analysisData.GetResultLines().Add("OGIP = 1.000");
  EXPECT_EQ(analysisData.GetCurveCount(), 2);
  EXPECT_EQ(analysisData.GetAnnotationCount(), 1);
  EXPECT_EQ(analysisData.GetResultLines().GetSize(), 1);

  auto prediction = std::make_unique<CPredictionPlotData>(&graph_);
  prediction->SetOwnsContents(1);
  prediction->AddPredictionCurve(nullptr, new CCurveObj(2), new CGraphAnnotation(&graph_, 2));
  prediction.reset();
}

// A builder adds a null curve where there was nothing to draw; the owned curves after it are
// deleted too (the leak checker fails the test otherwise).
TEST_F(PlotDataTest, OwnedCurvesAfterANullCurveAreDeleted) {
  CPlotData data(&graph_);
  data.SetOwnsContents(1);
  data.AddCurve(new CCurveObj(1));
  data.AddCurve(nullptr);
  data.AddCurve(new CCurveObj(1));
  EXPECT_EQ(data.GetCurveCount(), 3);
}

// Plain and sensitivity plot data own their curves only: the view keeps their annotations.
TEST_F(PlotDataTest, SensitivityDataOwnsItsCurvesButNotItsAnnotations) {
  auto note = std::make_unique<CGraphAnnotation>(&graph_, 1);
  {
    CSensitivityPlotData data(&graph_);
    data.SetOwnsContents(1);
    data.SetAnalysis(nullptr, new CCurveObj(4));
    data.AddAnnotation(note.get());
    data.GetResultLines().Add("U = 1.000e+00");
    EXPECT_EQ(data.GetCurveCount(), 1);
  }
  EXPECT_EQ(note->m_nYAxis, 1);
}

}  // namespace
