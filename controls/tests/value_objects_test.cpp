// The value objects: construction from texts, assignment, conversions, and RoundDouble.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/double.h"
#include "controls/integers.h"

namespace {

TEST(ValueObjectTest, IntegerObjectsFromTexts) {
  EXPECT_EQ(static_cast<LONG>(CLong(CString("-42"))), -42);
  EXPECT_EQ(static_cast<LONG>(CLong(CString("4-2"))), 0);
  EXPECT_EQ(static_cast<BYTE>(CByte(CString("300"))), 0);
  EXPECT_EQ(static_cast<USHORT>(CUShort(CString("65535"))), 65535);

  CShort s(7);
  s = CString("x");
  EXPECT_EQ(static_cast<SHORT>(s), 7);
  s = CString("-12");
  EXPECT_EQ(static_cast<SHORT>(s), -12);
  CString message;
  EXPECT_FALSE(s.ValidateAndSet("40000", &message));
  EXPECT_EQ(message, "The value of 40000 exceeds the acceptable maximum of 32767!");
  EXPECT_EQ(static_cast<SHORT>(s), -12);
  EXPECT_TRUE(s.ValidateAndSet("5", &message));
  EXPECT_EQ(message, "");
  EXPECT_EQ(static_cast<SHORT>(s), 5);
  EXPECT_EQ(static_cast<CString>(s), "5");
  CULong u = 4000000000u;
  EXPECT_EQ(static_cast<CString>(u), "4000000000");
  CULong copy = u;
  EXPECT_EQ(static_cast<ULONG>(copy), 4000000000u);
}

TEST(ValueObjectTest, DoubleObjects) {
  EXPECT_EQ(static_cast<double>(CDouble(CString(" 1,234.5"))), 1234.5);
  EXPECT_EQ(static_cast<double>(CDouble(CString("abc"))), 0.0);
  EXPECT_EQ(static_cast<double>(CDouble(CString(""))), DBL_MIN);
  EXPECT_EQ(static_cast<double>(CDouble(CString("-INF"))), -DBL_MAX);

  CDouble d(2.5);
  d = CString("x");
  EXPECT_EQ(static_cast<double>(d), 2.5);
  d = CString("150");
  EXPECT_EQ(static_cast<CString>(d), "150.");
  d = DBL_MIN;
  EXPECT_EQ(static_cast<CString>(d), "??");
  d = 1.0 / 3.0;
  EXPECT_EQ(static_cast<CString>(d), "0.333333333333");
  CString message = "old";
  EXPECT_FALSE(CDouble::Validate("1e5", &message));
  EXPECT_EQ(message, "Non Numeric character found!");
  EXPECT_FALSE(d.ValidateAndSet("1.2.3", &message));
  EXPECT_EQ(static_cast<double>(d), 1.0 / 3.0);
  const CDouble copy(d);
  EXPECT_EQ(static_cast<double>(copy), 1.0 / 3.0);
}

TEST(ValueObjectTest, RoundDoubleHalvesAwayFromZero) {
  struct Case {
    double value, decimals, rounded;
  };
  const Case cases[] = {
      {7.5, 0, 8},
      {-7.5, 0, -8},
      {-7.6, 0, -8},
      {-7.4, 0, -7},
      {2.26, 1, 2.3},
      {1.26, 1, 1.3},
      {-1.26, 1, -1.3},
      {3.14159, 2, 3.14},
      {-3.14159, 2, -3.14},
      {0.5, 0, 1},
      {-0.5, 0, -1},
      {1234.5678, 3, 1234.568},
      {0, 2, 0},
      {1e300, 2, 1e300},
      {5e-324, 2, 0},
      {123.456, 400, 123.456},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(CDouble::RoundDouble(c.value, c.decimals), c.rounded) << c.value << " " << c.decimals;
  }
  for (double marker : {DBL_MIN, DBL_MAX, -DBL_MAX}) EXPECT_EQ(CDouble::RoundDouble(marker, 2), marker);
  EXPECT_TRUE(std::isnan(CDouble::RoundDouble(std::nan(""), 2)));
}

}  // namespace
