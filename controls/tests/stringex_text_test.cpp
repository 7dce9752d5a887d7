// Texts of the string tables and printf-style formatting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "controls/stringex.h"
#include "core/resources.h"

namespace {

const CStringResource kLibraryStrings[] = {{100, "library 100"}, {200, "library 200"}};
const CStringResource kProgramStrings[] = {{100, "program 100"}, {300, "program 300"}};
const CResourceModule kLibrary = {"stringex_test_library", kLibraryStrings, 2, nullptr, 0};
const CResourceModule kProgram = {"stringex_test_program", kProgramStrings, 2, nullptr, 0};

TEST(StringTextTest, LoadStringSFollowsTheLookupOrder) {
  CResourceModuleRegistrar library(&kLibrary);
  CResourceModuleRegistrar program(&kProgram);
  // The module loaded last is asked first, unless another is current.
  EXPECT_EQ(CStringEx::LoadStringS(100), "program 100");
  EXPECT_EQ(CStringEx::LoadStringS(200), "library 200");
  EXPECT_EQ(CStringEx::LoadStringS(300), "program 300");
  {
    CResourceModuleScope current(&kLibrary);
    EXPECT_EQ(CStringEx::LoadStringS(100), "library 100");
    EXPECT_EQ(CStringEx::LoadStringS(300), "program 300");
  }
  EXPECT_EQ(CStringEx::LoadStringS(999999), "");
}

TEST(StringTextTest, FormatSHasNoLengthLimit) {
  const std::string longText(5000, 'x');
  const CStringEx text = CStringEx::FormatS("%s / %s [%d]", longText.c_str(), "y", 42);
  EXPECT_EQ(text.GetLength(), 5000 + 9);
  EXPECT_EQ(text.Right(9), " / y [42]");
}

TEST(StringTextTest, FormatSWritesTheSystemsNumberTexts) {
  EXPECT_EQ(CStringEx::FormatS("%.2f", 0.125), "0.13");
  EXPECT_EQ(CStringEx::FormatS("%f|%.0f|%.0f", 2.5, 2.5, -0.5), "2.500000|3|-1");
  EXPECT_EQ(CStringEx::FormatS("%e", 1234.5), "1.234500e+003");
  EXPECT_EQ(CStringEx::FormatS("%.3E", -0.00012345), "-1.234E-004");
  EXPECT_EQ(CStringEx::FormatS("%10.3f|%-10.3f|", 3.14159, 3.14159), "     3.142|3.142     |");
  EXPECT_EQ(CStringEx::FormatS("%+.1f|% .1f|%010.2f", 2.25, 2.25, -2.25), "+2.3| 2.3|-000002.25");
  EXPECT_EQ(CStringEx::FormatS("%g %g %g %g %g", 0.0001, 1e-5, 123456.0, 1234567.0, 100.0),
            "0.0001 1e-005 123456 1.23457e+006 100");
  EXPECT_EQ(CStringEx::FormatS("%#.0f %#g %G", 3.0, 1.0, 1e-10), "3. 1.00000 1E-010");
  EXPECT_EQ(CStringEx::FormatS("%*.*f|%-*d|", 8, 2, 1.005, 4, 7), "    1.00|7   |");
  EXPECT_EQ(CStringEx::FormatS("%.20f", 0.1), "0.10000000000000001000");
  EXPECT_EQ(CStringEx::FormatS("%f %E", HUGE_VAL, -HUGE_VAL), "inf -INF");
  EXPECT_EQ(CStringEx::FormatS("%Lf", static_cast<long double>(0.5)), "0.500000");
  EXPECT_EQ(CStringEx::FormatS("%.2f", 1e300).GetLength(), 304);
}

TEST(StringTextTest, FormatSLeavesOtherConversionsToTheLibrary) {
  EXPECT_EQ(
      CStringEx::FormatS("%s=%d %5ld %x %c %% %hd %.2s", "n", -3, 70000L, 255, 'z', static_cast<short>(-2), "abc"),
      "n=-3 70000 ff z % -2 ab");
  EXPECT_EQ(CStringEx::FormatS("%llu %zu %05d %-3u|", 18446744073709551615ULL, static_cast<std::size_t>(12), 42, 1u),
            "18446744073709551615 12 00042 1  |");
  EXPECT_EQ(CStringEx::FormatS("no conversions"), "no conversions");
}

TEST(StringTextTest, BehavesAsAString) {
  CStringEx a('-', 3);
  EXPECT_EQ(a, "---");
  const CStringEx b("abcdef", 3);
  EXPECT_EQ(b, "abc");
  EXPECT_EQ(b[1], 'b');
  EXPECT_STREQ(static_cast<const char*>(b), "abc");
  CStringEx c;
  c = CString("x");
  c += CString("y");
  c += "z";
  EXPECT_EQ(c, "xyz");
  const CString& asString = c;
  EXPECT_EQ(asString.GetLength(), 3);
  static_assert(sizeof(CStringEx) == sizeof(CString));
  // The string's own token reader stays beside the static splitter.
  int position = 0;
  EXPECT_EQ(CStringEx("a;b").Tokenize(";", position), "a");
}

}  // namespace
