// The number texts CDouble::Format writes: the system's own digits (17 significant, halves
// away from zero, three-digit exponents), the automatic decimals, cutting and trimming, and
// the marker values.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "controls/double.h"

namespace {

struct FormatCase {
  double value;
  int decimals;
  int round;
  int scientific;
  const char* text;
};

// Where the C library prints other digits, the comment gives its text.
const FormatCase kFormatCases[] = {
    // automatic decimals, trailing zeros trimmed, the point kept
    {5, -1, 0, 0, "5."},
    {0.1, -1, 0, 0, "0.1"},
    {1234.5, -1, 0, 0, "1234.5"},
    {150, -1, 0, 0, "150."},
    {12345.678901, -1, 0, 0, "12345.678901"},
    {123456.789, -1, 0, 0, "123456.79"},
    {10000000, -1, 0, 0, "10000000."},
    {-2.5, -1, 0, 0, "-2.5"},
    {0, -1, 0, 0, "0."},
    {-0.0, -1, 0, 0, "-0."},
    {-0.0, 2, 1, 0, "-0.00"},
    {100, -1, 0, 0, "100."},
    {999.5, -1, 0, 0, "999.5"},
    {99999.5, -1, 0, 0, "99999.5"},
    {100000.123, -1, 0, 0, "100000.12"},
    {999999.999, -1, 0, 0, "1000000."},
    {1000000.1234567, -1, 0, 0, "1000000.123457"},
    {-123456.789, -1, 0, 0, "-123456.789"},
    {0.1 + 0.2, -1, 0, 0, "0.3"},
    {1e-13, -1, 0, 0, "0."},
    {5, -1, 1, 0, "5."},
    {5, -2, 0, 0, "5.000000000000"},
    // given decimals, rounded; halves go away from zero on the decimal digits
    {3.14159, 2, 1, 0, "3.14"},
    {0.125, 2, 1, 0, "0.13"},          // C library: 0.12
    {2.5, 0, 1, 0, "3"},               // 2
    {-2.5, 0, 1, 0, "-3"},             // -2
    {0.5, 0, 1, 0, "1"},               // 0
    {9452.1605, 3, 1, 0, "9452.161"},  // 9452.160: the 17 digits end in 5 and round up
    {2.675, 2, 1, 0, "2.67"},          // below the half in binary
    {1.005, 2, 1, 0, "1.00"},
    {9.9996, 3, 1, 0, "10.000"},
    {0.96, 0, 1, 0, "1"},
    {-0.0001, 2, 1, 0, "-0.00"},
    // at most 17 significant digits, then zeros
    {0.1 + 0.2, 17, 1, 0, "0.30000000000000004"},
    {0.1 + 0.2, 20, 1, 0, "0.30000000000000004000"},  // 0.30000000000000004441
    {0.1, 20, 1, 0, "0.10000000000000001000"},        // 0.10000000000000000555
    {1e22, 2, 1, 0, "10000000000000000000000.00"},
    {1e23, 0, 1, 0, "99999999999999992000000"},               // 99999999999999991611392
    {1152921504606846976.0, 0, 1, 0, "1152921504606847000"},  // 2^60
    // near 1e15 to 1e17, where the 17th digit is the last one a double holds
    {999999999999999.9, -1, 0, 0, "999999999999999.88"},    // .875 exactly
    {2251799813685246.25, -1, 0, 0, "2251799813685246.3"},  // exact half of the 17th digit
    {2251799813685246.25, 1, 1, 0, "2251799813685246.3"},   // 2251799813685246.2
    {1e15 / 3, -1, 0, 0, "333333333333333.31"},             // 333333333333333.3125
    {123456789012345678.0, -1, 0, 0, "123456789012345680."},
    {9007199254740993.0, -1, 0, 0, "9007199254740992."},
    {1e16, -1, 0, 0, "10000000000000000."},
    {1e17, -1, 0, 0, "100000000000000000."},
    // cut, not rounded, when rounding is off
    {3.14159, 2, 0, 0, "3.14"},
    {2.999, 0, 0, 0, "2"},
    {2.999, 2, 0, 0, "2.99"},
    {123456.789, 5, 0, 0, "123456.79"},
    {3.999999999999999, 2, 0, 0, "4.00"},
    // scientific
    {1234.56, 3, 1, 1, "1.235e+003"},
    {1234567, -1, 0, 1, "1.234567e+006"},
    {1234.56, 3, 0, 1, "1.234560000e+003"},
    {1e-5, 2, 1, 1, "1.00e-005"},
    {1e100, 0, 1, 1, "1e+100"},
    {0, 3, 1, 1, "0.000e+000"},
    {9.9996, 3, 1, 1, "1.000e+001"},
    {2.0 / 3.0, -1, 0, 1, "6.666666666667e-001"},
    {-2.5, 0, 1, 1, "-3e+000"},
    // denormals
    {5e-324, 16, 1, 1, "4.9406564584124654e-324"},
    {5e-324, -1, 0, 1, "4.940656458412e-324"},
    {5e-324, -1, 0, 0, "0."},
    {2.2250738585072009e-308, 3, 1, 1, "2.225e-308"},
    // too long for fixed notation: the value is kept in scientific notation
    {1e300, -1, 0, 0, "1.000000e+300"},
    {-1e300, 2, 1, 0, "-1.00e+300"},
    {1.7976931348623155e308, -1, 0, 0, "1.797693e+308"},
    // marker values
    {DBL_MIN, -1, 0, 0, "??"},
    {DBL_MIN, 2, 1, 1, "??"},
    {DBL_MAX, -1, 0, 0, "+INF"},
    {-DBL_MAX, 3, 1, 0, "-INF"},
    {HUGE_VAL, -1, 0, 0, "+INF"},
    {-HUGE_VAL, -1, 0, 0, "-INF"},
    {std::nan(""), 2, 1, 0, "??"},
    {1.5, 31, 1, 0, "??"},
    {1.5, 30, 1, 0, "1.500000000000000000000000000000"},
};

TEST(DoubleFormatTest, Texts) {
  for (const FormatCase& c : kFormatCases) {
    SCOPED_TRACE(testing::Message() << c.value << " decimals " << c.decimals << " round " << c.round << " sci "
                                    << c.scientific);
    EXPECT_EQ(CDouble::Format(c.value, c.decimals, c.round, c.scientific), c.text);
  }
}

TEST(DoubleFormatTest, AllThreeFormsGiveTheSameText) {
  for (const FormatCase& c : kFormatCases) {
    CString out = "old";
    EXPECT_STREQ(CDouble::Format(c.value, out, c.decimals, c.round, c.scientific), c.text);
    EXPECT_EQ(out, c.text);
    char buffer[256];
    EXPECT_STREQ(CDouble::Format(c.value, buffer, c.decimals, c.round, c.scientific), c.text);
  }
}

// One value through every decimals setting: rounded, cut and scientific.
TEST(DoubleFormatTest, DecimalsFromMinusOneToTwelve) {
  struct Row {
    int decimals;
    const char* rounded;
    const char* cut;
    const char* scientific;
  };
  const Row rows[] = {
      {-1, "-1234.5678", "-1234.5678", "-1.234567800000e+003"},
      {0, "-1235", "-1234", "-1e+003"},
      {1, "-1234.6", "-1234.5", "-1.2e+003"},
      {2, "-1234.57", "-1234.56", "-1.23e+003"},
      {3, "-1234.568", "-1234.567", "-1.235e+003"},
      {4, "-1234.5678", "-1234.5678", "-1.2346e+003"},
      {5, "-1234.56780", "-1234.56780", "-1.23457e+003"},
      {6, "-1234.567800", "-1234.567800", "-1.234568e+003"},
      {7, "-1234.5678000", "-1234.5678000", "-1.2345678e+003"},
      {8, "-1234.56780000", "-1234.56780000", "-1.23456780e+003"},
      {9, "-1234.567800000", "-1234.567800000", "-1.234567800e+003"},
      {10, "-1234.5678000000", "-1234.5678000000", "-1.2345678000e+003"},
      {11, "-1234.56780000000", "-1234.56780000000", "-1.23456780000e+003"},
      {12, "-1234.567800000000", "-1234.567800000000", "-1.234567800000e+003"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.decimals);
    EXPECT_EQ(CDouble::Format(-1234.5678, r.decimals, 1, 0), r.rounded);
    EXPECT_EQ(CDouble::Format(-1234.5678, r.decimals, 0, 0), r.cut);
    EXPECT_EQ(CDouble::Format(-1234.5678, r.decimals, 1, 1), r.scientific);
  }
}

TEST(DoubleFormatTest, TwoThirdsRoundedAndCut) {
  const char* rounded[] = {
      "1",         "0.7",        "0.67",        "0.667",        "0.6667",        "0.66667",       "0.666667",
      "0.6666667", "0.66666667", "0.666666667", "0.6666666667", "0.66666666667", "0.666666666667"};
  const char* cut[] = {
      "0",         "0.6",        "0.66",        "0.666",        "0.6666",        "0.66666",       "0.666666",
      "0.6666666", "0.66666666", "0.666666666", "0.6666666666", "0.66666666666", "0.666666666667"};
  for (int d = 0; d <= 12; ++d) {
    EXPECT_EQ(CDouble::Format(2.0 / 3.0, d, 1, 0), rounded[d]) << d;
    EXPECT_EQ(CDouble::Format(2.0 / 3.0, d, 0, 0), cut[d]) << d;
  }
  EXPECT_EQ(CDouble::Format(2.0 / 3.0), "0.666666666667");
}

TEST(DoubleFormatTest, LongFixedTextsStayWithin255Characters) {
  EXPECT_EQ(CDouble::Format(1e240, 0, 1, 0), "1" + std::string(240, '0'));
  EXPECT_EQ(CDouble::Format(1e240, -1, 0, 0), "1" + std::string(240, '0') + ".");
  for (double value : {1e247, 1e248, 1e250, 1e280, 1e300, -1e300, 1.7976931348623155e308}) {
    for (int decimals : {-1, 0, 12, 30}) {
      char buffer[256 + 8];
      std::memset(buffer, 'x', sizeof buffer);
      CDouble::Format(value, buffer, decimals, 1, 0);
      EXPECT_LE(std::strlen(buffer), 255u) << value << " " << decimals;
      EXPECT_EQ(buffer[256 + 7], 'x');
      double back = 0;
      ASSERT_TRUE(CDouble::ValidateAndGet(buffer, back, nullptr, -1, 0, 1)) << buffer;
      EXPECT_NEAR(back / value, 1.0, 1e-5);
    }
  }
}

// An independent reading of the rules, on the exact decimal expansion the C++ library gives:
// round it half up to 17 significant digits, then half up to the decimals printed.
std::string ExactDigits(double magnitude, int& pointAt) {
  static char text[1600];
  auto [end, ec] = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, 1100);
  std::string all(text, end);
  const std::size_t point = all.find('.');
  pointAt = static_cast<int>(point);
  all.erase(point, 1);
  return all;
}

// Rounds `digits` (a decimal string) half up so that it keeps `keep` digits from the left;
// returns false when the carry adds a digit in front.
bool RoundHalfUp(std::string& digits, int keep) {
  if (keep < 0) {
    digits.assign(digits.size(), '0');
    return false;
  }
  if (keep >= static_cast<int>(digits.size())) return false;
  const bool up = digits[keep] >= '5';
  for (std::size_t i = keep; i < digits.size(); ++i) digits[i] = '0';
  if (!up) return false;
  for (int i = keep - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

std::string ReferenceFixed(double value, int decimals) {
  int pointAt = 0;
  std::string digits = ExactDigits(std::fabs(value), pointAt);
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero != std::string::npos && RoundHalfUp(digits, static_cast<int>(firstNonZero) + 17)) ++pointAt;
  if (RoundHalfUp(digits, pointAt + decimals)) ++pointAt;
  std::string whole = digits.substr(0, pointAt);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  std::string text = (value < 0 ? "-" : "") + whole;
  if (decimals > 0) text += "." + digits.substr(pointAt, decimals);
  return text;
}

double RandomDouble(std::mt19937_64& random) {
  for (;;) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value) && std::fabs(value) < 1e25 && std::fabs(value) > 1e-25) return value;
  }
}

TEST(DoubleFormatTest, MatchesAnIndependentReadingOfTheRulesOnRandomValues) {
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 100000; ++i) {
    const double value = RandomDouble(random);
    const int decimals = static_cast<int>(random() % 31);
    const std::string expected = ReferenceFixed(value, decimals);
    if (expected.size() > 255) continue;
    ASSERT_EQ(CDouble::Format(value, decimals, 1, 0), expected.c_str()) << std::hexfloat << value << " " << decimals;
  }
}

// The same reading in scientific notation: 17 significant digits, then decimals + 1 of them.
std::string ReferenceScientific(double value, int decimals) {
  int pointAt = 0;
  std::string digits = ExactDigits(std::fabs(value), pointAt);
  std::size_t first = digits.find_first_not_of('0');
  int exponent = pointAt - 1 - static_cast<int>(first);
  digits.erase(0, first);
  if (RoundHalfUp(digits, 17)) ++exponent;
  if (RoundHalfUp(digits, decimals + 1)) ++exponent;
  std::string text = (value < 0 ? "-" : "") + digits.substr(0, 1);
  if (decimals > 0) text += "." + digits.substr(1, decimals);
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + exponentText;
}

TEST(DoubleFormatTest, ValuesNearAHalfOfTheLastPlaceRoundByTheirSeventeenDigits) {
  // Halves of the last place printed and the doubles a few steps either side of them, where
  // the exact value and its 17 digits may round apart; powers of ten and the doubles beside
  // them, where the exponent changes. Both notations, from whole numbers to 1e15.
  std::mt19937_64 random(46);
  for (int i = 0; i < 5000; ++i) {
    const int decimals = static_cast<int>(random() % 13);
    const int digits = 1 + static_cast<int>(random() % 15);
    const double whole = std::floor(std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, digits));
    const double half = (i % 2 == 0 ? (whole + 0.5) / std::pow(10.0, decimals) : std::pow(10.0, digits - 8));
    double value = half;
    for (int step = 0; step < 3; ++step) value = std::nextafter(value, 0.0);
    for (int step = 0; step < 7; ++step, value = std::nextafter(value, 1e300)) {
      for (const double signedValue : {value, -value}) {
        const std::string fixed = ReferenceFixed(signedValue, decimals);
        if (fixed.size() <= 255) {
          ASSERT_EQ(CDouble::Format(signedValue, decimals, 1, 0), fixed.c_str())
              << std::hexfloat << signedValue << " " << decimals;
        }
        if (signedValue != 0) {
          ASSERT_EQ(CDouble::Format(signedValue, decimals, 1, 1), ReferenceScientific(signedValue, decimals).c_str())
              << std::hexfloat << signedValue << " " << decimals;
        }
      }
    }
  }
}

TEST(DoubleFormatTest, SignificantDigitsAreTheSameInBothNotations) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::fabs(RandomDouble(random));
    if (value < 1e-13) continue;
    // 16 decimals of the scientific text are the 17 significant digits; the fixed text with
    // enough decimals must show the same digits.
    const std::string scientific = CDouble::Format(value, 16, 1, 1).str();
    std::string mantissa = scientific.substr(0, scientific.find('e'));
    mantissa.erase(1, 1);
    std::string fixed = CDouble::Format(value, 30, 1, 0).str();
    fixed.erase(fixed.find('.'), 1);
    fixed.erase(0, fixed.find_first_not_of('0'));
    ASSERT_EQ(fixed.substr(0, 17), mantissa) << std::hexfloat << value;
  }
}

}  // namespace
