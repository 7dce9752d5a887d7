// The prediction and sensitivity plots painted off screen on the sample gas with an aquifer:
// the cumulative drive-index areas and the sensitivity curve reach the picture. The pictures
// stay in <build>/artifacts/plots/.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "archive_fixture.h"
#include "gdi/surfaces.h"
#include "graph/graph_object.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/case_analysis_commands.h"
#include "model/engine/engine.h"
#include "model/plotdata/plot_data.h"
#include "plots/plot_loading.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

class PlotPictures : public vorn::archive::testing::ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    SetProjectDoc(&doc_);
    ASSERT_TRUE(doc_.OnOpenDocument((std::string(VORN_EXAMPLES) + "/gas_with_aquifer.vrn").c_str()));
    vornCase_ = doc_.GetCase(0);
    vornCase_->SetInitialOGIP(180.0);
  }
  void TearDown() override {
    SetProjectDoc(nullptr);
    ArchiveTest::TearDown();
  }

  // Paints the plot data's curves and axes as a plot view shows them and saves the picture.
  void Paint(CPlotData& data, const char* name) {
    graph_.SetGraphTitle(0, data.GetTitle());
    vorn::plots::MovePlotIntoGraph(graph_, data);
    vorn::plots::ApplyAxisSettings(graph_, data);
    graph_.SetLegendShow(TRUE);
    graph_.ReScaleLimits();
    dc_ = std::make_unique<CImageDC>(kWidth, kHeight);
    graph_.SetDrawRect(RECT{0, 0, kWidth, kHeight});
    graph_.CalcGeometry(dc_.get());
    graph_.DefaultGraphOnPaint(dc_.get());
    const std::filesystem::path folder(VORN_PLOTS_ARTIFACTS);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(dc_->SaveAsPng((folder / (std::string(name) + ".png")).c_str()));
  }
  // Pixels of the colour in the plot box, on a grid of every second pixel.
  int CountInPlot(COLORREF colour) const {
    RECT plot{};
    graph_.GetPlotRect(&plot);
    int n = 0;
    for (int x = plot.left + 1; x < plot.right; x += 2)
      for (int y = plot.top + 1; y < plot.bottom; y += 2) n += dc_->GetPixel(x, y) == colour ? 1 : 0;
    return n;
  }

  CVornDoc doc_;
  CVornCase* vornCase_ = nullptr;
  CGraphObject graph_;
  std::unique_ptr<CImageDC> dc_;
};

TEST_F(PlotPictures, TheCumulativeDriveIndexAreasFillThePlot) {
  vornCase_->GetPredictionData().SetHistory(1);
  // As the window does it: no pressure calculated yet, so its first update builds the steps.
  vornCase_->SetRecalculationFlag(1);
  vorn::model::UpdateStepsForPlot(*vornCase_, 144);
  CPredictionPlotData data(&graph_);
  ASSERT_TRUE(vorn::model::FillPredictionPlotData(*vornCase_, 144, &data));
  Paint(data, "prediction_cum_drive_index");
  // Gas drive (orange) over water drive (blue): the areas are filled, not outlined.
  EXPECT_GT(CountInPlot(RGB(255, 128, 0)), 2000);
  EXPECT_GT(CountInPlot(RGB(0, 0, 255)), 200);
}

TEST_F(PlotPictures, TheSensitivityCurveIsDrawn) {
  CAquiferData& aquifer = vornCase_->GetAquiferData();
  aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
  aquifer.SetGeometry(CAquiferData::kRadial);
  CApparentOHIP* analysis = vorn::analyses::GetOrCreateAnalysis(*vornCase_, 7);
  ASSERT_NE(analysis, nullptr);
  CSensitivityData& study = analysis->GetSensitivityData();
  vorn::analyses::SetSensitivityDefaults(*vornCase_, study, CAquiferData::kUnsteadyState, CAquiferData::kRadial);
  study.SetActive(1);
  study.SetPoints(12);
  CSensitivityPlotData data(&graph_);
  ASSERT_TRUE(vorn::model::FillSensitivityPlotData(*vornCase_, 7, &data));
  ASSERT_EQ(data.GetCurveCount(), 1);
  data.GetCurve(0)->SetLineColor(RGB(255, 0, 0));
  data.GetCurve(0)->SetLineOn(1);
  Paint(data, "sensitivity_plot");
  EXPECT_EQ(graph_.GetAxisType(kAxisX), AXIS_LOG);
  EXPECT_GT(CountInPlot(RGB(255, 0, 0)), 20);
}

}  // namespace
