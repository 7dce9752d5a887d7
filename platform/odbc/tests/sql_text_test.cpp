#include <gtest/gtest.h>

#include "odbc/sql_text.h"

using vorn::odbc::CountCharacters;
using vorn::odbc::FindParameterMarkers;
using vorn::odbc::IsValidText;
using vorn::odbc::SplitStatements;

TEST(SqlText, MarkersInsideQuotesAndCommentsDoNotCount) {
  struct Case {
    const char* sql;
    std::vector<int> markers;
  };
  const Case cases[] = {
      {"a = ? AND b = ?", {4, 14}},
      {"a = '?' AND b = ?", {16}},
      {"a = 'it''s ?' AND b = ?", {22}},
      {"\"odd?name\" = ?", {13}},
      {"a = ? -- and ?\n AND b = ?", {4, 24}},
      {"a = /* ? */ ?", {12}},
      {"a = 'open ?", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindParameterMarkers(c.sql), c.markers) << c.sql;
}

TEST(SqlText, ScriptsSplitAtSemicolonsOutsideQuotesWithoutTheirComments) {
  const auto statements = SplitStatements(
      "-- the tables\nCREATE TABLE a (x VARCHAR(9));\n"
      "INSERT INTO a VALUES ('x;y');  /* a comment; with a semicolon */ \n"
      "INSERT INTO a VALUES ('z')\n;\n -- nothing after this\n");
  ASSERT_EQ(statements.size(), 3u);
  EXPECT_EQ(statements[0], "CREATE TABLE a (x VARCHAR(9))");
  EXPECT_EQ(statements[1], "INSERT INTO a VALUES ('x;y')");
  EXPECT_EQ(statements[2], "INSERT INTO a VALUES ('z')");
  EXPECT_EQ(SplitStatements("SELECT/**/1 -- x\n,'--' ; ")[0], "SELECT 1  \n,'--'");
}

TEST(SqlText, TextMustBeUtf8WithoutNul) {
  EXPECT_TRUE(IsValidText(""));
  EXPECT_TRUE(IsValidText("plain"));
  EXPECT_TRUE(IsValidText("h\xC3\xA9llo \xF0\x9F\x98\x80"));
  EXPECT_FALSE(IsValidText(std::string("a\0b", 3)));
  EXPECT_FALSE(IsValidText("a\xFF" "b"));
  EXPECT_FALSE(IsValidText("\xC3"));            // cut short
  EXPECT_FALSE(IsValidText("\xC0\xAF"));        // overlong
  EXPECT_FALSE(IsValidText("\xED\xA0\x80"));    // a surrogate
  EXPECT_FALSE(IsValidText("\xF4\x90\x80\x80"));  // past the last code point
  EXPECT_EQ(CountCharacters("h\xC3\xA9llo \xF0\x9F\x98\x80"), 7);
}
