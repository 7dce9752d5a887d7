// The buttons' check state kept without a window, and the radio group's walk and check.
#include "controls/button_logic.h"

#include <gtest/gtest.h>

#include "control_fakes.h"

namespace {

constexpr DWORD kGroup = 0x00020000;
constexpr DWORD kAutoRadio = 0x0009;
constexpr DWORD kRadio = 0x0004;
constexpr DWORD kCheckBox = 0x0002;
constexpr DWORD kPushButton = 0x0000;

RadioSibling Radio(int check = 0, DWORD extra = 0) { return {"Button", kAutoRadio | extra, check}; }

TEST(ButtonLogicTest, AStateSetBeforeTheDialogReachesItAndTheLastStateStaysAfter) {
  CButtonLogic button;
  button = 1;
  EXPECT_EQ(static_cast<int>(button), 1);
  fakes::ButtonWindow window;
  button.Attach(&window, TRUE);
  EXPECT_EQ(window.check, 1);
  window.check = 2;
  EXPECT_EQ(button.GetCheck(), 2);
  window.check = 0;
  button.OnCloseOrDestroy();
  button.Detach();
  window.check = 1;
  EXPECT_EQ(button.GetCheck(), 0);

  CButtonLogic outside;
  outside.SetCheck(1);
  fakes::ButtonWindow other;
  outside.Attach(&other, FALSE);
  EXPECT_EQ(other.check, 0);
}

struct GroupCase {
  const char* what;
  std::vector<RadioSibling> windows;
  int selected;
};

void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.what; }

const GroupCase kGroupCases[] = {
    {"second of three checked", {Radio(0, kGroup), Radio(1), Radio(0)}, 1},
    {"none checked", {Radio(0, kGroup), Radio(), Radio()}, -1},
    {"first checked", {Radio(1, kGroup), Radio(), Radio(1)}, 0},
    {"check box between is not counted", {Radio(0, kGroup), {"BUTTON", kCheckBox, 1}, Radio(1)}, 1},
    {"other classes are not counted", {Radio(0, kGroup), {"Static", kAutoRadio, 1}, Radio(1)}, 1},
    {"plain radio buttons count", {{"button", kRadio | kGroup, 0}, {"BUTTON", kRadio, 1}}, 1},
    {"the walk stops at the next group", {Radio(0, kGroup), Radio(), Radio(1, kGroup)}, -1},
    {"a lone button", {Radio(1, kGroup)}, 0},
};

class RadioGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(RadioGroupTest, ReadsTheIndexOfTheCheckedMember) {
  CRadioGroupLogic group;
  fakes::RadioGroupWindow window(GetParam().windows);
  group.Attach(&window, FALSE);
  EXPECT_EQ(group.GetCheck(), GetParam().selected);
  group.Detach();
  EXPECT_EQ(group.GetCurSel(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Groups, RadioGroupTest, ::testing::ValuesIn(kGroupCases));

TEST(RadioGroupSetTest, SettingChecksOneMemberAndLeavesOtherWindowsAlone) {
  CRadioGroupLogic group;
  fakes::RadioGroupWindow window(
      {Radio(1, kGroup), {"BUTTON", kPushButton, 0}, Radio(), {"BUTTON", kCheckBox, 1}, Radio(), Radio(1, kGroup)});
  group.Attach(&window, FALSE);
  group.SetCheck(2);
  EXPECT_EQ(window.Checks(), (std::vector<int>{0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(group.GetCheck(), 2);
  group.SetCurSel(5);
  EXPECT_EQ(window.Checks(), (std::vector<int>{0, 0, 0, 1, 0, 1}));
  EXPECT_EQ(group.GetCheck(), -1);
  group = 0;
  EXPECT_EQ(window.Checks(), (std::vector<int>{1, 0, 0, 1, 0, 1}));
  group.SetCheck(-1);
  EXPECT_EQ(static_cast<int>(group), -1);
}

TEST(RadioGroupSetTest, AnIndexSetBeforeTheDialogIsAppliedWhenItIsAttached) {
  CRadioGroupLogic group;
  EXPECT_EQ(group.GetCheck(), -1);
  group.SetCurSel(1);
  fakes::RadioGroupWindow window({Radio(1, kGroup), Radio(), Radio()});
  group.Attach(&window, TRUE);
  EXPECT_EQ(window.Checks(), (std::vector<int>{0, 1, 0}));
  window.siblings[1].check = 0;
  window.siblings[2].check = 1;
  group.OnCloseOrDestroy();
  group.Detach();
  EXPECT_EQ(group.GetCheck(), 2);
}

TEST(RadioGroupSetTest, WithoutASelectionTheCheckNamesTheGroup) {
  fakes::MessageCapture messages;
  CRadioGroupLogic group;
  group.SetControlName("Method");
  fakes::RadioGroupWindow window({Radio(0, kGroup), Radio(), Radio()});
  group.Attach(&window, FALSE);
  int index = 5;
  EXPECT_FALSE(group.ValidateAndGet(index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(window.focusCalls, 1);
  ASSERT_EQ(messages.sink.Messages().size(), 1u);
  EXPECT_EQ(messages.sink.Messages()[0].text, " A Method must be selected!");
  EXPECT_EQ(messages.sink.Messages()[0].caption, "Method");
  EXPECT_EQ(messages.sink.Messages()[0].type, MB_ICONEXCLAMATION | MB_OK);

  group.SetDisplayErrMsg(0);
  EXPECT_FALSE(group.Validate());
  EXPECT_EQ(window.focusCalls, 1);
  EXPECT_EQ(messages.sink.Messages().size(), 1u);

  window.siblings[2].check = 1;
  EXPECT_TRUE(group.ValidateAndGet(index));
  EXPECT_EQ(index, 2);
}

}  // namespace
