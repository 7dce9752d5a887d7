// Every printable key of the main keyboard, pressed on the display, in a number, a text and a
// date field: it comes out as typed, or is refused with a beep and the field keeps its text.
// Punctuation keys must not be read as the moving and deleting keys that share their codes
// ("." is 46, the Delete key's code; "'" is 39, the right arrow's).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <wx/uiaction.h>

#include "controls/typed_edit.h"
#include "core/messages.h"
#include "typed_control_test_support.h"
#include "ui/dialog.h"

namespace kaldor::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;

constexpr int IDD_KEY_TABLE = 405;

class CKeyTableDialog : public CDialog {
 public:
  CKeyTableDialog() : CDialog(IDD_KEY_TABLE) { m_fraction.SetMinMaxValues(0.0, 1.0); }
  CDoubleEdit m_number;
  CStringEdit m_text;
  CDateEdit m_date;
  CUShortEdit m_count;
  CDoubleEdit m_fraction;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, 1311, m_number);
    DDX_Control(pDX, 1312, m_text);
    DDX_Control(pDX, 1313, m_date);
    DDX_Control(pDX, 1314, m_count);
    DDX_Control(pDX, 1315, m_fraction);
  }
};

struct Outcome {
  CString text;
  size_t beeps = 0;
  long from = 0;  // the selection after the keys
  long to = 0;
};

class TypedKeysTest : public ::testing::Test {
 protected:
  // Puts `text` in the field with `from` to `to` selected, presses the keys of `keys` on the
  // display (with Shift where a character needs it) and reads what the field shows.
  Outcome TypeOver(CWnd& field, const char* text, int from, int to, const char* keys) {
    field.SetFocus();
    field.SetWindowText(text);
    field.SendMessage(EM_SETSEL, static_cast<WPARAM>(from), to);
    Pump(10);
    const size_t before = sink.Beeps().size();
    wxUIActionSimulator().Text(keys);
    Pump(40);
    Outcome outcome{TextOf(field), sink.Beeps().size() - before};
    field.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&outcome.from), reinterpret_cast<LPARAM>(&outcome.to));
    return outcome;
  }
  Outcome Press(CWnd& field, const char* text, int caret, char c) {
    return TypeOver(field, text, caret, caret, std::string(1, c).c_str());
  }

  // Every printable character pressed in "1|2": typed as "1c2", or refused with one beep.
  std::map<char, bool> TypeAll(CWnd& field) {
    std::map<char, bool> typed;
    for (char c = ' '; c < 127; ++c) {
      const Outcome outcome = Press(field, "12", 1, c);
      const CString asTyped = CString("1") + c + "2";
      if (outcome.text == asTyped) {
        EXPECT_EQ(outcome.beeps, 0u) << "'" << c << "'";
        typed[c] = true;
      } else {
        EXPECT_EQ(outcome.text, "12") << "'" << c << "' changed the field another way";
        EXPECT_EQ(outcome.beeps, 1u) << "'" << c << "' refused without a beep";
        typed[c] = false;
      }
    }
    return typed;
  }

  INT_PTR RunWith(std::function<void()> body) {
    ModalDriver driver(120000);
    driver.Then([&](wxDialog&) { body(); });
    driver.Then([&](wxDialog&) { dialog.EndDialog(IDCANCEL); });
    return RunModal(driver, dialog);
  }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CKeyTableDialog dialog;
};

TEST_F(TypedKeysTest, ATextFieldTakesEveryPrintableCharacterAsTyped) {
  RunWith([&] {
    for (const auto& [c, typed] : TypeAll(dialog.m_text)) EXPECT_TRUE(typed) << "'" << c << "'";
  });
  EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(TypedKeysTest, ANumberFieldTakesWhatMakesANumberAndRefusesTheRest) {
  RunWith([&] {
    const std::map<char, bool> typed = TypeAll(dialog.m_number);
    // Digits, the point, the thousands separator and an exponent; no sign but in front.
    for (char c : std::string("0123456789.,eE")) EXPECT_TRUE(typed.at(c)) << "'" << c << "'";
    for (char c : std::string("'\"-+;:/ xX#$%&()!")) EXPECT_FALSE(typed.at(c)) << "'" << c << "'";
    // The main keyboard's point inside a number, with the caret before a digit.
    EXPECT_EQ(Press(dialog.m_number, "065", 1, '.').text, "0.65");
    EXPECT_EQ(Press(dialog.m_number, "", 0, '.').text, ".");
    EXPECT_EQ(Press(dialog.m_number, "025", 1, '.').text, "0.25");
    // A sign begins a number; the apostrophe moves nothing.
    EXPECT_EQ(Press(dialog.m_number, "", 0, '-').text, "-");
    const Outcome quote = Press(dialog.m_number, "065", 1, '\'');
    EXPECT_EQ(quote.text, "065");
    EXPECT_EQ(quote.from, 1);
  });
  EXPECT_TRUE(sink.Messages().empty());
}

// A refused key leaves the field as it was: its text and its selection.
TEST_F(TypedKeysTest, ARefusedKeyKeepsTheSelectedText) {
  RunWith([&] {
    for (CWnd* field : {static_cast<CWnd*>(&dialog.m_number), static_cast<CWnd*>(&dialog.m_date)}) {
      const Outcome refused = TypeOver(*field, "5000", 0, -1, "x");
      EXPECT_EQ(refused.text, "5000");
      EXPECT_EQ(refused.beeps, 1u);
      EXPECT_EQ(refused.from, 0);
      EXPECT_EQ(refused.to, 4);
    }
    // An accepted key replaces the selection.
    EXPECT_EQ(TypeOver(dialog.m_number, "5000", 0, -1, "7").text, "7");
    EXPECT_EQ(TypeOver(dialog.m_text, "Gas 5000", 4, -1, "7.5").text, "Gas 7.5");
  });
}

// Typed on: the characters that follow a refused one are judged on their own, an exponent is
// typed as such, and nothing shows a message while the user types.
TEST_F(TypedKeysTest, ASignWhereNoNegativeIsAllowedIsRefusedQuietlyAndTheKeysAfterItAreTyped) {
  RunWith([&] {
    struct Row {
      CWnd* field;
      const char* keys;
      const char* shown;
    };
    const Row rows[] = {
        {&dialog.m_count, "-12", "12"},
        {&dialog.m_fraction, "-0.35", "0.35"},
        {&dialog.m_number, "1e308", "1e308"},
    };
    for (const Row& row : rows) EXPECT_EQ(TypeOver(*row.field, "", 0, 0, row.keys).text, row.shown) << row.keys;
  });
  for (const auto& m : sink.Messages()) ADD_FAILURE() << "message while typing: " << m.text.GetString();
}

TEST_F(TypedKeysTest, ADateFieldTakesDigitsAndSeparatorsAndRefusesLetters) {
  RunWith([&] {
    const std::map<char, bool> typed = TypeAll(dialog.m_date);
    for (char c : std::string("0123456789/")) EXPECT_TRUE(typed.at(c)) << "'" << c << "'";
    for (char c : std::string("aZ.'\"")) EXPECT_FALSE(typed.at(c)) << "'" << c << "'";
  });
  EXPECT_TRUE(sink.Messages().empty());
}

}  // namespace
}  // namespace kaldor::test
