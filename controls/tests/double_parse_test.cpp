// CDouble's parser: marker texts, whole-text numbers, the messages, rounding on reading, and
// the exact texts of saved numbers.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "controls/double.h"

namespace {

const char* const kNonNumeric = "Non Numeric character found!";
const char* const kSignFirst = "The negative sign must be the 1st character in the string!";
const char* const kTwoPoints = "More than 1 decimal point character was found in the string!";
constexpr double kUntouched = 42.0;

struct Case {
  const char* text;
  int decimals;
  int round;
  int scientific;
  bool ok;
  double value;         // kUntouched on failure
  const char* message;  // nullptr: the message is not touched
};

const Case kCases[] = {
    // blank and marker texts, matched exactly
    {"", -1, 0, 0, true, DBL_MIN, nullptr},
    {"   ", -1, 0, 0, true, DBL_MIN, nullptr},
    {"??", -1, 0, 0, true, DBL_MIN, nullptr},
    {"  ??", -1, 0, 0, true, DBL_MIN, nullptr},
    {"+INF", -1, 0, 0, true, DBL_MAX, nullptr},
    {"1.#INF", -1, 0, 0, true, DBL_MAX, nullptr},
    {"1.#IND", -1, 0, 0, true, DBL_MAX, nullptr},
    {"-INF", -1, 0, 0, true, -DBL_MAX, nullptr},
    {"-1.#INF", -1, 0, 0, true, -DBL_MAX, nullptr},
    {"-1.#IND", -1, 0, 0, true, -DBL_MAX, nullptr},
    {"?? ", -1, 0, 0, false, kUntouched, kNonNumeric},
    {"+inf", -1, 0, 1, false, kUntouched, kNonNumeric},
    // numbers
    {" 1,234.5", -1, 0, 0, true, 1234.5, ""},
    {"1,,2", -1, 0, 0, true, 12, ""},
    {"5.", -1, 0, 0, true, 5, ""},
    {".5", -1, 0, 0, true, 0.5, ""},
    {"-.5", -1, 0, 0, true, -0.5, ""},
    {"-5", -1, 0, 0, true, -5, ""},
    {"0.1", -1, 0, 0, true, 0.1, ""},
    {"123456789012345678901234567890", -1, 0, 0, true, 1.2345678901234568e29, ""},
    {"1e5", -1, 0, 1, true, 100000, ""},
    {"-1.5E-3", -1, 0, 1, true, -0.0015, ""},
    {"+5", -1, 0, 1, true, 5, ""},
    {"4.9406564584124654e-324", -1, 0, 1, true, 5e-324, ""},
    {"1.7976931348623157e308", -1, 0, 1, true, DBL_MAX, ""},
    {"1e400", -1, 0, 1, true, DBL_MAX, ""},
    {"-1e400", -1, 0, 1, true, -DBL_MAX, ""},
    {"1e-400", -1, 0, 1, true, 0.0, ""},
    // character faults; the last one found is reported
    {"1.2.3", -1, 0, 0, false, kUntouched, kTwoPoints},
    {"12-", -1, 0, 0, false, kUntouched, kSignFirst},
    {"12-3", -1, 0, 0, false, kUntouched, kSignFirst},
    {"1e5", -1, 0, 0, false, kUntouched, kNonNumeric},
    {"+5", -1, 0, 0, false, kUntouched, kNonNumeric},
    {"1.5x-", -1, 0, 0, false, kUntouched, kSignFirst},
    {"12 ", -1, 0, 0, false, kUntouched, kNonNumeric},
    {"1 000", -1, 0, 0, false, kUntouched, kNonNumeric},
    {"#", -1, 0, 0, false, kUntouched, kNonNumeric},
    // the whole text must be one number
    {"-", -1, 0, 0, false, kUntouched, kNonNumeric},
    {".", -1, 0, 0, false, kUntouched, kNonNumeric},
    {"-.", -1, 0, 0, false, kUntouched, kNonNumeric},
    {",", -1, 0, 0, false, kUntouched, kNonNumeric},
    {"12-3", -1, 0, 1, false, kUntouched, kNonNumeric},
    {"1e", -1, 0, 1, false, kUntouched, kNonNumeric},
    {"1e+", -1, 0, 1, false, kUntouched, kNonNumeric},
    {"e5", -1, 0, 1, false, kUntouched, kNonNumeric},
    {"1e5.5", -1, 0, 1, false, kUntouched, kNonNumeric},
    {"1e5e5", -1, 0, 1, false, kUntouched, kNonNumeric},
    {"--5", -1, 0, 1, false, kUntouched, kNonNumeric},
    {"5-", -1, 0, 1, false, kUntouched, kNonNumeric},
    // rounding while reading
    {"3.14159", 2, 1, 0, true, 3.14, ""},
    {"3.14159", 2, 0, 0, true, 3.14159, ""},
    {"3.14159", -1, 1, 0, true, 3.14159, ""},
    {"2.5", 0, 1, 0, true, 3, ""},
    {"-2.5", 0, 1, 0, true, -3, ""},
    {"0.125", 2, 1, 0, true, 0.13, ""},
    {"1234.5678", 40, 1, 0, true, 1234.5678, ""},
    {"1.5e3", 0, 1, 1, true, 1500, ""},
};

TEST(DoubleParseTest, TextsValuesAndMessages) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "'" << c.text << "' decimals " << c.decimals << " round " << c.round << " sci "
                                    << c.scientific);
    double value = kUntouched;
    CString message = "untouched";
    EXPECT_EQ(CDouble::ValidateAndGet(c.text, value, &message, c.decimals, c.round, c.scientific), c.ok ? TRUE : FALSE);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(message, c.message ? c.message : "untouched");
  }
}

TEST(DoubleParseTest, FormattedTextsReadBackWithTheirDecimals) {
  std::mt19937_64 random(99);
  for (int i = 0; i < 20000; ++i) {
    const double value =
        std::ldexp(static_cast<double>(random() % 2000000) - 1000000.0, -static_cast<int>(random() % 20));
    const int decimals = static_cast<int>(random() % 8);
    const CString text = CDouble::Format(value, decimals, 1, 0);
    double read = 0;
    ASSERT_TRUE(CDouble::ValidateAndGet(text, read, nullptr, decimals, 1, 0)) << text.GetString();
    EXPECT_EQ(CDouble::Format(read, decimals, 1, 0), text);
  }
}

struct ExactText {
  double value;
  const char* text;
};

const ExactText kExactTexts[] = {
    {2, "2."},
    {0.1, "0.1"},
    {-0.0, "-0."},
    {0, "0."},
    {1e22, "10000000000000000000000."},
    {1e-5, "0.00001"},
    {123.456, "123.456"},
    {-2.5, "-2.5"},
    {0.1 + 0.2, "0.30000000000000004"},
    {DBL_MIN, "??"},
    {DBL_MAX, "+INF"},
    {-DBL_MAX, "-INF"},
    {HUGE_VAL, "+INF"},
    {std::nan(""), "??"},
};

TEST(DoubleExactTest, SavedTexts) {
  for (const ExactText& e : kExactTexts) EXPECT_EQ(CDouble::FormatExact(e.value), e.text) << e.text;
}

void ExpectRoundTrip(double value) {
  const CString text = CDouble::FormatExact(value);
  ASSERT_EQ(text.Find('e'), -1) << text.GetString();
  double back = 0;
  ASSERT_TRUE(CDouble::ParseExact(text, back)) << text.GetString();
  ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text.GetString();
}

TEST(DoubleExactTest, SavedNumbersReadBackToTheSameDouble) {
  for (double v : {1e-300, 1e300, -1e300, 5e-324, -5e-324, 2.2250738585072009e-308, 2.2250738585072019e-308, -0.0, 0.0,
                   DBL_MIN, DBL_MAX, -DBL_MAX, 1.7976931348623155e308, 0.1, 1.0 / 3.0, 123456789012345678.0,
                   9007199254740993.0, 2451545.0, -2415020.5}) {
    ExpectRoundTrip(v);
  }
  std::mt19937_64 random(31337);
  for (int i = 0; i < 200000; ++i) {
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) ExpectRoundTrip(v);
  }
}

TEST(DoubleExactTest, ReaderTakesNoExponent) {
  double value = kUntouched;
  CString message;
  EXPECT_FALSE(CDouble::ParseExact("1e5", value, &message));
  EXPECT_EQ(message, kNonNumeric);
  EXPECT_EQ(value, kUntouched);
  EXPECT_TRUE(CDouble::ParseExact("150.", value));
  EXPECT_EQ(value, 150.0);
}

}  // namespace
