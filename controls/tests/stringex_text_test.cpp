// Texts of the string tables and printf-style formatting.
#include <gtest/gtest.h>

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
