// Dialogs made from templates of a resource module: controls by id with their kinds, styles
// and order, data exchange both ways, values kept after the dialog closes.
#include <gtest/gtest.h>

#include "case_data_dialog.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

using TemplateDialogTest = CaseDataTest;

CString ClassOf(CWnd* wnd) { return wnd ? wnd->GetClassName() : CString("(none)"); }

TEST_F(TemplateDialogTest, ControlsAreFoundByTheirIdsWithTheirKindsAndStyles) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    EXPECT_EQ(ClassOf(dialog.GetDlgItem(IDC_NAME)), "Edit");
    EXPECT_EQ(ClassOf(dialog.GetDlgItem(IDC_UNITS)), "ComboBox");
    EXPECT_EQ(dialog.GetDlgItem(IDC_UNITS)->GetStyle() & 0x3, CBS_DROPDOWN);
    EXPECT_EQ(dialog.GetDlgItem(IDC_FLUID)->GetStyle() & 0x3, CBS_DROPDOWNLIST);
    const DWORD wells = dialog.GetDlgItem(IDC_WELLS)->GetStyle();
    EXPECT_EQ(ClassOf(dialog.GetDlgItem(IDC_WELLS)), "ListBox");
    EXPECT_TRUE(wells & LBS_MULTIPLESEL);
    EXPECT_TRUE(wells & LBS_USETABSTOPS);
    EXPECT_TRUE(wells & WS_VISIBLE);
    const DWORD gas = dialog.GetDlgItem(IDC_GAS)->GetStyle();
    EXPECT_EQ(ClassOf(dialog.GetDlgItem(IDC_GAS)), "Button");
    EXPECT_EQ(gas & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    EXPECT_TRUE(gas & WS_GROUP);
    EXPECT_FALSE(dialog.GetDlgItem(IDC_OIL)->GetStyle() & WS_GROUP);
    EXPECT_EQ(dialog.GetDlgItem(IDC_GAS_CAP)->GetStyle() & (BS_TYPEMASK | WS_GROUP), BS_AUTOCHECKBOX | WS_GROUP);
    EXPECT_TRUE(dialog.GetDlgItem(IDC_COLOUR)->GetStyle() & CBS_OWNERDRAWFIXED);
    EXPECT_EQ(ClassOf(dialog.GetDlgItem(IDC_SWATCH)), "VornTestSwatch");
    EXPECT_TRUE(dialog.GetDlgItem(IDC_SWATCH)->GetStyle() & WS_BORDER);
    EXPECT_EQ(dialog.GetDlgItem(IDOK)->GetStyle() & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(ClassOf(dialog.GetDlgItem(IDCANCEL)), "Button");
    EXPECT_EQ(dialog.GetClassName(), "#32770");
    EXPECT_EQ(dialog.GetDlgItem(4242), nullptr);
  });
  driver.Then([&](wxDialog&) {
    // Controls in a group box are the dialog's children, in template order.
    CWnd* gas = dialog.GetDlgItem(IDC_GAS);
    EXPECT_EQ(gas->GetParent(), &dialog);
    EXPECT_EQ(gas->GetWindow(GW_HWNDNEXT)->GetDlgCtrlID(), IDC_OIL);
    CWnd* box = gas->GetWindow(GW_HWNDPREV);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetStyle() & BS_TYPEMASK, BS_GROUPBOX);
    EXPECT_EQ(dialog.GetDlgItem(IDC_CONDENSATE)->GetWindow(GW_HWNDNEXT)->GetDlgCtrlID(), IDC_GAS_CAP);
    EXPECT_EQ(dialog.GetDlgItem(IDC_NAME_LABEL)->GetWindow(GW_HWNDNEXT)->GetDlgCtrlID(), IDC_NAME);
    EXPECT_TRUE(dialog.IsChild(gas));
    // A combo box with an edit field has the field as its child.
    CWnd* field = dialog.GetDlgItem(IDC_UNITS)->GetWindow(GW_CHILD);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(ClassOf(field), "Edit");
    EXPECT_EQ(field->GetDlgCtrlID(), 1001);
    EXPECT_EQ(field->GetParent(), dialog.GetDlgItem(IDC_UNITS));
    EXPECT_EQ(dialog.GetDlgItem(IDC_FLUID)->GetWindow(GW_CHILD), nullptr);
  });
  driver.Then([&](wxDialog&) {
    CRect client, window;
    dialog.GetClientRect(&client);
    dialog.GetWindowRect(&window);
    EXPECT_GT(client.Width(), 100);
    EXPECT_GE(window.Width(), client.Width());
    CRect edit;
    dialog.GetDlgItem(IDC_NAME)->GetWindowRect(&edit);
    dialog.ScreenToClient(&edit);
    EXPECT_GT(edit.left, 0);
    EXPECT_LT(edit.right, client.right);
    dialog.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(Run(driver), IDCANCEL);
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST_F(TemplateDialogTest, MembersGoIntoTheControlsAndComeBackOnOK) {
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    CString text;
    dialog.GetDlgItemText(IDC_NAME, text);
    EXPECT_EQ(text, "North Lobe");
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_UNITS, CB_GETCURSEL), 1);
    dialog.GetDlgItemText(IDC_FLUID, text);
    EXPECT_EQ(text, "Black oil");
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_GAS, IDC_CONDENSATE), IDC_OIL);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_GAS_CAP), 1u);
    // Filling the controls did not tell the dialog about changes.
    EXPECT_EQ(dialog.m_nameChanges, 0);

    dialog.SetDlgItemText(IDC_NAME, "South Lobe");
    dialog.SendDlgItemMessage(IDC_UNITS, CB_SETCURSEL, 2);
    dialog.SendDlgItemMessage(IDC_FLUID, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("wet"));
    dialog.CheckRadioButton(IDC_GAS, IDC_CONDENSATE, IDC_CONDENSATE);
    dialog.CheckDlgButton(IDC_GAS_CAP, BST_UNCHECKED);
    // The program's own change of a field is a change all the same.
    EXPECT_EQ(dialog.m_nameChanges, 1);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDOK)->m_hWnd));
  });
  EXPECT_EQ(Run(driver), IDOK);
  EXPECT_EQ(dialog.m_name, "South Lobe");
  EXPECT_EQ(dialog.m_units, 2);
  EXPECT_EQ(dialog.m_fluid, "Wet gas");
  EXPECT_EQ(dialog.m_type, 2);
  EXPECT_EQ(dialog.m_gasCap, 0);
}

TEST_F(TemplateDialogTest, ControlObjectsKeepTheirValuesBeforeAndAfterTheWindow) {
  dialog.m_exchangeValues = false;
  dialog.m_nameEdit.SetWindowText("Set before opening");
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    CString text;
    dialog.GetDlgItemText(IDC_NAME, text);
    EXPECT_EQ(text, "Set before opening");
    dialog.m_nameEdit.SetWindowText("Left by the user");
    dialog.m_wells.SetSel(0);
    dialog.m_wells.SetSel(2);
    EXPECT_EQ(dialog.m_wells.GetSelCount(), 2);
    dialog.EndDialog(IDCANCEL);
  });
  Run(driver);
  EXPECT_EQ(dialog.m_nameEdit.GetSafeHwnd(), nullptr);
  CString text;
  dialog.m_nameEdit.GetWindowText(text);
  EXPECT_EQ(text, "Left by the user");
  EXPECT_EQ(dialog.m_wells.GetSelCount(), 2);
  EXPECT_GT(dialog.m_wells.GetSel(2), 0);
  EXPECT_EQ(dialog.m_wells.GetSel(1), 0);
}

TEST_F(TemplateDialogTest, ATemplateWithAnUnregisteredWindowClassCannotBeOpened) {
  CDialog broken(103);
  EXPECT_EQ(broken.DoModal(), -1);
  CDialog missing(9999);
  EXPECT_EQ(missing.DoModal(), -1);
}

}  // namespace
}  // namespace vorn::ui::test
