// The rich edit control's text without a window: lines, positions, searching, word bounds.
#include "rich_text_lines.h"

#include <gtest/gtest.h>

namespace {

using vorn::ui::RichTextLines;

RichTextLines Text(const wxString& text) {
  RichTextLines lines;
  lines.SetText(text);
  return lines;
}

TEST(RichTextLines, LineEndsCountOneCharacterWhateverTheirForm) {
  const RichTextLines lines = Text("ab\r\ncd\ref\n\fg");
  EXPECT_EQ(lines.Text(), "ab\ncd\nef\n\fg");
  EXPECT_EQ(lines.LineCount(), 4);
  EXPECT_EQ(lines.LineStart(1), 3);
  EXPECT_EQ(lines.LineStart(3), 9);
  EXPECT_EQ(lines.LineLength(3), 2);
  EXPECT_EQ(lines.Line(3), "\fg");
  EXPECT_EQ(lines.LineOf(0), 0);
  EXPECT_EQ(lines.LineOf(2), 0);   // the line end belongs to its line
  EXPECT_EQ(lines.LineOf(3), 1);
  EXPECT_EQ(lines.LineOf(99), 3);
  EXPECT_EQ(lines.LineStart(9), lines.Length());
  EXPECT_EQ(lines.LongestLine(), 2);
  // An empty text is one empty line; a final line end starts one more.
  EXPECT_EQ(Text("").LineCount(), 1);
  EXPECT_EQ(Text("a\n").LineCount(), 2);
}

TEST(RichTextLines, ReplacingARangeKeepsTheLinesRight) {
  RichTextLines lines = Text("one\ntwo\nthree");
  lines.Replace(4, 7, "2\r\n2b");
  EXPECT_EQ(lines.Text(), "one\n2\n2b\nthree");
  EXPECT_EQ(lines.LineCount(), 4);
  EXPECT_EQ(lines.LineStart(3), 9);
  lines.Replace(0, -1, "x");
  EXPECT_EQ(lines.LineCount(), 1);
  EXPECT_EQ(lines.LongestLine(), 1);
}

TEST(RichTextLines, FindHonoursCaseWholeWordsAndTheRange) {
  const RichTextLines lines = Text("Gas cap gas\nGASEOUS gas_cap");
  struct Case {
    const char* what;
    long from;
    long to;
    bool matchCase;
    bool wholeWord;
    long found;
  };
  const Case cases[] = {
      {"gas", 0, -1, false, false, 0},    {"gas", 0, -1, true, false, 8},    {"gas", 1, -1, false, false, 8},
      {"gas", 9, -1, false, false, 12},   {"gas", 9, -1, false, true, -1},   {"GAS", 9, -1, true, false, 12},
      {"gas", 9, -1, true, true, -1},     {"cap", 0, -1, false, true, 4},    {"cap", 5, -1, false, true, -1},
      {"gas", 0, 2, false, false, -1},    {"gas", 8, 11, true, true, 8},     {"", 0, -1, false, false, -1},
      {"gaseous", 0, -1, false, true, 12}, {"gas cap", 0, -1, false, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lines.Find(c.what, c.from, c.to, c.matchCase, c.wholeWord), c.found)
        << c.what << " from " << c.from << " case " << c.matchCase << " word " << c.wholeWord;
  }
}

TEST(RichTextLines, AWordIsItsLettersDigitsAndUnderscores) {
  const RichTextLines lines = Text("p/z  Tank_1 \nnext");
  long start = 0, end = 0;
  lines.WordAround(7, start, end);
  EXPECT_EQ(start, 5);
  EXPECT_EQ(end, 11);
  lines.WordAround(1, start, end);  // a mark is a word of its own
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 2);
  lines.WordAround(3, start, end);  // and so is a run of blanks
  EXPECT_EQ(start, 3);
  EXPECT_EQ(end, 5);
}

}  // namespace
