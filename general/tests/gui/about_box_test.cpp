// The about box and the update notice on a display: what each shows, and how each closes.
#include "general/ui/about_box.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <wx/dialog.h>
#include <wx/statbmp.h>

#include "family_settings.h"
#include "general/ui/update_info_dlg.h"
#include "general/update_notice.h"
#include "ui/icons.h"
#include "ui_test_support.h"

namespace {

using general::test::FamilySettings;
using vorn::ui::test::ModalDriver;

CDialog& Dialog(wxDialog& window) { return *dynamic_cast<CDialog*>(CWnd::FromWxWindow(&window)); }

CString Text(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

void Press(CDialog& dialog, int id) {
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->m_hWnd));
}

class AboutBoxWindow : public ::testing::Test {
 protected:
  void Run(ModalDriver& driver, const std::function<void()>& open) {
    driver.Start();
    open();
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_TRUE(driver.Finished());
  }

  FamilySettings settings_;
};

TEST_F(AboutBoxWindow, ShowsTheApplicationAndItsContacts) {
  settings_.SetFamily("System", "Version Number", "2.1");
  const HICON icon = LoadIcon(nullptr, IDI_INFORMATION);
  ASSERT_NE(icon, nullptr);
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, "About");
    EXPECT_EQ(Text(d, CZebAboutDlg::IDC_APPLICATION_NAME), "Curve Sheets");
    EXPECT_EQ(Text(d, CZebAboutDlg::IDC_VERSION), "Version: 2.0");
    EXPECT_EQ(Text(d, CZebAboutDlg::IDC_BUILD_DATE), "Build Date: xxxxx");
    EXPECT_EQ(Text(d, CZebAboutDlg::IDC_INSTALLATION_DATE), "Installation Date: 2.1");
    EXPECT_EQ(reinterpret_cast<HICON>(d.SendDlgItemMessage(CZebAboutDlg::IDC_ABOUT_ICON, STM_GETICON)), icon);
    auto* picture = dynamic_cast<wxStaticBitmap*>(d.GetDlgItem(CZebAboutDlg::IDC_ABOUT_ICON)->GetWxWindow());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetBitmap().IsOk());

    auto& list = *static_cast<CListCtrl*>(d.GetDlgItem(CZebAboutDlg::IDC_CONTACTS));
    CRect client;
    list.GetClientRect(&client);
    ASSERT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.GetColumnHeading(0), "Contact");
    EXPECT_EQ(list.GetColumnHeading(1), "Phone");
    EXPECT_EQ(list.GetColumnWidth(0), client.Width() / 2);
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), "Help Desk");
    EXPECT_EQ(list.GetItemText(0, 1), "555-0100");
    EXPECT_EQ(list.GetItemText(1, 0), "Reservoir Group");
    EXPECT_EQ(list.GetItemText(1, 1), "555-0142");
  });
  driver.Settle(20);
  driver.Then([&](wxDialog& w) {
    vorn::ui::test::SaveScreenshot(&w, "about_box");
    Press(Dialog(w), IDOK);
  });
  Run(driver, [&] {
    CZebAboutDlg::ZebAboutDlg("Curve Sheets", "2.0", "Help Desk\t555-0100\nbroken line\nReservoir Group\t555-0142",
                              icon);
  });
}

TEST_F(AboutBoxWindow, WithoutContactsTheListHasItsTwoColumns) {
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    auto& list = *static_cast<CListCtrl*>(d.GetDlgItem(CZebAboutDlg::IDC_CONTACTS));
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(Text(d, CZebAboutDlg::IDC_INSTALLATION_DATE), "Installation Date: Prior to Today");
    Press(d, IDOK);
  });
  Run(driver, [&] { CZebAboutDlg::ZebAboutDlg(CString("Vorn"), CString("2.16"), CString(), nullptr); });
}

TEST_F(AboutBoxWindow, AMissingUpdatePageIsReported) {
  settings_.SetFamily("Paths", "Help Files Path", settings_.Path("help").c_str());
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    Press(Dialog(w), CZebAboutDlg::IDC_SYSTEM_UPDATES);
    Press(Dialog(w), IDOK);
  });
  Run(driver, [&] { CZebAboutDlg::ZebAboutDlg("Vorn", "2.16", "", nullptr); });
  EXPECT_EQ(settings_.Messages().LastText(),
            CString("Cannot find the ZEB32 Update Help File: \n\n") + settings_.Path("help").c_str() +
                "/ZEB32Upd.html\n");
}

TEST_F(AboutBoxWindow, TheUpdateNoticeShowsTheDateOfTheNewPageOnce) {
  const std::string help = settings_.MakeFolder("help");
  settings_.SetFamily("Paths", "Help Files Path", help.c_str());
  settings_.Write("help/ZEB32Upd.html", "<html><body>New tables</body></html>");
  const std::time_t march5 = general::test::UtcTime(2022, 3, 5, 10, 30, 0);
  const timeval times[2] = {{march5, 0}, {march5, 0}};
  ::utimes(settings_.Path("help/ZEB32Upd.html").c_str(), times);

  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, "Update Information");
    EXPECT_EQ(Text(d, CZeb32UpdateInfoDlg::IDC_UPDATE_DATE), "05-Mar-2022");
    EXPECT_EQ(d.GetDlgItem(CZeb32UpdateInfoDlg::IDC_UPDATE_DATE)->GetWxWindow()->GetForegroundColour(),
              wxColour(0, 0, 255));
    auto* picture = dynamic_cast<wxStaticBitmap*>(d.GetDlgItem(CZeb32UpdateInfoDlg::IDC_UPDATE_PICTURE)->GetWxWindow());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(132, 140));
  });
  driver.Settle(20);
  driver.Then([&](wxDialog& w) {
    vorn::ui::test::SaveScreenshot(&w, "update_notice");
    Press(Dialog(w), IDCANCEL);  // "Continue"
  });
  Run(driver, [&] { EXPECT_TRUE(general::RunSystemUpdateCheck()); });
  EXPECT_EQ(settings_.Family("System", "Update Help File Date"), "2022\\03\\05");
  EXPECT_FALSE(general::RunSystemUpdateCheck());
}

}  // namespace
