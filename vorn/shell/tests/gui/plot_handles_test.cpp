// The graph's own handles and dialogs in a plot window of the running program: Format > Axis
// X, Y and Alternate Y, Legend... and Results... open their dialogs from the menu (OK marks
// the project modified, Cancel does not); a double-click on a legend entry opens that curve's
// page; dragging the legend moves it, marks the project modified, and the place stays through
// a save and a reload of the plot.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis_rock.h"
#include "plots/ui/sensitivity_plot_view.h"
#include "ui/windc.h"
#include "graph/graph_annotation.h"
#include "graph/graph_dialogs.h"
#include "graph/legend.h"
#include "plot_program_fixture.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "shell/app/shell_ids.h"
#include "ui/dialog.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::Pump;

constexpr UINT ID_FORMAT_LEGEND = 32867;
constexpr UINT ID_FORMAT_RESULTS = 32879;
constexpr UINT ID_FORMAT_X_AXIS = 32881;
constexpr UINT ID_FORMAT_Y_AXIS = 32882;
constexpr UINT ID_FORMAT_ALT_Y_AXIS = 32883;

class PlotHandlesTest : public PlotProgramTest {
 protected:
  // Sends the menu command and ends the dialog it opens with the button; the dialog's title,
  // empty when none opened.
  wxString RunDialogCommand(UINT id, int button) {
    wxString title;
    vorn::ui::test::ModalDriver driver;
    driver.Then([&](wxDialog& window) {
      title = window.GetTitle();
      auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWxWindow(&window));
      ASSERT_NE(dialog, nullptr);
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    });
    driver.Start();
    Command(id);
    EXPECT_TRUE(driver.Finished()) << id;
    return title;
  }
  // The points of the client area in a region, boxed.
  static CRect RegionBox(CPlotView& view, GRAPHREGION region) {
    CRect client, box;
    view.GetClientRect(&client);
    for (int y = client.top; y < client.bottom; y += 3) {
      for (int x = client.left; x < client.right; x += 3) {
        if (view.GetGraph().GetHitRegion(CPoint(x, y)) != region) continue;
        box = box.IsRectEmpty() ? CRect(x, y, x + 1, y + 1) : box;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    }
    return box;
  }
};

TEST_F(PlotHandlesTest, TheFormatCommandsOpenTheirDialogsAndOkMarksTheProjectModified) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(15);
  ASSERT_EQ(PlotViews(15).size(), 1u);
  Pump(200);
  // Bg & Z has Z on the alternate Y axis; the results box is not shown on a review plot.
  for (UINT id : {ID_FORMAT_X_AXIS, ID_FORMAT_Y_AXIS, ID_FORMAT_ALT_Y_AXIS, ID_FORMAT_LEGEND}) {
    EXPECT_EQ(Enabled(id), TRUE) << id;
    EXPECT_FALSE(RunDialogCommand(id, IDCANCEL).empty()) << id;
    EXPECT_FALSE(Project()->IsModified()) << id;
  }
  EXPECT_EQ(Enabled(ID_FORMAT_RESULTS), FALSE);
  for (UINT id : {ID_FORMAT_X_AXIS, ID_FORMAT_LEGEND}) {
    Project()->SetModifiedFlag(FALSE);
    EXPECT_FALSE(RunDialogCommand(id, IDOK).empty()) << id;
    EXPECT_TRUE(Project()->IsModified()) << id;
  }
  // A plot of one Y axis has no alternate axis to format.
  RunItem(16);
  EXPECT_EQ(Enabled(ID_FORMAT_ALT_Y_AXIS), FALSE);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
}

TEST_F(PlotHandlesTest, AnAnalysisPlotsResultsDialogOpensFromTheMenu) {
  OpenExample("dry_gas_volumetric.vrn");
  CompleteRockForAnalyses(*vornCase_);
  RunItem(28);
  ASSERT_FALSE(PlotViews(2).empty());
  Pump(200);
  ASSERT_TRUE(PlotViews(2)[0]->GetGraph().IsResultsVisible());
  EXPECT_EQ(Enabled(ID_FORMAT_RESULTS), TRUE);
  Project()->SetModifiedFlag(FALSE);
  EXPECT_FALSE(RunDialogCommand(ID_FORMAT_RESULTS, IDOK).empty());
  EXPECT_TRUE(Project()->IsModified());
}

TEST_F(PlotHandlesTest, ADoubleClickOnALegendEntryOpensThatCurvesPage) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(15);
  CPlotView* view = PlotViews(15)[0];
  Pump(200);
  const CRect legend = RegionBox(*view, REGION_LEGEND);
  ASSERT_FALSE(legend.IsRectEmpty());
  // The second entry: the first point down the legend whose entry is curve 1.
  CPoint entry(-1, -1);
  for (int y = legend.top; y < legend.bottom && entry.x < 0; ++y) {
    CLegendHit hit;
    const CPoint at(legend.left + legend.Width() / 2, y);
    if (hit.HitTest(view, &view->GetGraph(), at) && hit.m_nHitArea == CLegendHit::AREA_CURVE && hit.m_nEntry == 1)
      entry = at;
  }
  ASSERT_GE(entry.x, 0);
  wxString title;
  vorn::ui::test::ModalDriver driver;
  driver.Then([&](wxDialog& window) {
    title = window.GetTitle();
    window.EndModal(wxID_CANCEL);
  });
  driver.Start();
  view->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(entry.x, entry.y));
  EXPECT_TRUE(driver.Finished());
  // The sheet's title is the curve's name.
  EXPECT_EQ(CString(title.utf8_str().data()), view->GetGraph().m_Curves.GetAt(1)->GetName());
}

TEST_F(PlotHandlesTest, DraggingTheLegendMovesItAndItsPlaceStaysThroughASaveAndAReload) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(15);
  CPlotView* view = PlotViews(15)[0];
  Pump(300);
  const CRect legend = RegionBox(*view, REGION_LEGEND);
  ASSERT_FALSE(legend.IsRectEmpty());
  DPOINT before{};
  view->GetGraph().GetLegendPercent(&before);
  Project()->SetModifiedFlag(FALSE);
  ASSERT_TRUE(vorn::ui::test::DragWithMouse(*view, CPoint(legend.left + 4, legend.top + 4), -200, 120));
  DPOINT after{};
  view->GetGraph().GetLegendPercent(&after);
  EXPECT_LT(after.x, before.x - 0.1);
  EXPECT_GT(after.y, before.y + 0.1);
  EXPECT_TRUE(Project()->IsModified());
  const CRect moved = RegionBox(*view, REGION_LEGEND);
  EXPECT_LT(moved.left, legend.left - 100);
  vorn::ui::test::SaveScreenshot(MainFrame()->GetWxWindow(), "plot_legend_dragged");

  const std::filesystem::path copy = std::filesystem::temp_directory_path() / "vorn_legend_drag.vrn";
  ASSERT_TRUE(Project()->OnSaveDocument(copy.c_str()));
  view->LoadPlot();
  Pump(200);
  DPOINT kept{};
  view->GetGraph().GetLegendPercent(&kept);
  EXPECT_DOUBLE_EQ(kept.x, after.x);
  EXPECT_DOUBLE_EQ(kept.y, after.y);
  EXPECT_EQ(RegionBox(*view, REGION_LEGEND), moved);
  std::filesystem::remove(copy);
}

// The corner pixel of the view as it draws itself.
COLORREF CornerColour(CView& view) {
  CRect client;
  view.GetClientRect(&client);
  CImageDC picture(client.Width(), client.Height());
  view.OnDraw(&picture);
  return picture.GetPixel(1, 1);
}

TEST_F(PlotHandlesTest, TheActivePaneOfAnAnalysisWindowIsFramedInRed) {
  OpenExample("gas_with_aquifer.vrn");
  vornCase_->SetInitialOGIP(180.0);
  constexpr int kKind = 7;
  ASSERT_NE(PrepareRadialSensitivity(*vornCase_, kKind), nullptr);
  RunItem(41);
  const auto plots = PlotViews<CApparentOHIPPlotView>(kKind);
  const auto studies = PlotViews<CSensitivityPlotView>(kKind);
  ASSERT_EQ(plots.size(), 1u);
  ASSERT_EQ(studies.size(), 1u);
  CFrameWnd* frame = plots[0]->GetParentFrame();
  ASSERT_TRUE(plots[0]->BothPanesShown());
  constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);
  frame->SetActiveView(plots[0]);
  Pump(100);
  EXPECT_EQ(CornerColour(*plots[0]), kRed);
  EXPECT_EQ(CornerColour(*studies[0]), kWhite);
  frame->SetActiveView(studies[0]);
  Pump(100);
  EXPECT_EQ(CornerColour(*plots[0]), kWhite);
  EXPECT_EQ(CornerColour(*studies[0]), kRed);
  vorn::ui::test::SaveScreenshot(MainFrame()->GetWxWindow(), "analysis_window_active_pane");
}

}  // namespace
}  // namespace vorn::shell::test

namespace vorn::shell::test {
namespace {

// Answers the graph's colour dialog with a colour of its own.
class CScriptedColour : public IGraphChooser {
 public:
  BOOL ChooseFont(CWnd*, LOGFONT&, COLORREF&, DWORD) override { return FALSE; }
  BOOL ChooseColor(CWnd*, COLORREF& colour) override {
    ++asked;
    colour = RGB(250, 240, 200);
    return TRUE;
  }
  int asked = 0;
};

class AnnotatedPlotTest : public PlotHandlesTest {
 protected:
  // The analysis plot with its point numbers; a point-number text away from every curve.
  CPlotView* OpenAnalysisPlot() {
    OpenExample("dry_gas_volumetric.vrn");
    CompleteRockForAnalyses(*vornCase_);
    RunItem(28);
    Pump(300);
    const auto views = PlotViews(2);
    return views.empty() ? nullptr : views[0];
  }
  static CText* FreeText(CPlotView& view, int* annotation) {
    CGraphObject& graph = view.GetGraph();
    for (int i = 0; i < graph.m_PlotAnnotations.GetSize(); ++i) {
      CGraphAnnotation* texts = graph.m_PlotAnnotations.GetAt(i);
      for (int t = 0; texts && t < texts->GetSize(); ++t) {
        const CRect box(texts->GetAt(t)->GetBounds());
        if (box.IsRectEmpty() || graph.ChkCurves(box.CenterPoint()) >= 0) continue;
        if (graph.GetHitRegion(box.CenterPoint()) != REGION_PLOT) continue;
        *annotation = i;
        return texts->GetAt(t);
      }
    }
    return nullptr;
  }
};

TEST_F(AnnotatedPlotTest, ADoubleClickOnALabelOpensItsTextPage) {
  CPlotView* view = OpenAnalysisPlot();
  ASSERT_NE(view, nullptr) << messages_.LastText();
  int annotation = -1;
  CText* text = FreeText(*view, &annotation);
  ASSERT_NE(text, nullptr);
  const CPoint at = CRect(text->GetBounds()).CenterPoint();
  int activePage = -1;
  wxString title;
  vorn::ui::test::ModalDriver driver;
  driver.Settle(3).Then([&](wxDialog& window) {
    title = window.GetTitle();
    if (auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromWxWindow(&window))) activePage = sheet->GetActiveIndex();
    window.EndModal(wxID_CANCEL);
  });
  driver.Start();
  view->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(at.x, at.y));
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(CString(title.utf8_str().data()), view->GetGraph().m_Curves.GetAt(annotation)->GetName());
  EXPECT_EQ(activePage, 1) << "the Text page";
}

TEST_F(AnnotatedPlotTest, ALabelDraggedKeepsItsNewPlaceAndTheBackgroundTakesAColour) {
  CPlotView* view = OpenAnalysisPlot();
  ASSERT_NE(view, nullptr) << messages_.LastText();
  int annotation = -1;
  CText* text = FreeText(*view, &annotation);
  ASSERT_NE(text, nullptr);
  const CRect before(text->GetBounds());
  Project()->SetModifiedFlag(FALSE);
  ASSERT_TRUE(vorn::ui::test::DragWithMouse(*view, before.CenterPoint(), 40, 30));
  const CRect after(text->GetBounds());
  EXPECT_NEAR(after.left - before.left, 40, 4);
  EXPECT_NEAR(after.top - before.top, 30, 4);
  EXPECT_TRUE(Project()->IsModified());

  // A double-click where the graph has nothing else: the background colour.
  CRect client;
  view->GetClientRect(&client);
  CPoint empty(-1, -1);
  for (int y = client.top + 2; y < client.bottom && empty.x < 0; y += 4) {
    for (int x = client.left + 2; x < client.right && empty.x < 0; x += 4) {
      if (view->GetGraph().GetHitRegion(CPoint(x, y)) == REGION_NONE) empty = CPoint(x, y);
    }
  }
  ASSERT_GE(empty.x, 0);
  CScriptedColour chooser;
  IGraphChooser* previous = SetGraphChooser(&chooser);
  Project()->SetModifiedFlag(FALSE);
  view->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(empty.x, empty.y));
  SetGraphChooser(previous);
  EXPECT_EQ(chooser.asked, 1);
  EXPECT_EQ(view->GetGraph().GetBkgnColor(), RGB(250, 240, 200));
  EXPECT_TRUE(Project()->IsModified());
}

}  // namespace
}  // namespace vorn::shell::test

namespace vorn::shell::test {
namespace {

TEST_F(PlotHandlesTest, AnAxisButtonWidensItsAxisAndMarksTheProjectModified) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(15);
  CPlotView* view = PlotViews(15)[0];
  CGraphObject& graph = view->GetGraph();
  graph.m_Axis[kAxisX].ShowMaxAdjBtns = TRUE;
  graph.UpdateGraphWindow(view);
  Pump(200);
  CRect button;
  GRAPHREGION region = REGION_NONE;
  for (int r = REGION_XBTN0; r <= REGION_XBTN3 && button.IsRectEmpty(); ++r) {
    button = RegionBox(*view, static_cast<GRAPHREGION>(r));
    region = static_cast<GRAPHREGION>(r);
  }
  ASSERT_FALSE(button.IsRectEmpty());
  const double before = graph.GetGPMaxS(kAxisX) - graph.GetGPMinS(kAxisX);
  Project()->SetModifiedFlag(FALSE);
  const CPoint at = button.CenterPoint();
  view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  Pump(100);
  EXPECT_NE(graph.GetGPMaxS(kAxisX) - graph.GetGPMinS(kAxisX), before) << region;
  EXPECT_TRUE(Project()->IsModified());
}

}  // namespace
}  // namespace vorn::shell::test
