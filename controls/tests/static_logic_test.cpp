// The typed statics: their texts, the readings back, the text kept without a window, and the
// background colour taken from the parent.
#include "controls/static_logic.h"

#include <gtest/gtest.h>

#include "control_fakes.h"
#include "controls/parent_colour.h"

namespace {

TEST(StaticLogicTest, DoublesShowWithTheirSettingsAndReadBack) {
  CDoubleStaticLogic shown;
  shown = 1234.5;
  EXPECT_EQ(static_cast<CString>(shown), "1234.50");
  EXPECT_EQ(static_cast<double>(shown), 1234.5);
  shown = DBL_MIN;
  EXPECT_EQ(static_cast<CString>(shown), "??");
  EXPECT_EQ(static_cast<double>(shown), DBL_MIN);
  shown.SetWindowText(1234.56, 3, 1, 1);
  EXPECT_EQ(static_cast<CString>(shown), "1.235e+003");
  // The reading back takes no exponent.
  EXPECT_EQ(static_cast<double>(shown), 0.0);
  shown.SetWindowText("");
  EXPECT_EQ(static_cast<double>(shown), DBL_MIN);
  shown.SetWindowText("abc");
  EXPECT_EQ(static_cast<double>(shown), 0.0);
  shown.SetDecimalPlaces(0);
  shown = 2.5;
  EXPECT_EQ(static_cast<CString>(shown), "3");
}

TEST(StaticLogicTest, WholeNumbersReadBackWithTheirFallback) {
  CShortStaticLogic s;
  CUShortStaticLogic us;
  CLongStaticLogic l;
  CULongStaticLogic ul;
  s = SHORT(-7);
  l = LONG(-2147483647 - 1);
  us = USHORT(65535);
  ul = ULONG(4294967295u);
  EXPECT_EQ(static_cast<CString>(s), "-7");
  EXPECT_EQ(static_cast<SHORT>(s), -7);
  EXPECT_EQ(static_cast<CString>(l), "-2147483648");
  EXPECT_EQ(static_cast<LONG>(l), -2147483647 - 1);
  EXPECT_EQ(static_cast<USHORT>(us), 65535);
  EXPECT_EQ(static_cast<ULONG>(ul), 4294967295u);
  for (const char* text : {"abc", "1.5", "40000000000"}) {
    s.SetWindowText(text);
    us.SetWindowText(text);
    l.SetWindowText(text);
    ul.SetWindowText(text);
    EXPECT_EQ(static_cast<SHORT>(s), -1) << text;
    EXPECT_EQ(static_cast<USHORT>(us), 0) << text;
    EXPECT_EQ(static_cast<LONG>(l), -1) << text;
    EXPECT_EQ(static_cast<ULONG>(ul), 0u) << text;
  }
  s.SetWindowText("");
  EXPECT_EQ(static_cast<SHORT>(s), 0);
}

TEST(StaticLogicTest, DatesShowByStyleAndOtherStylesKeepTheText) {
  CDateStaticLogic date;
  const double day = MDYToJulian(11, 9, 1989);
  const char* const expected[] = {"11.09.1989", "11.09.89", "11.1989", "11.89"};
  for (int style = 0; style < 4; ++style) {
    date.SetWindowText(day, style, '.');
    EXPECT_EQ(static_cast<CString>(date), expected[style]);
  }
  date = CDate(day);
  EXPECT_EQ(static_cast<CString>(date), "11/09/1989");
  date.SetDateStyle(4);
  date = MDYToJulian(1, 1, 2000);
  EXPECT_EQ(static_cast<CString>(date), "11/09/1989");
  date.SetDateStyle(CDate::MMsYY);
  date.SetDateSeperator('-');
  date = MDYToJulian(1, 1, 2000);
  EXPECT_EQ(static_cast<CString>(date), "01-00");
}

TEST(StaticLogicTest, ATextSetBeforeTheDialogIsShownAndTheLastTextStaysAfter) {
  CDoubleStaticLogic shown;
  shown = 3.0;
  fakes::EditWindow window("template");
  shown.Attach(&window, TRUE);
  EXPECT_EQ(window.text, "3.00");
  window.text = "4.25";
  EXPECT_EQ(static_cast<double>(shown), 4.25);
  shown.OnCloseOrDestroy();
  shown.Detach();
  window.text = "gone";
  EXPECT_EQ(static_cast<CString>(shown), "4.25");
  char buffer[3];
  EXPECT_EQ(shown.GetWindowText(buffer, sizeof buffer), 2);
  EXPECT_STREQ(buffer, "4.");
  EXPECT_EQ(shown.GetWindowText(buffer, 0), 0);

  // An empty remembered text leaves the template's text.
  CLongStaticLogic label;
  fakes::EditWindow labelWindow("Template text");
  label.Attach(&labelWindow, TRUE);
  EXPECT_EQ(labelWindow.text, "Template text");
  EXPECT_EQ(labelWindow.setTextCalls, 0);
}

TEST(ParentColourTest, OwnColourThenParentsThenTheLastOneRemembered) {
  using kaldor::kNoColour;
  kaldor::CParentColourMemory memory;
  EXPECT_EQ(memory.Choose(kNoColour, kNoColour), kNoColour);
  EXPECT_EQ(memory.Choose(RGB(1, 2, 3), RGB(9, 9, 9)), RGB(1, 2, 3));
  EXPECT_EQ(memory.Last(), kNoColour);
  EXPECT_EQ(memory.Choose(kNoColour, RGB(200, 100, 50)), RGB(200, 100, 50));
  EXPECT_EQ(memory.Choose(kNoColour, kNoColour), RGB(200, 100, 50));
  EXPECT_EQ(memory.Choose(kNoColour, RGB(0, 0, 0)), RGB(0, 0, 0));
  EXPECT_EQ(memory.Choose(kNoColour, kNoColour), RGB(0, 0, 0));
}

TEST(ParentColourTest, StaticsAndButtonsKeepTheirOwnLastColour) {
  kaldor::StaticParentColour().Reset();
  kaldor::ButtonParentColour().Reset();
  kaldor::StaticParentColour().Choose(kaldor::kNoColour, RGB(10, 20, 30));
  EXPECT_EQ(kaldor::StaticParentColour().Choose(kaldor::kNoColour, kaldor::kNoColour), RGB(10, 20, 30));
  EXPECT_EQ(kaldor::ButtonParentColour().Choose(kaldor::kNoColour, kaldor::kNoColour), kaldor::kNoColour);
  kaldor::StaticParentColour().Reset();
}

}  // namespace
