// The wait cursor over the window layer's cursors.
#include "general/ui/wait_cursor.h"

#include <gtest/gtest.h>

#include "general_gui_tests_resources.h"
#include "ui/controls.h"

namespace {

class WaitCursorTest : public ::testing::Test {
 protected:
  void SetUp() override { before_ = GetCursor(); }
  void TearDown() override { SetCursor(before_); }

  HCURSOR before_ = nullptr;
  CWnd window_;  // any window object: the class only asks whether there is one
};

TEST_F(WaitCursorTest, WithoutAWindowNothingChanges) {
  {
    CZebWaitCursor cursor;
    EXPECT_FALSE(cursor.SetCursor(IDC_WAIT));
    EXPECT_EQ(GetCursor(), before_);
  }
  EXPECT_EQ(GetCursor(), before_);
}

TEST_F(WaitCursorTest, TheHourglassComesAndGoes) {
  const HCURSOR hourglass = LoadCursor(nullptr, IDC_WAIT);
  ASSERT_NE(hourglass, nullptr);
  {
    CZebWaitCursor cursor(&window_);
    EXPECT_TRUE(cursor.SetCursor(IDC_WAIT));
    EXPECT_EQ(GetCursor(), hourglass);
  }
  EXPECT_EQ(GetCursor(), before_);
  EXPECT_TRUE(IsCursor(hourglass));  // the system's cursor is never destroyed
}

TEST_F(WaitCursorTest, ASecondCursorStillRestoresTheFirstOnesPredecessor) {
  {
    CZebWaitCursor cursor(&window_);
    cursor.SetCursor(IDC_WAIT);
    cursor.SetCursor(IDC_CROSS);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
  }
  EXPECT_EQ(GetCursor(), before_);
}

TEST_F(WaitCursorTest, AModulesCursorIsDestroyedWhenPutBack) {
  const HINSTANCE module = FindResourceModule("general_gui_tests");
  ASSERT_NE(module, nullptr);
  HCURSOR loaded = nullptr;
  {
    CZebWaitCursor cursor(&window_, module);
    EXPECT_EQ(cursor.GetInstanceHandle(), module);
    ASSERT_TRUE(cursor.SetCursor(MAKEINTRESOURCE(IDC_TEST_CROSS)));
    loaded = GetCursor();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(IsCursor(loaded));
  }
  EXPECT_EQ(GetCursor(), before_);
  EXPECT_FALSE(IsCursor(loaded));
}

TEST(IconTest, IconsOfAModuleAndOfTheSystem) {
  const HINSTANCE module = FindResourceModule("general_gui_tests");
  const HICON disc = LoadIcon(module, MAKEINTRESOURCE(IDI_TEST_DISC));
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(999)), nullptr);
  const HICON information = LoadIcon(nullptr, IDI_INFORMATION);
  EXPECT_EQ(LoadIcon(nullptr, IDI_INFORMATION), information);
  EXPECT_FALSE(DestroyIcon(information));
  EXPECT_TRUE(IsIcon(information));
  EXPECT_TRUE(DestroyIcon(disc));
  EXPECT_FALSE(IsIcon(disc));
}

}  // namespace
