// Windows made in code: controls by class name in a dialog, modeless dialogs; what an object
// hears while its window goes.
#include <gtest/gtest.h>


#include <string>
#include <vector>

#include "case_data_dialog.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

constexpr COLORREF kPaint = RGB(200, 30, 40);

// Reads its text while its window is being destroyed, as the typed controls do.
class CRememberingEdit : public CEdit {
 public:
  CString lastText;
  bool hadWindow = false;
  bool attachedInDialog = false;

 protected:
  void PreSubclassWindow() override {
    CWnd* parent = GetParent();
    attachedInDialog = m_hWnd && parent && parent->IsKindOf(RUNTIME_CLASS(CDialog));
  }
  void OnDestroy() {
    hadWindow = m_hWnd != nullptr;
    GetWindowText(lastText);
    CEdit::OnDestroy();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRememberingEdit, CEdit)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

class CSwatchButton : public CButton {
 public:
  std::vector<UINT> states;
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    states.push_back(item->itemState);
    CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, kPaint);
  }
};

class CModeless : public CCaseDataDialog {
 public:
  static int s_deleted;
  ~CModeless() override { ++s_deleted; }

 protected:
  void PostNcDestroy() override { delete this; }
};
int CModeless::s_deleted = 0;

using WindowLifecycleTest = CaseDataTest;

TEST_F(WindowLifecycleTest, ControlsMadeByClassNameWorkInTheDialog) {
  CSwatchButton swatch;
  CButton push;
  CListBox single, extended;
  CScrollBar bar;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    ASSERT_TRUE(swatch.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 50, 30), &dialog, 34009));
    ASSERT_TRUE(push.Create("&Next>>", WS_CHILD | WS_VISIBLE, CRect(60, 10, 140, 36), &dialog, 34010));
    ASSERT_TRUE(single.Create(WS_CHILD | LBS_SORT, CRect(0, 0, 80, 80), &dialog, 2001));
    ASSERT_TRUE(extended.Create(WS_CHILD | LBS_EXTENDEDSEL, CRect(0, 0, 80, 80), &dialog, 2002));
    ASSERT_TRUE(bar.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 120, 16), &dialog, 2003));
    // Command ids above the toolkit's range still find their window.
    EXPECT_EQ(dialog.GetDlgItem(34010), &push);
    EXPECT_EQ(push.GetDlgCtrlID(), 34010);
    EXPECT_EQ(push.GetStyle() & BS_TYPEMASK, BS_PUSHBUTTON);
    CString text;
    push.GetWindowText(text);
    EXPECT_EQ(text, "&Next>>");
    CRect rect;
    push.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    EXPECT_EQ(rect.left, 60);
    EXPECT_EQ(rect.top, 10);
    EXPECT_EQ(swatch.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_FALSE(single.IsWindowVisible());

    for (const char* name : {"Pz", "alpha", "Beta", "gamma"}) single.AddString(name);
    single.GetText(1, text);
    EXPECT_EQ(text, "Beta");
    EXPECT_EQ(single.SetCurSel(2), 2);
    EXPECT_EQ(single.GetCurSel(), 2);
    EXPECT_EQ(single.SetSel(1), LB_ERR);
    EXPECT_EQ(single.FindString(-1, "G"), 2);
    EXPECT_EQ(single.FindStringExact(-1, "beta"), 1);
    EXPECT_EQ(single.FindStringExact(-1, "bet"), LB_ERR);
    EXPECT_EQ(single.DeleteString(0), 3);
    EXPECT_EQ(single.GetCurSel(), 1);
    single.SetItemData(1, 77);
    EXPECT_EQ(single.GetItemData(1), 77u);
    EXPECT_EQ(single.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(single.GetCurSel(), LB_ERR);

    for (const char* name : {"one", "two", "three"}) extended.AddString(name);
    EXPECT_EQ(extended.SetCurSel(1), LB_ERR);
    extended.SelItemRange(TRUE, 0, 1);
    EXPECT_EQ(extended.GetSelCount(), 2);
    extended.SetSel(-1, FALSE);
    EXPECT_EQ(extended.GetSelCount(), 0);

    bar.SetScrollRange(10, 60);
    bar.SetScrollPos(25);
    EXPECT_EQ(bar.GetScrollPos(), 25);
    int minimum = 0, maximum = 0;
    bar.GetScrollRange(&minimum, &maximum);
    EXPECT_EQ(minimum, 10);
    EXPECT_EQ(maximum, 60);
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    ASSERT_FALSE(swatch.states.empty());
    dialog.EndDialog(IDCANCEL);
  });
  driver.Start();
  dialog.DoModal();
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(push.GetSafeHwnd(), nullptr);
}

TEST_F(WindowLifecycleTest, AnObjectReadsItsWindowWhileTheWindowIsDestroyed) {
  CRememberingEdit remembering;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    const HWND name = dialog.m_nameEdit.UnsubclassWindow();
    ASSERT_TRUE(remembering.SubclassWindow(name));
    remembering.SetWindowText("Last words");
    dialog.EndDialog(IDOK);
  });
  dialog.m_exchangeValues = false;
  driver.Start();
  dialog.DoModal();
  EXPECT_TRUE(remembering.attachedInDialog);
  EXPECT_TRUE(remembering.hadWindow);
  EXPECT_EQ(remembering.lastText, "Last words");
  EXPECT_EQ(remembering.GetSafeHwnd(), nullptr);
}

TEST_F(WindowLifecycleTest, AModelessDialogLivesUntilItIsDestroyed) {
  auto* modeless = new CModeless;
  CModeless::s_deleted = 0;
  ASSERT_TRUE(modeless->Create(IDD_CASE_DATA));
  Pump(100);
  EXPECT_TRUE(modeless->IsWindowVisible());
  CString text;
  modeless->GetDlgItemText(IDC_NAME, text);
  EXPECT_EQ(text, "North Lobe");
  modeless->SendMessage(WM_CLOSE);  // Cancel hides a modeless dialog
  EXPECT_FALSE(modeless->IsWindowVisible());
  EXPECT_EQ(CModeless::s_deleted, 0);
  modeless->DestroyWindow();  // deletes the object (PostNcDestroy)
  EXPECT_EQ(CModeless::s_deleted, 1);
  Pump();
}

}  // namespace
}  // namespace vorn::ui::test
