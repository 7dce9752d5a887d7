// The typed edits' keystroke check: what each accepts while typing, what it refuses, and the
// text and selection it puts back.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "control_fakes.h"
#include "controls/typed_edit_logic.h"

namespace {

enum class Setup {
  String,
  Double,
  Double100To1000,
  DoubleScientific,
  DoubleNoDataRefused,
  DoubleMinus100ToMinus10,
  Long,
  LongPressure,  // 0 to 5000
  Short,
  Short10To100,
  UShort,
  ULong,
  Date,
};

std::unique_ptr<CEditLogic> MakeEdit(Setup setup) {
  auto doubleEdit = [](double minimum, double maximum) {
    auto edit = std::make_unique<CDoubleEditLogic>();
    edit->SetMinMaxValues(minimum, maximum);
    return edit;
  };
  switch (setup) {
    case Setup::String:
      return std::make_unique<CEditLogic>();
    case Setup::Double:
      return std::make_unique<CDoubleEditLogic>();
    case Setup::Double100To1000:
      return doubleEdit(100, 1000);
    case Setup::DoubleScientific: {
      auto edit = std::make_unique<CDoubleEditLogic>();
      edit->SetScientificNotation(1);
      return edit;
    }
    case Setup::DoubleNoDataRefused: {
      auto edit = std::make_unique<CDoubleEditLogic>();
      edit->SetAllowNoData(0);
      return edit;
    }
    case Setup::DoubleMinus100ToMinus10:
      return doubleEdit(-100, -10);
    case Setup::Long:
      return std::make_unique<CLongEditLogic>();
    case Setup::LongPressure: {
      auto edit = std::make_unique<CLongEditLogic>();
      edit->SetMinMaxValues(0, 5000);
      return edit;
    }
    case Setup::Short:
      return std::make_unique<CShortEditLogic>();
    case Setup::Short10To100: {
      auto edit = std::make_unique<CShortEditLogic>();
      edit->SetMinMaxValues(10, 100);
      return edit;
    }
    case Setup::UShort:
      return std::make_unique<CUShortEditLogic>();
    case Setup::ULong:
      return std::make_unique<CULongEditLogic>();
    case Setup::Date:
      return std::make_unique<CDateEditLogic>();
  }
  return nullptr;
}

struct KeystrokeCase {
  Setup setup;
  const char* text;  // the caret at its end
  Keystroke key;
  bool accepted;
  const char* shown;
};

void PrintTo(const KeystrokeCase& c, std::ostream* out) {
  *out << "'" << c.text << "' + " << (c.key.event == EditEvent::Character ? CString(c.key.character) : c.key.pasted);
}

EditSnapshot CaretAtEnd(const char* text) {
  const int length = CString(text).GetLength();
  return {text, length, length};
}

const Keystroke kBackspace = Keystroke::Typed('\b');

const KeystrokeCase kKeystrokeCases[] = {
    // The base edit takes anything.
    {Setup::String, "abc", Keystroke::Typed('#'), true, "abc#"},
    // Doubles: digits up to the maximum; a limit above 0 does not stop the first digits.
    {Setup::Double100To1000, "", Keystroke::Typed('1'), true, "1"},
    {Setup::Double100To1000, "1", Keystroke::Typed('5'), true, "15"},
    {Setup::Double100To1000, "15", Keystroke::Typed('0'), true, "150"},
    {Setup::Double100To1000, "150", Keystroke::Typed('0'), false, "150"},
    {Setup::Double100To1000, "150", kBackspace, true, "15"},
    {Setup::Double100To1000, "1", kBackspace, true, ""},
    // No minus sign where no negative is allowed: it would swallow every digit after it.
    {Setup::Double100To1000, "", Keystroke::Typed('-'), false, ""},
    {Setup::Double100To1000, "-", Keystroke::Typed('5'), false, "-"},
    // The beginnings of the marker texts, in capitals only.
    {Setup::Double, "", Keystroke::Typed('x'), false, ""},
    {Setup::Double, "", Keystroke::Typed('+'), true, "+"},
    {Setup::Double, "+", Keystroke::Typed('I'), true, "+I"},
    {Setup::Double, "+I", Keystroke::Typed('N'), true, "+IN"},
    {Setup::Double, "+IN", Keystroke::Typed('F'), true, "+INF"},
    {Setup::Double, "+INF", Keystroke::Typed('F'), false, "+INF"},
    {Setup::Double, "-IN", Keystroke::Typed('F'), true, "-INF"},
    {Setup::Double, "+", Keystroke::Typed('i'), false, "+"},
    {Setup::Double, "", Keystroke::Typed('?'), true, "?"},
    {Setup::Double, "?", Keystroke::Typed('?'), true, "??"},
    {Setup::Double, "??", Keystroke::Typed('?'), false, "??"},
    {Setup::Double, "?", Keystroke::Typed('5'), false, "?"},
    // Numbers as they are typed: a sign or point first, grouping commas, one point only.
    {Setup::Double, "", Keystroke::Typed('.'), true, "."},
    {Setup::Double, ".", Keystroke::Typed('5'), true, ".5"},
    {Setup::Double, "-", Keystroke::Typed('.'), true, "-."},
    {Setup::Double, "1", Keystroke::Typed(','), true, "1,"},
    {Setup::Double, "1,234", Keystroke::Typed('.'), true, "1,234."},
    {Setup::Double, "1.5", Keystroke::Typed('.'), false, "1.5"},
    {Setup::Double, "1", Keystroke::Typed('-'), false, "1"},
    {Setup::Double, "1", Keystroke::Typed(' '), false, "1"},
    {Setup::Double, "3.14", Keystroke::Typed('1'), true, "3.141"},
    // Exponents typed digit by digit, whatever notation the field shows.
    {Setup::Double, "1", Keystroke::Typed('e'), true, "1e"},
    {Setup::Double, "1e30", Keystroke::Typed('8'), true, "1e308"},
    {Setup::DoubleScientific, "1", Keystroke::Typed('e'), true, "1e"},
    {Setup::DoubleScientific, "1e", Keystroke::Typed('-'), true, "1e-"},
    {Setup::DoubleScientific, "1e-", Keystroke::Typed('3'), true, "1e-3"},
    {Setup::DoubleScientific, "1E", Keystroke::Typed('+'), true, "1E+"},
    {Setup::DoubleScientific, "1e-3", Keystroke::Typed('e'), false, "1e-3"},
    {Setup::DoubleScientific, "", Keystroke::Typed('e'), false, ""},
    // A blank entry is no data, refused while typing when no data is not allowed.
    {Setup::DoubleNoDataRefused, "", Keystroke::Typed(' '), false, ""},
    {Setup::DoubleNoDataRefused, "", Keystroke::Typed('5'), true, "5"},
    {Setup::Double, "", Keystroke::Typed(' '), true, " "},
    // A maximum below 0 does not stop the first digits of a negative entry either.
    {Setup::DoubleMinus100ToMinus10, "", Keystroke::Typed('-'), true, "-"},
    {Setup::DoubleMinus100ToMinus10, "-", Keystroke::Typed('5'), true, "-5"},
    {Setup::DoubleMinus100ToMinus10, "-5", Keystroke::Typed('0'), true, "-50"},
    {Setup::DoubleMinus100ToMinus10, "-15", Keystroke::Typed('0'), false, "-15"},
    {Setup::DoubleMinus100ToMinus10, "", Keystroke::Typed('5'), false, ""},
    // Whole numbers: the type's range and the field's limits, a sign to begin with.
    {Setup::Long, "", Keystroke::Typed('-'), true, "-"},
    {Setup::Long, "-", Keystroke::Typed('7'), true, "-7"},
    {Setup::Long, "214748364", Keystroke::Typed('7'), true, "2147483647"},
    {Setup::Long, "214748364", Keystroke::Typed('8'), false, "214748364"},
    {Setup::Long, "-214748364", Keystroke::Typed('9'), false, "-214748364"},
    {Setup::Long, "1", Keystroke::Typed('.'), false, "1"},
    {Setup::Long, "", Keystroke::Typed('+'), false, ""},
    {Setup::Long, "1", Keystroke::Typed(','), false, "1"},
    {Setup::LongPressure, "500", Keystroke::Typed('0'), true, "5000"},
    {Setup::LongPressure, "5000", Keystroke::Typed('0'), false, "5000"},
    {Setup::LongPressure, "", Keystroke::Typed('-'), true, "-"},
    {Setup::LongPressure, "-", Keystroke::Typed('1'), false, "-"},
    {Setup::Short, "3276", Keystroke::Typed('7'), true, "32767"},
    {Setup::Short, "3276", Keystroke::Typed('8'), false, "3276"},
    {Setup::Short, "-3276", Keystroke::Typed('8'), true, "-32768"},
    {Setup::Short, "-3276", Keystroke::Typed('9'), false, "-3276"},
    {Setup::Short10To100, "", Keystroke::Typed('5'), true, "5"},
    {Setup::Short10To100, "5", Keystroke::Typed('0'), true, "50"},
    {Setup::Short10To100, "50", Keystroke::Typed('0'), false, "50"},
    {Setup::Short10To100, "-", Keystroke::Typed('5'), false, "-"},
    {Setup::UShort, "", Keystroke::Typed('-'), false, ""},
    {Setup::UShort, "6553", Keystroke::Typed('5'), true, "65535"},
    {Setup::UShort, "6553", Keystroke::Typed('6'), false, "6553"},
    {Setup::ULong, "429496729", Keystroke::Typed('5'), true, "4294967295"},
    {Setup::ULong, "429496729", Keystroke::Typed('6'), false, "429496729"},
    {Setup::ULong, "", Keystroke::Typed('-'), false, ""},
    // Dates: digits and the three separators; the date itself is judged on leaving.
    {Setup::Date, "", Keystroke::Typed('a'), false, ""},
    {Setup::Date, "12/31/2", Keystroke::Typed('0'), true, "12/31/20"},
    {Setup::Date, "12", Keystroke::Typed('-'), true, "12-"},
    {Setup::Date, "12", Keystroke::Typed('\\'), true, "12\\"},
    {Setup::Date, "12", Keystroke::Typed('.'), false, "12"},
    {Setup::Date, "12", Keystroke::Typed(' '), false, "12"},
    {Setup::Date, "99/99/9", Keystroke::Typed('9'), true, "99/99/99"},
    // Delete and paste.
    {Setup::Double100To1000, "1.5", Keystroke::Delete(), true, "1.5"},
    {Setup::Double100To1000, "", Keystroke::Paste("150"), true, "150"},
    {Setup::Double100To1000, "", Keystroke::Paste("1500"), false, ""},
    {Setup::Double100To1000, "1", Keystroke::Paste("abc"), false, "1"},
    {Setup::Double, "", Keystroke::Paste("12\r\nxyz"), true, "12"},
    {Setup::Date, "", Keystroke::Paste("01/02/2003"), true, "01/02/2003"},
    {Setup::Date, "", Keystroke::Paste("Jan 2"), false, ""},
};

class KeystrokeTableTest : public ::testing::TestWithParam<KeystrokeCase> {};

TEST_P(KeystrokeTableTest, AcceptsOrPutsTheTextBack) {
  const KeystrokeCase& c = GetParam();
  auto edit = MakeEdit(c.setup);
  const EditSnapshot before = CaretAtEnd(c.text);
  const KeystrokeResult result = edit->Press(before, c.key);
  EXPECT_EQ(result.accepted, c.accepted ? TRUE : FALSE) << "'" << c.text << "' then key";
  EXPECT_EQ(result.shown.text, c.shown);
  if (!c.accepted) {
    EXPECT_EQ(result.shown.start, before.start);
    EXPECT_EQ(result.shown.end, before.end);
  }
}

INSTANTIATE_TEST_SUITE_P(TypedEdits, KeystrokeTableTest, ::testing::ValuesIn(kKeystrokeCases));

// The shell's part: snapshot, let the window edit, then ask the logic.
struct Typist {
  CEditLogic& edit;
  fakes::EditWindow& window;

  BOOL Press(const Keystroke& key) {
    EditSnapshot before{window.text, window.start, window.end};
    const EditSnapshot after = ApplyKeystroke(before, key);
    window.text = after.text;
    window.start = after.start;
    window.end = after.end;
    return edit.AfterEdit(key.event, before);
  }
  int TypeAll(const char* keys) {
    int refused = 0;
    for (const char* k = keys; *k; ++k) refused += Press(Keystroke::Typed(*k)) ? 0 : 1;
    return refused;
  }
};

TEST(EditKeystrokeTest, ARefusedKeystrokeBeepsAndRestoresTextAndSelection) {
  fakes::MessageCapture messages;
  CDoubleEditLogic edit;
  edit.SetMinMaxValues(100, 1000);
  fakes::EditWindow window;
  edit.Attach(&window, TRUE);
  Typist typist{edit, window};

  EXPECT_EQ(typist.TypeAll("150"), 0);
  EXPECT_TRUE(messages.sink.Beeps().empty());
  window.start = 1;
  window.end = 2;
  EXPECT_FALSE(typist.Press(Keystroke::Typed('x')));
  EXPECT_EQ(window.text, "150");
  EXPECT_EQ(window.start, 1);
  EXPECT_EQ(window.end, 2);
  ASSERT_EQ(messages.sink.Beeps().size(), 1u);
  EXPECT_EQ(messages.sink.Beeps()[0], MB_ICONEXCLAMATION);
  EXPECT_TRUE(messages.sink.Messages().empty());
  // The text put back is also the remembered text.
  edit.Detach();
  EXPECT_EQ(edit.GetWindowText(), "150");
}

TEST(EditKeystrokeTest, TheMarkerTextTypedInReadsAsItsValue) {
  fakes::MessageCapture messages;
  CDoubleEditLogic edit;
  fakes::EditWindow window;
  edit.Attach(&window, TRUE);
  Typist typist{edit, window};
  EXPECT_EQ(typist.TypeAll("+INF"), 0);
  EXPECT_EQ(edit.GetValue(), DBL_MAX);
  window.text = "";
  EXPECT_EQ(typist.TypeAll("-INF"), 0);
  EXPECT_EQ(edit.GetValue(), -DBL_MAX);
}

TEST(EditKeystrokeTest, WithoutDynamicCheckingOnlyDeleteAndPasteAreChecked) {
  fakes::MessageCapture messages;
  CDoubleEditLogic edit;
  edit.SetMinMaxValues(100, 1000);
  edit.SetDynamicErrChecking(0);
  fakes::EditWindow window;
  edit.Attach(&window, TRUE);
  Typist typist{edit, window};

  EXPECT_EQ(typist.TypeAll("1.5000x"), 0);
  EXPECT_EQ(window.text, "1.5000x");
  window.text = "1.5000";
  window.start = window.end = 1;
  EXPECT_FALSE(typist.Press(Keystroke::Delete()));  // 15000 is above the maximum
  EXPECT_EQ(window.text, "1.5000");
  window.start = window.end = 6;
  EXPECT_FALSE(typist.Press(Keystroke::Paste("y")));
  EXPECT_EQ(window.text, "1.5000");
  EXPECT_EQ(messages.sink.Beeps().size(), 2u);
  // A Delete that changes nothing is not checked, even on a text the check refuses.
  window.text = "abc";
  window.start = window.end = 3;
  EXPECT_TRUE(typist.Press(Keystroke::Delete()));
}

TEST(EditKeystrokeTest, TheCheckWhileTypingIsSilentAndLeavesTheMessageSwitch) {
  fakes::MessageCapture messages;
  CLongEditLogic edit;
  edit.SetControlName("Pressure");
  edit.SetMinMaxValues(0, 5000);
  fakes::EditWindow window("5000");
  edit.Attach(&window, FALSE);
  window.start = window.end = 4;
  Typist typist{edit, window};
  EXPECT_FALSE(typist.Press(Keystroke::Typed('1')));
  EXPECT_TRUE(messages.sink.Messages().empty());
  EXPECT_EQ(window.focusCalls, 0);
  EXPECT_EQ(edit.GetDisplayErrMsg(), 1);
}

TEST(EditKeystrokeTest, TheEditModelReplacesSelectionsAndDeletesAroundTheCaret) {
  const EditSnapshot text{"12345", 1, 3};
  EXPECT_EQ(ApplyKeystroke(text, Keystroke::Typed('x')).text, "1x45");
  EXPECT_EQ(ApplyKeystroke(text, Keystroke::Typed('x')).start, 2);
  EXPECT_EQ(ApplyKeystroke(text, Keystroke::Typed('\b')).text, "145");
  EXPECT_EQ(ApplyKeystroke(text, Keystroke::Delete()).text, "145");
  EXPECT_EQ(ApplyKeystroke({"12345", 3, 1}, Keystroke::Typed('x')).text, "1x45");
  EXPECT_EQ(ApplyKeystroke({"12345", 0, -1}, Keystroke::Typed('9')).text, "9");
  EXPECT_EQ(ApplyKeystroke({"12345", 0, 0}, Keystroke::Typed('\b')).text, "12345");
  EXPECT_EQ(ApplyKeystroke({"12345", 5, 5}, Keystroke::Delete()).text, "12345");
  EXPECT_EQ(ApplyKeystroke({"12345", 2, 2}, Keystroke::Delete()).text, "1245");
  EXPECT_EQ(ApplyKeystroke({"12", 1, 1}, Keystroke::Typed('\x03')).text, "12");
  EXPECT_EQ(ApplyKeystroke({"12", 1, 1}, Keystroke::Paste("ab\ncd")).text, "1ab2");
}

}  // namespace
