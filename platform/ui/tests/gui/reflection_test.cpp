// A control's own object hears the notifications it sends its parent first (reflection), and
// answers the parent's colour request; owner-drawn controls draw and measure their items.
#include <gtest/gtest.h>

#include "case_data_dialog.h"
#include "gdi/dc.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

constexpr COLORREF kPaleYellow = RGB(255, 250, 205);
constexpr COLORREF kDarkBlue = RGB(0, 0, 128);

// Takes its own changes (the dialog does not hear them) and colours itself.
class CSelfColouringEdit : public CEdit {
 public:
  int reflectedChanges = 0;
  int colourRequests = 0;

 protected:
  void OnReflectedChange() { ++reflectedChanges; }
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) {
    ++colourRequests;
    EXPECT_EQ(nCtlColor, CTLCOLOR_EDIT);
    pDC->SetTextColor(kDarkBlue);
    pDC->SetBkColor(kPaleYellow);
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(kPaleYellow);
    return m_brush;
  }
  DECLARE_MESSAGE_MAP()

 private:
  CBrush m_brush;
};

BEGIN_MESSAGE_MAP(CSelfColouringEdit, CEdit)
  ON_CONTROL_REFLECT(EN_CHANGE, OnReflectedChange)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// Looks at its clicks but lets the dialog hear them too.
class CWatchingCheck : public CButton {
 public:
  int clicks = 0;

 protected:
  BOOL OnClicked() {
    ++clicks;
    return FALSE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWatchingCheck, CButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

// An owner-drawn colour list: each item's value is its colour.
class CSwatchCombo : public CComboBox {
 public:
  std::vector<DRAWITEMSTRUCT> drawn;
  int measured = 0;
  COLORREF pixel = CLR_INVALID;

  void DrawItem(LPDRAWITEMSTRUCT item) override {
    drawn.push_back(*item);
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    rect.DeflateRect(2, 2);
    dc->FillSolidRect(&rect, static_cast<COLORREF>(item->itemData));
  }
  void MeasureItem(LPMEASUREITEMSTRUCT item) override {
    ++measured;
    item->itemHeight = 20;
  }
};

using ReflectionTest = CaseDataTest;

TEST_F(ReflectionTest, AReflectedNotificationStaysWithTheControlUnlessItPassesItOn) {
  CSelfColouringEdit name;
  CWatchingCheck gasCap;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    // The dialog's own object already holds the name edit: take the window from it.
    const HWND nameWindow = dialog.m_nameEdit.UnsubclassWindow();
    ASSERT_TRUE(name.SubclassWindow(nameWindow));
    ASSERT_TRUE(gasCap.SubclassDlgItem(IDC_GAS_CAP, &dialog));
    const int before = dialog.m_nameChanges;
    name.SetWindowText("Reflected");
    EXPECT_EQ(name.reflectedChanges, 1);
    EXPECT_EQ(dialog.m_nameChanges, before);
    gasCap.SendMessage(BM_CLICK);
    EXPECT_EQ(gasCap.clicks, 1);
    EXPECT_EQ(dialog.m_gasCapClicks, 1);
    EXPECT_EQ(gasCap.GetCheck(), 0);
  });
  driver.Then([&](wxDialog&) {
    EXPECT_GE(name.colourRequests, 1);
    const wxColour background = name.GetWxWindow()->GetBackgroundColour();
    EXPECT_EQ(RGB(background.Red(), background.Green(), background.Blue()), kPaleYellow);
    const wxColour text = name.GetWxWindow()->GetForegroundColour();
    EXPECT_EQ(RGB(text.Red(), text.Green(), text.Blue()), kDarkBlue);
    const int requests = name.colourRequests;
    name.Invalidate();
    EXPECT_EQ(name.colourRequests, requests + 1);
    dialog.EndDialog(IDCANCEL);
  });
  driver.Start();
  dialog.DoModal();
  EXPECT_FALSE(driver.TimedOut());
}

TEST_F(ReflectionTest, AnOwnerDrawnComboBoxDrawsItsItemsWithTheirValues) {
  CSwatchCombo colours;
  ModalDriver driver;
  driver.Then([&](wxDialog&) {
    ASSERT_TRUE(colours.SubclassDlgItem(IDC_COLOUR, &dialog));
    // Without CBS_HASSTRINGS an item is its value.
    EXPECT_EQ(colours.AddString(reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(RGB(255, 0, 0)))), 0);
    EXPECT_EQ(colours.AddString(reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(RGB(0, 128, 0)))), 1);
    EXPECT_EQ(colours.GetItemData(1), RGB(0, 128, 0));
    EXPECT_EQ(colours.FindStringExact(-1, reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(RGB(0, 128, 0)))), 1);
    colours.SetCurSel(1);
    colours.Invalidate();
  });
  driver.Settle(10);
  driver.Then([&](wxDialog&) {
    ASSERT_FALSE(colours.drawn.empty());
    const DRAWITEMSTRUCT& face = colours.drawn.back();
    EXPECT_EQ(face.CtlType, ODT_COMBOBOX);
    EXPECT_EQ(face.CtlID, static_cast<UINT>(IDC_COLOUR));
    EXPECT_EQ(face.itemID, 1u);
    EXPECT_EQ(face.itemData, RGB(0, 128, 0));
    EXPECT_TRUE(face.itemState & ODS_COMBOBOXEDIT);
    EXPECT_EQ(face.hwndItem, colours.m_hWnd);
    dialog.EndDialog(IDCANCEL);
  });
  driver.Start();
  dialog.DoModal();
  EXPECT_FALSE(driver.TimedOut());
}

}  // namespace
}  // namespace vorn::ui::test
