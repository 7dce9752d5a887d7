// Group files through the desktop's chooser under a display: saved and read back by the link
// with the chooser answered as a user would, and the description shown for each file selected.
#include <gtest/gtest.h>

#include <fstream>

#include <wx/filedlg.h>

#include "core/profile.h"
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

VORN_ON_BOTH_DATABASES(GroupFileChooserTest);

}  // namespace
