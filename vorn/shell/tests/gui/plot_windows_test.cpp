// The review plots in the running program: each opens from its outline item and from its menu
// command, once per case and kind; the readout follows the mouse; a plot prints through the
// print view. Screenshots and the printed page in <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/image.h>

#include "analysis_rock.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_object.h"
#include "graph/graph_types.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "core/no_value.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "plots/ui/plot_view.h"
#include "reports/ui/vorn_report_view.h"
#include "plot_program_fixture.h"
#include "program_fixture.h"
#include "shell/app/shell_ids.h"
#include "ui/print.h"
#include "ui/statusbar.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

using PlotWindowsTest = PlotProgramTest;

TEST_F(PlotWindowsTest, ReviewPlotsOpenFromTheirItemsAndCommandsOncePerKind) {
  OpenExample("black_oil_gas_cap.vrn");
  struct {
    int branch;
    UINT command;
    int kind;
    const char* title;
  } plots[] = {{14, ID_SHOW_BORS_PLOT, 14, "Bo & Rs vs. P"},
               {15, ID_SHOW_BGZ_PLOT, 15, "Bg & Z vs. P"},
               {16, ID_SHOW_BW_PLOT, 16, "Bw vs. P"}};
  for (const auto& plot : plots) {
    RunItem(plot.branch);
    ASSERT_EQ(PlotViews(plot.kind).size(), 1u) << plot.kind;
    CPlotView* view = PlotViews(plot.kind)[0];
    EXPECT_EQ(view->GetCase(), vornCase_);
    EXPECT_STREQ(view->GetGraph().GetGraphTitle(1, nullptr), plot.title);
    EXPECT_GT(view->GetGraph().m_Curves.GetSize(), 0);
    EXPECT_EQ(view->GetReportId(), 17);
    // The menu command brings the same window forward.
    Command(plot.command);
    EXPECT_EQ(PlotViews(plot.kind).size(), 1u);
    EXPECT_EQ(MainFrame()->MDIGetActive(), view->GetParentFrame());
  }
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  // Plot 12 is also an analysis kind's number; its review window never saves results or offers
  // the analysis options.
  for (UINT id : {32870u, 32869u}) {
    vorn::ui::test::CRecordingCmdUI state;
    state.m_nID = id;
    state.DoUpdate(MainFrame(), TRUE);
    EXPECT_EQ(state.enabled, FALSE) << id;
  }
  SaveScreenshot(MainFrame()->GetWxWindow(), "review_plot_bw");
}

// A review plot names the reservoir as every other plot of a case does, not the case alone
// (a printed "Radial Aquifer" alone would not say which reservoir).
TEST_F(PlotWindowsTest, TheRelativePermeabilityPlotNamesTheReservoirAndTheCase) {
  OpenExample("black_oil_aquifer.vrn");
  int branch = -1;
  for (int i = 0; i < vornCase_->GetBranchArray().GetSize(); ++i)
    if (vornCase_->GetBranchArray().GetAt(i)->GetText() == "Relative Permeability Plot") branch = i;
  ASSERT_GE(branch, 0);
  RunItem(branch);
  ASSERT_EQ(PlotViews(19).size(), 1u) << messages_.LastText();
  const CGraphObject& graph = PlotViews(19)[0]->GetGraph();
  EXPECT_STREQ(graph.GetGraphTitle(0, nullptr), "Lindow / Radial Aquifer");
  EXPECT_STREQ(graph.GetGraphTitle(1, nullptr), "Kro & Krg vs. Sliq");
  SaveScreenshot(MainFrame()->GetWxWindow(), "review_plot_rel_perm");
}

TEST_F(PlotWindowsTest, AMissingTableShowsItsMessageAndOpensNothing) {
  OpenExample("dry_gas_volumetric.vrn");
  vornCase_->GetReservoirData().RemoveAllCfTableRows();
  vornCase_->GetReservoirData().SetCfType(CReservoirData::kCfVariable);
  Command(ID_SHOW_CF_PLOT);
  EXPECT_TRUE(PlotViews(12).empty());
  EXPECT_EQ(messages_.LastText(), "No Cf vs Pressure Data");
}

TEST_F(PlotWindowsTest, TheReadoutFollowsTheMouseAndThePlotPrints) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(15);
  ASSERT_EQ(PlotViews(15).size(), 1u);
  CPlotView* view = PlotViews(15)[0];
  Pump(200);
  CRect client;
  view->GetClientRect(&client);
  const CPoint centre = client.CenterPoint();
  ASSERT_EQ(view->GetGraph().GetHitRegion(centre), REGION_PLOT);
  view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
  auto* bar = dynamic_cast<CStatusBar*>(MainFrame()->GetDescendantWindow(AFX_IDW_STATUS_BAR));
  ASSERT_NE(bar, nullptr);
  CString x, y, y2;
  view->GetReadout(centre, x, y, y2);
  EXPECT_EQ(bar->GetPaneText(2), x);
  EXPECT_EQ(bar->GetPaneText(4), y);
  EXPECT_EQ(bar->GetPaneText(6), y2);
  EXPECT_NE(y2, "N/A") << "Z is on the second Y axis";
  // Further right is a higher pressure.
  CString x2, ignored;
  view->GetReadout(CPoint(centre.x + 40, centre.y), x2, ignored, ignored);
  EXPECT_GT(atof(x2), atof(x));

  const std::filesystem::path pdf = std::filesystem::path(VORN_UI_ARTIFACTS) / "review_plot_bgz.pdf";
  std::filesystem::create_directories(pdf.parent_path());
  {
    CPrintToFile file(pdf.c_str());
    view->OnFilePrint();
    EXPECT_EQ(file.LastJobPages(), 1);
  }
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  SaveScreenshot(MainFrame()->GetWxWindow(), "review_plot_bgz");
}

// The status bar's panes as they read, labels and values.
std::vector<std::string> StatusPanes(CMainFrame* frame) {
  auto* bar = dynamic_cast<CStatusBar*>(frame->GetDescendantWindow(AFX_IDW_STATUS_BAR));
  std::vector<std::string> panes;
  for (int pane = 0; bar && pane < bar->GetCount(); ++pane) panes.emplace_back(bar->GetPaneText(pane));
  return panes;
}

bool HasPane(const std::vector<std::string>& panes, const char* label) {
  return std::find(panes.begin(), panes.end(), label) != panes.end();
}

TEST_F(PlotWindowsTest, TheStatusBarShowsThePanesOfTheActiveWindowsKind) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(15);
  CMDIChildWnd* plot = MainFrame()->MDIGetActive();
  ASSERT_NE(plot, nullptr);
  Pump(100);
  EXPECT_TRUE(HasPane(StatusPanes(MainFrame()), "X:"));
  EXPECT_TRUE(HasPane(StatusPanes(MainFrame()), "Alt Y:"));

  RunItem(33);
  CMDIChildWnd* report = MainFrame()->MDIGetActive();
  ASSERT_NE(report, plot);
  ASSERT_NE(dynamic_cast<CVornReportView*>(report->GetActiveView()), nullptr);
  Pump(100);
  for (const char* label : {"X:", "Y:", "Alt Y:", "Slider:"}) {
    EXPECT_FALSE(HasPane(StatusPanes(MainFrame()), label)) << label << " on a report";
  }
  EXPECT_EQ(StatusPanes(MainFrame()).size(), 4u) << "the message pane, CAP, NUM and SCRL";

  MainFrame()->MDIActivate(plot);
  Pump(100);
  EXPECT_TRUE(HasPane(StatusPanes(MainFrame()), "X:")) << "back on the plot";
  EXPECT_TRUE(HasPane(StatusPanes(MainFrame()), "Alt Y:"));
  MainFrame()->MDIActivate(report);
  Pump(100);
  EXPECT_FALSE(HasPane(StatusPanes(MainFrame()), "X:")) << "back on the report";
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
}

TEST_F(PlotWindowsTest, AnAnalysisPlotOpensWithItsFittedLineFromItsItemAndItsCommand) {
  OpenExample("dry_gas_volumetric.vrn");
  CompleteRockForAnalyses(*vornCase_);
  RunItem(28);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  auto analysisViews = [&] {
    std::vector<CApparentOHIPPlotView*> views;
    for (CPlotView* view : PlotViews(2)) {
      if (auto* analysis = dynamic_cast<CApparentOHIPPlotView*>(view)) views.push_back(analysis);
    }
    return views;
  };
  ASSERT_EQ(analysisViews().size(), 1u);
  CApparentOHIPPlotView* view = analysisViews()[0];
  EXPECT_GT(view->GetGraph().m_Curves.GetSize(), 0);
  EXPECT_TRUE(vorn::HasValue(view->GetSlope()));
  // The axes as the window shows them, each with the unit of its numbers.
  EXPECT_STREQ(view->GetGraph().GetAxisTitle(kAxisX), "Voidage (MMRB)");
  EXPECT_STREQ(view->GetGraph().GetAxisTitle(kAxisY), "Apparent OGIP (Bscf)");
  // The dynamic command of the plot (its id plus one) brings the same window forward.
  Command(29);
  EXPECT_EQ(analysisViews().size(), 1u);
  SaveScreenshot(MainFrame()->GetWxWindow(), "analysis_plot_apparent_ogip_voidage");
}

// The analysis windows whose axis titles with their units are the longest: each title reads
// whole in the window (the Y title stands left of the plot box, clear of the window's edge)
// and the plot box keeps most of the window's width.
struct LongTitleWindow {
  const char* sample;
  int plot;
  int kind;
  const char* xTitle;
  const char* yTitle;
};

class LongAxisTitlesTest : public PlotProgramTest, public ::testing::WithParamInterface<LongTitleWindow> {};

TEST_P(LongAxisTitlesTest, TheTitlesWithTheirUnitsFitTheWindow) {
  const LongTitleWindow& c = GetParam();
  OpenExample(c.sample);
  CompleteRockForAnalyses(*vornCase_);
  RunItem(c.plot);
  std::vector<CApparentOHIPPlotView*> views;
  for (CPlotView* view : PlotViews(c.kind)) {
    if (auto* analysis = dynamic_cast<CApparentOHIPPlotView*>(view)) views.push_back(analysis);
  }
  ASSERT_EQ(views.size(), 1u) << messages_.LastText();
  CApparentOHIPPlotView& view = *views[0];
  Pump(200);
  CGraphObject& graph = view.GetGraph();
  EXPECT_STREQ(graph.GetAxisTitle(kAxisX), c.xTitle);
  EXPECT_STREQ(graph.GetAxisTitle(kAxisY), c.yTitle);

  CRect client;
  view.GetClientRect(&client);
  RECT plot{};
  graph.GetPlotRect(&plot);
  EXPECT_GT(plot.left, 0);
  EXPECT_GE(2 * (plot.right - plot.left), client.Width()) << "the Y title takes half the window";
  const CString path = SaveScreenshot(view.GetWxWindow(), ("analysis_axes_" + std::to_string(c.kind)).c_str());
  wxImage image;
  ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(path.GetString()), wxBITMAP_TYPE_PNG)) << path;
  // No ink in the window's first column beside the plot box: the Y title is not cut there.
  const int middle = (plot.top + plot.bottom) / 2;
  for (int y = middle - 12; y <= middle + 12; ++y) {
    const bool ink = image.GetRed(0, y) < 128 && image.GetGreen(0, y) < 128 && image.GetBlue(0, y) < 128;
    EXPECT_FALSE(ink) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, LongAxisTitlesTest,
    ::testing::Values(LongTitleWindow{"gas_with_aquifer.vrn", 55, 10, "S / (Eg + Efwg) (psi Mscf/RB)", "F / (Eg + Efwg) (Bscf)"},
                      LongTitleWindow{"gas_with_aquifer.vrn", 44, 8, "Eg + Efwg (RB/Mscf)", "F - We (MMRB)"},
                      LongTitleWindow{"black_oil_gas_cap.vrn", 108, 16, "(Eg + Efwg) / (Eo + Efwo) (STB/Mscf)",
                                      "F / (Eo + Efwo) (MSTB)"},
                      LongTitleWindow{"black_oil_aquifer.vrn", 92, 21, "S / (Eo + Efwo) (psi STB/RB)",
                                      "F / (Eo + Efwo) (MSTB)"}),
    [](const ::testing::TestParamInfo<LongTitleWindow>& info) { return "Kind" + std::to_string(info.param.kind); });

}  // namespace
}  // namespace vorn::shell::test
