// "Update Data" in the running program: from an analysis window it opens the curve sheet at
// the "Selection" page, where Cancel changes nothing and OK refits the analysis, reloads the
// plot and is kept by the saved project; the recovery plots of a prediction offer it with their
// own selection page, other prediction plots do not; an analysis report offers it in a sheet of
// its own, other reports do not. Screenshots in <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <wx/toolbar.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analyses/apparent_ohip.h"
#include "analysis_rock.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "plot_program_fixture.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "plots/ui/prediction_plot_view.h"
#include "program_fixture.h"
#include "reports/ui/vorn_report_view.h"
#include "shell/sheets/point_selection_pages.h"
#include "ui/propsheet.h"
#include "ui_test_support.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::CRecordingCmdUI;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

constexpr UINT ID_UPDATE_ANALYSIS_DATA = 32843;
constexpr UINT ID_SELECT_POINTS_BUTTON = 32018;
constexpr UINT ID_DESELECT_POINTS_BUTTON = 32019;
constexpr UINT ID_SHOW_REPORT = 32884;
constexpr int kDeselect = 1102;
constexpr int kGasAnalysisItem = 28;
constexpr int kGasAnalysisKind = 2;
constexpr int kBgZPlot = 15;

CPropertySheet* SheetOf(wxDialog& dialog) { return dynamic_cast<CPropertySheet*>(CWnd::FromWxWindow(&dialog)); }

// What the sheet showed when it came up.
struct CShownSheet {
  std::string title;
  int pages = 0;
  bool selectionActive = false;
  std::vector<bool> ticks;
};

class UpdateAnalysisDataTest : public PlotProgramTest {
 protected:
  CApparentOHIPPlotView* OpenGasAnalysis() {
    OpenExample("dry_gas_volumetric.vrn");
    CompleteRockForAnalyses(*vornCase_);
    RunItem(kGasAnalysisItem);
    const auto views = PlotViews<CApparentOHIPPlotView>(kGasAnalysisKind);
    return views.empty() ? nullptr : views.front();
  }
  std::vector<int> StoredSelection(const CVornCase& c) const {
    std::vector<int> flags;
    for (int i = 0; i < c.GetPressureArray().GetCount(); ++i)
      flags.push_back(c.GetPressureArray().GetAt(i)->IsPointSelected(kGasAnalysisKind));
    return flags;
  }
  // The row of the last usable, selected step and its pressure entry.
  static std::pair<int, int> LastSelectedRow(const CApparentOHIP& analysis) {
    std::pair<int, int> found{0, -1};
    for (int i = 0; i < analysis.GetStepCount(); ++i) {
      if (analysis.GetStep(i)->eligible && analysis.GetStep(i)->selected) found = {i + 1, analysis.GetStep(i)->index};
    }
    return found;
  }
  static int Enabled(CCmdTarget& target, UINT id) {
    CRecordingCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(&target, FALSE);
    return ui.enabled;
  }
  // Runs the command with a driver that records the sheet, unticks the grid's row (0: none)
  // with the page's Deselect button and ends the sheet with the button.
  CShownSheet RunSheet(UINT command, int row, int button, const char* screenshot) {
    CShownSheet shown;
    ModalDriver driver;
    driver.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      CPropertySheet* sheet = SheetOf(dialog);
      auto* page = sheet ? dynamic_cast<CSelectionPage*>(sheet->GetActivePage()) : nullptr;
      if (!page || !page->Grid().GetSafeHwnd()) return false;
      shown.title = dialog.GetTitle().utf8_str().data();
      shown.pages = sheet->GetPageCount();
      shown.selectionActive = true;
      if (row > 0) {
        page->Grid().SetCurrentCell(ROWCOL(row), 2);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(kDeselect, BN_CLICKED), 0);
      }
      shown.ticks = page->Grid().Ticks();
      // The points show: both columns share the grid's width.
      EXPECT_GT(page->Grid().GetColWidth(1), 0);
      EXPECT_GT(page->Grid().GetColWidth(2), 0);
      return true;
    })).Settle(5).Then([&](wxDialog& dialog) {
      SaveScreenshot(&dialog, screenshot);
      CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(button), BN_CLICKED), 0);
    });
    driver.Start();
    Command(command);
    Pump(100);
    EXPECT_TRUE(driver.Finished()) << "no selection page came up";
    return shown;
  }
};

TEST_F(UpdateAnalysisDataTest, FromAnAnalysisWindowCancelKeepsTheCaseAndOkRefitsAndIsSaved) {
  CApparentOHIPPlotView* view = OpenGasAnalysis();
  ASSERT_NE(view, nullptr);
  CApparentOHIP* analysis = view->GetAnalysis();
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(Enabled(*view, ID_UPDATE_ANALYSIS_DATA), TRUE);
  // The Plot bar's last button, after the two point-selection buttons.
  const CToolBar& bar = MainFrame()->m_wndPlotBar;
  const int button = bar.CommandToIndex(ID_UPDATE_ANALYSIS_DATA);
  ASSERT_GE(button, 2);
  EXPECT_EQ(button, bar.GetCount() - 1);
  EXPECT_EQ(bar.GetItemID(button - 1), ID_SELECT_POINTS_BUTTON);
  EXPECT_EQ(bar.GetItemID(button - 2), ID_DESELECT_POINTS_BUTTON);
  EXPECT_TRUE(bar.GetToolBarCtrl()->GetToolByPos(button)->IsEnabled());
  const auto [row, point] = LastSelectedRow(*analysis);
  ASSERT_GT(row, 0);
  const std::vector<int> before = StoredSelection(*vornCase_);
  const double slope = view->GetSlope();
  const CString curveName = view->GetGraph().m_Curves.GetAt(0)->GetName();
  Project()->SetModifiedFlag(FALSE);

  struct Case {
    int button;
    bool changes;
  };
  for (const Case c : {Case{IDCANCEL, false}, Case{IDOK, true}}) {
    const CShownSheet shown = RunSheet(ID_UPDATE_ANALYSIS_DATA, row, c.button, "update_data_analysis_sheet");
    ASSERT_TRUE(shown.selectionActive) << c.button;
    EXPECT_EQ(shown.title, std::string(curveName.GetString())) << "the curve sheet of curve 0";
    EXPECT_EQ(shown.pages, 4) << "Symbols, Text, Data and Selection";
    ASSERT_GE(shown.ticks.size(), size_t(row));
    EXPECT_FALSE(shown.ticks[size_t(row - 1)]);
    EXPECT_EQ(Project()->IsModified(), c.changes) << c.button;
    EXPECT_EQ(StoredSelection(*vornCase_) != before, c.changes) << c.button;
    EXPECT_EQ(vornCase_->GetPressureArray().GetAt(point)->IsPointSelected(kGasAnalysisKind), c.changes ? 0 : 1);
    EXPECT_EQ(view->GetSlope() != slope, c.changes) << "the line is fitted again only after OK";
    // The plot was loaded again from the case: its curve is a new, unlocked one.
    ASSERT_GT(view->GetGraph().m_Curves.GetSize(), 0);
    EXPECT_EQ(view->GetGraph().m_Curves.GetAt(0)->GetReadOnly(), 0);
  }
  SaveScreenshot(MainFrame()->GetWxWindow(), "update_data_analysis_refitted");

  const std::filesystem::path path = settings_ / "selection.vrn";
  const std::vector<int> chosen = StoredSelection(*vornCase_);
  ASSERT_TRUE(Project()->OnSaveDocument(path.c_str()));
  ASSERT_TRUE(Project()->OnOpenDocument(path.c_str()));
  EXPECT_EQ(StoredSelection(*Project()->GetCase(0)), chosen);
}

TEST_F(UpdateAnalysisDataTest, ASelectionTooShortOnThePageKeepsTheSheetOpenAndTheCaseUnchanged) {
  CApparentOHIPPlotView* view = OpenGasAnalysis();
  ASSERT_NE(view, nullptr);
  const std::vector<int> before = StoredSelection(*vornCase_);
  Project()->SetModifiedFlag(FALSE);
  messages_.Clear();
  int stayed = -1;
  ModalDriver driver;
  driver.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    CPropertySheet* sheet = SheetOf(dialog);
    auto* page = sheet ? dynamic_cast<CSelectionPage*>(sheet->GetActivePage()) : nullptr;
    if (!page || !page->Grid().GetSafeHwnd()) return false;
    page->Grid().SelectRange(CGXRange().SetTable());
    page->SendMessage(WM_COMMAND, MAKEWPARAM(kDeselect, BN_CLICKED), 0);
    CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDOK), BN_CLICKED), 0);
    stayed = vorn::ui::test::ModalDialog() == &dialog ? 1 : 0;
    CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
    return true;
  }));
  driver.Start();
  Command(ID_UPDATE_ANALYSIS_DATA);
  Pump(100);
  ASSERT_TRUE(driver.Finished());
  EXPECT_EQ(stayed, 1) << "OK with no point left is refused";
  EXPECT_EQ(messages_.LastText(), "You must select at least two points.");
  EXPECT_EQ(StoredSelection(*vornCase_), before);
  EXPECT_FALSE(Project()->IsModified());
}

TEST_F(UpdateAnalysisDataTest, AnAnalysisReportOffersItsSelectionInASheetOfItsOwnOtherReportsDoNot) {
  CApparentOHIPPlotView* view = OpenGasAnalysis();
  ASSERT_NE(view, nullptr);
  const auto [row, point] = LastSelectedRow(*view->GetAnalysis());
  ASSERT_GT(row, 0);
  Command(ID_SHOW_REPORT);
  auto* report = dynamic_cast<CVornReportView*>(MainFrame()->MDIGetActive()->GetActiveView());
  ASSERT_NE(report, nullptr);
  ASSERT_NE(report->GetReport(), nullptr);
  EXPECT_EQ(Enabled(*report, ID_UPDATE_ANALYSIS_DATA), TRUE);
  const int generations = report->GetGenerations();

  const CShownSheet shown = RunSheet(ID_UPDATE_ANALYSIS_DATA, row, IDOK, "update_data_report_sheet");
  EXPECT_EQ(shown.title, "Analysis Properties");
  EXPECT_EQ(shown.pages, 1);
  EXPECT_EQ(vornCase_->GetPressureArray().GetAt(point)->IsPointSelected(kGasAnalysisKind), 0);
  EXPECT_TRUE(Project()->IsModified());
  EXPECT_GT(report->GetGenerations(), generations) << "the report is written again";

  // A review plot's report is no analysis report.
  RunItem(kBgZPlot);
  Command(ID_SHOW_REPORT);
  auto* pvt = dynamic_cast<CVornReportView*>(MainFrame()->MDIGetActive()->GetActiveView());
  ASSERT_NE(pvt, nullptr);
  ASSERT_NE(pvt, report);
  EXPECT_EQ(Enabled(*pvt, ID_UPDATE_ANALYSIS_DATA), FALSE);
  Pump(100);
  const CToolBar& bar = MainFrame()->m_wndPlotBar;
  EXPECT_FALSE(bar.GetToolBarCtrl()->GetToolByPos(bar.CommandToIndex(ID_UPDATE_ANALYSIS_DATA))->IsEnabled());
}

class RecoveryPlotsTest : public UpdateAnalysisDataTest {
 protected:
  void SetUp() override {
    UpdateAnalysisDataTest::SetUp();
    OpenExample("black_oil_aquifer.vrn");
    vornCase_->SetInitialOOIP(45000.0);
  }
};

TEST_F(RecoveryPlotsTest, OnlyTheRecoveryPlotsOfferTheirSelectionPage) {
  struct Case {
    int kind;
    int enabled;
  };
  for (const Case c : {Case{157, TRUE}, Case{160, TRUE}, Case{133, FALSE}}) {
    RunItem(c.kind + 1);
    const auto views = PlotViews<CPredictionPlotView>(c.kind);
    ASSERT_EQ(views.size(), 1u) << c.kind << " " << messages_.LastText();
    CPredictionPlotView& view = *views.front();
    for (const UINT id : {ID_UPDATE_ANALYSIS_DATA, ID_SELECT_POINTS_BUTTON, ID_DESELECT_POINTS_BUTTON}) {
      EXPECT_EQ(Enabled(view, id), c.enabled) << c.kind << " " << id;
    }
  }
}

TEST_F(RecoveryPlotsTest, TheToolBarsPointCommandsSelectTheFitsPointsOnThePlot) {
  RunItem(158);
  const auto views = PlotViews<CPredictionPlotView>(157);
  ASSERT_EQ(views.size(), 1u) << messages_.LastText();
  CPredictionPlotView& view = *views.front();
  const int points = view.GetGraph().m_Curves.GetAt(0)->GetNumPoints();
  ASSERT_GE(points, 3);
  constexpr UINT ID_SELECT_POINTS_MENU = 32020;
  EXPECT_EQ(Enabled(view, ID_SELECT_POINTS_MENU), TRUE);
  Command(ID_SELECT_POINTS_BUTTON);
  EXPECT_TRUE(view.IsSelectingPoints());
  // A click on the first point deselects it; the command again ends the selection and keeps it.
  CURVEPOINT first{};
  ASSERT_TRUE(view.GetGraph().m_Curves.GetAt(0)->GetCurvePoint(0, &first));
  const DPOINT value{first.x, first.y};
  POINT at{};
  view.GetGraph().GPtoLP(kAxisY, &value, &at);
  view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  Project()->SetModifiedFlag(FALSE);
  Command(ID_SELECT_POINTS_BUTTON);
  EXPECT_FALSE(view.IsSelectingPoints());
  std::vector<UINT> stored = vornCase_->GetPredictionData().GetPointSelection(0);
  ASSERT_EQ(stored.size(), size_t(points));
  EXPECT_EQ(stored[0], first.flag ? 0u : 1u);
  EXPECT_TRUE(Project()->IsModified());
  // The other button selects every point again.
  Command(ID_DESELECT_POINTS_BUTTON);
  stored = vornCase_->GetPredictionData().GetPointSelection(0);
  EXPECT_EQ(stored, std::vector<UINT>(size_t(points), 1u));
  EXPECT_FALSE(view.IsSelectingPoints());
}

TEST_F(RecoveryPlotsTest, ThePressureRecoverySelectionIsStoredForItsKindOnOk) {
  RunItem(158);
  const auto views = PlotViews<CPredictionPlotView>(157);
  ASSERT_EQ(views.size(), 1u) << messages_.LastText();
  ASSERT_GT(views.front()->GetGraph().m_Curves.GetSize(), 0);
  const int points = views.front()->GetGraph().m_Curves.GetAt(0)->GetNumPoints();
  ASSERT_GE(points, 3);
  Project()->SetModifiedFlag(FALSE);
  const CShownSheet shown = RunSheet(ID_UPDATE_ANALYSIS_DATA, 1, IDOK, "update_data_recovery_sheet");
  ASSERT_TRUE(shown.selectionActive);
  EXPECT_EQ(shown.ticks.size(), size_t(points));
  const std::vector<UINT>& stored = vornCase_->GetPredictionData().GetPointSelection(0);
  ASSERT_EQ(stored.size(), size_t(points));
  EXPECT_EQ(stored[0], 0u);
  EXPECT_TRUE(vornCase_->GetPredictionData().GetPointSelection(1).empty()) << "the WOR plot's choice is its own";
  EXPECT_TRUE(Project()->IsModified());
  SaveScreenshot(MainFrame()->GetWxWindow(), "update_data_recovery_plot");
}

}  // namespace
}  // namespace vorn::shell::test
