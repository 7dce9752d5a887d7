// The user ID and password dialog under a display: alone, and asked by the link for a
// PostgreSQL login it refused, where it is the prompt the window part installed.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "connect_fixture.h"
#include "core/messages.h"
#include "link/id_password_dlg.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "dialog_driving.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::ModalDriver;

wxTextCtrl& Edit(wxDialog& w, int id) { return *dynamic_cast<wxTextCtrl*>(Dialog(w).GetDlgItem(id)->GetWxWindow()); }

TEST(IDandPasswordDialog, ShowsTheSourceAndUserAndReturnsThePassword) {
  CIDandPasswordDlg dialog("DRIVER={PostgreSQL Unicode};Server=db;UID=bob;PWD=****;");
  dialog.m_strUserID = "bob";
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    CString caption;
    d.GetWindowText(caption);
    EXPECT_STREQ(caption, "Invalid Password");
    EXPECT_EQ(Text(d, 1052), "DRIVER={PostgreSQL Unicode};Server=db;UID=bob;PWD=****;");
    EXPECT_EQ(Text(d, 1050), "bob");
    EXPECT_EQ(Text(d, 1051), "");
    EXPECT_FALSE(Edit(w, 1050).IsEditable()) << "the user ID is not changed here";
    EXPECT_TRUE(Edit(w, 1051).HasFlag(wxTE_PASSWORD));
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(1051));
    d.SetDlgItemText(1051, "typed;pw}");
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    vorn::ui::test::SaveScreenshot(&w, "id_password_dialog");
    Press(Dialog(w), IDOK);
  });
  driver.Start();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(dialog.m_strPassword, "typed;pw}");
  EXPECT_EQ(dialog.m_strUserID, "bob");
}

TEST(IDandPasswordDialog, AnEmptyPasswordAndCancel) {
  for (int button : {IDOK, IDCANCEL}) {
    CIDandPasswordDlg dialog("Pool;");
    ModalDriver driver;
    driver.Then([&](wxDialog& w) {
      EXPECT_EQ(Text(Dialog(w), 1050), "xxxx") << "the user ID until the caller sets it";
      Press(Dialog(w), button);
    });
    driver.Start();
    EXPECT_EQ(dialog.DoModal(), button);
    EXPECT_TRUE(dialog.m_strPassword.IsEmpty());
  }
}

// The link asks through the dialog: the first password typed is wrong, the second right.
TEST_P(LoginTest, ARefusedLoginIsAskedAgainInTheDialog) {
  CString shown;
  ModalDriver driver;
  for (const CString& typed : {CString("wrong-1"), password_}) {
    driver.Then([&, typed](wxDialog& w) {
      CDialog& d = Dialog(w);
      shown += Text(d, 1052) + "\n";
      EXPECT_EQ(Text(d, 1050), role_.c_str());
      d.SetDlgItemText(1051, typed);
      Press(d, IDOK);
    });
  }
  driver.Start();
  ASSERT_EQ(link_.Connect(nullptr), 0) << ::testing::PrintToString(Shown());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(prompt_.Asks().size(), 2u);
  EXPECT_EQ(shown.Find(password_), -1) << shown.GetString();
  EXPECT_EQ(shown.Find("wrong-1"), -1) << shown.GetString();
  EXPECT_NE(shown.Find("PWD=****"), -1) << shown.GetString();
  EXPECT_EQ(Entry(), entry_);
  ExpectNowhere(password_);
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, LoginTest, ::testing::Values(Backend::PostgreSQL),
                         [](const auto&) { return std::string("PostgreSQL"); });

}  // namespace
