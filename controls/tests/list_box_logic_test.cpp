// The list box: selections alike for single- and multiple-selection lists, the contents kept
// without a window, and tab stops fitted to the rows.
#include "controls/list_box_logic.h"

#include <gtest/gtest.h>

#include "control_fakes.h"

namespace {

constexpr DWORD kMultiple = 0x0008;
constexpr DWORD kExtended = 0x0800;
constexpr DWORD kTabStops = 0x0080;

CStringArray Strings(std::initializer_list<const char*> texts) {
  CStringArray strings;
  for (const char* text : texts) strings.Add(text);
  return strings;
}

std::vector<CString> Texts(const CStringArray& strings) {
  std::vector<CString> texts;
  for (int i = 0; i < strings.GetSize(); ++i) texts.push_back(strings[i]);
  return texts;
}

class ListBoxTest : public ::testing::TestWithParam<DWORD> {
 protected:
  void SetUp() override {
    window.style = GetParam();
    list.Attach(&window, FALSE);
    list.AddStrings(Strings({"alpha", "beta", "gamma", "delta"}), FALSE);
  }
  bool Multiple() const { return GetParam() != 0; }
  fakes::ListBoxWindow window;
  CListBoxLogic list;
};

TEST_P(ListBoxTest, SetCurSelLeavesOnlyThatItemSelected) {
  list.SetSel(0, TRUE);
  list.SetCurSel(2);
  EXPECT_EQ(window.Selected(), std::vector<int>{2});
  EXPECT_EQ(list.GetCurSel(), 2);
  CString text;
  EXPECT_EQ(list.GetCurSel(text), 2);
  EXPECT_EQ(text, "gamma");
  EXPECT_EQ(static_cast<CString>(list), "gamma");
}

TEST_P(ListBoxTest, AssigningAnIndexAddsToAMultipleSelection) {
  list.SetCurSel(1);
  list = 3;
  EXPECT_EQ(window.Selected(), Multiple() ? (std::vector<int>{1, 3}) : (std::vector<int>{3}));
  CUIntArray indices;
  EXPECT_EQ(list.GetSelItems(indices), Multiple() ? 2 : 1);
  CStringArray texts;
  list.GetSelItems(texts);
  EXPECT_EQ(Texts(texts).back(), "delta");
  int buffer[4] = {};
  EXPECT_EQ(list.GetSelItems(4, buffer), Multiple() ? 2 : 1);
  EXPECT_EQ(list.GetSelItems(0, buffer), 0);
}

TEST_P(ListBoxTest, NothingSelectedGivesEmptyAnswers) {
  CString text = "old";
  EXPECT_EQ(list.GetCurSel(text), -1);
  EXPECT_EQ(text, "");
  int payload = 0;
  void* data = &payload;
  EXPECT_EQ(list.GetCurSel(data), -1);
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(list.GetCurSel(), -1);
  int buffer[1] = {};
  EXPECT_EQ(list.GetSelItems(1, buffer), 0);
}

TEST_P(ListBoxTest, TextsAreFoundExactly) {
  EXPECT_EQ(list = "gamma", 2);
  EXPECT_EQ(window.Selected(), std::vector<int>{2});
  EXPECT_EQ(list = "gam", -1);
  EXPECT_EQ(window.Selected(), std::vector<int>{2});
  list.SetSel(2, FALSE);
  EXPECT_TRUE(window.Selected().empty());
  EXPECT_EQ(list.SetSel(Strings({"alpha", "nothing", "delta"})), 2);
  EXPECT_EQ(window.Selected(), Multiple() ? (std::vector<int>{0, 3}) : (std::vector<int>{3}));
  CUIntArray indices;
  indices.Add(1);
  indices.Add(9);
  EXPECT_EQ(list.SetSel(indices), 1);
}

TEST_P(ListBoxTest, AfterTheWindowClosesTheSelectionIsRemembered) {
  int data[4] = {};
  for (int i = 0; i < 4; ++i) window.items[static_cast<std::size_t>(i)].data = &data[i];
  list.SetCurSel(1);
  list = 3;
  list.OnCloseOrDestroy();
  list.Detach();
  CStringArray texts;
  EXPECT_EQ(list.GetSelItems(texts), Multiple() ? 2 : 1);
  EXPECT_EQ(Texts(texts), Multiple() ? (std::vector<CString>{"beta", "delta"}) : (std::vector<CString>{"delta"}));
  CPtrArray items;
  list.GetSelItems(items);
  EXPECT_EQ(items[items.GetSize() - 1], &data[3]);
  EXPECT_EQ(list.GetCurSel(), Multiple() ? 1 : 3);
  CString first;
  EXPECT_EQ(list.GetCurSel(first), Multiple() ? 1 : 3);
  EXPECT_EQ(first, Multiple() ? "beta" : "delta");
}

INSTANTIATE_TEST_SUITE_P(Styles, ListBoxTest, ::testing::Values(DWORD{0}, kMultiple, kExtended));

TEST(ListBoxFillTest, TheRememberedContentsFillTheListWhenTheDialogAttachesIt) {
  CListBoxLogic list;
  int a = 0;
  int b = 0;
  list.m_strRemembered.Add("one");
  list.m_strRemembered.Add("two");
  list.m_pRememberedData.Add(&a);
  list.m_pRememberedData.Add(&b);
  list.m_nRememberedSel.Add(1);
  EXPECT_EQ(list.GetCurSel(), 1);
  fakes::ListBoxWindow window(kMultiple);
  list.Attach(&window, TRUE);
  ASSERT_EQ(window.items.size(), 2u);
  EXPECT_EQ(window.items[1].text, "two");
  EXPECT_EQ(window.items[1].data, &b);
  EXPECT_EQ(window.Selected(), std::vector<int>{1});
  void* data = nullptr;
  EXPECT_EQ(list.GetCurSel(data), 1);
  EXPECT_EQ(data, &b);

  // Data of another size is left out.
  CListBoxLogic other;
  other.m_strRemembered.Add("x");
  fakes::ListBoxWindow otherWindow;
  other.m_pRememberedData.Add(&a);
  other.m_pRememberedData.Add(&b);
  other.Attach(&otherWindow, TRUE);
  ASSERT_EQ(otherWindow.items.size(), 1u);
  EXPECT_EQ(otherWindow.items[0].data, nullptr);
}

TEST(ListBoxFillTest, ContentsOperations) {
  CListBoxLogic list;
  EXPECT_EQ(list.AddString("x"), CListBoxLogic::kError);
  EXPECT_EQ(list.GetAt(0), "");
  fakes::ListBoxWindow window;
  list.Attach(&window, TRUE);
  int a = 0;
  CPtrArray one;
  one.Add(&a);
  EXPECT_EQ(list.AddStrings(Strings({"p", "q"}), one, FALSE), -1);
  EXPECT_TRUE(window.items.empty());
  one.Add(&a);
  EXPECT_EQ(list.AddStrings(Strings({"p", "q"}), one, FALSE), 2);
  EXPECT_EQ(list += "r", 2);
  EXPECT_EQ(list += Strings({"s", "t"}), 2);
  EXPECT_EQ(list[4], "t");
  EXPECT_EQ(list[5], "");
  EXPECT_EQ(list[-1], "");
  void* data = nullptr;
  EXPECT_EQ(list.GetAt(1, data), &a);
  EXPECT_EQ(list.GetAt(7, data), nullptr);
  CString text;
  list.GetAt(2, text);
  EXPECT_EQ(text, "r");
}

TEST(ListBoxTabStopsTest, OneTabGetsAStopJustPastTheWidestName) {
  fakes::ListBoxWindow window(kTabStops);
  CListBoxLogic list;
  list.Attach(&window, TRUE);
  // "Pressure" is 56 pixels: (56 + 15) * 4 / 8 + 0.5 = 36.
  list.AddStrings(Strings({"Rate\t12", "Pressure\t3400", "Temp\t180"}), TRUE);
  EXPECT_EQ(window.tabStops, std::vector<int>{36});
}

TEST(ListBoxTabStopsTest, StopsAreRunningPositionsOverRowsOfDifferentLengths) {
  // Widths in pixels (7 a character), minimum space 1 (given as 0), base unit 8.
  const auto width = [](const CString& text) { return 7 * text.GetLength(); };
  const std::vector<UINT> stops =
      kaldor::FitTabStops({"ab\tc", "abcd\tx\tyyyyyy\tz", "a\t\tbbb\tc", "no tabs"}, 0, 8, width);
  // Width (pixels + 1) * 4 / 8 + 0.5, cut: column 0 abcd 15; column 1 bbb 11 (the empty
  // field is skipped); column 2 yyyyyy 22; running: 15, 26, 48.
  EXPECT_EQ(stops, (std::vector<UINT>{15, 26, 48}));
  EXPECT_TRUE(kaldor::FitTabStops({}, 15, 8, width).empty());
  EXPECT_TRUE(kaldor::FitTabStops({"plain"}, 15, 8, width).empty());
}

TEST(ListBoxTabStopsTest, ListsWithoutTabStopsOrTabsAreLeftAlone) {
  fakes::ListBoxWindow window(0);
  CListBoxLogic list;
  list.Attach(&window, TRUE);
  list.AddStrings(Strings({"a\tb"}), TRUE);
  EXPECT_EQ(window.setTabStopsCalls, 0);
  fakes::ListBoxWindow plain(kTabStops);
  CListBoxLogic plainList;
  plainList.Attach(&plain, TRUE);
  plainList.AddStrings(Strings({"a", "b"}), TRUE);
  EXPECT_EQ(plain.setTabStopsCalls, 0);
  CUIntArray none;
  EXPECT_FALSE(plainList.SetTabStops(none));
  EXPECT_TRUE(plainList.SetTabStops());
  EXPECT_TRUE(plain.tabStops.empty());
  EXPECT_TRUE(plainList.SetTabStops(12));
  EXPECT_EQ(plain.tabStops, std::vector<int>{12});
}

}  // namespace
