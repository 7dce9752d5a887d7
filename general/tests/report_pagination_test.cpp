#include "general/report_pagination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "test_data.h"

namespace {

// Lines "line 1" ... "line n", each ending in CR LF as report files do.
std::string Lines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

CPaginationSettings Settings(int linesPerPage, int location, bool headers = false) {
  CPaginationSettings settings;
  settings.linesPerPage = linesPerPage;
  settings.pageNumberLocation = location;
  settings.embeddedHeaders = headers;
  return settings;
}

std::string ReadGolden() {
  std::ifstream in(TestDataFile("golden_report.rpt"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(ReportPagination, LinesWithoutFormFeedsBreakWhenThePageIsFull) {
  // 55 lines a page leave 52 for the text; the line end that fills a page becomes the break.
  const std::string paged = PaginateReport(Lines(1, 120), Settings(55, kPageNumbersNone));
  const std::string expected = Lines(1, 51) + "line 52\r\n\f\n" + Lines(53, 103) + "line 104\r\n\f\n" +
                               Lines(105, 120) + "\n";
  EXPECT_EQ(paged, expected);
}

TEST(ReportPagination, PageNumbersAtTheTopOrBottomOfEveryPage) {
  // Bottom: the page's number after an empty line, then the break; the last page's number ends the text.
  EXPECT_EQ(PaginateReport(Lines(1, 9), Settings(10, kPageNumbersBottom)),
            Lines(1, 6) + "line 7\r\n\nPage :     1\n\f\n" + Lines(8, 9) + "\n\nPage :     2\n");
  // A form feed of the file: the number without the empty line.
  EXPECT_EQ(PaginateReport(Lines(1, 2) + "\f\r\n" + Lines(3, 3), Settings(10, kPageNumbersBottom)),
            Lines(1, 2) + "\nPage :     1\n\f\n" + Lines(3, 3) + "\n\nPage :     2\n");
  // Top: page 1 opens with a break of its own and counts its two lines; the others follow each break.
  EXPECT_EQ(PaginateReport(Lines(1, 7), Settings(10, kPageNumbersTop)),
            "\f\nPage : 1 \n" + Lines(1, 4) + "line 5\r\f\nPage :     2 \n" + Lines(6, 7) + "\n");
}

TEST(ReportPagination, BlankLinesAtABreakVanish) {
  // Those before a form feed stay; the form feed's line end and the blank lines after it go.
  const std::string file = Lines(1, 3) + "\r\n\f\r\n\r\n\r\n" + Lines(4, 4);
  EXPECT_EQ(PaginateReport(file, Settings(55, kPageNumbersNone)), Lines(1, 3) + "\r\n\f\n" + Lines(4, 4) + "\n");
  // The run after a full page goes too, so no page starts with an empty line.
  EXPECT_EQ(PaginateReport(Lines(1, 2) + "\r\n\r\n" + Lines(3, 4), Settings(5, kPageNumbersNone)),
            Lines(1, 1) + "line 2\r\n\f\n" + Lines(3, 4) + "\n");
}

TEST(ReportPagination, ALoneLastLineStaysOnItsPage) {
  // Seven lines a page: the eighth, alone before the file's form feed or the end, is not broken off.
  for (const std::string& rest : {std::string("\f\r\n") + Lines(9, 12), std::string()}) {
    const std::string paged = PaginateReport(Lines(1, 8) + rest, Settings(10, kPageNumbersNone));
    EXPECT_EQ(paged.substr(0, Lines(1, 8).size()), Lines(1, 8)) << rest;
    EXPECT_EQ(std::count(paged.begin(), paged.end(), '\f'), rest.empty() ? 0 : 1) << rest;
  }
  // Two lines left make a page of their own.
  EXPECT_EQ(PaginateReport(Lines(1, 9), Settings(10, kPageNumbersNone)), Lines(1, 6) + "line 7\r\n\f\n" + Lines(8, 9) + "\n");
}

TEST(ReportPagination, FormFeedsBeforeAFullPageMakeThePages) {
  std::string file;
  for (int page = 0; page < 4; ++page) file += Lines(page * 10 + 1, page * 10 + 10) + (page < 3 ? "\f\r\n" : "");
  const std::string paged = PaginateReport(file, Settings(55, kPageNumbersNone));
  EXPECT_EQ(std::count(paged.begin(), paged.end(), '\f'), 3);
  EXPECT_EQ(paged, Replaced(file, "\f\r\n", "\f\n") + "\n");
}

TEST(ReportPagination, ABandedReportKeepsItsPagesAndContinuedBands) {
  // The writer's form feeds alone break the pages when they hold fewer lines than the window's.
  const std::string golden = ReadGolden();
  ASSERT_NE(golden.find("(continued)"), std::string::npos);
  EXPECT_EQ(PaginateReport(golden, Settings(66, kPageNumbersNone)), Replaced(golden, "\f\r\n", "\f\n") + "\n");
  // Numbered at the bottom: each page's number just before its break, the last one's at the end.
  std::string expected;
  int page = 0;
  std::size_t from = 0;
  for (std::size_t at = golden.find("\f\r\n"); at != std::string::npos; at = golden.find("\f\r\n", from)) {
    expected += golden.substr(from, at - from) + "\nPage :     " + std::to_string(++page) + "\n\f\n";
    from = at + 3;
  }
  expected += golden.substr(from) + "\n\nPage :     " + std::to_string(page + 1) + "\n";
  EXPECT_EQ(page, 2);
  EXPECT_EQ(PaginateReport(golden, Settings(66, kPageNumbersBottom)), expected);
}

TEST(ReportPagination, EmbeddedHeadersRepeatAfterEveryBreakAndShortenThePage) {
  const std::string header = "{\\header  Col A  Col B\r\n}\r\n";
  // Ten lines a page: 7 less the header's one line.
  const std::string paged = PaginateReport(header + Lines(1, 9), Settings(10, kPageNumbersNone, true));
  EXPECT_EQ(paged, "  Col A  Col B\r\n" + Lines(1, 5) + "line 6\r\n\f\n  Col A  Col B\r\n" + Lines(7, 9) + "\n");
  // Without embedded headers the block is plain text.
  EXPECT_EQ(PaginateReport(header, Settings(10, kPageNumbersNone)), header + "\n");
}

TEST(ReportPagination, ANewHeaderRightAfterABreakReplacesTheOldOne) {
  const std::string file = "{\\headerOld\n}" + Lines(1, 2) + "\f\r\n{\\headerNew\n}" + Lines(3, 3);
  const std::string paged = PaginateReport(file, Settings(55, kPageNumbersNone, true));
  EXPECT_EQ(paged, "Old\n" + Lines(1, 2) + "\f\nNew\n" + Lines(3, 3) + "\n");
  // A header later in the page does not clear the one the break repeats.
  const std::string later = "{\\headerOld\n}" + Lines(1, 1) + "\f\r\n" + Lines(2, 2) + "{\\headerNew\n}" + Lines(3, 3);
  EXPECT_EQ(PaginateReport(later, Settings(55, kPageNumbersNone, true)),
            "Old\n" + Lines(1, 1) + "\f\nOld\n" + Lines(2, 2) + "New\n" + Lines(3, 3) + "\n");
}

TEST(ReportPagination, AnUnclosedHeaderEndsAfter2048Characters) {
  const std::string text(3000, 'h');
  const std::string paged = PaginateReport("{\\header" + text, Settings(55, kPageNumbersNone, true));
  EXPECT_EQ(paged, text + "\n");
  // ... and that is what every later break repeats.
  const std::string twoPages =
      PaginateReport("{\\header" + std::string(2048, 'h') + "rest\f" + "x", Settings(55, kPageNumbersNone, true));
  EXPECT_EQ(twoPages, std::string(2048, 'h') + "rest\f\n" + std::string(2048, 'h') + "x\n");
}

}  // namespace
