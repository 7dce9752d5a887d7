// CStringEx's numeric test, digit grouping and numeric assignment.
#include <gtest/gtest.h>

#include "controls/stringex.h"

namespace {

TEST(StringNumbersTest, IsNumeric) {
  struct Case {
    const char* text;
    unsigned short kind;
    BOOL numeric;
  };
  const Case cases[] = {
      {"-1.5e+3", 3, TRUE}, {"1.5", 1, FALSE},   {"1e5", 2, FALSE},   {"-", 2, FALSE},    {"", 2, FALSE},
      {"1-", 2, FALSE},     {"42", 1, TRUE},     {"-42", 1, TRUE},    {"+4", 1, TRUE},    {"4 ", 1, FALSE},
      {"1.5", 2, TRUE},     {".5", 2, TRUE},     {"1.", 2, TRUE},     {"1..5", 2, FALSE}, {"1e", 3, FALSE},
      {"e5", 3, FALSE},     {"1e5.5", 3, FALSE}, {"1e+-5", 3, FALSE}, {"1E5", 3, TRUE},   {"1e5e5", 3, FALSE},
      {"--1", 2, FALSE},    {"1,000", 2, FALSE}, {"0", 0, TRUE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CStringEx::IsNumeric(c.text, c.kind), c.numeric) << c.text << " kind " << c.kind;
    EXPECT_EQ(CStringEx(c.text).IsNumeric(c.kind), c.numeric) << c.text;
  }
  EXPECT_FALSE(CStringEx::IsNumeric(nullptr, 2));
}

TEST(StringNumbersTest, FormatWithCommasGroupsTheWholePart) {
  struct Case {
    const char* text;
    const char* grouped;
    int error;
  };
  const Case cases[] = {
      {"1234567.891", "1,234,567.891", 0},
      {"-1234", "-1,234", 0},
      {"123", "123", 0},
      {"1234.56789", "1,234.56789", 0},
      {"1000", "1,000", 0},
      {"100", "100", 0},
      {"-100", "-100", 0},
      {"+100000", "+100,000", 0},
      {" 1000", " 1,000", 0},
      {"1.2.3", "1.2.3", 1},
      {"", "", 0},
      {"??", "??", 0},
      {"+INF", "+INF", 0},
      {"-123456", "-123,456", 0},
      {"1234567890", "1,234,567,890", 0},
  };
  for (const Case& c : cases) {
    CStringEx text(c.text);
    int error = -1;
    EXPECT_EQ(&text.FormatWithCommas(error), &text);
    EXPECT_EQ(text, c.grouped) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(CStringEx::AddCommas(c.text, error), c.grouped) << c.text;
  }
}

TEST(StringNumbersTest, AddCommasOfValues) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {1234567.891, 2, "1,234,567.89"},
      {1234567.891, -1, "1,234,568"},
      {-1234.5, 0, "-1,235"},
      {999.999, 2, "1,000.00"},
      {DBL_MIN, 2, "??"},
      {DBL_MAX, -1, "+INF"},
      {0.5, -1, "1"},
      {1e300, 2, "1.00e+300"},
  };
  for (const Case& c : cases) {
    int error = -1;
    EXPECT_EQ(CStringEx::AddCommas(c.value, error, c.decimals), c.text) << c.value;
    EXPECT_EQ(error, 0);
  }
}

TEST(StringNumbersTest, NumericAssignmentAndAppend) {
  CStringEx s;
  s = static_cast<unsigned char>(200);
  EXPECT_EQ(s, "200");
  s = static_cast<short>(-32768);
  EXPECT_EQ(s, "-32768");
  s = static_cast<unsigned short>(65535);
  EXPECT_EQ(s, "65535");
  s = -7;
  EXPECT_EQ(s, "-7");
  s = 4000000000u;
  EXPECT_EQ(s, "4000000000");
  s = -9L;
  EXPECT_EQ(s, "-9");
  s = 9UL;
  EXPECT_EQ(s, "9");
  s = 2.5;
  EXPECT_EQ(s, "2.500000");
  s = 0.125;
  EXPECT_EQ(s, "0.125000");
  s = 1e-7;
  EXPECT_EQ(s, "0.000000");
  s = 1e20;
  EXPECT_EQ(s, "100000000000000000000.000000");
  s = "x=";
  s += 12;
  s += ',';
  s += 0.0000015;
  s += static_cast<unsigned char>(7);
  EXPECT_EQ(s, "x=12,0.0000027");
  s = 'c';
  EXPECT_EQ(s, "c");
}

}  // namespace
