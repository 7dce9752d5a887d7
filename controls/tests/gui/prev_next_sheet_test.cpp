// The Previous/Next sheet: its two buttons beside OK, leaving with the page checks, its result
// codes, the page it reopens at, Help doing nothing, and the pointer put on a control.
#include <gtest/gtest.h>

#include "controls/prev_next_sheet.h"
#include "controls/typed_edit.h"
#include "core/messages.h"
#include "typed_control_test_support.h"

namespace kaldor::test {
namespace {

using vorn::ui::test::ModalDialog;
using vorn::ui::test::ModalDriver;

constexpr UINT IDS_WELL_SHEET = 410;
constexpr int IDC_RATE = 1201;

class CRatePage : public CPropertyPage {
 public:
  CRatePage() : CPropertyPage(401) {
    m_rate.SetMinMaxValues(0, 5000);
    m_rate.SetControlName("Gas rate");
  }
  double m_value = 1200;
  int m_applied = 0;
  CDoubleEdit m_rate;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_RATE, m_rate);
    DDX_TypedValue(pDX, m_rate, m_value);
  }
  BOOL OnApply() override {
    ++m_applied;
    return CPropertyPage::OnApply();
  }
};

class CNotesPage : public CPropertyPage {
 public:
  CNotesPage() : CPropertyPage(402) {}
  int m_applied = 0;
  BOOL m_accept = TRUE;

 protected:
  BOOL OnApply() override {
    ++m_applied;
    return m_accept && CPropertyPage::OnApply();
  }
};

class PrevNextSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet.AddPage(&rate);
    sheet.AddPage(&notes);
  }
  INT_PTR Run(ModalDriver& driver) { return RunModal(driver, sheet); }
  void Press(int command) { sheet.SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED)); }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CRatePage rate;
  CNotesPage notes;
  CPrevNextPropertySheet sheet{IDS_WELL_SHEET};
};

CRect ClientRectOf(const CWnd& sheet, const CWnd& control) {
  CRect rect;
  control.GetWindowRect(&rect);
  sheet.ScreenToClient(&rect);
  return rect;
}

TEST_F(PrevNextSheetTest, PreviousAndNextStandBesideOkWithTheirCaptions) {
  sheet.m_nCursorCtrlID = kPrevNextNext;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    CWnd* previous = sheet.GetDlgItem(kPrevNextPrevious);
    CWnd* next = sheet.GetDlgItem(kPrevNextNext);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    CString text;
    previous->GetWindowText(text);
    EXPECT_EQ(text, "<<&Previous");
    next->GetWindowText(text);
    EXPECT_EQ(text, "&Next>>");
    const CRect tabs = ClientRectOf(sheet, *sheet.GetTabControl());
    const CRect ok = ClientRectOf(sheet, *sheet.GetDlgItem(IDOK));
    const CRect before = ClientRectOf(sheet, *previous);
    const CRect after = ClientRectOf(sheet, *next);
    EXPECT_EQ(before.left, tabs.left);
    EXPECT_EQ(before.top, ok.top);
    EXPECT_EQ(after.top, ok.top);
    EXPECT_GT(after.left, before.right);
    // Help does nothing.
    Press(kPrevNextHelp);
    EXPECT_NE(ModalDialog(), nullptr);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    CPoint pointer;
    GetCursorPos(&pointer);
    CRect nextOnScreen;
    sheet.GetDlgItem(kPrevNextNext)->GetWindowRect(&nextOnScreen);
    EXPECT_EQ(pointer, PointerTarget(nextOnScreen));
  });
  driver.Then([&](wxDialog&) { Press(kPrevNextNext); });
  EXPECT_EQ(Run(driver), kPrevNextNext);
  // Only the page that was shown applied.
  EXPECT_EQ(rate.m_applied, 1);
  EXPECT_EQ(notes.m_applied, 0);
}

TEST_F(PrevNextSheetTest, APageThatRefusesKeepsTheSheetOpenAndItReopensWhereTheUserLeft) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    rate.m_rate.SetWindowText("9000");
    Press(kPrevNextNext);
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(rate.m_applied, 0);
  });
  driver.Settle();
  driver.Then([&](wxDialog&) {
    EXPECT_NE(ModalDialog(), nullptr);
    rate.m_rate.SetWindowText("3000");
    EXPECT_TRUE(sheet.SetActivePage(1));
    notes.m_accept = FALSE;
    Press(kPrevNextPrevious);
  });
  driver.Settle();
  driver.Then([&](wxDialog&) {
    // The second page refused to apply after the first had applied.
    EXPECT_NE(ModalDialog(), nullptr);
    EXPECT_EQ(rate.m_applied, 1);
    EXPECT_EQ(sheet.m_psh.nStartPage, 0u);
    notes.m_accept = TRUE;
    Press(kPrevNextPrevious);
  });
  EXPECT_EQ(Run(driver), kPrevNextPrevious);
  EXPECT_EQ(rate.m_value, 3000.0);
  EXPECT_EQ(sheet.m_psh.nStartPage, 1u);

  ModalDriver again;
  again.Then([&](wxDialog&) {
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    Press(IDOK);
  });
  EXPECT_EQ(Run(again), IDOK);
}

}  // namespace
}  // namespace kaldor::test
