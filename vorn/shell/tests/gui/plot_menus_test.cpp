// The menus of plot and report windows in the running program: the dynamic Analysis submenus
// filled for the window's case as the outline fills them (a gas project reads "Calculate OGIP
// from History"), the project commands handed to the outline, and Analysis > Options... of a
// report window whenever its analysis has options; the lists keep their items while the case's
// outline is unchanged (refilled while shown, the toolkit's open submenu took no key or pointer).
#include <gtest/gtest.h>

#include <wx/menu.h>

#include "analysis_rock.h"
#include "analyses/reports/vorn_report.h"
#include "model/commands/case_analysis_commands.h"
#include "plot_program_fixture.h"
#include "reports/ui/vorn_report_view.h"
#include "shell/app/case_commands.h"
#include "shell/app/shell_ids.h"
#include "ui/menu.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::Pump;

struct CAnalysisPopups {
  CString calculateCaption;
  std::vector<CString> calculate;
  std::vector<UINT> calculateIds;
  std::vector<CString> review;
};

class PlotMenusTest : public PlotProgramTest {
 protected:
  // The Analysis menu of the menu shown, after the update of its Options... item.
  CAnalysisPopups AnalysisPopups() {
    Enabled(ID_ANALYSIS_OPTIONS);
    CAnalysisPopups popups;
    CMenu* bar = MainFrame()->GetMenu();
    if (!bar) return popups;
    for (int i = 0; i < bar->GetMenuItemCount(); ++i) {
      CMenu* analysis = bar->GetSubMenu(i);
      if (!analysis || analysis->GetMenuItemID(7) != ID_ANALYSIS_OPTIONS) continue;
      analysis->GetMenuString(2, popups.calculateCaption, MF_BYPOSITION);
      auto read = [](CMenu* menu, std::vector<CString>& texts, std::vector<UINT>* ids) {
        for (int k = 0; menu && k < menu->GetMenuItemCount(); ++k) {
          CString text;
          menu->GetMenuString(k, text, MF_BYPOSITION);
          texts.push_back(text);
          if (ids) ids->push_back(menu->GetMenuItemID(k));
        }
      };
      read(analysis->GetSubMenu(2), popups.calculate, &popups.calculateIds);
      read(analysis->GetSubMenu(5), popups.review, nullptr);
    }
    return popups;
  }
  void ActivateOutline() {
    MainFrame()->MDIActivate(FindView<CVornTreeView>()->GetParentFrame());
    Pump(100);
  }
};

TEST_F(PlotMenusTest, APlotWindowsAnalysisSubmenusAreTheOutlinesForItsCase) {
  OpenExample("dry_gas_volumetric.vrn");
  ActivateOutline();
  const CAnalysisPopups outline = AnalysisPopups();
  ASSERT_FALSE(outline.calculate.empty());
  RunItem(15);
  ASSERT_EQ(PlotViews(15).size(), 1u);
  const CAnalysisPopups plot = AnalysisPopups();
  EXPECT_EQ(plot.calculateCaption, "Calculate OGIP from History");
  EXPECT_EQ(plot.calculate, outline.calculate);
  EXPECT_EQ(plot.review, outline.review);
  for (const CString& text : plot.calculate) EXPECT_NE(text, "Temp");
  // Its entries run from the plot window.
  EXPECT_EQ(Enabled(plot.calculateIds.front()), TRUE);
  // The project's commands go to the outline.
  for (UINT id : {ID_PROJECT_OPTIONS, ID_SELECT_CASE, ID_NEW_CASE}) EXPECT_EQ(Enabled(id), TRUE) << id;
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
}

TEST_F(PlotMenusTest, TheAnalysisListsKeepTheirItemsWhileTheOutlineIsUnchanged) {
  OpenExample("dry_gas_volumetric.vrn");
  ActivateOutline();
  ASSERT_FALSE(AnalysisPopups().calculate.empty());
  wxMenuBar* bar = MainFrame()->GetMenu() ? MainFrame()->GetMenu()->GetWxMenuBar() : nullptr;
  ASSERT_NE(bar, nullptr);
  const int index = bar->FindMenu("Analysis");
  ASSERT_NE(index, wxNOT_FOUND);
  auto items = [&] {
    std::vector<const wxMenuItem*> shown;
    for (size_t popup : {2u, 5u}) {
      wxMenu* list = bar->GetMenu(static_cast<size_t>(index))->FindItemByPosition(popup)->GetSubMenu();
      for (size_t i = 0; list && i < list->GetMenuItemCount(); ++i) shown.push_back(list->FindItemByPosition(i));
    }
    return shown;
  };
  const std::vector<const wxMenuItem*> before = items();
  ASSERT_FALSE(before.empty());
  AnalysisPopups();  // the menu updated again, as when its submenu opens
  EXPECT_EQ(items(), before);
}

TEST_F(PlotMenusTest, AReportWindowOffersAnalysisOptionsWhereItsAnalysisHasThem) {
  OpenExample("dry_gas_volumetric.vrn");
  CompleteRockForAnalyses(*vornCase_);
  ActivateOutline();
  const CAnalysisPopups outline = AnalysisPopups();
  int withOptions = 0;
  int reports = 0;
  for (UINT id : outline.calculateIds) {
    if (id == 0) continue;
    vorn::shell::RunCaseCommand(*vornCase_, {ECaseCommand::kShowReport, static_cast<int>(id)});
    Pump(100);
    CMDIChildWnd* active = MainFrame()->MDIGetActive();
    auto* view = active ? dynamic_cast<CVornReportView*>(active->GetActiveView()) : nullptr;
    if (!view || !view->GetReport()) continue;
    ++reports;
    const BOOL options = vorn::model::HasAnalysisOptions(view->GetReport()->GetReportKind());
    withOptions += options ? 1 : 0;
    EXPECT_EQ(Enabled(ID_ANALYSIS_OPTIONS), options) << id;
    for (UINT project : {ID_PROJECT_OPTIONS, ID_SELECT_CASE, ID_NEW_CASE}) EXPECT_EQ(Enabled(project), TRUE) << project;
    EXPECT_EQ(AnalysisPopups().calculate, outline.calculate) << id;
  }
  EXPECT_GT(reports, 0);
  EXPECT_GT(withOptions, 0);
}

}  // namespace
}  // namespace vorn::shell::test
