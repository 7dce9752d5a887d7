// The typed controls in a dialog of their own template: values shown when it opens and read
// after it closes, keystrokes checked as the user types, and the full check on OK.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "core/messages.h"
#include "typed_control_test_support.h"
#include "well_test_dialog.h"

namespace kaldor::test {
namespace {

using vorn::ui::test::ModalDialog;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::SaveScreenshot;

class TypedControlsDialogTest : public ::testing::Test {
 protected:
  INT_PTR Run(ModalDriver& driver) { return RunModal(driver, dialog); }
  void PressOk() { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)); }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CWellTestDialog dialog;
};

TEST_F(TypedControlsDialogTest, ValuesSetBeforeTheDialogOpensAreShownAndReadAfterItCloses) {
  dialog.m_wells.m_strRemembered.Add("W-1\t1200");
  dialog.m_wells.m_strRemembered.Add("W-12\t800");
  dialog.m_wells.m_nRememberedSel.Add(1);
  dialog.m_average = 12.5;
  dialog.m_shutIn = 1;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(TextOf(dialog.m_pressure), "250.00");
    EXPECT_EQ(TextOf(dialog.m_date), "06/15/2026");
    EXPECT_EQ(TextOf(dialog.m_gasRate), "1200.00");
    EXPECT_EQ(dialog.m_gasRate.GetCount(), 2);
    EXPECT_EQ(dialog.m_gasRate.GetValue(1), 1500.0);
    EXPECT_EQ(dialog.m_colour.GetCount(), kComboColourCount);
    EXPECT_EQ(dialog.m_colour.GetCurSelColor(), RGB(255, 0, 0));
    EXPECT_EQ(dialog.m_wells.GetCount(), 2);
    EXPECT_EQ(dialog.m_wells.GetAt(1), "W-12\t800");
    EXPECT_EQ(dialog.m_wells.CListBox::GetSelCount(), 1);
    EXPECT_EQ(dialog.m_type.GetCheck(), 1);
    EXPECT_EQ(dialog.GetDlgItem(1007)->SendMessage(BM_GETCHECK), 1);
    EXPECT_EQ(TextOf(dialog.m_average), "12.50");
    EXPECT_EQ(dialog.GetDlgItem(IDC_SHUT_IN)->SendMessage(BM_GETCHECK), 1);
    EXPECT_EQ(dialog.m_pressure.GetControlName(), "Reservoir pressure");
  });
  driver.Settle(10);
  driver.Then([&](wxDialog& window) {
    EXPECT_FALSE(SaveScreenshot(&window, "well_test_dialog").IsEmpty());
    dialog.m_pressure.CWnd::SetWindowText("640");
    dialog.GetDlgItem(1008)->SendMessage(BM_SETCHECK, 1);
    dialog.GetDlgItem(1007)->SendMessage(BM_SETCHECK, 0);
    dialog.GetDlgItem(IDC_SHUT_IN)->SendMessage(BM_SETCHECK, 0);
    PressOk();
  });
  EXPECT_EQ(Run(driver), IDOK);
  EXPECT_TRUE(sink.Messages().empty());
  EXPECT_EQ(dialog.m_pressureValue, 640.0);
  EXPECT_EQ(dialog.m_testType, 2);
  // The windows are gone; the controls answer from what they kept.
  EXPECT_EQ(dialog.m_pressure.GetSafeHwnd(), nullptr);
  EXPECT_EQ(dialog.m_pressure.GetWindowText(), "640");
  EXPECT_EQ(static_cast<double>(dialog.m_pressure), 640.0);
  EXPECT_EQ(dialog.m_type.GetCheck(), 2);
  EXPECT_EQ(dialog.m_shutIn.GetCheck(), 0);
  CStringArray selected;
  EXPECT_EQ(dialog.m_wells.GetSelItems(selected), 1);
  EXPECT_EQ(selected[0], "W-12\t800");
}

TEST_F(TypedControlsDialogTest, TypingRefusesWhatCannotBecomeAnEntryAndKeepsTheOldText) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    CDoubleEdit& pressure = dialog.m_pressure;
    pressure.SetWindowText("");
    Type(pressure, "150");
    EXPECT_EQ(TextOf(pressure), "150");
    EXPECT_TRUE(sink.Beeps().empty());
    // A letter, and a fourth digit above the maximum of 1000.
    Type(pressure, "x0");
    EXPECT_EQ(TextOf(pressure), "150");
    EXPECT_EQ(sink.Beeps(), (std::vector<UINT>{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION}));
    EXPECT_TRUE(sink.Messages().empty());
    // The start of a marker text is a partial entry; Backspace is checked like a character.
    pressure.SetWindowText("");
    Type(pressure, "+IN");
    EXPECT_EQ(TextOf(pressure), "+IN");

    dialog.m_date.SetWindowText("");
    Type(dialog.m_date, "12/31/20a");
    EXPECT_EQ(TextOf(dialog.m_date), "12/31/20");

    CWnd& rateField = dialog.m_gasRate.InnerEdit();
    ASSERT_NE(rateField.GetSafeHwnd(), nullptr);
    rateField.CWnd::SetWindowText("");
    Type(rateField, "12q");
    EXPECT_EQ(TextOf(dialog.m_gasRate), "12");
    EXPECT_EQ(sink.Beeps().size(), 4u);

    pressure.SetWindowText("15");
    pressure.SetFocus();
    pressure.SetSel(2, 2);
  });
  driver.Settle();
  // Keys the user types go the same way.
  driver.Then([&](wxDialog&) { wxUIActionSimulator().Text("k0"); });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(TextOf(dialog.m_pressure), "150");
    EXPECT_EQ(sink.Beeps().size(), 5u);
    dialog.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(Run(driver), IDCANCEL);
}

TEST_F(TypedControlsDialogTest, AnEntryOutOfRangeOnOkShowsTheRangeAndKeepsTheDialogOpen) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    dialog.m_pressure.SetWindowText("15");
    PressOk();
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, "Reservoir pressure is out of range!\n\rPlease enter a value between 100. and 1000.!");
    EXPECT_EQ(sink.Messages()[0].caption, "Reservoir pressure");
    EXPECT_EQ(sink.Messages()[0].type & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
  });
  driver.Settle();
  driver.Then([&](wxDialog& window) {
    EXPECT_EQ(ModalDialog(), &window);
    EXPECT_EQ(CWnd::GetFocus(), &dialog.m_pressure);
    EXPECT_EQ(dialog.m_pressureValue, 250.0);
    // A radio group without a selection names itself.
    dialog.m_pressure.SetWindowText("500");
    dialog.m_type.SetControlName("Test type");
    dialog.m_type.SetCheck(-1);
    PressOk();
    EXPECT_EQ(sink.LastText(), " A Test type must be selected!");
  });
  driver.Settle();
  driver.Then([&](wxDialog&) {
    dialog.m_type.SetCheck(0);
    PressOk();
  });
  EXPECT_EQ(Run(driver), IDOK);
  EXPECT_EQ(sink.Messages().size(), 2u);
  EXPECT_EQ(dialog.m_pressureValue, 500.0);
  EXPECT_EQ(dialog.m_testType, 0);
}

}  // namespace
}  // namespace kaldor::test
