// The curve's attribute dialog under a display: it opens with the curve's settings in its
// lists, OK stores what was chosen and returns 1, Cancel and a refused size leave the curve.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "core/messages.h"
#include "dataobjects/curve_obj.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::ModalDriver;

class CurveDialogWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = SetMessageSink(&messages);
    curve.SetName("Oil Rate");
    curve.SetLineColor(RGB(255, 0, 0));
    curve.SetLineType(1);
    curve.SetSymbolOn(1);
    curve.SetSymbolType(6);
    curve.SetSymbolColor(RGB(0, 0, 255));
  }
  void TearDown() override { SetMessageSink(previous); }

  int Run(ModalDriver& driver) {
    driver.Start();
    const int result = curve.DisplayCurveDialog(0, nullptr);
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_TRUE(driver.Finished());
    return result;
  }

  static CDialog& Dialog(wxDialog& window) { return *dynamic_cast<CDialog*>(CWnd::FromWxWindow(&window)); }
  static CComboBox& Combo(CDialog& d, int id) { return *static_cast<CComboBox*>(d.GetDlgItem(id)); }
  static void Press(CDialog& d, int id) {
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(d.GetDlgItem(id)->m_hWnd));
  }

  CCurveObj curve{2};
  CRecordingMessageSink messages;
  CMessageSink* previous = nullptr;
};

TEST_F(CurveDialogWindow, OpensWithTheCurvesSettingsAndOkStoresTheChoice) {
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    CString caption;
    d.GetWindowText(caption);
    EXPECT_STREQ(caption, "Curve Attributes");
    EXPECT_EQ(Combo(d, 1186).GetCount(), 10);
    EXPECT_EQ(Combo(d, 1186).GetCurSel(), 6);
    EXPECT_EQ(Combo(d, 1193).GetCurSel(), 1);
    EXPECT_EQ(Combo(d, 1194).GetCurSel(), 1);  // red, second of the colours
    EXPECT_EQ(Combo(d, 1187).GetCurSel(), 4);  // blue
    CString name;
    d.GetDlgItemText(1180, name);
    EXPECT_STREQ(name, "Oil Rate");
    Combo(d, 1186).SetCurSel(2);
    Combo(d, 1194).SetCurSel(10);  // green
    d.SetDlgItemText(1189, "12");
  });
  driver.Settle(5);
  driver.Then([&](wxDialog& w) {
    vorn::ui::test::SaveScreenshot(&w, "curve_dialog");
    Press(Dialog(w), IDOK);
  });
  EXPECT_EQ(Run(driver), 1);
  EXPECT_EQ(curve.GetSymbolType(), 2);
  EXPECT_EQ(curve.GetLineColor(), RGB(0, 255, 0));
  EXPECT_EQ(curve.GetSymbolFactor(), 12);
}

TEST_F(CurveDialogWindow, ARefusedSizeKeepsTheDialogOpenAndCancelLeavesTheCurve) {
  bool stayedOpen = false;
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    d.SetDlgItemText(1189, "40");
    Combo(d, 1186).SetCurSel(0);
    Press(d, IDOK);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    stayedOpen = true;
    EXPECT_STREQ(messages.LastText(), "Size: enter a whole number from 4 to 22.");
    Press(Dialog(w), IDCANCEL);
  });
  EXPECT_EQ(Run(driver), 0);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(curve.GetSymbolType(), 6);
  EXPECT_EQ(curve.GetSymbolFactor(), 9);
}

TEST_F(CurveDialogWindow, HidingTheLineOrTheSymbolsDisablesTheirSettingsAndKeepsThem) {
  curve.SetLineWidth(3);
  ModalDriver driver;
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    for (int id : {1193, 1194, 1191, 1186, 1187, 1188, 1189}) EXPECT_TRUE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
    d.CheckDlgButton(1192, BST_CHECKED);
    Press(d, 1192);
    d.CheckDlgButton(1190, BST_CHECKED);
    Press(d, 1190);
  });
  driver.Settle(3);
  driver.Then([&](wxDialog& w) {
    CDialog& d = Dialog(w);
    for (int id : {1193, 1194, 1191, 1186, 1187, 1188, 1189}) EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
    d.SetDlgItemText(1191, "0");  // not checked while the line is hidden
    Press(d, IDOK);
  });
  EXPECT_EQ(Run(driver), 1);
  EXPECT_EQ(curve.GetLineOn(), 0);
  EXPECT_EQ(curve.GetSymbolOn(), 0);
  EXPECT_EQ(curve.GetLineWidth(), 3);
  EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
