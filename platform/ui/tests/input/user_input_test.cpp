// What the user does reaches the handlers: typing in an edit (EN_CHANGE with the new text),
// clicking a check box (BN_CLICKED), picking a list item; a control's key handler that calls
// Default() sees the new text at once and can refuse the keystroke, as the typed edits do.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "case_data_dialog.h"
#include "core/messages.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

// Accepts digits only: the keystroke is typed, the new text checked, a refused text put back.
// Attached to the edit field of a combo box, as the typed combo boxes attach their edits.
class CDigitsEdit : public CEdit {
 public:
  std::vector<CString> seen;

 protected:
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CString before;
    GetWindowText(before);
    int start = 0, end = 0;
    GetSel(start, end);
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    CString after;
    GetWindowText(after);
    seen.push_back(after);
    if (after.SpanIncluding("0123456789") != after) {
      MessageBeep(MB_ICONEXCLAMATION);
      SetWindowText(before);
      SetSel(start, end);
    }
  }
  LRESULT OnPaste(WPARAM, LPARAM) {
    Default();
    return 1;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDigitsEdit, CEdit)
  ON_WM_CHAR()
  ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

class UserInputTest : public CaseDataTest {
 protected:
  static void ClickOn(CWnd* control) {
    CRect rect;
    control->GetWindowRect(&rect);
    wxUIActionSimulator simulator;
    simulator.MouseMove(rect.left + 6, (rect.top + rect.bottom) / 2);
    simulator.MouseClick();
  }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
};

TEST_F(UserInputTest, TypingInAnEditReachesTheChangeHandlerWithTheNewText) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    ClickOn(dialog.GetDlgItem(IDC_NAME));
  });
  driver.Settle();
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_NAME));
    dialog.GetDlgItem(IDC_NAME)->SendMessage(EM_SETSEL, 0, -1);
    wxUIActionSimulator().Text("Gas7");
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    ClickOn(dialog.GetDlgItem(IDC_GAS_CAP));
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) { dialog.EndDialog(IDOK); });
  Run(driver);
  ASSERT_FALSE(dialog.m_nameTexts.empty());
  EXPECT_EQ(dialog.m_nameTexts.back(), "Gas7");
  EXPECT_EQ(dialog.m_nameChanges, 4);
  EXPECT_EQ(dialog.m_gasCapClicks, 1);
  EXPECT_EQ(dialog.m_nameLostFocus, 1);
  // Ended without data exchange: the members are as they were, the controls as the user left them.
  EXPECT_EQ(dialog.m_gasCap, 1);
  CString text;
  dialog.m_nameEdit.GetWindowText(text);
  EXPECT_EQ(text, "Gas7");
}

TEST_F(UserInputTest, PickingListItemsTellsTheDialog) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    CRect rect;
    dialog.m_wells.GetWindowRect(&rect);
    wxUIActionSimulator simulator;
    // Second and fourth rows of a multiple-selection list: each click adds to the selection.
    const int row = dialog.m_wells.GetItemHeight(0);
    simulator.MouseMove(rect.left + 20, rect.top + row + row / 2 + 1);
    simulator.MouseClick();
    simulator.MouseMove(rect.left + 20, rect.top + 3 * row + row / 2 + 1);
    simulator.MouseClick();
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    int selected[4] = {};
    EXPECT_EQ(dialog.m_wells.GetSelItems(4, selected), 2);
    EXPECT_EQ(selected[0], 1);
    EXPECT_EQ(selected[1], 3);
    dialog.EndDialog(IDCANCEL);
  });
  Run(driver);
  EXPECT_EQ(dialog.m_wellChanges, 2);
}

TEST_F(UserInputTest, AKeyHandlerSeesTheTypedTextAndCanRefuseIt) {
  CDigitsEdit digits;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    CWnd* field = dialog.GetDlgItem(IDC_UNITS)->GetWindow(GW_CHILD);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(digits.SubclassWindow(field->m_hWnd));
    digits.SetWindowText("");
    for (char c : {'4', '2', 'x', '0'}) digits.SendMessage(WM_CHAR, static_cast<WPARAM>(c), MAKELPARAM(1, 0));
    CString text;
    digits.GetWindowText(text);
    EXPECT_EQ(text, "420");
    EXPECT_EQ(digits.seen, (std::vector<CString>{"4", "42", "42x", "420"}));
    EXPECT_EQ(sink.Beeps(), (std::vector<UINT>{MB_ICONEXCLAMATION}));
    // Backspace and Delete edit the text as typed keys do.
    digits.SendMessage(WM_CHAR, 8, MAKELPARAM(1, 0));
    digits.SetSel(0, 0);
    digits.SendMessage(WM_KEYDOWN, VK_DELETE, MAKELPARAM(1, 0));
    digits.GetWindowText(text);
    EXPECT_EQ(text, "2");
    digits.SetFocus();
    digits.SetSel(1, 1);
  });
  driver.Settle();
  driver.Then([&](wxDialog&) { wxUIActionSimulator().Text("a5"); });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    CString text;
    digits.GetWindowText(text);
    EXPECT_EQ(text, "25");
    dialog.EndDialog(IDCANCEL);
  });
  Run(driver);
  EXPECT_EQ(sink.Beeps().size(), 2u);
}

TEST_F(UserInputTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) { ClickOn(dialog.GetDlgItem(IDC_NAME)); });
  driver.Settle();
  driver.Then([&](wxDialog&) {
    dialog.GetDlgItem(IDC_NAME)->SetWindowText("Entered");
    wxUIActionSimulator().Char(WXK_RETURN);
  });
  driver.Start();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(dialog.m_name, "Entered");

  ModalDriver escape;
  escape.Then([&](wxDialog&) { ClickOn(dialog.GetDlgItem(IDC_NAME)); });
  escape.Settle();
  escape.Then([&](wxDialog&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
  escape.Start();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(escape.TimedOut());
}

TEST_F(UserInputTest, TimersAndPostedMessagesArriveInTheDialogsLoop) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(dialog.SetTimer(7, 30), 7u);
    EXPECT_TRUE(dialog.PostMessage(WM_TEST_POSTED, 11));
    EXPECT_TRUE(dialog.m_posted.empty());
  });
  driver.Then(ModalDriver::Step([&](wxDialog&) { return dialog.m_timers.size() >= 2; }));
  driver.Then([&](wxDialog&) {
    EXPECT_TRUE(dialog.KillTimer(7));
    EXPECT_FALSE(dialog.KillTimer(7));
  });
  driver.Then([&](wxDialog&) { dialog.EndDialog(IDCANCEL); });
  Run(driver);
  EXPECT_EQ(dialog.m_posted, (std::vector<WPARAM>{11}));
  EXPECT_EQ(dialog.m_timers.front(), 7u);
}

}  // namespace
}  // namespace vorn::ui::test
