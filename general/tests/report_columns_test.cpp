#include "general/report_columns.h"

#include <gtest/gtest.h>

namespace {

TEST(TabSeparatedColumns, BlanksNextToNumbersBecomeOneTab) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Total   12.50    -3.25", "Total\t12.50\t-3.25"},  // word, number, negative number
      {"two  words", "two  words"},                      // between words the blanks stay
      {"12  abc", "12\tabc"},                            // a digit before the run
      {"x  +5", "x\t+5"},                                // a sign and a digit after it
      {"x  -", "x  -"},                                  // a sign at the very end
      {"x  -a", "x  -a"},                                // a sign without a digit
      {"12   ", "12\t"},                                 // blanks at the end after a number
      {"   7", "\t7"},
      {"1  2\r\nab  cd", "1\t2\r\nab  cd"},              // each line on its own terms
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TabSeparatedColumns(c.text), CString(c.expected)) << c.text;
}

}  // namespace
