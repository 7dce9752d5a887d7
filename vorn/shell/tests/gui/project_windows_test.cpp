// The project in the running program: saving under a new name, one project at a time, closing
// the outline, deleting a case with its windows open, the outline's case of an item, running
// items, the log, the window openers, the recent-file menu and the bars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/filedlg.h>

#include "case_window_view.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "plots/ui/prediction_plot_view.h"
#include "model/case/program_version.h"
#include "program_fixture.h"
#include "shell/app/shell_ids.h"
#include "ui/file_dialog.h"
#include "ui/menu.h"
#include "ui/recentfiles.h"

namespace vorn::shell::test {
namespace {

// The main window's title: the program and its version.
const std::string kProgramTitle = std::string("Vorn ") + kProgramVersion;

using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProjectWindowsTest : public ProgramTest {
 protected:
  void TearDown() override {
    if (caseTemplate_) {
      // The template's windows go with the project first.
      if (CVornDoc* project = Project()) project->SetModifiedFlag(FALSE);
      app_->CloseAllDocuments(FALSE);
      if (app_->m_pPlotTemplate == caseTemplate_.get()) app_->m_pPlotTemplate = nullptr;
    }
    ProgramTest::TearDown();
    caseTemplate_.reset();
  }

  void OpenExample(const char* name) {
    ASSERT_TRUE(Start({Example(name)}));
    ASSERT_NE(Project(), nullptr);
  }

  // A template of case windows standing in for the plot windows the program does not have yet.
  CMultiDocTemplate* CaseTemplate() {
    if (!caseTemplate_) {
      caseTemplate_ = std::make_unique<CMultiDocTemplate>(IDR_GRAPH, RUNTIME_CLASS(CProjectDocument),
                                                          RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CCaseWindowView));
    }
    return caseTemplate_.get();
  }

  // Opens a plot window of the case through the main frame, as the plots' dispatcher will.
  void OpenPlotOf(CVornCase* vornCase, int plotId) {
    app_->m_pPlotTemplate = CaseTemplate();
    ASSERT_TRUE(MainFrame()->OpenPlot(vornCase, plotId, 0, 2287));
    Project()->UpdateAllViews(kHintCasePlots, vornCase);
    Pump(50);
  }

  int CaseWindowCount() const {
    int count = 0;
    for (IProjectView* view : Project()->GetViews()) count += dynamic_cast<CCaseWindowView*>(view) != nullptr;
    return count;
  }

  CTreeCtrl& Tree() const { return FindView<CVornTreeView>()->GetTreeCtrl(); }

  // A new case, its properties sheet closed with Cancel; whether the sheet opened.
  bool NewCase() {
    vorn::ui::test::ModalDriver sheet;
    sheet.Settle(5).Then([](wxDialog& dialog) {
      CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    sheet.Start();
    FindView<CVornTreeView>()->DoNewCase();
    Pump(100);
    return sheet.Finished();
  }

  std::unique_ptr<CMultiDocTemplate> caseTemplate_;
};

TEST_F(ProjectWindowsTest, SaveAsWritesAFileThatOpensEqualAndTakesItsName) {
  OpenExample("gas_with_aquifer.vrn");
  const std::filesystem::path saved = settings_ / "renamed.vrn";
  vorn::ui::test::ModalDriver saveAs;
  vorn::ui::test::ChooseFile(saveAs, saved.string().c_str(), [](wxDialog& dialog) {
    EXPECT_TRUE(dynamic_cast<wxFileDialog&>(dialog).GetWildcard().Contains("*.vrn"));
  });
  saveAs.Start();
  Command(ID_FILE_SAVE_AS);
  EXPECT_TRUE(saveAs.Finished());
  ASSERT_TRUE(std::filesystem::exists(saved)) << messages_.LastText().GetString();
  EXPECT_EQ(Project()->GetTitle(), "renamed");
  EXPECT_EQ(std::string(TitleOf(MainFrame()).GetString()), kProgramTitle + " - renamed");
  EXPECT_EQ(TitleOf(FindView<CVornTreeView>()->GetParentFrame()), "Project Outline - renamed");
  EXPECT_FALSE(Project()->IsModified());
  // What was saved reads back into a project that saves the same bytes.
  CVornDoc reread;
  {
    vorn::model::CScopedProjectDoc reading(&reread);
    ASSERT_TRUE(reread.OnOpenDocument(saved.string().c_str()));
    ASSERT_TRUE(reread.OnSaveDocument((settings_ / "again.vrn").string().c_str()));
  }
  EXPECT_EQ(Bytes(saved), Bytes(settings_ / "again.vrn"));
  EXPECT_EQ(reread.GetCaseCount(), Project()->GetCaseCount());
  EXPECT_EQ(reread.GetReservoirName(), Project()->GetReservoirName());
}

TEST_F(ProjectWindowsTest, ACancelledSavePromptKeepsTheProjectAndOpensNothing) {
  OpenExample("gas_with_aquifer.vrn");
  Project()->SetModifiedFlag(TRUE);
  messages_.PushAnswer(IDCANCEL);
  EXPECT_EQ(app_->OpenDocumentFile(Example("dry_gas_volumetric.vrn")), nullptr);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->GetTitle(), "gas_with_aquifer");
  EXPECT_TRUE(messages_.LastText().Find("Save changes to gas_with_aquifer") >= 0) << messages_.LastText().GetString();
  // "No" lets the other project in.
  messages_.PushAnswer(IDNO);
  EXPECT_NE(app_->OpenDocumentFile(Example("dry_gas_volumetric.vrn")), nullptr);
  EXPECT_EQ(Project()->GetTitle(), "dry_gas_volumetric");
  EXPECT_EQ(app_->m_pOutlineTemplate->GetDocuments().size(), 1u);
}

TEST_F(ProjectWindowsTest, ClosingTheOutlineClosesTheProjectUnlessTheSaveIsCancelled) {
  OpenExample("gas_with_aquifer.vrn");
  Project()->SetModifiedFlag(TRUE);
  CFrameWnd* outline = FindView<CVornTreeView>()->GetParentFrame();
  messages_.PushAnswer(IDCANCEL);
  outline->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  Pump(100);
  ASSERT_NE(Project(), nullptr);
  EXPECT_NE(FindView<CVornTreeView>(), nullptr);
  messages_.PushAnswer(IDNO);
  FindView<CVornTreeView>()->GetParentFrame()->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  Pump(100);
  EXPECT_EQ(Project(), nullptr);
  EXPECT_TRUE(MainFrame()->GetChildren().empty());
  EXPECT_EQ(std::string(TitleOf(MainFrame()).GetString()), kProgramTitle);
}

TEST_F(ProjectWindowsTest, DeletingACaseWithItsWindowsOpenLeavesNoWindowOfIt) {
  OpenExample("gas_with_aquifer.vrn");
  CVornTreeView* outline = FindView<CVornTreeView>();
  // A second case, after its properties sheet.
  EXPECT_TRUE(NewCase());
  ASSERT_EQ(Project()->GetCaseCount(), 2);
  CVornCase* second = Project()->GetCase(1);
  OpenPlotOf(second, 25);
  OpenPlotOf(second, 28);
  OpenPlotOf(Project()->GetCase(0), 25);
  ASSERT_EQ(CaseWindowCount(), 3);
  SaveScreenshot(MainFrame()->GetWxWindow(), "case_windows_before_delete");

  outline->SelectCaseItem(second);
  messages_.PushAnswer(IDYES);
  MainFrame()->MDIActivate(outline->GetParentFrame());
  Command(ID_DELETE_CASE);
  EXPECT_EQ(messages_.Messages().back().text, "Are you sure you want to delete case:  New Case");
  ASSERT_EQ(Project()->GetCaseCount(), 1);
  // The second case's windows went before the case; the first case's window stays.
  EXPECT_EQ(CaseWindowCount(), 1);
  for (IProjectView* view : Project()->GetViews()) {
    if (auto* window = dynamic_cast<CCaseWindowView*>(view)) {
      EXPECT_EQ(window->GetWindowCase(), Project()->GetCase(0));
    }
  }
  EXPECT_TRUE(Project()->IsModified());
  SaveScreenshot(MainFrame()->GetWxWindow(), "case_windows_after_delete");
  // With one case left Delete Case is disabled.
  vorn::ui::test::CRecordingCmdUI state;
  state.m_nID = ID_DELETE_CASE;
  state.DoUpdate(MainFrame(), TRUE);
  EXPECT_EQ(state.enabled, FALSE);
}

TEST_F(ProjectWindowsTest, APlotIsOpenedOncePerCaseAndIdAndBroughtForwardAgain) {
  OpenExample("gas_with_aquifer.vrn");
  NewCase();
  Pump(50);
  CVornCase* first = Project()->GetCase(0);
  CVornCase* second = Project()->GetCase(1);
  OpenPlotOf(first, 25);
  OpenPlotOf(first, 28);
  ASSERT_EQ(CaseWindowCount(), 2);
  CMDIChildWnd* plot25 = MainFrame()->MDIGetActive();
  // The same case and id again: the first window comes forward.
  MainFrame()->MDIActivate(FindView<CVornTreeView>()->GetParentFrame());
  OpenPlotOf(first, 25);
  EXPECT_EQ(CaseWindowCount(), 2);
  EXPECT_NE(MainFrame()->MDIGetActive(), plot25);
  // The same id for another case is a window of its own, titled for its case.
  OpenPlotOf(second, 25);
  EXPECT_EQ(CaseWindowCount(), 3);
  // A window of a kind the program has no template for yet says so.
  app_->m_pPlotTemplate = nullptr;
  EXPECT_FALSE(MainFrame()->OpenPlot(first, 12, 0, 2287));
  EXPECT_EQ(messages_.LastText(), "The Plot window is not available yet.");
}

TEST_F(ProjectWindowsTest, AWindowTitleFollowsARenameOfItsCase) {
  OpenExample("gas_with_aquifer.vrn");
  CVornCase* vornCase = Project()->GetCase(0);
  OpenPlotOf(vornCase, 25);
  CMDIChildWnd* plot = MainFrame()->MDIGetActive();
  auto* frame = dynamic_cast<CChildFrame*>(plot);
  ASSERT_NE(frame, nullptr);
  frame->RebuildTitle();
  EXPECT_EQ(TitleOf(plot), CString("Havlena & Odeh OGIP Plot - ") + vornCase->GetName());
  vornCase->SetName("Renamed");
  Project()->UpdateAllViews(4, vornCase);
  EXPECT_EQ(TitleOf(plot), "Havlena & Odeh OGIP Plot - Renamed");
  // The outline shows the new name too.
  const HTREEITEM root = vornCase->GetBranchArray().GetAt(0)->GetTreeItem();
  EXPECT_EQ(Tree().GetItemText(root), "Renamed");
}

TEST_F(ProjectWindowsTest, TheCaseOfAnItemIsTheCaseAboveItAndTheOnlyCaseOfAOneCaseProject) {
  OpenExample("gas_with_aquifer.vrn");
  CVornTreeView* outline = FindView<CVornTreeView>();
  CVornCase* first = Project()->GetCase(0);
  const HTREEITEM project = Tree().GetRootItem();
  EXPECT_EQ(outline->GetCaseOfItem(project), first);
  NewCase();
  Pump(50);
  CVornCase* second = Project()->GetCase(1);
  const HTREEITEM reservoir = second->GetBranchArray().GetAt(4)->GetTreeItem();
  ASSERT_NE(reservoir, 0u);
  EXPECT_EQ(outline->GetCaseOfItem(reservoir, TRUE), second);
  // Selecting walked to the case's root.
  EXPECT_EQ(Tree().GetSelectedItem(), second->GetBranchArray().GetAt(0)->GetTreeItem());
  // Items above every case: the project's first case.
  EXPECT_EQ(outline->GetCaseOfItem(project), first);
  // The selection makes its case the current one.
  Tree().SelectItem(reservoir);
  Pump(20);
  EXPECT_EQ(Project()->GetCurrentCase(), second);
}

TEST_F(ProjectWindowsTest, RunningAnItemOpensItsWindowAndAHeadingRunsNothing) {
  OpenExample("gas_with_aquifer.vrn");
  CVornTreeView* outline = FindView<CVornTreeView>();
  CVornCase* vornCase = Project()->GetCase(0);
  Tree().SelectItem(Tree().GetRootItem());
  EXPECT_FALSE(outline->RunSelectedItem());
  // The PVT item opens its sheet over the item's case.
  CString title;
  vorn::ui::test::ModalDriver sheet;
  sheet.Settle(5).Then([&title](wxDialog& dialog) {
    title = dialog.GetTitle().utf8_str().data();
    CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  sheet.Start();
  Tree().SelectItem(vornCase->GetBranchArray().GetAt(6)->GetTreeItem());
  EXPECT_TRUE(outline->RunSelectedItem());
  Pump(50);
  EXPECT_TRUE(sheet.Finished());
  EXPECT_EQ(title, "PVT Properties - " + CString(vornCase->GetName()));
  // A plot item opens its plot: the cumulative production of the predictions.
  Tree().SelectItem(vornCase->GetBranchArray().GetAt(131)->GetTreeItem());
  EXPECT_TRUE(outline->RunSelectedItem());
  Pump(50);
  ASSERT_NE(MainFrame()->MDIGetActive(), nullptr);
  EXPECT_NE(dynamic_cast<CPredictionPlotView*>(MainFrame()->MDIGetActive()->GetActiveView()), nullptr);
  // The project's log item brings the log forward.
  Tree().SelectItem(Project()->GetBranchArray().GetAt(2)->GetTreeItem());
  EXPECT_TRUE(outline->RunSelectedItem());
  Pump(20);
  EXPECT_EQ(MainFrame()->MDIGetActive(), FindView<CVornEditView>()->GetParentFrame());
}

TEST_F(ProjectWindowsTest, TheLogKeepsWhatIsTypedAndF5StampsTheDateAndTime) {
  OpenExample("gas_with_aquifer.vrn");
  CVornEditView* log = FindView<CVornEditView>();
  ASSERT_NE(log, nullptr);
  Project()->SetModifiedFlag(FALSE);
  MainFrame()->MDIActivate(log->GetParentFrame());
  const int end = log->GetWindowTextLength();
  log->GetEditCtrl().SetSel(end, end);
  log->SendMessage(WM_CHAR, 'X');
  Pump(20);
  EXPECT_EQ(Project()->GetLog().Right(1), "X");
  EXPECT_TRUE(Project()->IsModified());
  // F5 through the main frame's keys.
  MSG key{MainFrame()->GetSafeHwnd(), WM_KEYDOWN, VK_F5, 0, 0, POINT{0, 0}};
  EXPECT_TRUE(MainFrame()->PreTranslateMessage(&key));
  Pump(20);
  CString text;
  log->GetWindowText(text);
  EXPECT_EQ(text.Right(3), " - ");
  EXPECT_EQ(Project()->GetLog(), text);
  SaveScreenshot(MainFrame()->GetWxWindow(), "project_log");
}

TEST_F(ProjectWindowsTest, ClearRecentFileListTakesTheEntriesOutOfTheMenu) {
  OpenExample("gas_with_aquifer.vrn");
  app_->AddToRecentFileList(Example("dry_gas_volumetric.vrn"));
  app_->AddToRecentFileList(Example("black_oil_gas_cap.vrn"));
  app_->AddToRecentFileList((settings_ / "another.vrn").string().c_str());
  ASSERT_EQ(app_->m_pRecentFileList->GetCount(), 4);
  CMenu* menu = MainFrame()->GetMenu();
  app_->m_pRecentFileList->UpdateMenu(menu);
  EXPECT_NE(menu->GetMenuState(57619, MF_BYCOMMAND), static_cast<UINT>(-1));
  Command(ID_CLEAR_RECENT_FILES);
  EXPECT_EQ(app_->m_pRecentFileList->GetCount(), 0);
  for (UINT id = 57617; id <= 57619; ++id) EXPECT_EQ(menu->GetMenuState(id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
  CString first;
  menu->GetMenuString(57616, first, MF_BYCOMMAND);
  EXPECT_EQ(first, "Recent File");
}

TEST_F(ProjectWindowsTest, HidingABarUnchecksItsItemAndShowingItChecksItAgain) {
  OpenExample("gas_with_aquifer.vrn");
  ASSERT_TRUE(MainFrame()->m_wndPlotBar.GetStyle() & WS_VISIBLE);
  Command(ID_TOGGLE_GRAPH_BAR);
  EXPECT_FALSE(MainFrame()->m_wndPlotBar.GetStyle() & WS_VISIBLE);
  EXPECT_FALSE(MainFrame()->GetMenu()->GetMenuState(ID_TOGGLE_GRAPH_BAR, MF_BYCOMMAND) & MF_CHECKED);
  Command(ID_TOGGLE_GRAPH_BAR);
  EXPECT_TRUE(MainFrame()->m_wndPlotBar.GetStyle() & WS_VISIBLE);
  EXPECT_TRUE(MainFrame()->GetMenu()->GetMenuState(ID_TOGGLE_GRAPH_BAR, MF_BYCOMMAND) & MF_CHECKED);
  // "Main" is the Project bar's standard command.
  Command(ID_VIEW_TOOLBAR);
  EXPECT_FALSE(MainFrame()->m_wndProjectBar.GetStyle() & WS_VISIBLE);
}

}  // namespace
}  // namespace vorn::shell::test

namespace vorn::shell::test {
namespace {

TEST_F(ProjectWindowsTest, TheAnalysisMenuListsTheOutlinesAnalysesWhenItOpens) {
  OpenExample("black_oil_gas_cap.vrn");
  MainFrame()->MDIActivate(FindView<CVornTreeView>()->GetParentFrame());
  // The menu asks for the options item's state as it opens.
  vorn::ui::test::CRecordingCmdUI options;
  options.m_nID = ID_ANALYSIS_OPTIONS;
  options.DoUpdate(MainFrame(), TRUE);
  EXPECT_EQ(options.enabled, FALSE);
  CMenu* menu = MainFrame()->GetMenu();
  CMenu* analysis = nullptr;
  for (int i = 0; i < menu->GetMenuItemCount() && !analysis; ++i) {
    CMenu* popup = menu->GetSubMenu(i);
    if (popup && popup->GetMenuItemID(7) == ID_ANALYSIS_OPTIONS) analysis = popup;
  }
  ASSERT_NE(analysis, nullptr);
  CString caption;
  analysis->GetMenuString(2, caption, MF_BYPOSITION);
  EXPECT_EQ(caption, "Calculate OOIP from History");
  CMenu* calculate = analysis->GetSubMenu(2);
  ASSERT_NE(calculate, nullptr);
  ASSERT_GT(calculate->GetMenuItemCount(), 0);
  EXPECT_EQ(calculate->GetMenuItemID(0), 64u);
  CString first;
  calculate->GetMenuString(0, first, MF_BYPOSITION);
  EXPECT_EQ(first, "Apparent OOIP - Apparent OOIP vs. Time");
  // The command opens the analysis' plot (one less than its report id).
  Command(64);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  auto* plot = FindView<CApparentOHIPPlotView>();
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->GetPlotKind(), 12);
}

}  // namespace
}  // namespace vorn::shell::test
