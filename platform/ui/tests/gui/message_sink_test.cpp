// The program's message sink shows a toolkit message dialog with the buttons, icon and default
// button the MB_ flags ask for, and answers with the system's button ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "case_data_dialog.h"
#include "ui/wxsink.h"
#include "ui_test_support.h"

namespace vorn::ui::test {
namespace {

struct BoxCase {
  const char* name;
  UINT type;
  std::vector<std::string> buttons;  // labels without mnemonics, in any order
  int defaultAnswer;
  int cancelAnswer;
};

void PrintTo(const BoxCase& box, std::ostream* out) { *out << box.name; }

std::vector<std::string> ButtonLabels(wxDialog& box) {
  std::vector<std::string> labels;
  for (wxWindow* child : box.GetChildren()) {
    if (auto* button = dynamic_cast<wxButton*>(child)) labels.push_back(button->GetLabelText().ToStdString());
  }
  std::sort(labels.begin(), labels.end());
  return labels;
}

bool Shows(wxDialog& box, const char* text) {
  for (wxWindow* child : box.GetChildren()) {
    if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabelText() == text) return true;
  }
  return false;
}

bool HasIcon(wxDialog& box) {
  for (wxWindow* child : box.GetChildren()) {
    if (dynamic_cast<wxStaticBitmap*>(child)) return true;
  }
  return false;
}

void Press(wxWindow* button) {
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
}

class MessageSinkTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageSinkTest, TheBoxHasTheButtonsAndItsDefaultAnswersForIt) {
  const BoxCase& box = GetParam();
  CWxMessageSink sink;
  ModalDriver driver;
  driver.Then([&](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Vorn Test");
    EXPECT_TRUE(Shows(shown, "Line one"));
    EXPECT_TRUE(Shows(shown, "Line two"));
    EXPECT_TRUE(HasIcon(shown));
    std::vector<std::string> expected = box.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ButtonLabels(shown), expected);
    // Enter presses the default button.
    wxWindow* byDefault = shown.GetDefaultItem();
    ASSERT_NE(byDefault, nullptr);
    Press(byDefault);
  });
  driver.Start();
  EXPECT_EQ(sink.Show("Line one\r\nLine two", "Vorn Test", box.type | MB_ICONQUESTION), box.defaultAnswer);
  EXPECT_FALSE(driver.TimedOut());
}

TEST_P(MessageSinkTest, ClosingTheBoxAnswersWithItsCancel) {
  const BoxCase& box = GetParam();
  CWxMessageSink sink;
  ModalDriver driver;
  driver.Then([&](wxDialog& shown) { shown.EndModal(wxID_CANCEL); });
  driver.Start();
  EXPECT_EQ(sink.Show("Closing", "Vorn Test", box.type | MB_ICONEXCLAMATION), box.cancelAnswer);
  EXPECT_FALSE(driver.TimedOut());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageSinkTest,
    ::testing::Values(BoxCase{"Ok", MB_OK, {"OK"}, IDOK, IDOK},
                      BoxCase{"OkCancelSecondDefault", MB_OKCANCEL | MB_DEFBUTTON2, {"OK", "Cancel"}, IDCANCEL, IDCANCEL},
                      BoxCase{"YesNo", MB_YESNO, {"Yes", "No"}, IDYES, IDNO},
                      BoxCase{"YesNoSecondDefault", MB_YESNO | MB_DEFBUTTON2, {"Yes", "No"}, IDNO, IDNO},
                      BoxCase{"YesNoCancelThirdDefault", MB_YESNOCANCEL | MB_DEFBUTTON3, {"Yes", "No", "Cancel"},
                              IDCANCEL, IDCANCEL},
                      BoxCase{"AbortRetryIgnore", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {"Abort", "Retry", "Ignore"},
                              IDRETRY, IDIGNORE},
                      BoxCase{"RetryCancel", MB_RETRYCANCEL, {"Retry", "Cancel"}, IDRETRY, IDCANCEL}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(MessageSinkCaption, LineEndsInACaptionBecomeBlanks) {
  CWxMessageSink sink;
  const struct {
    const char* caption;
    const char* title;
  } cases[] = {{"Vorn\n", "Vorn"}, {"Report\r\nError", "Report Error"}, {"\nVorn\n\r", "Vorn"}, {"Vorn", "Vorn"}};
  for (const auto& c : cases) {
    std::string title;
    ModalDriver driver;
    driver.Then([&](wxDialog& box) {
      title = box.GetTitle().utf8_string();
      box.EndModal(wxID_OK);
    });
    driver.Start();
    sink.Show("Text", c.caption, MB_OK);
    EXPECT_EQ(title, c.title) << c.caption;
  }
}

TEST(MessageSinkOwner, AWindowsMessageBoxIsOwnedByItsDialog) {
  CWxMessageSink sink;
  CScopedMessageSink scope(&sink);
  CDialog owner(100);
  ModalDriver outer;
  wxWindow* ownerWindow = nullptr;
  wxWindow* boxParent = nullptr;
  outer.Then([&](wxDialog& dialog) {
    ownerWindow = &dialog;
    ModalDriver inner;
    inner.Then([&](wxDialog& box) {
      boxParent = box.GetParent();
      box.EndModal(wxID_OK);
    });
    inner.Start();
    EXPECT_EQ(owner.MessageBox("Owned", "Vorn Test", MB_OK), IDOK);
    owner.EndDialog(IDCANCEL);
  });
  outer.Start();
  owner.DoModal();
  EXPECT_FALSE(outer.TimedOut());
  EXPECT_EQ(boxParent, ownerWindow);
}

}  // namespace
}  // namespace vorn::ui::test
