// The results box and the legend of the analysis plots in the running program hide nothing the
// engineer needs: on the p/z plot of each gas sample and on apparent OGIP and Havlena & Odeh
// plots, no point
// symbol's pixel, label, fitted-line or abandonment-line pixel lies under either box as the
// screen shows it; a results box the user drags stays where it was put through a reload.
// Screenshots in <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <wx/image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis_rock.h"
#include "dataobjects/curve_obj.h"
#include "graph/box_placement.h"
#include "pdf_probe.h"
#include "plot_program_fixture.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "plots/ui/prediction_plot_view.h"
#include "plots/ui/pz_plot_view.h"
#include "ui/print.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

constexpr int kPoverZPlot = 32;
constexpr int kVoidagePlotItem = 28;

// The symbols are red (antialiased edges paler), the fitted line blue, the abandonment lines
// teal.
bool Red(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) - image.GetGreen(x, y) >= 90 && image.GetRed(x, y) - image.GetBlue(x, y) >= 60;
}
bool Blue(const wxImage& image, int x, int y) {
  return image.GetBlue(x, y) - image.GetRed(x, y) >= 90 && image.GetBlue(x, y) - image.GetGreen(x, y) >= 90;
}
bool Teal(const wxImage& image, int x, int y) {
  const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
  return g - r >= 50 && b - r >= 50 && std::abs(g - b) <= 30;
}

template <typename Test>
int Count(const wxImage& image, const CRect& area, Test test) {
  int n = 0;
  for (int y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, image.GetHeight()); ++y)
    for (int x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, image.GetWidth()); ++x)
      n += test(image, x, y) ? 1 : 0;
  return n;
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class BoxPlacesTest : public PlotProgramTest {
 protected:
  // The view's picture as the screen shows it.
  wxImage Picture(CWnd& view, const std::string& name) {
    view.Invalidate(TRUE);
    Pump(200);
    wxImage image;
    const CString path = SaveScreenshot(view.GetWxWindow(), name.c_str());
    EXPECT_TRUE(image.LoadFile(wxString::FromUTF8(path.GetString()), wxBITMAP_TYPE_PNG)) << path;
    return image;
  }

  // Every symbol and label of the plot lies clear of both boxes, which lie clear of each other;
  // on the screen's picture no symbol, fitted-line or abandonment-line pixel is under the
  // results box, and no line pixel under the legend (whose samples are the curves' symbols).
  void ExpectBoxesHideNothing(CPlotView& view, const std::string& name) {
    CGraphObject& graph = view.GetGraph();
    const wxImage shown = Picture(view, name);
    ASSERT_TRUE(shown.IsOk());
    const CRect results(graph.m_ResultsWnd.m_rect);
    ASSERT_TRUE(graph.IsResultsVisible() && graph.m_ResultsWnd.HasText()) << name;
    ASSERT_FALSE(results.IsRectEmpty()) << name;
    torvix::PlotMarks marks;
    graph.CollectPlotMarks(&marks);
    ASSERT_GT(marks.areas.size(), 4u) << name;
    std::vector<CRect> boxes{results};
    if (graph.IsLegendVisible()) boxes.emplace_back(graph.m_Window.Legend.m_rect);
    for (const CRect& box : boxes) {
      for (const RECT& mark : marks.areas) EXPECT_FALSE(Overlap(box, mark)) << name << ": " << CRect(mark).left;
      EXPECT_EQ(Count(shown, box, Blue), 0) << name;
      EXPECT_EQ(Count(shown, box, Teal), 0) << name;
    }
    if (boxes.size() == 2) {
      EXPECT_FALSE(Overlap(boxes[0], boxes[1])) << name;
    }
    EXPECT_EQ(Count(shown, results, Red), 0) << name;
    // The probes see the points and the line where they are.
    RECT plot;
    graph.GetPlotRect(&plot);
    EXPECT_GT(Count(shown, CRect(plot), Red), 200) << name;
    EXPECT_GT(Count(shown, CRect(plot), Blue), 50) << name;
  }

  CPoverZView* OpenPoverZ() {
    RunItem(kPoverZPlot);
    Pump(200);
    const auto views = PlotViews<CPoverZView>(3);
    return views.size() == 1 ? views[0] : nullptr;
  }
};

class PoverZBoxesTest : public BoxPlacesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PoverZBoxesTest, TheResultsBoxAndTheLegendHideNoPointLabelOrLine) {
  OpenExample(GetParam());
  CPoverZView* view = OpenPoverZ();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  const std::string sample = std::string(GetParam()).substr(0, std::string(GetParam()).find('.'));
  ExpectBoxesHideNothing(*view, "pz_plot_boxes_" + sample);
  // A smaller window: the boxes find their places again.
  view->GetParentFrame()->SetWindowPos(nullptr, 0, 0, 700, 520, SWP_NOMOVE | SWP_NOZORDER);
  Pump(200);
  ExpectBoxesHideNothing(*view, "pz_plot_boxes_small_" + sample);
}

INSTANTIATE_TEST_SUITE_P(GasSamples, PoverZBoxesTest,
                         ::testing::Values("dry_gas_volumetric.vrn", "wet_gas.vrn", "retrograde_gas.vrn"));

struct AnalysisPlot {
  const char* sample;
  int item;
  const char* name;
};

class AnalysisBoxesTest : public BoxPlacesTest, public ::testing::WithParamInterface<AnalysisPlot> {};

TEST_P(AnalysisBoxesTest, TheResultsBoxHidesNoPointLabelOrLine) {
  const AnalysisPlot& plot = GetParam();
  OpenExample(plot.sample);
  CompleteRockForAnalyses(*vornCase_);
  RunItem(plot.item);
  Pump(200);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  std::vector<CApparentOHIPPlotView*> views;
  for (IProjectView* view : Project()->GetViews())
    if (auto* analysis = dynamic_cast<CApparentOHIPPlotView*>(view)) views.push_back(analysis);
  ASSERT_EQ(views.size(), 1u);
  ExpectBoxesHideNothing(*views[0], plot.name);
}

INSTANTIATE_TEST_SUITE_P(Plots, AnalysisBoxesTest,
                         ::testing::Values(AnalysisPlot{"dry_gas_volumetric.vrn", 28, "apparent_ogip_voidage_boxes"},
                                           AnalysisPlot{"dry_gas_volumetric.vrn", 25, "apparent_ogip_time_boxes"},
                                           AnalysisPlot{"dry_gas_volumetric.vrn", 35, "havlena_odeh_boxes"},
                                           AnalysisPlot{"gas_with_aquifer.vrn", 41, "havlena_odeh_aquifer_boxes"},
                                           AnalysisPlot{"black_oil_gas_cap.vrn", 66, "apparent_ooip_voidage_boxes"},
                                           AnalysisPlot{"black_oil_gas_cap.vrn", 73, "havlena_odeh_oil_boxes"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A recovery plot of the prediction: the box keeps off its points, the fitted recovery line and
// the limit marker.
TEST_F(BoxPlacesTest, ThePressureRecoveryPlotsResultsBoxHidesNoPointOrLine) {
  OpenExample("black_oil_aquifer.vrn");
  vornCase_->SetInitialOOIP(45000.0);
  RunItem(158);
  Pump(200);
  const auto views = PlotViews<CPredictionPlotView>(157);
  ASSERT_EQ(views.size(), 1u) << messages_.LastText();
  ExpectBoxesHideNothing(*views.front(), "pressure_recovery_boxes");
}

// On paper, laid out for the printer, the results box hides no point or line either: on the
// printed page no red, blue or teal pixel lies where the box's texts are.
TEST_F(BoxPlacesTest, ThePrintedPoverZPlotsResultsBoxHidesNoPointOrLine) {
  OpenExample("dry_gas_volumetric.vrn");
  CPoverZView* view = OpenPoverZ();
  ASSERT_NE(view, nullptr);
  const std::filesystem::path pdf = std::filesystem::path(VORN_UI_ARTIFACTS) / "pz_plot_boxes_printed.pdf";
  std::filesystem::create_directories(pdf.parent_path());
  std::filesystem::remove(pdf);
  {
    CPrintToFile file(pdf.c_str());
    view->OnFilePrint();
    EXPECT_EQ(file.LastJobPages(), 1);
  }
  constexpr int kDpi = 100;
  const vorn::ui::test::PdfPicture page(pdf.string(), 1, kDpi);
  ASSERT_TRUE(page.Loaded());
  page.SaveAsPng((pdf.parent_path() / "pz_plot_boxes_printed.png").string());
  // The box's texts: from its second line's first word to its last line's last word.
  const auto words = vorn::ui::test::ReadPdfWords(pdf.string(), 1);
  const auto* first = vorn::ui::test::FindWord(words, "Error");
  const auto* last = vorn::ui::test::FindWord(words, "Specified)");
  const auto* widest = vorn::ui::test::FindWord(words, "Ult");
  ASSERT_TRUE(first && last && widest);
  const double toPixels = kDpi / 72.0;
  const CRect texts(static_cast<int>(first->xMin * toPixels) - 2, static_cast<int>(first->yMin * toPixels) - 2,
                    static_cast<int>(std::max(last->xMax, widest->xMax) * toPixels) + 2,
                    static_cast<int>(last->yMax * toPixels) + 2);
  ASSERT_FALSE(texts.IsRectEmpty());
  const auto count = [&](const CRect& area, auto test) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const COLORREF c = page.Pixel(x, y);
        if (c != CLR_INVALID && test(GetRValue(c), GetGValue(c), GetBValue(c))) ++n;
      }
    return n;
  };
  const auto red = [](int r, int g, int b) { return r - g >= 90 && r - b >= 60; };
  const auto blue = [](int r, int g, int b) { return b - r >= 90 && b - g >= 90; };
  const auto teal = [](int r, int g, int b) { return g - r >= 50 && b - r >= 50 && std::abs(g - b) <= 30; };
  EXPECT_EQ(count(texts, red), 0);
  EXPECT_EQ(count(texts, blue), 0);
  EXPECT_EQ(count(texts, teal), 0);
  const CRect whole(0, 0, page.Width(), page.Height());
  EXPECT_GT(count(whole, red), 200);
  EXPECT_GT(count(whole, blue), 50);
}

// The user's place is kept: dragged over the points, the box stays there through a reload,
// while the legend still finds a place clear of it.
TEST_F(BoxPlacesTest, AResultsBoxTheUserDraggedStaysWhereItWasPut) {
  OpenExample("dry_gas_volumetric.vrn");
  CPoverZView* view = OpenPoverZ();
  ASSERT_NE(view, nullptr);
  Pump(200);
  CGraphObject& graph = view->GetGraph();
  const CRect placed(graph.m_ResultsWnd.m_rect);
  ASSERT_FALSE(placed.IsRectEmpty());
  // Towards the first points, at the top left of the plot.
  RECT plot;
  graph.GetPlotRect(&plot);
  const CPoint grab(placed.left + 6, placed.top + 6);
  const CPoint target(plot.left + 40, plot.top + 30);
  ASSERT_TRUE(vorn::ui::test::DragWithMouse(*view, grab, target.x - grab.x, target.y - grab.y));
  Pump(200);
  const CRect dragged(graph.m_ResultsWnd.m_rect);
  EXPECT_NE(dragged, placed);
  EXPECT_EQ(graph.m_ResultsWnd.m_bAutoPlace, 0);
  EXPECT_TRUE(Project()->IsModified());
  view->LoadPlot();
  Pump(200);
  Picture(*view, "pz_plot_results_box_dragged");
  EXPECT_EQ(CRect(graph.m_ResultsWnd.m_rect), dragged);
  if (graph.IsLegendVisible()) {
    EXPECT_FALSE(Overlap(graph.m_Window.Legend.m_rect, dragged));
  }
}

}  // namespace
}  // namespace vorn::shell::test
