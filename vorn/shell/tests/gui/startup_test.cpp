// Start-up: a project named on the command line opens with its outline and its log and no
// picker; without one the picker offers "Other" and the recent files.
#include <gtest/gtest.h>

#include "core/profile.h"
#include "model/case/vorn_case.h"
#include "model/case/program_version.h"
#include "program_fixture.h"
#include "ui/controls.h"
#include "ui/recentfiles.h"

namespace vorn::shell::test {
namespace {

// The main window's title: the program and its version.
const std::string kProgramTitle = std::string("Vorn ") + kProgramVersion;

using vorn::ui::test::ModalDialog;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

TEST_F(ProgramTest, AProjectOnTheCommandLineOpensWithItsOutlineAndLogAndNoPicker) {
  ModalDriver unexpected(3000);
  bool pickerShown = false;
  unexpected.Then([&](wxDialog& dialog) {
    pickerShown = true;
    dialog.EndModal(wxID_CANCEL);
  });
  unexpected.Start();
  ASSERT_TRUE(Start({Example("black_oil_gas_cap.vrn")}));
  Pump(300);
  EXPECT_FALSE(pickerShown);
  ASSERT_NE(Project(), nullptr);
  EXPECT_EQ(Project()->GetTitle(), "black_oil_gas_cap");
  EXPECT_EQ(std::string(TitleOf(MainFrame()).GetString()), kProgramTitle + " - black_oil_gas_cap");

  CVornTreeView* outline = FindView<CVornTreeView>();
  CVornEditView* log = FindView<CVornEditView>();
  ASSERT_TRUE(outline && log);
  EXPECT_EQ(TitleOf(outline->GetParentFrame()), "Project Outline - black_oil_gas_cap");
  EXPECT_EQ(TitleOf(log->GetParentFrame()), "Project Log");
  // The outline is in front, filled by the first idle pass: the project and its case.
  EXPECT_EQ(MainFrame()->MDIGetActive(), outline->GetParentFrame());
  CTreeCtrl& tree = outline->GetTreeCtrl();
  const HTREEITEM root = tree.GetRootItem();
  ASSERT_NE(root, 0u);
  EXPECT_EQ(tree.GetItemText(root), "Project");
  EXPECT_GT(tree.GetCount(), 20u);
  // The log shows the project's log.
  CString text;
  log->GetWindowText(text);
  EXPECT_EQ(text, Project()->GetLog());
  // The file joined the recent files.
  ASSERT_NE(app_->m_pRecentFileList, nullptr);
  EXPECT_EQ((*app_->m_pRecentFileList)[0], Example("black_oil_gas_cap.vrn"));

  Project()->UpdateAllViews(kHintCurrentCase, Project()->GetCase(0));
  Pump(200);
  EXPECT_FALSE(SaveScreenshot(MainFrame()->GetWxWindow(), "program_with_project").IsEmpty());
}

TEST_F(ProgramTest, WithoutAProjectThePickerListsOtherAndTheRecentFiles) {
  // Two recent files from an earlier run.
  WriteProfileString("Recent File List", "File1", Example("gas_with_aquifer.vrn"));
  WriteProfileString("Recent File List", "File2", Example("dry_gas_volumetric.vrn"));
  std::vector<CString> entries;
  ModalDriver picker;
  picker.Settle(10).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    CWnd* sheet = CWnd::FromWxWindow(&dialog);
    auto* list = static_cast<CListBox*>(sheet ? sheet->GetDescendantWindow(1079) : nullptr);
    if (!list) return false;
    for (int i = 0; i < list->GetCount(); ++i) {
      CString entry;
      list->GetText(i, entry);
      entries.push_back(entry);
    }
    SaveScreenshot(&dialog, "project_picker");
    dialog.EndModal(wxID_CANCEL);
    return true;
  }));
  picker.Start();
  ASSERT_TRUE(Start({}));
  EXPECT_TRUE(picker.Finished());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], "Other");
  EXPECT_TRUE(entries[1].Find("gas_with_aquifer.vrn") >= 0) << entries[1].GetString();
  EXPECT_TRUE(entries[2].Find("dry_gas_volumetric.vrn") >= 0) << entries[2].GetString();
  // Cancel: nothing opens, the main window stays empty.
  EXPECT_EQ(Project(), nullptr);
  EXPECT_EQ(std::string(TitleOf(MainFrame()).GetString()), kProgramTitle);
}

}  // namespace
}  // namespace vorn::shell::test
