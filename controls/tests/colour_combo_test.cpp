// The colour and line-type combo boxes: their tables, selection by colour, the sort order of
// colours and what drawing an item consists of.
#include <gtest/gtest.h>

#include <algorithm>

#include "control_fakes.h"
#include "controls/colour_combo_logic.h"

namespace {

TEST(ColourComboTest, TheNineteenColoursInOrder) {
  const std::array<COLORREF, 19> expected = {0x000000, 0x0000FF, 0x000080, 0xFFFF00, 0xFF0000, 0x800000, 0xFF0080,
                                             0xFF00FF, 0x800080, 0x40FF00, 0x00FF00, 0x008000, 0x808000, 0x00FFFF,
                                             0x008080, 0x0080FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  EXPECT_EQ(kaldor::ComboColours(), expected);
  CColorComboLogic combo;
  fakes::ComboWindow window;
  combo.Attach(&window);
  combo.LoadList();
  ASSERT_EQ(window.GetCount(), 19);
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(window.items[static_cast<std::size_t>(i)].text, "");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(window.GetItemData(i)), expected[static_cast<std::size_t>(i)]);
  }
}

TEST(ColourComboTest, SelectsAndReadsByColour) {
  CColorComboLogic combo;
  fakes::ComboWindow window;
  combo.Attach(&window);
  EXPECT_EQ(combo.GetCurSelColor(), 0xFFFFFFFFu);
  combo.LoadList();
  EXPECT_EQ(combo.GetCurSelColor(), 0xFFFFFFFFu);
  EXPECT_EQ(combo.SetCurSel(COLORREF{0x808080}), 17);
  EXPECT_EQ(combo.GetCurSelColor(), 0x808080u);
  EXPECT_EQ(combo.SetCurSel(COLORREF{0x123456}), -1);
  EXPECT_EQ(window.curSel, 17);
  EXPECT_EQ(combo.AddListItem(0x123456), 19);
  EXPECT_EQ(combo.SetCurSel(COLORREF{0x123456}), 19);
}

TEST(ColourComboTest, SortedColoursGoBySumThenByComponent) {
  EXPECT_EQ(kaldor::CompareColours(0x000000, 0x0000FF), -1);  // black before red
  EXPECT_EQ(kaldor::CompareColours(0xFFFFFF, 0x808080), 1);   // white after grey
  EXPECT_EQ(kaldor::CompareColours(0x808080, 0x808080), 0);
  // Equal sums: the order holds whichever colour comes first.
  const COLORREF blue = RGB(0, 0, 255);
  const COLORREF red = RGB(255, 0, 0);
  const COLORREF green = RGB(0, 255, 0);
  EXPECT_EQ(kaldor::CompareColours(blue, red), -1);
  EXPECT_EQ(kaldor::CompareColours(red, blue), 1);
  EXPECT_EQ(kaldor::CompareColours(green, red), -1);
  EXPECT_EQ(kaldor::CompareColours(blue, green), -1);
  std::array<COLORREF, 19> colours = kaldor::ComboColours();
  std::sort(colours.begin(), colours.end(),
            [](COLORREF a, COLORREF b) { return CColorComboLogic::CompareItem(a, b) < 0; });
  EXPECT_EQ(colours.front(), 0x000000u);
  EXPECT_EQ(colours.back(), 0xFFFFFFu);
}

TEST(ColourComboTest, TheSwatchLeavesTwoPixelsOfTheItem) {
  EXPECT_EQ(kaldor::ColourSwatchRect(CRect(0, 20, 100, 40)), CRect(2, 22, 98, 38));
  EXPECT_EQ(kaldor::kColourItemHeight, 20);
}

TEST(ColourButtonTest, TheOutlineIsBlackOnlyWithTheBorder) {
  EXPECT_EQ(kaldor::SwatchOutlineColour(RGB(0, 0, 0), TRUE), RGB(0, 0, 0));
  EXPECT_EQ(kaldor::SwatchOutlineColour(RGB(255, 0, 0), TRUE), RGB(0, 0, 0));
  EXPECT_EQ(kaldor::SwatchOutlineColour(RGB(255, 0, 0), FALSE), RGB(255, 0, 0));
}

TEST(CurveTypeComboTest, TheFiveLineTypesWithTheirNumbers) {
  CCurveTypeComboLogic combo;
  fakes::ComboWindow window;
  EXPECT_EQ(combo.AddListItem(0), -1);
  combo.Attach(&window);
  combo.LoadList();
  ASSERT_EQ(window.GetCount(), 5);
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(window.GetItemText(type), CString(static_cast<char>('0' + type)));
    EXPECT_EQ(combo.GetItemType(type), type);
  }
  EXPECT_EQ(combo.GetItemType(5), -1);
}

TEST(CurveTypeComboTest, DrawingFollowsTheActionAndTheExactState) {
  using kaldor::ItemPaint;
  EXPECT_EQ(kaldor::CurveTypeItemPaint(0), ItemPaint::Nothing);
  EXPECT_EQ(kaldor::CurveTypeItemPaint(1), ItemPaint::Entire);
  EXPECT_EQ(kaldor::CurveTypeItemPaint(2), ItemPaint::Entire);
  EXPECT_EQ(kaldor::CurveTypeItemPaint(3), ItemPaint::Nothing);
  EXPECT_EQ(kaldor::CurveTypeItemPaint(4), ItemPaint::FocusOnly);
  EXPECT_EQ(kaldor::CurveTypeItemPaint(6), ItemPaint::Nothing);
  EXPECT_TRUE(kaldor::CurveTypeItemHighlighted(0x0001));
  EXPECT_FALSE(kaldor::CurveTypeItemHighlighted(0x0001 | 0x0010));  // selected with the focus
  EXPECT_FALSE(kaldor::CurveTypeItemHighlighted(0x0001 | 0x1000));  // the combo's own face
  EXPECT_FALSE(kaldor::CurveTypeItemHighlighted(0));

  const CRect item(10, 0, 110, 17);
  EXPECT_EQ(kaldor::CurveTypeBackgroundRect(item), CRect(11, 1, 109, 16));
  CPoint from;
  CPoint to;
  kaldor::CurveTypeLine(item, from, to);
  EXPECT_EQ(from, CPoint(12, 8));
  EXPECT_EQ(to, CPoint(108, 8));
  EXPECT_EQ(kaldor::CurveTypeItemSize(120, 13), CSize(120, 15));
}

}  // namespace
