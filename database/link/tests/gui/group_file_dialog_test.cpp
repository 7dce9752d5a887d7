// Group files through the desktop's chooser under a display: saved and read back by the link
// with the chooser answered as a user would, and the description shown for each file selected.
#include <gtest/gtest.h>

#include <fstream>

#include <wx/filedlg.h>

#include "core/profile.h"
#include "dialog_driving.h"
#include "link/completion_selection_dlg.h"
#include "link/group_file_dlg.h"
#include "query_fixture.h"
#include "scratch_folder.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::ModalDriver;

class CSelectingGroupFileDialog : public CGroupFileDialog {
 public:
  using CGroupFileDialog::CGroupFileDialog;
  using CGroupFileDialog::OnFileSelected;
};

TEST(GroupFileDialog, ASelectedFileShowsItsDescriptionOrIsRefused) {
  const std::filesystem::path folder = FreshScratchFolder("group_file_dialog");
  const struct {
    const char* bytes;
    const char* shown;
    bool refused;
  } cases[] = {
      {"GROUPFILE 5.0\r\nNorth wells\r\n0\r\n", "North wells", false},
      {"GROUPFILE anything\r\n", "", false},
      {"groupfile 5.0\r\nlower case\r\n", " ", true},
      {"", " ", true},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::filesystem::path file = folder / ("f" + std::to_string(++n) + ".grp");
    std::ofstream(file, std::ios::binary) << c.bytes;
    CRecordingMessageSink messages;
    CScopedMessageSink sink(&messages);
    CSelectingGroupFileDialog dialog(TRUE, "", nullptr, nullptr, OFN_FILEMUSTEXIST, nullptr, nullptr);
    dialog.OnFileSelected(folder.string().c_str());
    EXPECT_EQ(dialog.GetTextField(), "") << "a folder is not checked";
    dialog.OnFileSelected(file.string().c_str());
    EXPECT_EQ(dialog.GetDescription(), c.shown) << c.bytes;
    EXPECT_EQ(dialog.GetTextField(), c.shown);
    EXPECT_EQ(messages.LastText(), c.refused ? "This file is NOT a ZEB Group File" : "") << c.bytes;
    EXPECT_EQ(messages.Beeps().size(), c.refused ? 1u : 0u);
  }
}

class GroupFileChooserTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
    folder_ = FreshScratchFolder("group_file_chooser");
    WritePrivateProfileString("Paths", "Torvane Group File Path", folder_.string().c_str(), GetFamilyIniPath());
  }
  std::filesystem::path folder_;
};

TEST_P(GroupFileChooserTest, SavedThroughTheChooserAndReadBack) {
  CDBKeyIDArray ids, read;
  ids.Add(new CDBKeyID(Completion("P1", 1)));
  ids.Add(new CDBKeyID(Interval("P1", "Z1", 1)));
  link_.SetGroupFileNameDesc("file.grp", "Pine wells");
  {
    ModalDriver driver;
    driver.Settle(15);
    driver.Then([](wxDialog& w) {
      auto* chooser = dynamic_cast<wxFileDialog*>(&w);
      ASSERT_NE(chooser, nullptr);
      EXPECT_EQ(chooser->GetMessage(), "Save As");
      EXPECT_EQ(chooser->GetFilename(), "file.grp") << "the link's last name";
      vorn::ui::test::SaveScreenshot(&w, "group_file_save");
    });
    vorn::ui::test::ChooseFile(driver, (folder_ / "pine").string().c_str());
    driver.Start();
    link_.SaveGroupFile(ids);
    EXPECT_TRUE(driver.Finished());
  }
  ASSERT_TRUE(std::filesystem::exists(folder_ / "pine.grp"));
  std::ifstream in(folder_ / "pine.grp", std::ios::binary);
  std::string header, description;
  std::getline(in, header);
  std::getline(in, description);
  EXPECT_EQ(description, "Pine wells\r") << "the description offered, kept";

  for (int button : {IDCANCEL, IDOK}) {
    ModalDriver driver;
    if (button == IDOK) {
      vorn::ui::test::ChooseFile(driver, (folder_ / "pine.grp").string().c_str());
    } else {
      driver.Then([](wxDialog& w) { w.EndModal(wxID_CANCEL); });
    }
    driver.Start();
    EXPECT_EQ(link_.ReadGroupFile(read), button == IDOK ? 1 : 0);
    EXPECT_TRUE(driver.Finished());
  }
  ASSERT_EQ(read.GetSize(), 2);
  EXPECT_EQ(read[1]->GetZoneCode(), "Z1");
  EXPECT_EQ(link_.GetGroupFileDescription(), "Pine wells");
  EXPECT_EQ(link_.GetGroupFileName(), (folder_ / "pine.grp").string().c_str());
}

// "Open Group File..." in the selection dialog: the file's identifiers replace the selection;
// a cancelled chooser leaves it.
TEST_P(GroupFileChooserTest, TheSelectionDialogTakesAGroupFile) {
  std::ofstream(folder_ / "q.grp", std::ios::binary) << "GROUPFILE 5.0\r\nquail\r\n2\r\nQ1,N/A\r\nGONE,N/A\r\n";
  CDBKeyIDArray selection;
  selection.Add(new CDBKeyID(Completion("P1", 1)));
  CCompletionIDSelDlg dialog;
  dialog.SetEntityIdList(link_.GetDBKeyIDArray(), &selection);
  dialog.SetDatabaseLink(&link_);
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    EXPECT_EQ(Text(d, 104), "   1");
    for (bool choose : {false, true}) {
      ModalDriver chooser;
      if (choose) {
        vorn::ui::test::ChooseFile(chooser, (folder_ / "q.grp").string().c_str());
      } else {
        chooser.Then([](wxDialog& f) { f.EndModal(wxID_CANCEL); });
      }
      chooser.Start();
      Press(d, 1006);
      EXPECT_TRUE(chooser.Finished());
      EXPECT_EQ(Text(d, 104), "   1") << (choose ? "Q1 in place of P1" : "cancelled: P1 stays");
    }
    Press(d, IDOK);
  });
  driver.Start();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(selection.GetSize(), 1);
  EXPECT_EQ(selection[0]->GetCompletionKey(), "Q1");
  EXPECT_EQ(selection[0]->GetDatabaseNum(), 2);
}

VORN_ON_BOTH_DATABASES(GroupFileChooserTest);

}  // namespace
