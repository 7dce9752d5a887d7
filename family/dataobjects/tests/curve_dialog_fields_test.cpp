// The curve dialog's exchange and checks, and the symbol-shape list, without a window.
#include <gtest/gtest.h>

#include <vector>

#include "dataobjects/curve_dialog_fields.h"
#include "dataobjects/curve_obj.h"
#include "dataobjects/symbol_type_combo.h"

using namespace helvar;

namespace {

CCurveObj StyledCurve() {
  CCurveObj curve(3);
  curve.SetName("Gas Rate");
  curve.SetLineOn(1);
  curve.SetLineType(3);
  curve.SetLineWidth(2);
  curve.SetLineColor(RGB(255, 0, 0));
  curve.SetSymbolOn(1);
  curve.SetSymbolType(7);
  curve.SetSymbolFactor(9);
  curve.SetSymbolColor(RGB(0, 0, 255));
  curve.SetSymbolDeselectColor(RGB(128, 128, 128));
  return curve;
}

// A list in memory, as the typed controls' combo window.
class CListWindow : public IComboWindow {
 public:
  CString GetText() const override { return {}; }
  void SetText(const CString&) override {}
  int GetDlgCtrlID() const override { return 1186; }
  void SetFocus() override {}
  int GetCount() const override { return static_cast<int>(items.size()); }
  CString GetItemText(int index) const override { return items[index].text; }
  void* GetItemData(int index) const override { return items[index].data; }
  void SetItemData(int index, void* data) override { items[index].data = data; }
  int AddItem(const CString& text) override {
    items.push_back({text, nullptr});
    return GetCount() - 1;
  }
  int GetCurSel() const override { return selected; }
  int SetCurSel(int index) override {
    if (index < 0 || index >= GetCount()) return -1;
    return selected = index;
  }

  struct Item {
    CString text;
    void* data;
  };
  std::vector<Item> items;
  int selected = -1;
};

}  // namespace

TEST(CurveDialogFields, UnchangedFieldsGiveBackTheCurveAndChangesAreStored) {
  CCurveObj curve = StyledCurve();
  CurveDialogFields f = LoadCurveFields(curve);
  EXPECT_STREQ(f.name, "Gas Rate");
  EXPECT_STREQ(f.lineWidth, "2");
  EXPECT_STREQ(f.symbolSize, "9");
  EXPECT_EQ(f.symbolType, 7);
  ASSERT_TRUE(SaveCurveFields(f, curve).ok);
  EXPECT_EQ(curve.GetLineType(), 3);
  EXPECT_EQ(curve.GetSymbolDeselectColor(), RGB(128, 128, 128));

  f.name = "Gas Rate (fitted)";
  f.hideLine = 1;
  f.symbolType = 4;
  f.symbolSize = "22";
  f.hideFromLegend = 1;
  ASSERT_TRUE(SaveCurveFields(f, curve).ok);
  EXPECT_STREQ(curve.GetName(), "Gas Rate (fitted)");
  EXPECT_EQ(curve.GetLineOn(), 0);
  EXPECT_EQ(curve.GetSymbolType(), 4);
  EXPECT_EQ(curve.GetSymbolFactor(), 22);
  EXPECT_EQ(curve.GetHideFromLegend(), 1);
}

TEST(CurveDialogFields, SizesOutsideTheirRangesAreRefusedNamingTheFieldAndTheCurveStays) {
  struct Case {
    const char* width;
    const char* size;
    UINT control;
    const char* message;
  };
  for (const Case c : {Case{"0", "9", IDC_CURVE_LINE_WIDTH, "Width: enter a whole number from 1 to 10."},
                       Case{"11", "9", IDC_CURVE_LINE_WIDTH, "Width: enter a whole number from 1 to 10."},
                       Case{"two", "9", IDC_CURVE_LINE_WIDTH, "Width: enter a whole number from 1 to 10."},
                       Case{"2", "3", IDC_CURVE_SYMBOL_SIZE, "Size: enter a whole number from 4 to 22."},
                       Case{"2", "9.5", IDC_CURVE_SYMBOL_SIZE, "Size: enter a whole number from 4 to 22."},
                       Case{"2", "", IDC_CURVE_SYMBOL_SIZE, "Size: enter a whole number from 4 to 22."}}) {
    CCurveObj curve = StyledCurve();
    CurveDialogFields f = LoadCurveFields(curve);
    f.lineWidth = c.width;
    f.symbolSize = c.size;
    f.lineColor = RGB(0, 255, 0);
    const CurveFieldCheck check = SaveCurveFields(f, curve);
    EXPECT_FALSE(check.ok) << c.width << " " << c.size;
    EXPECT_EQ(check.control, c.control);
    EXPECT_STREQ(check.message, c.message);
    EXPECT_EQ(curve.GetLineColor(), RGB(255, 0, 0));
  }
}

TEST(CurveDialogFields, AHiddenLineOrHiddenSymbolsKeepTheirOwnSettings) {
  CCurveObj curve = StyledCurve();
  CurveDialogFields f = LoadCurveFields(curve);
  f.hideSymbols = 1;
  f.symbolSize = "99";  // not shown, so not checked
  f.symbolColor = RGB(0, 0, 0);
  ASSERT_TRUE(SaveCurveFields(f, curve).ok);
  EXPECT_EQ(curve.GetSymbolOn(), 0);
  EXPECT_EQ(curve.GetSymbolFactor(), 9);
  EXPECT_EQ(curve.GetSymbolColor(), RGB(0, 0, 255));
}

TEST(CurveDialogFields, ANameThatMayNotBeEditedStays) {
  CCurveObj curve = StyledCurve();
  curve.SetEditName(0);
  CurveDialogFields f = LoadCurveFields(curve);
  EXPECT_EQ(f.nameEditable, 0);
  f.name = "Other";
  ASSERT_TRUE(SaveCurveFields(f, curve).ok);
  EXPECT_STREQ(curve.GetName(), "Gas Rate");
}

TEST(SymbolTypeList, HoldsTheTenShapesInOrderAndSelectsByType) {
  CListWindow window;
  CSymbolTypeComboLogic list;
  list.Attach(&window);
  list.LoadList();
  ASSERT_EQ(window.GetCount(), kSymbolTypeCount);
  for (int i = 0; i < kSymbolTypeCount; ++i) EXPECT_EQ(list.GetItemType(i), i);
  EXPECT_STREQ(window.items[0].text, "Triangle");
  EXPECT_STREQ(window.items[9].text, "Hollow Circle");
  EXPECT_EQ(list.GetCurSelType(), -1);
  EXPECT_EQ(list.SelectType(8), 8);
  EXPECT_EQ(list.GetCurSelType(), 8);
  EXPECT_EQ(list.SelectType(12), -1);
  EXPECT_EQ(list.GetCurSelType(), 8);
  EXPECT_EQ(list.GetItemType(10), -1);
  EXPECT_EQ(CSymbolTypeComboLogic::SymbolSize(CRect(0, 0, 100, 20)), 14);
  EXPECT_EQ(CSymbolTypeComboLogic::SymbolSize(CRect(0, 0, 100, 4)), 3);
}
