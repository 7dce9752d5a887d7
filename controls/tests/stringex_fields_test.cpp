// CStringEx's field readers.
#include <gtest/gtest.h>

#include <vector>

#include "controls/stringex.h"

namespace {

std::vector<std::string> Elements(const CStringArray& array) {
  std::vector<std::string> out;
  for (int i = 0; i < array.GetSize(); ++i) out.push_back(array[i].str());
  return out;
}

TEST(StringFieldsTest, Tokenize) {
  struct Case {
    const char* text;
    const char* delimiters;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"a,,b", ",", {"a", "b"}}, {"", ",", {""}},
      {",,,", ",", {""}},        {" 12 ,34;56 ", " ,;", {"12", "34", "56"}},
      {"abc", "", {"abc"}},      {"a\tb", "\t", {"a", "b"}},
      {",x,", ",", {"x"}},
  };
  for (const Case& c : cases) {
    CStringArray out;
    EXPECT_EQ(CStringEx::Tokenize(c.text, out, c.delimiters), static_cast<int>(c.fields.size())) << c.text;
    EXPECT_EQ(Elements(out), c.fields) << c.text;
  }
  // Elements beyond those stored stay and are counted.
  CStringArray five;
  for (const char* s : {"1", "2", "3", "4", "5"}) five.Add(s);
  EXPECT_EQ(CStringEx("x y").Tokenize(five, " "), 5);
  EXPECT_EQ(Elements(five), (std::vector<std::string>{"x", "y", "3", "4", "5"}));
}

TEST(StringFieldsTest, CsParseItReadsFieldAfterField) {
  const CString source = "  12,  34";
  CString field;
  EXPECT_EQ(CStringEx::csParseIt(&source, &field, ", ", 0, 1), 5);
  EXPECT_EQ(field, "12");
  EXPECT_EQ(CStringEx::csParseIt(&source, &field, ", ", 5, 1), 9);
  EXPECT_EQ(field, "34");
  EXPECT_EQ(CStringEx::csParseIt(&source, &field, ", ", 9, 1), 9);
  EXPECT_EQ(field, "");

  const CString leading = ",a";
  EXPECT_EQ(CStringEx::csParseIt(&leading, &field, ",", 0, 0), 1);
  EXPECT_EQ(field, "");
  EXPECT_EQ(CStringEx::csParseIt(&leading, &field, ",", 1, 0), 2);
  EXPECT_EQ(field, "a");

  // An empty delimiter list ends nothing: the field is the rest of the text.
  const CString connect = "DSN=x;UID=y";
  EXPECT_EQ(CStringEx::csParseIt(&connect, &field, "", 4, 1), connect.GetLength());
  EXPECT_EQ(field, "x;UID=y");
  EXPECT_EQ(CStringEx::csParseIt(&connect, &field, ";", 40, 1), 40);
  EXPECT_EQ(field, "");
}

TEST(StringFieldsTest, ParseItStopsPastTheEnd) {
  const char* source = ",,ab,c";
  char field[16];
  int at = CStringEx::ParseIt(source, field, ",", 0);
  EXPECT_STREQ(field, "ab");
  EXPECT_EQ(at, 5);
  at = CStringEx::ParseIt(source, field, ",", at);
  EXPECT_STREQ(field, "c");
  EXPECT_EQ(at, 7);  // one past the terminating zero
  at = CStringEx::ParseIt(source, field, ",", at);
  EXPECT_STREQ(field, "");
  EXPECT_EQ(at, 7);
  EXPECT_EQ(CStringEx::ParseIt("", field, ",", 0), 1);
  EXPECT_STREQ(field, "");
}

TEST(StringFieldsTest, ParseItemCountsFieldsFromOne) {
  struct Case {
    const char* text;
    const char* delimiter;
    int number;
    const char* field;
    int start;
  };
  const Case cases[] = {
      {"a,b,c", ",", 1, "a", 0}, {"a,b,c", ",", 2, "b", 1}, {"a,b,c", ",", 3, "c", 3},    {"a,b,c", ",", 4, "", -1},
      {"a,b,c", ",", 9, "", -1}, {"a,b,c", ",", 0, "", -1}, {"a::b::c", "::", 2, "b", 1}, {"a::b::c", "::", 3, "c", 4},
      {"", ",", 1, "", 0},       {"a,b", "", 1, "a,b", 0},  {"a,b", "", 2, "", -1},       {"x|y", ",", 2, "", -1},
  };
  for (const Case& c : cases) {
    const CString source = c.text;
    CString field = "old";
    EXPECT_EQ(CStringEx::ParseItem(&source, &field, c.delimiter, c.number), c.start) << c.text << " " << c.number;
    EXPECT_EQ(field, c.field) << c.text << " " << c.number;
  }
}

TEST(StringFieldsTest, CsWSParseItSkipsThenReads) {
  const CString source = "   name = value";
  CString field;
  int at = CStringEx::csWSParseIt(&source, &field, " ", "=", 0);
  EXPECT_EQ(field, "name ");
  EXPECT_EQ(at, 9);
  at = CStringEx::csWSParseIt(&source, &field, " ", "=", at);
  EXPECT_EQ(field, "value");
  EXPECT_EQ(at, source.GetLength());
  const CString blanks = "    ";
  EXPECT_EQ(CStringEx::csWSParseIt(&blanks, &field, " ", ",", 1), 4);
  EXPECT_EQ(field, "");
  EXPECT_EQ(CStringEx::csWSParseIt(&blanks, &field, " ", ",", 4), 4);
}

}  // namespace
