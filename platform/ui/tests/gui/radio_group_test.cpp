// Radio groups as the system's code walks them: the buttons from a WS_GROUP window to the
// next, skipping other controls; none checked when the dialog opens; all can be unchecked.
#include <gtest/gtest.h>

#include <vector>

#include "ui/dialog.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

constexpr int IDD_METHODS = 104;
constexpr int IDC_FIRST = 1401;
constexpr int IDC_OTHER_GROUP = 1406;

class CMethodsDialog : public CDialog {
 public:
  CMethodsDialog() : CDialog(IDD_METHODS) {}
  int m_method = -1;
  int m_other = -1;

 protected:
  BOOL OnInitDialog() override { return TRUE; }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Radio(pDX, IDC_FIRST, m_method);
    DDX_Radio(pDX, IDC_OTHER_GROUP, m_other);
  }
};

std::vector<int> GroupMembers(CWnd* first) {
  std::vector<int> ids;
  for (CWnd* wnd = first; wnd;) {
    char name[51] = {};
    ::GetClassName(wnd->m_hWnd, name, 50);
    const DWORD type = wnd->GetStyle() & BS_TYPEMASK;
    if (CString(name).CompareNoCase("BUTTON") == 0 && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)) {
      ids.push_back(wnd->GetDlgCtrlID());
    }
    wnd = wnd->GetWindow(GW_HWNDNEXT);
    if (wnd && (wnd->GetStyle() & WS_GROUP)) break;
  }
  return ids;
}

std::vector<int> Checked(CDialog& dialog) {
  std::vector<int> ids;
  for (int id : {1401, 1403, 1405, 1406, 1407}) {
    if (dialog.IsDlgButtonChecked(id)) ids.push_back(id);
  }
  return ids;
}

TEST(RadioGroupTest, TheGroupWalkFindsTheMembersAndDataExchangeChecksAndUnchecksThem) {
  CMethodsDialog dialog;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(GroupMembers(dialog.GetDlgItem(IDC_FIRST)), (std::vector<int>{1401, 1403, 1405}));
    EXPECT_EQ(GroupMembers(dialog.GetDlgItem(IDC_OTHER_GROUP)), (std::vector<int>{1406, 1407}));
    EXPECT_TRUE(Checked(dialog).empty());

    dialog.m_method = 2;
    dialog.m_other = 0;
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(Checked(dialog), (std::vector<int>{1405, 1406}));

    dialog.m_method = -1;
    dialog.m_other = 5;
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_TRUE(Checked(dialog).empty());
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_method, -1);
    EXPECT_EQ(dialog.m_other, -1);

    dialog.CheckDlgButton(1403, BST_CHECKED);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_method, 1);
    dialog.EndDialog(IDCANCEL);
  });
  driver.Start();
  dialog.DoModal();
  EXPECT_FALSE(driver.TimedOut());
}

}  // namespace
}  // namespace vorn::ui::test
