// The connection-information dialog under a display, opened by the link connected to real
// databases: the data sources as the family INI file names them, the connected filters and
// the identifier rule; every way out ends it the same.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/dialog.h>
#include <wx/listctrl.h>

#include "link/connect_string.h"
#include "query_fixture.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "dialog_driving.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::ModalDriver;

class ConnectionInfoDialogTest : public LinkQueryTest {
 protected:
  void SetUp() override {
    LinkQueryTest::SetUp();
    ConnectLink();
  }
};

TEST_P(ConnectionInfoDialogTest, ShowsTheConnectionsAndEndsAlike) {
  // A data source with its user: the name alone is shown; a permanent database by its
  // description, or its file or database and server, never by its driver or password.
  WriteEntry("DB0Connect", "Pool One;UID=bob;");
  WriteEntry("DB2Connect", PermanentConnect(2) + "Description={North field};PWD=Secret77;");
  const struct {
    const char* how;
    std::function<void(wxDialog&)> end;
  } ways[] = {
      {"Continue",
       [](wxDialog& w) {
         Press(Dialog(w), 1);
       }},
      {"Escape", [](wxDialog& w) { w.EndModal(wxID_CANCEL); }},
  };
  for (const auto& way : ways) {
    ModalDriver driver;
    driver.Then([&](wxDialog& w) {
      CDialog& d = Dialog(w);
      CString caption;
      d.GetWindowText(caption);
      EXPECT_EQ(caption, "Connection Information");
      EXPECT_EQ(Text(d, 1025), "List of Field Connections");
      EXPECT_EQ(Text(d, 1010), "Pool One");
      auto& sources = *static_cast<CListBox*>(d.GetDlgItem(1009));
      ASSERT_EQ(sources.GetCount(), 2);
      CString first;
      sources.GetText(0, first);
      const CString entry = PermanentConnect(1).c_str();
      const std::filesystem::path file(GetConnectValue(entry, "Database").str());
      EXPECT_EQ(first.str(), GetParam() == Backend::SQLite
                                 ? file.filename().string() + " in " + file.parent_path().string()
                                 : file.string() + " on " + GetConnectValue(entry, "Server").str() + ":" +
                                       GetConnectValue(entry, "Port").str());
      CString second;
      sources.GetText(1, second);
      EXPECT_EQ(second, "North field");
      auto* grid = dynamic_cast<wxListCtrl*>(d.GetDlgItem(1080)->GetWxWindow());
      ASSERT_NE(grid, nullptr);
      EXPECT_EQ(grid->GetColumnCount(), 3);
      wxListItem header;
      header.SetMask(wxLIST_MASK_TEXT);
      grid->GetColumn(1, header);
      EXPECT_EQ(header.GetText(), "Count");
      EXPECT_EQ(Text(d, 1014), "Well Name");
      EXPECT_EQ(Text(d, 1015), "Status");
      EXPECT_EQ(Text(d, 1016), "Type");
      EXPECT_TRUE(d.GetDlgItem(1028)->IsWindowVisible()) << "the rule uses local names";
    });
    driver.Settle(3);
    driver.Then([&](wxDialog& w) {
      vorn::ui::test::SaveScreenshot(&w, "connection_info");
      way.end(w);
    });
    driver.Start();
    link_.ConnectionInfoDlg(nullptr);
    EXPECT_TRUE(driver.Finished()) << way.how;
    EXPECT_FALSE(driver.TimedOut()) << way.how;
  }
}

VORN_ON_BOTH_DATABASES(ConnectionInfoDialogTest);

}  // namespace
