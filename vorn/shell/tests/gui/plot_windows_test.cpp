// The review plots in the running program: each opens from its outline item and from its menu
// command, once per case and kind; the readout follows the mouse; a plot prints through the
// print view. Screenshots and the printed page in <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis_rock.h"
#include "dataobjects/curve_obj.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "core/no_value.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "plots/ui/plot_view.h"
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
  // The dynamic command of the plot (its id plus one) brings the same window forward.
  Command(29);
  EXPECT_EQ(analysisViews().size(), 1u);
  SaveScreenshot(MainFrame()->GetWxWindow(), "analysis_plot_apparent_ogip_voidage");
}

}  // namespace
}  // namespace vorn::shell::test
