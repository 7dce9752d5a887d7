// The printed type height of a report: its widest line across the page and its longest page
// down it, measured as the writer and the window left them.
#include <gtest/gtest.h>

#include <string>

#include "general/report_print_fit.h"

namespace {

TEST(ReportPrintFit, TheTextIsMeasuredByItsWidestLineAndLongestPage) {
  struct {
    std::string text;
    int columns;
    int lines;
  } cases[] = {
      {"", 0, 0},
      {"ab\r\nabcd\r\n", 4, 2},
      {"ab\r\nabcd", 4, 2},                          // a last line without its end
      {"a\r\nb\r\nc\r\n\f\r\nabcdef\r\n", 6, 3},     // the page before the form feed is the longest
      {"\tx\r\n", 9, 1},                             // a tab goes to the next multiple of 8
      {"12345\f1234567\r\n", 7, 1},
      {"a\r\nb\r\n\f\r\nc\r\nd\r\n", 1, 2},          // the line end after a form feed is no line
      {"a\r\nb\f\r\n\r\nc\r\n", 1, 2},
      {"abc      \r\nab\r\n", 3, 2},                // blanks padding a line take no paper
      {"a\t\r\n a b \t \r\n", 4, 2},
  };
  for (const auto& c : cases) {
    const CReportTextExtent extent = MeasureReportText(c.text);
    EXPECT_EQ(extent.widestColumns, c.columns) << c.text;
    EXPECT_EQ(extent.longestPageLines, c.lines) << c.text;
  }
}

// A fixed-pitch face: 0.6 of the height across, 1.2 of it down, at 300 dots an inch.
CPrintCell Cell(int twips) { return {twips * 300 * 6 / 10 / 1440, twips * 300 * 12 / 10 / 1440}; }

TEST(ReportPrintFit, TheTypeShrinksUntilTheWidestLineAndTheLongestPageFit) {
  // Letter portrait with half-inch margins: 7.5 by 10 inches of text.
  const int width = 2250, height = 3000;
  struct {
    int columns;
    int lines;
    int chosen;
    int expected;
  } cases[] = {
      {80, 60, 200, 200},    // fits at the chosen 10 points
      {129, 60, 200, 140},   // the widest line asks for 7 points
      {80, 63, 200, 190},    // the longest page asks for 9.5 points
      {129, 63, 200, 140},   // both: the smaller
      {100, 5000, 200, 180}, // no size lets the one long page fit: the width alone decides
      {400, 60, 200, 100},   // nothing fits: the smallest
      {20, 10, 400, 240},    // never larger than 12 points
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitReportPrintTwips({c.columns, c.lines}, c.chosen, width, height, Cell), c.expected)
        << c.columns << " x " << c.lines;
  }
}

}  // namespace
