// The splash at start-up and the about box.
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "shell/app/shell_ids.h"
#include "shell/app/splash_wnd.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

CRect ClientRectOf(const CWnd& dialog, const CWnd& child) {
  CRect rect;
  child.GetWindowRect(&rect);
  dialog.ScreenToClient(&rect);
  return rect;
}

TEST_F(ProgramTest, TheSplashEndsAtTheFirstPressWhichItTakesAndThePickerFollows) {
  ASSERT_TRUE(Start({}, true));
  CSplashWnd* splash = CSplashWnd::GetSplash();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->IsWindowVisible());
  EXPECT_FALSE(MainFrame()->IsWindowVisible());
  Pump(200);
  SaveScreenshot(splash->GetWxWindow(), "splash");

  bool pickerShown = false;
  ModalDriver picker;
  picker.Then([&](wxDialog& dialog) {
    pickerShown = true;
    dialog.EndModal(wxID_CANCEL);
  });
  picker.Start();
  MSG press{MainFrame()->GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0, 0, POINT{0, 0}};
  EXPECT_TRUE(app_->PreTranslateMessage(&press));
  EXPECT_EQ(CSplashWnd::GetSplash(), nullptr);
  EXPECT_TRUE(MainFrame()->IsWindowVisible());
  Pump(300);
  EXPECT_TRUE(pickerShown);
  // Without a splash a press is nobody's business here.
  EXPECT_FALSE(app_->PreTranslateMessage(&press));
}

TEST_F(ProgramTest, TheAboutBoxShowsTheVersionAndGrowsToItsPicture) {
  ASSERT_TRUE(Start({Example("dry_gas_volumetric.vrn")}));
  CString version;
  CString built;
  CRect picture;
  CRect close;
  CRect client;
  ModalDriver about;
  about.Settle(30).Then([&](wxDialog& dialog) {
    CWnd* box = CWnd::FromWxWindow(&dialog);
    box->GetDlgItemText(1332, version);
    box->GetDlgItemText(1333, built);
    picture = ClientRectOf(*box, *box->GetDlgItem(1335));
    close = ClientRectOf(*box, *box->GetDlgItem(IDOK));
    box->GetClientRect(&client);
    SaveScreenshot(&dialog, "about_box");
    dialog.EndModal(wxID_OK);
  });
  about.Start();
  Command(ID_APP_ABOUT);
  EXPECT_TRUE(about.Finished());
  EXPECT_EQ(version, "2.16");
  EXPECT_EQ(built, "Jun  9 2022");
  EXPECT_EQ(picture.Size(), CSize(260, 150));
  // Close moved out beside the grown picture and stays inside the grown box.
  EXPECT_GE(close.left, picture.right);
  EXPECT_LE(close.right, client.right);
  EXPECT_LE(close.bottom, client.bottom);
}

}  // namespace
}  // namespace vorn::shell::test
