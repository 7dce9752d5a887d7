// An analysis plot of a sample project off the screen: the selection the user makes on it is
// stored only with enough points for the fit, and the plot with its fitted line and a review
// plot are painted on pictures whose pixels are probed where the curves and the line run.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analyses/apparent_ohip.h"
#include "analysis_ready_rock.h"
#include "archive_fixture.h"
#include "core/messages.h"
#include "dataobjects/curve_obj.h"
#include "gdi/surfaces.h"
#include "graph/graph_annotation.h"
#include "graph/graph_object.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "plots/fitted_line.h"
#include "plots/plot_loading.h"
#include "plots/point_selection.h"
#include "plots/review_plots.h"

using namespace vorn::plots;

namespace {

constexpr int kVoidageKind = 2;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

std::string Artifact(const char* name) {
  const std::filesystem::path dir = std::filesystem::path(VORN_PLOTS_ARTIFACTS);
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

void Flags(CCurveObj& curve, std::vector<int> flags) {
  curve.ResetCurveData(static_cast<int>(flags.size()));
  for (size_t i = 0; i < flags.size(); ++i) {
    curve.SetCurveData(static_cast<int>(i), static_cast<double>(i), 1.0);
    CURVEPOINT p{};
    curve.GetCurvePoint(static_cast<int>(i), &p);
    p.flag = static_cast<char>(flags[i]);
    curve.SetCurvePoint(static_cast<int>(i), p);
  }
}

TEST(SelectionCount, ThroughTheOriginTheFirstPointDoesNotCount) {
  struct {
    std::vector<int> flags;
    bool throughOrigin;
    UINT message;
  } cases[] = {
      {{1, 0, 0}, true, 2511}, {{0, 1, 0}, true, 0},    {{1, 0, 0}, false, 2363},
      {{0, 1, 1}, false, 0},   {{1, 1, 0}, false, 0},   {{}, false, 2363},
      {{}, true, 2511},
  };
  for (const auto& c : cases) {
    CCurveObj curve;
    Flags(curve, c.flags);
    EXPECT_EQ(SelectionShortfall(curve, c.throughOrigin), c.message)
        << c.flags.size() << " points, through origin " << c.throughOrigin;
  }
}

TEST(SelectionCount, AClickPicksTheNearestPointWithinTheTolerance) {
  CGraphObject graph;
  auto* curve = new CCurveObj();
  Flags(*curve, {1, 1, 1});
  graph.m_Curves.Add(curve);
  CImageDC dc(kWidth, kHeight);
  graph.SetDrawRect(RECT{0, 0, kWidth, kHeight});
  graph.ReScaleLimits();
  graph.CalcGeometry(&dc);
  const DPOINT middle{1.0, 1.0};
  POINT at{};
  graph.GPtoLP(kAxisY, &middle, &at);
  CPointHit hit;
  ASSERT_TRUE(HitCurvePoint(graph, CPoint(at.x + 3, at.y - 2), 6, hit));
  EXPECT_EQ(hit.curve, 0);
  EXPECT_EQ(hit.point, 1);
  TogglePointFlag(*curve, hit.point);
  EXPECT_EQ(curve->GetPointFlag(1), 0);
  TogglePointFlag(*curve, hit.point);
  EXPECT_EQ(curve->GetPointFlag(1), 1);
  EXPECT_FALSE(HitCurvePoint(graph, CPoint(at.x + 30, at.y + 30), 6, hit));
}

class AnalysisPlot : public vorn::archive::testing::ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    SetProjectDoc(&doc_);
    ASSERT_TRUE(doc_.OnOpenDocument((std::string(VORN_EXAMPLES) + "/dry_gas_volumetric.vrn").c_str()));
    vornCase_ = doc_.GetCase(0);
    vorn::model::testing::CompleteRockForAnalyses(vornCase_->GetReservoirData());
  }
  void TearDown() override {
    SetProjectDoc(nullptr);
    ArchiveTest::TearDown();
  }
  // The analysis plot moved into the graph, as the view's load does.
  CApparentOHIP* Load() {
    CApparentOHIPPlotData data(&graph_);
    EXPECT_TRUE(vorn::model::FillAnalysisPlotData(*vornCase_, kVoidageKind, &data));
    CApparentOHIP* analysis = vorn::analyses::GetPlotAnalysis(data);
    MovePlotIntoGraph(graph_, data);
    ApplyAxisSettings(graph_, data);
    graph_.ReScaleLimits();
    return analysis;
  }
  std::vector<int> StoredSelection() const {
    std::vector<int> flags;
    for (int i = 0; i < vornCase_->GetPressureArray().GetCount(); ++i)
      flags.push_back(vornCase_->GetPressureArray().GetAt(i)->IsPointSelected(kVoidageKind));
    return flags;
  }

  CVornDoc doc_;
  CVornCase* vornCase_ = nullptr;
  CGraphObject graph_;
};

TEST_F(AnalysisPlot, OnePointOnAnInterceptLineShowsTheMessageAndLeavesTheCaseAlone) {
  CApparentOHIP* analysis = Load();
  ASSERT_NE(analysis, nullptr);
  ASSERT_FALSE(analysis->IsThroughOrigin());
  CCurveObj& curve = *graph_.m_Curves.GetAt(0);
  ASSERT_GE(curve.GetNumPoints(), 3);
  const std::vector<int> before = StoredSelection();
  for (int i = 1; i < curve.GetNumPoints(); ++i) TogglePointFlag(curve, i);

  CRecordingMessageSink messages;
  const CScopedMessageSink scope(&messages);
  EXPECT_FALSE(StoreAnalysisSelection(*vornCase_, kVoidageKind, curve, *graph_.m_PlotAnnotations.GetAt(0), false));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.LastText(), "You must select at least two points.");
  EXPECT_EQ(StoredSelection(), before);

  // A second point is enough: the case keeps the choice.
  TogglePointFlag(curve, curve.GetNumPoints() - 1);
  EXPECT_TRUE(StoreAnalysisSelection(*vornCase_, kVoidageKind, curve, *graph_.m_PlotAnnotations.GetAt(0), false));
  EXPECT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(StoredSelection(), before);
}

TEST_F(AnalysisPlot, TheFittedLineRunsBetweenTheAxisLimitsOnThePicture) {
  CApparentOHIP* analysis = Load();
  ASSERT_NE(analysis, nullptr);
  ASSERT_TRUE(vorn::HasValue(analysis->GetSlope()));
  CImageDC dc(kWidth, kHeight);
  graph_.SetDrawRect(RECT{0, 0, kWidth, kHeight});
  graph_.CalcGeometry(&dc);
  graph_.DefaultGraphOnPaint(&dc);
  const CCurveObj& curve = *graph_.m_Curves.GetAt(0);
  ASSERT_TRUE(DrawFittedLine(dc, graph_, curve, analysis->GetSlope(), analysis->GetIntercept(), 0.0));
  ASSERT_TRUE(dc.SaveAsPng(Artifact("analysis_apparent_ogip_voidage.png").c_str()));

  // The probes: where the line is inside the Y range, a blue pixel lies on it (or next to it).
  const double xMin = graph_.GetAxisMinimum(kAxisX), xMax = graph_.GetAxisMaximum(kAxisX);
  const double yMin = graph_.GetAxisMinimum(kAxisY), yMax = graph_.GetAxisMaximum(kAxisY);
  int probed = 0;
  for (int step = 1; step < 10; ++step) {
    const double x = xMin + (xMax - xMin) * step / 10.0;
    const double y = analysis->GetSlope() * x + analysis->GetIntercept();
    if (y <= yMin || y >= yMax) continue;
    const DPOINT value{x, y};
    POINT at{};
    graph_.GPtoLP(kAxisY, &value, &at);
    bool blue = false;
    for (int dy = -2; dy <= 2 && !blue; ++dy) blue = dc.GetPixel(at.x, at.y + dy) == kFittedLineColour;
    EXPECT_TRUE(blue) << "x " << x << " at " << at.x << "," << at.y;
    ++probed;
  }
  EXPECT_GE(probed, 3);

  // The ends: the line reaches the X axis' limits (the plot here stays inside the Y range).
  for (const double x : {xMin, xMax}) {
    const double y = analysis->GetSlope() * x + analysis->GetIntercept();
    ASSERT_TRUE(y > yMin && y < yMax);
    const DPOINT value{x, y};
    POINT at{};
    graph_.GPtoLP(kAxisY, &value, &at);
    const int inward = x == xMin ? 1 : -1;
    bool blue = false;
    for (int dy = -2; dy <= 2 && !blue; ++dy) blue = dc.GetPixel(at.x + inward, at.y + dy) == kFittedLineColour;
    EXPECT_TRUE(blue) << "end at x " << x;
    EXPECT_NE(dc.GetPixel(at.x - 3 * inward, at.y), kFittedLineColour) << "nothing beyond the end at x " << x;
  }
}

TEST_F(AnalysisPlot, TheBgAndZReviewPlotPaintsBothCurvesOnTheirAxes) {
  CPlotData data(&graph_);
  ASSERT_TRUE(FillPlotData(*vornCase_, kBgZPlot, &data));
  MovePlotIntoGraph(graph_, data);
  ApplyAxisSettings(graph_, data);
  graph_.ReScaleLimits();
  CImageDC dc(kWidth, kHeight);
  graph_.SetDrawRect(RECT{0, 0, kWidth, kHeight});
  graph_.CalcGeometry(&dc);
  graph_.DefaultGraphOnPaint(&dc);
  ASSERT_TRUE(dc.SaveAsPng(Artifact("review_bg_z.png").c_str()));
  ASSERT_EQ(graph_.m_Curves.GetSize(), 2);
  const COLORREF background = dc.GetPixel(2, kHeight - 2);
  for (int c = 0; c < 2; ++c) {
    const CCurveObj& curve = *graph_.m_Curves.GetAt(c);
    const int yAxis = curve.GetYAxis() == kAxisY2 ? kAxisY2 : kAxisY;
    int inked = 0;
    for (int i = 0; i < curve.GetNumPoints(); ++i) {
      CURVEPOINT p{};
      curve.GetCurvePoint(i, &p);
      const DPOINT value{p.x, p.y};
      POINT at{};
      graph_.GPtoLP(yAxis, &value, &at);
      // Hollow symbols leave their centre blank: any ink within the symbol counts.
      bool ink = false;
      for (int dx = -4; dx <= 4 && !ink; ++dx)
        for (int dy = -4; dy <= 4 && !ink; ++dy) ink = dc.GetPixel(at.x + dx, at.y + dy) != background;
      if (ink) ++inked;
    }
    EXPECT_EQ(inked, curve.GetNumPoints()) << "curve " << c << " has a mark at each of its points";
  }
}

}  // namespace
