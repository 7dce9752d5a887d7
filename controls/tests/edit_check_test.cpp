// The typed edits' full check: the parsers' and the range messages byte for byte, the box
// that shows them, the exchange with the dialog and the value on failure.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "control_fakes.h"
#include "controls/typed_edit_logic.h"

namespace {

struct MessageCase {
  const char* what;
  std::function<std::unique_ptr<CEditLogic>()> make;
  const char* entry;
  const char* message;  // nullptr: the entry passes
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.what << " '" << c.entry << "'"; }

template <class Edit, class T>
std::function<std::unique_ptr<CEditLogic>()> Limits(const char* name, T minimum, T maximum) {
  return [=] {
    auto edit = std::make_unique<Edit>();
    edit->SetControlName(name);
    edit->SetMinMaxValues(minimum, maximum);
    return edit;
  };
}

std::function<std::unique_ptr<CEditLogic>()> DoubleNoData(double minimum, double maximum, int allow) {
  return [=] {
    auto edit = std::make_unique<CDoubleEditLogic>();
    edit->SetMinMaxValues(minimum, maximum);
    edit->SetAllowNoData(allow);
    return edit;
  };
}

constexpr const char* kAnonymous = "";

const MessageCase kMessageCases[] = {
    {"long between", Limits<CLongEditLogic, LONG>("Pressure", 0, 5000), "6000",
     "Pressure is out of range!\n\rPlease enter a value between 0 and 5000!"},
    {"long between, passes", Limits<CLongEditLogic, LONG>("Pressure", 0, 5000), "5000", nullptr},
    {"long below", Limits<CLongEditLogic, LONG>("Pressure", 0, 5000), "-1",
     "Pressure is out of range!\n\rPlease enter a value between 0 and 5000!"},
    {"double between keeps the point", Limits<CDoubleEditLogic, double>("Pressure", 0, 5000), "6000",
     "Pressure is out of range!\n\rPlease enter a value between 0. and 5000.!"},
    {"double without a name", Limits<CDoubleEditLogic, double>(kAnonymous, 100, 1000), "15",
     "The value entered is out of range!\n\rPlease enter a value between 100. and 1000.!"},
    {"double minimum only", Limits<CDoubleEditLogic, double>("Rate", 0.25, DBL_MAX), "0.1",
     "Rate is out of range!\n\rPlease enter a value greater than or equal to 0.25!"},
    {"double maximum only", Limits<CDoubleEditLogic, double>("Rate", DBL_MIN, 2.5), "3",
     "Rate is out of range!\n\rPlease enter a value less than or equal to 2.5!"},
    {"double limits in the automatic text", Limits<CDoubleEditLogic, double>(kAnonymous, 1234.5, 123456.789), "1",
     "The value entered is out of range!\n\rPlease enter a value between 1234.5 and 123456.79!"},
    {"blank below a minimum", DoubleNoData(10, DBL_MAX, 1), "",
     "The value entered is out of range!\n\rPlease enter a value greater than or equal to 10.!"},
    {"blank without limits, no data refused", DoubleNoData(DBL_MIN, DBL_MAX, 0), "",
     "The value entered is out of range!\n\rPlease enter a valid value!"},
    {"blank with limits, no data refused", DoubleNoData(-1, 1, 0), "  ",
     "The value entered is out of range!\n\rPlease enter a value between -1. and 1.!"},
    {"blank allowed around 0", DoubleNoData(-1, 1, 1), "", nullptr},
    {"blank above a negative maximum", DoubleNoData(DBL_MIN, -1, 1), "",
     "The value entered is out of range!\n\rPlease enter a value less than or equal to -1.!"},
    {"double parser fault", Limits<CDoubleEditLogic, double>("Rate", 0, 10), "1.2.3",
     "More than 1 decimal point character was found in the string!"},
    {"double sign fault", Limits<CDoubleEditLogic, double>("Rate", 0, 10), "12-",
     "The negative sign must be the 1st character in the string!"},
    {"double letters", Limits<CDoubleEditLogic, double>("Rate", 0, 10), "1x5", "Non Numeric character found!"},
    {"double exponent out of range", Limits<CDoubleEditLogic, double>("Rate", 0, 10), "1e308",
     "Rate is out of range!\n\rPlease enter a value between 0. and 10.!"},
    {"infinity above a maximum", Limits<CDoubleEditLogic, double>("Rate", DBL_MIN, 10), "+INF",
     "Rate is out of range!\n\rPlease enter a value less than or equal to 10.!"},
    {"short minimum only", Limits<CShortEditLogic, SHORT>("Count", -5, 32767), "-6",
     "Count is out of range!\n\rPlease enter a value greater than or equal to -5!"},
    {"short maximum only", Limits<CShortEditLogic, SHORT>("Count", -32768, 9), "10",
     "Count is out of range!\n\rPlease enter a value less than or equal to 9!"},
    {"short type limit", Limits<CShortEditLogic, SHORT>("Count", -32768, 32767), "40000",
     "The value of 40000 exceeds the acceptable maximum of 32767!"},
    {"short unset limits pass", Limits<CShortEditLogic, SHORT>("Count", -32768, 32767), "-32768", nullptr},
    {"ushort type limit", Limits<CUShortEditLogic, USHORT>("Count", 0, 65535), "70000",
     "The value 70000 exceeds the acceptable maximum of 65535!"},
    {"ushort between", Limits<CUShortEditLogic, USHORT>("Count", 1, 65534), "65535",
     "Count is out of range!\n\rPlease enter a value between 1 and 65534!"},
    {"ulong negative", Limits<CULongEditLogic, ULONG>("Count", 0, 4294967295u), "-1",
     "The value of -1 exceeds the acceptable minimum of 0!"},
    {"ulong between", Limits<CULongEditLogic, ULONG>("Count", 0, 3000000000u), "3000000001",
     "Count is out of range!\n\rPlease enter a value less than or equal to 3000000000!"},
    {"long sign fault", Limits<CLongEditLogic, LONG>("Count", 0, 10), "4-2",
     "The negative sign must be the 1st character in the string!"},
};

class EditMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(EditMessageTest, ShowsTheMessageNamedAfterTheField) {
  const MessageCase& c = GetParam();
  fakes::MessageCapture messages;
  auto edit = c.make();
  edit->SetWindowText(c.entry);
  const BOOL passed = edit->Validate();
  if (!c.message) {
    EXPECT_TRUE(passed);
    EXPECT_TRUE(messages.sink.Messages().empty());
    return;
  }
  EXPECT_FALSE(passed);
  ASSERT_EQ(messages.sink.Messages().size(), 1u);
  const auto& box = messages.sink.Messages()[0];
  EXPECT_EQ(box.text.str(), c.message);
  EXPECT_EQ(box.caption, edit->GetControlName());
  EXPECT_EQ(box.type, MB_ICONEXCLAMATION | MB_OK);
}

INSTANTIATE_TEST_SUITE_P(TypedEdits, EditMessageTest, ::testing::ValuesIn(kMessageCases));

TEST(EditCheckTest, ValuesPassWithTheFieldsSettings) {
  fakes::MessageCapture messages;
  CDoubleEditLogic rounded;
  rounded.SetWindowText("3.14159");
  EXPECT_EQ(rounded.GetValue(), 3.14);
  rounded.SetRound(0);
  EXPECT_EQ(rounded.GetValue(), 3.14159);
  rounded.SetWindowText(" 1,234.5");
  EXPECT_EQ(rounded.GetValue(), 1234.5);
  rounded.SetWindowText("1.5e3");
  rounded.SetScientificNotation(1);
  EXPECT_EQ(rounded.GetValue(), 1500.0);
  rounded.SetWindowText("??");
  EXPECT_EQ(rounded.GetValue(), DBL_MIN);
  rounded.SetWindowText("-INF");
  EXPECT_EQ(rounded.GetValue(), -DBL_MAX);

  CULongEditLogic large;
  large.SetWindowText("4294967295");
  EXPECT_EQ(static_cast<ULONG>(large), 4294967295u);
  CShortEditLogic blank;
  EXPECT_EQ(static_cast<SHORT>(blank), 0);
  EXPECT_TRUE(messages.sink.Messages().empty());
}

TEST(EditCheckTest, AFailedCheckKeepsTheCallersValueAndGivesTheFallback) {
  fakes::MessageCapture messages;
  CDoubleEditLogic edit;
  edit.SetMinMaxValues(0, 10);
  edit.SetWindowText("11");
  double value = 4.5;
  EXPECT_FALSE(edit.GetValue(value));
  EXPECT_EQ(value, 4.5);
  EXPECT_EQ(edit.GetValue(), DBL_MIN);
  EXPECT_EQ(static_cast<double>(edit), DBL_MIN);

  CLongEditLogic whole;
  whole.SetWindowText("x");
  LONG number = 7;
  EXPECT_FALSE(whole.GetValue(number));
  EXPECT_EQ(number, 7);
  EXPECT_EQ(whole.GetValue(), 0);
  EXPECT_EQ(messages.sink.Messages().size(), 5u);
}

TEST(EditCheckTest, WithMessagesTheWindowTakesTheFocusWithItsTextSelected) {
  fakes::MessageCapture messages;
  CLongEditLogic edit;
  edit.SetControlName("Pressure");
  edit.SetMinMaxValues(0, 5000);
  fakes::EditWindow window("6000");
  edit.Attach(&window, FALSE);
  window.start = window.end = 2;
  EXPECT_FALSE(edit.Validate());
  EXPECT_EQ(window.focusCalls, 1);
  EXPECT_EQ(window.start, 0);
  EXPECT_EQ(window.end, -1);
  EXPECT_EQ(messages.sink.Messages().size(), 1u);

  edit.SetDisplayErrMsg(0);
  window.start = window.end = 2;
  EXPECT_FALSE(edit.Validate());
  EXPECT_EQ(window.focusCalls, 1);
  EXPECT_EQ(window.start, 2);
  EXPECT_EQ(messages.sink.Messages().size(), 1u);
}

TEST(EditCheckTest, SavingReadsThroughTheExchangeAndFailsIt) {
  fakes::MessageCapture messages;
  CDoubleEditLogic edit;
  edit.SetControlName("Rate");
  edit.SetMinMaxValues(0, 10);
  fakes::EditWindow window("12", 1234);
  edit.Attach(&window, FALSE);
  fakes::DataExchange dx(TRUE, {&window});

  double value = 1.0;
  EXPECT_FALSE(edit.ValidateAndGet(value, &dx));
  EXPECT_EQ(dx.exchangedIds, std::vector<int>{1234});
  EXPECT_EQ(dx.failCalls, 1);
  EXPECT_EQ(value, 1.0);
  EXPECT_EQ(messages.sink.Messages().size(), 1u);

  // Silent checks fail the exchange too.
  edit.SetDisplayErrMsg(0);
  EXPECT_FALSE(edit.ValidateAndGet(value, &dx));
  EXPECT_EQ(dx.failCalls, 2);
  EXPECT_EQ(messages.sink.Messages().size(), 1u);

  window.text = "7.125";
  ExchangeTypedValue(dx, edit, value);
  EXPECT_EQ(value, 7.13);
  EXPECT_EQ(dx.failCalls, 2);
}

TEST(EditCheckTest, AnExchangeThatThrowsEndsTheCheckAfterTheMessage) {
  fakes::MessageCapture messages;
  CLongEditLogic edit;
  edit.SetMinMaxValues(0, 10);
  fakes::EditWindow window("11");
  edit.Attach(&window, FALSE);
  fakes::DataExchange dx(TRUE, {&window}, true);
  LONG value = 3;
  EXPECT_THROW(ExchangeTypedValue(dx, edit, value), fakes::ExchangeFailed);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(messages.sink.Messages().size(), 1u);
}

TEST(EditCheckTest, ShowingPutsTheValueInAndNeverChecks) {
  fakes::MessageCapture messages;
  CDoubleEditLogic edit;
  edit.SetMinMaxValues(0, 10);
  fakes::EditWindow window("bad");
  edit.Attach(&window, FALSE);
  fakes::DataExchange dx(FALSE, {&window});
  double value = 2.5;
  ExchangeTypedValue(dx, edit, value);
  EXPECT_EQ(window.text, "2.50");
  // A check asked for while the dialog is being filled reads the control, not the exchange,
  // and does not fail it.
  window.text = "11";
  EXPECT_FALSE(edit.ValidateAndGet(value, &dx));
  EXPECT_TRUE(dx.exchangedIds.empty());
  EXPECT_EQ(dx.failCalls, 0);
  EXPECT_EQ(window.text, "11");
}

TEST(EditCheckTest, DatesAreCheckedByTheHeldDate) {
  fakes::MessageCapture messages;
  CDateEditLogic edit;
  edit.SetControlName("Start");
  edit.SetWindowText("12/31/20");
  CDate date(1);
  EXPECT_FALSE(edit.GetValue(date));
  CDate reference(1);
  CString expected;
  ASSERT_FALSE(reference.ValidateAndSet("12/31/20", &expected));
  ASSERT_EQ(messages.sink.Messages().size(), 1u);
  EXPECT_EQ(messages.sink.Messages()[0].text, expected);
  EXPECT_EQ(messages.sink.Messages()[0].caption, "Start");
  EXPECT_EQ(date.JulianValue(), 1.0);

  edit.MakeStyleValid(CDate::MMsDDsYY, 1);
  EXPECT_TRUE(edit.GetValue(date));
  EXPECT_EQ(date.JulianValue(), MDYToJulian(12, 31, 2020));
  EXPECT_EQ(static_cast<double>(edit), MDYToJulian(12, 31, 2020));
  EXPECT_EQ(edit.GetDate().JulianValue(), MDYToJulian(12, 31, 2020));
  // A failing text leaves the held date where it was.
  edit.SetWindowText("13/01/2000");
  EXPECT_EQ(edit.GetValue().JulianValue(), MDYToJulian(12, 31, 2020));
}

TEST(EditCheckTest, DatesShowInTheEditsStyle) {
  CDateEditLogic edit;
  const double day = MDYToJulian(7, 4, 1999);
  const char* const expected[] = {"07/04/1999", "07/04/99", "07/1999", "07/99"};
  for (int style = 0; style < 4; ++style) {
    edit.SetDateStyle(style);
    edit.SetWindowText(day);
    EXPECT_EQ(edit.GetWindowText(), expected[style]);
  }
  edit.SetDateSeperator('-');
  edit.SetDateStyle(CDate::MMsDDsYYYY);
  edit = CDate(day);
  EXPECT_EQ(edit.GetWindowText(), "07-04-1999");
  // Other styles show nothing new.
  edit.SetDateStyle(4);
  edit = MDYToJulian(1, 1, 2000);
  EXPECT_EQ(edit.GetWindowText(), "07-04-1999");
  EXPECT_EQ(edit.GetHeldDate().JulianValue(), MDYToJulian(1, 1, 2000));
}

TEST(EditCheckTest, NumbersShowInTheEditsFormat) {
  CDoubleEditLogic edit;
  edit = 1234.5;
  EXPECT_EQ(edit.GetWindowText(), "1234.50");
  edit.SetDecimalPlaces(3);
  edit.SetScientificNotation(1);
  edit = 1234.56;
  EXPECT_EQ(edit.GetWindowText(), "1.235e+003");
  edit = DBL_MIN;
  EXPECT_EQ(edit.GetWindowText(), "??");
  CShortEditLogic whole;
  whole = SHORT(-32768);
  EXPECT_EQ(whole.GetWindowText(), "-32768");
  CULongEditLogic unsignedEdit;
  unsignedEdit = ULONG(4294967295u);
  EXPECT_EQ(unsignedEdit.GetWindowText(), "4294967295");
}

}  // namespace
