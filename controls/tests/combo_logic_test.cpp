// The typed combo boxes: the full check of the edit field and of list items, their range
// messages, the inner edit's settings, and the text and selection kept without a window.
#include "controls/combo_logic.h"

#include <gtest/gtest.h>

#include "control_fakes.h"

namespace {

class ComboTest : public ::testing::Test {
 protected:
  const CString& LastMessage() const { return messages.sink.Messages().back().text; }
  fakes::MessageCapture messages;
};

TEST_F(ComboTest, AnIndexChecksThatListItemAndAnIndexOutsideFailsSilently) {
  CShortComboLogic combo;
  fakes::ComboWindow window({"10", "x", "30"});
  combo.Attach(&window, TRUE);
  window.text = "5";
  SHORT value = 0;
  EXPECT_TRUE(combo.ValidateAndGet(value, 2, nullptr));
  EXPECT_EQ(value, 30);
  EXPECT_TRUE(combo.GetValue(value, -1));
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(combo.ValidateAndGet(value, 1, nullptr));
  EXPECT_EQ(LastMessage(), "Non Numeric character found!");
  const std::size_t shown = messages.sink.Messages().size();
  value = 99;
  fakes::DataExchange dx(TRUE, {&window});
  EXPECT_FALSE(combo.ValidateAndGet(value, 3, &dx));
  EXPECT_FALSE(combo.ValidateAndGet(value, -2, &dx));
  EXPECT_EQ(value, 99);
  EXPECT_EQ(messages.sink.Messages().size(), shown);
  EXPECT_EQ(dx.failCalls, 0);
  EXPECT_TRUE(dx.exchangedIds.empty());
}

TEST_F(ComboTest, UnsignedCombosStartWithASetMaximum) {
  CUShortComboLogic combo;
  combo.SetControlName("Steps");
  combo.SetWindowText("40000");
  EXPECT_FALSE(combo.Validate(-1));
  EXPECT_EQ(LastMessage(), "Steps is out of range!\n\rPlease enter a value less than or equal to 32767!");
  EXPECT_EQ(messages.sink.Messages().back().caption, "Steps");
  combo.SetMinMaxValues(0, 65535);
  EXPECT_TRUE(combo.Validate(-1));

  CULongComboLogic wide;
  wide.SetWindowText("2147483648");
  EXPECT_FALSE(wide.Validate(-1));
  EXPECT_EQ(LastMessage(),
            "The value entered is out of range!\n\rPlease enter a value less than or equal to 2147483647!");
}

TEST_F(ComboTest, TheInnerEditRefusesTheKeystrokesTheComboWouldRefuse) {
  CUShortComboLogic combo;
  CUShortEditLogic inner;
  combo.ConfigureInnerEdit(inner);
  EXPECT_TRUE(inner.Press({"4000", 4, 4}, Keystroke::Typed('0')).accepted == FALSE);
  EXPECT_TRUE(inner.Press({"3000", 4, 4}, Keystroke::Typed('0')).accepted);

  CDoubleComboLogic doubles;
  doubles.SetMinMaxValues(1, 10);
  doubles.SetDecimalPlaces(4);
  doubles.SetScientificNotation(1);
  CDoubleEditLogic doubleInner;
  doubles.ConfigureInnerEdit(doubleInner);
  EXPECT_EQ(doubleInner.GetMaxValue(), 10.0);
  EXPECT_EQ(doubleInner.GetDecimalPlaces(), 4);
  EXPECT_EQ(doubleInner.GetScientificNotation(), 1);
  EXPECT_TRUE(doubleInner.Press({"1", 1, 1}, Keystroke::Typed('e')).accepted);
  EXPECT_FALSE(doubleInner.Press({"1", 1, 1}, Keystroke::Typed('1')).accepted);

  CDateComboLogic dates;
  dates.SetDateSeperator('-');
  dates.SetDateStyle(CDate::MMsYY);
  CDateEditLogic dateInner;
  dates.ConfigureInnerEdit(dateInner);
  EXPECT_EQ(dateInner.GetDateSeperator(), '-');
  EXPECT_TRUE(dateInner.GetHeldDate().IsStyleValid(CDate::MMsYY));
  EXPECT_FALSE(dateInner.GetHeldDate().IsStyleValid(CDate::MMsDDsYY));
}

TEST_F(ComboTest, DoubleCombosWriteLimitsInTheAutomaticTextAndTakeABlankEntry) {
  CDoubleComboLogic combo;
  combo.SetMinMaxValues(1, 10);
  combo.SetWindowText("12");
  EXPECT_FALSE(combo.Validate(-1));
  EXPECT_EQ(LastMessage(), "The value entered is out of range!\n\rPlease enter a value between 1. and 10.!");

  CDoubleComboLogic unlimited;
  unlimited.SetWindowText("");
  EXPECT_EQ(unlimited.GetValue(-1), DBL_MIN);
  unlimited.SetMinMaxValues(DBL_MIN, -5);
  EXPECT_FALSE(unlimited.Validate(-1));
  EXPECT_EQ(LastMessage(), "The value entered is out of range!\n\rPlease enter a value less than or equal to -5.!");
  EXPECT_EQ(unlimited.GetValue(-1), DBL_MIN);
  combo = 2.5;
  EXPECT_EQ(static_cast<CString>(combo), "2.50");
  EXPECT_EQ(static_cast<double>(combo), 2.5);
}

TEST_F(ComboTest, DateCombosTestTheRangeAndWriteLimitsThroughTheHeldDate) {
  CDateComboLogic combo;
  combo.SetControlName("Start");
  const double first = MDYToJulian(1, 1, 2000);
  const double last = MDYToJulian(6, 30, 2000);
  combo.SetMinMaxValues(DBL_MIN, last);
  combo.SetWindowText("07/01/2000");
  CDate date(1);
  EXPECT_FALSE(combo.GetValue(date, -1));
  EXPECT_EQ(LastMessage(), "Start is out of range!\n\rPlease enter a date less than or equal to 06/30/2000!");
  EXPECT_EQ(date.JulianValue(), 1.0);
  EXPECT_EQ(combo.GetHeldDate().JulianValue(), last);

  combo.SetMinMaxValues(CDate(first), CDate(last));
  combo.SetDateSeperator('-');
  combo.SetWindowText("12/31/1999");
  EXPECT_FALSE(combo.GetValue(date, -1));
  EXPECT_EQ(LastMessage(), "Start is out of range!\n\rPlease enter a date between 01-01-2000 and 06-30-2000!");
  combo.SetMinMaxValues(first, DBL_MAX);
  EXPECT_FALSE(combo.GetValue(date, -1));
  EXPECT_EQ(LastMessage(), "Start is out of range!\n\rPlease enter a date greater than or equal to 01-01-2000!");

  combo.SetWindowText("02/29/2000");
  EXPECT_TRUE(combo.GetValue(date, -1));
  EXPECT_EQ(date.JulianValue(), MDYToJulian(2, 29, 2000));
  EXPECT_EQ(static_cast<double>(combo), MDYToJulian(2, 29, 2000));

  combo.SetWindowText("02/30/2000");
  EXPECT_FALSE(combo.Validate(-1));
  CDate reference(1);
  CString expected;
  reference.ValidateAndSet("02/30/2000", &expected);
  EXPECT_EQ(LastMessage(), expected);
}

TEST_F(ComboTest, DateCombosWriteItemsInTheirStyle) {
  CDateComboLogic combo;
  fakes::ComboWindow window;
  combo.Attach(&window, TRUE);
  combo.SetDateStyle(CDate::MMsYYYY);
  EXPECT_EQ(combo.AddString(MDYToJulian(3, 15, 2001)), 0);
  EXPECT_EQ(combo.GetAt(0), "03/2001");
  EXPECT_EQ(combo.GetHeldDate().JulianValue(), MDYToJulian(3, 15, 2001));
  combo.SetDateStyle(7);
  combo += CDate(MDYToJulian(4, 1, 2001));
  EXPECT_EQ(combo.GetAt(1), "");
  combo.SetDateStyle(CDate::MMsDDsYY);
  combo = CDate(MDYToJulian(5, 6, 2007));
  EXPECT_EQ(window.text, "05/06/07");
}

TEST_F(ComboTest, AFailedCheckFocusesTheComboEvenWhenSilentAndFailsTheExchange) {
  CLongComboLogic combo;
  combo.SetMinMaxValues(0, 10);
  fakes::ComboWindow window({"5", "50"}, 77);
  combo.Attach(&window, TRUE);
  combo.SetDisplayErrMsg(0);
  window.text = "11";
  fakes::DataExchange dx(TRUE, {&window});
  LONG value = 3;
  EXPECT_FALSE(combo.ValidateAndGet(value, -1, &dx));
  EXPECT_EQ(window.focusCalls, 1);
  EXPECT_EQ(dx.failCalls, 1);
  EXPECT_TRUE(messages.sink.Messages().empty());
  EXPECT_EQ(value, 3);

  // A list item is checked after the exchange named the combo.
  EXPECT_FALSE(combo.ValidateAndGet(value, 1, &dx));
  EXPECT_EQ(dx.exchangedIds, (std::vector<int>{77, 77}));
  EXPECT_TRUE(combo.ValidateAndGet(value, 0, &dx));
  EXPECT_EQ(value, 5);
  window.text = "9";
  ExchangeTypedValue(dx, combo, value);
  EXPECT_EQ(value, 9);
  fakes::DataExchange showing(FALSE, {&window});
  value = 4;
  ExchangeTypedValue(showing, combo, value);
  EXPECT_EQ(window.text, "4");
}

TEST_F(ComboTest, TextAndSelectionAreKeptWhileThereIsNoWindow) {
  CDoubleComboLogic combo;
  EXPECT_EQ(combo.AddString(1.5), -1);
  EXPECT_EQ(combo.AddString("x"), -1);
  EXPECT_EQ(combo.SetCurSel(2), 2);
  EXPECT_EQ(combo.GetCurSel(), 2);
  combo = 7.25;

  fakes::ComboWindow window({"1", "2", "3"});
  combo.Attach(&window, TRUE);
  EXPECT_EQ(window.curSel, 2);
  EXPECT_EQ(window.text, "7.25");

  window.curSel = 0;
  window.text = "1.125";
  combo.OnCloseOrDestroy();
  combo.Detach();
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_EQ(static_cast<CString>(combo), "1.125");
  EXPECT_EQ(combo.GetValue(-1), 1.13);
  char buffer[4];
  EXPECT_EQ(combo.GetWindowText(buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "1.1");

  // Outside a dialog nothing is pushed into the window.
  fakes::ComboWindow other({"a"});
  other.text = "template";
  combo.Attach(&other, FALSE);
  EXPECT_EQ(other.curSel, -1);
  EXPECT_EQ(other.text, "template");
}

TEST_F(ComboTest, AnEmptyListKeepsTheRememberedIndexForLater) {
  CShortComboLogic combo;
  combo.SetCurSel(1);
  fakes::ComboWindow window;
  combo.Attach(&window, TRUE);
  EXPECT_EQ(window.curSel, -1);
  combo.Detach();
  EXPECT_EQ(combo.GetCurSel(), 1);
}

TEST_F(ComboTest, ListOperationsWorkOnTheWindow) {
  CLongComboLogic combo;
  fakes::ComboWindow window;
  combo.Attach(&window, TRUE);
  int a = 0;
  int b = 0;
  EXPECT_EQ(combo.AddString("first", &a), 0);
  EXPECT_EQ(combo.AddString("second", &b), 1);
  EXPECT_EQ(combo += 42, 2);
  EXPECT_EQ(combo.GetAt(2), "42");
  EXPECT_EQ(combo.GetAt(3), "");
  EXPECT_EQ(combo.GetAt(-1), "");
  void* data = &a;
  combo.GetAt(5, data);
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(combo.SetCurSel(&b), 1);
  EXPECT_EQ(combo.GetCurSel(data), 1);
  EXPECT_EQ(data, &b);
  int unknown = 0;
  EXPECT_EQ(combo.SetCurSel(&unknown), -1);
  EXPECT_EQ(window.curSel, 1);
  EXPECT_EQ(combo.SetCurSel(9), -1);
  EXPECT_EQ(combo.GetCurSel(), -1);
  CString text;
  window.text = "typed";
  combo.GetCurSel(text);
  EXPECT_EQ(text, "typed");
  combo.Detach();
  combo.GetWindowText(text);
  EXPECT_EQ(text, "typed");
}

}  // namespace
