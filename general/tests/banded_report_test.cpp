#include "general/banded_report.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "core/resources.h"
#include "general_tests_resources.h"

namespace {

const CReportTimestamp kStamp{"01/02/03", "04:05:06"};

// The page header of template 101 as the writer fills it for kStamp, version "1.0".
std::string Header(int page) {
  return "  \n  01/02/03" + std::string(58, ' ') + "Vorn    1.0\n  04:05:06" + std::string(58, ' ') +
         "Page: " + std::to_string(page) + "\n\n";
}
std::string PageBreak(int page) { return "\f\n" + Header(page); }
std::string RowLine(int n) {
  std::string digits = std::to_string(n);
  return "Row " + std::string(4 - digits.size(), ' ') + digits + "\n";
}
std::string SixLines(int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) out += "six " + std::to_string(i) + "\n";
  return out;
}
const std::string kOuterFirst = "Outer A\n" + std::string(14, ' ') + "\n";
const std::string kOuterContinued = "Outer A\n(continued)   \n";

class BandedReportTest : public testing::Test {
 protected:
  CBandedReport MakeReport(int rowsPerPage) { return CBandedReport(out, "Title", "1.0", rowsPerPage, kStamp); }

  static void Row(CBandedReport& report, int n) {
    report.BeginSection(IDR_TEST_BANDS, "Row");
    report.Set("N", n);
    report.EndSection();
  }
  static void Rows(CBandedReport& report, int from, int to) {
    for (int n = from; n <= to; ++n) Row(report, n);
  }
  static void BeginOuter(CBandedReport& report) {
    report.BeginSection(IDR_TEST_BANDS, "Outer");
    report.Set("Name", CString("A"));
  }
  static void Band(CBandedReport& report, const char* name) {
    report.BeginSection(IDR_TEST_BANDS, name);
    report.EndSection();
  }

  CResourceModuleScope scope{general_tests_resources()};
  std::ostringstream out;
};

TEST_F(BandedReportTest, WritesNothingUntilABandIsWritten) {
  {
    CBandedReport report = MakeReport(20);
    report.BeginSection(IDR_TEST_BANDS, "Row");
    report.Set("N", 1);
    // never ended: the waiting band is lost with the writer
  }
  EXPECT_EQ(out.str(), "");
}

TEST_F(BandedReportTest, FirstBandStartsPageOneWithTheHeaderAndNoFormFeed) {
  CBandedReport report = MakeReport(20);
  Row(report, 7);
  EXPECT_EQ(out.str(), Header(1) + RowLine(7));
}

TEST_F(BandedReportTest, OverflowBreaksThePageAndRepeatsTheOpenBandsAsContinued) {
  // 20 rows a page: header 4, outer 2 and 11 rows leave 3 for the six lines.
  CBandedReport report = MakeReport(20);
  BeginOuter(report);
  Rows(report, 1, 11);
  Band(report, "Six");
  std::string expected = Header(1) + kOuterFirst;
  for (int n = 1; n <= 11; ++n) expected += RowLine(n);
  expected += SixLines(1, 3) + PageBreak(2) + kOuterContinued + SixLines(4, 6);
  EXPECT_EQ(out.str(), expected);
}

TEST_F(BandedReportTest, AFullPageBreaksOnlyWhenTheNextLineComes) {
  CBandedReport report = MakeReport(20);
  Rows(report, 1, 16);  // header 4 + 16 rows: exactly full
  Band(report, "Empty");
  report.BeginSection(999, "Missing");
  report.EndSection();
  std::string expected = Header(1);
  for (int n = 1; n <= 16; ++n) expected += RowLine(n);
  EXPECT_EQ(out.str(), expected);
  Row(report, 17);
  EXPECT_EQ(out.str(), expected + PageBreak(2) + RowLine(17));
}

TEST_F(BandedReportTest, ABandLongerThanAPageGoesOnOverAsManyPagesAsItNeeds) {
  // Header 4 of 6 rows leaves 2 lines a page.
  CBandedReport report = MakeReport(6);
  Band(report, "Six");
  EXPECT_EQ(out.str(), Header(1) + SixLines(1, 2) + PageBreak(2) + SixLines(3, 4) + PageBreak(3) + SixLines(5, 6));
}

TEST_F(BandedReportTest, RowsAreWrittenWhenTheRepeatedBandsAloneFillAPage) {
  // Header 4 and outer 2 fill a page of 6: every later row gets a page of its own.
  CBandedReport report = MakeReport(6);
  BeginOuter(report);
  Rows(report, 1, 2);
  Band(report, "Six");
  EXPECT_EQ(out.str(), Header(1) + kOuterFirst + PageBreak(2) + kOuterContinued + RowLine(1) + PageBreak(3) +
                           kOuterContinued + RowLine(2) + PageBreak(4) + kOuterContinued + SixLines(1, 6));
}

TEST_F(BandedReportTest, BeginPageRepeatsTheStillOpenBandInFull) {
  CBandedReport report = MakeReport(60);
  BeginOuter(report);
  report.BeginSection(IDR_TEST_BANDS, "Inner");
  report.Set("Name", CString("B"));
  report.EndSection();
  report.BeginPage();
  Row(report, 1);
  const std::string inner = "Inner B " + std::string(14, ' ') + "\n";
  EXPECT_EQ(out.str(), Header(1) + kOuterFirst + inner + PageBreak(2) + kOuterFirst + RowLine(1));
}

TEST_F(BandedReportTest, BeginPageRepeatsOuterBandsAsContinuedAndTheInnermostInFull) {
  CBandedReport report = MakeReport(60);
  BeginOuter(report);
  report.BeginSection(IDR_TEST_BANDS, "Inner");
  report.Set("Name", CString("B"));
  Row(report, 1);  // writes the inner band, which stays open
  report.BeginPage();
  const std::string inner = "Inner B " + std::string(14, ' ') + "\n";
  EXPECT_EQ(out.str(), Header(1) + kOuterFirst + inner + RowLine(1) + PageBreak(2) + kOuterContinued + inner);
}

TEST_F(BandedReportTest, WithoutTheHeaderPagesAreStillSeparatedByFormFeeds) {
  CBandedReport report = MakeReport(3);
  report.SetDisplayHeader(0);
  EXPECT_EQ(report.GetDisplayHeader(), 0);
  Band(report, "Six");
  EXPECT_EQ(out.str(), SixLines(1, 3) + "\f\n" + SixLines(4, 6));
}

TEST_F(BandedReportTest, AContinuationBlockFieldShowsItsLineOnlyOnRepeats) {
  CBandedReport report = MakeReport(8);
  report.BeginSection(IDR_TEST_BANDS, "Continued");
  Rows(report, 1, 4);  // header 4 + the band's 1 line leave 3 rows
  EXPECT_EQ(out.str(), Header(1) + "Continued band\n" + RowLine(1) + RowLine(2) + RowLine(3) + PageBreak(2) +
                           "Continued band\n(continued) \n" + RowLine(4));
}

TEST_F(BandedReportTest, MissingTemplatesAndBandsWriteNothing) {
  CBandedReport report = MakeReport(20);
  report.BeginSection(999, "Row");
  report.Set("N", 1);
  report.EndSection();
  report.BeginSection(IDR_TEST_BANDS, "NoSuchBand");
  report.Set("N", 1);
  report.EndSection();
  EXPECT_EQ(out.str(), "");
  BeginOuter(report);
  report.BeginSection(IDR_TEST_BANDS, "row");  // names are case-sensitive
  report.EndSection();
  Row(report, 2);
  EXPECT_EQ(out.str(), Header(1) + kOuterFirst + RowLine(2));
}

TEST_F(BandedReportTest, EachBandComesFromTheLookupOrderOfTheMomentItOpens) {
  // A module of its own with another "Row" in the same template id: while it is current its
  // band is taken, and the tests' band again once it is not, though both were read before.
  static const char kOther[] = ":Row\r\nOther ##N\r\n:\r\n";
  static const CCustomResource kResources[] = {{kReportTemplateType, IDR_TEST_BANDS, kOther, sizeof kOther - 1}};
  static const CResourceModule kModule{"other_rows", nullptr, 0, kResources, 1};
  CResourceModuleRegistrar registration(&kModule);
  CBandedReport report = MakeReport(0);
  Row(report, 1);
  {
    CResourceModuleScope other(&kModule);
    Row(report, 2);
  }
  Row(report, 3);
  {
    CResourceModuleScope other(&kModule);
    Row(report, 4);
  }
  EXPECT_EQ(out.str(), Header(1) + RowLine(1) + "Other   2\n" + RowLine(3) + "Other   4\n");
}

TEST_F(BandedReportTest, OnlyTheWaitingBandTakesValues) {
  CBandedReport report = MakeReport(9);
  BeginOuter(report);
  report.BeginSection(IDR_TEST_BANDS, "Inner");
  report.Set("Name", CString("B"));  // the outer band is written: this goes to the inner one
  report.EndSection();
  report.Set("Name", CString("C"));  // nothing is waiting
  Rows(report, 1, 3);
  const std::string inner = "Inner B " + std::string(14, ' ') + "\n";
  EXPECT_EQ(out.str(), Header(1) + kOuterFirst + inner + RowLine(1) + RowLine(2) + PageBreak(2) + kOuterContinued +
                           RowLine(3));
}

TEST_F(BandedReportTest, ABandOpenedTwiceIsTwoBandsEachFromTheTemplate) {
  CBandedReport report = MakeReport(7);
  report.BeginSection(IDR_TEST_BANDS, "Row");
  report.Set("N", 1);
  report.BeginSection(IDR_TEST_BANDS, "Row");  // nested copy of the same band
  report.Set("N", 2);
  report.EndSection();
  Rows(report, 3, 4);
  report.EndSection();
  Band(report, "Row");  // a fresh copy: its marker was never set
  EXPECT_EQ(out.str(), Header(1) + RowLine(1) + RowLine(2) + RowLine(3) + PageBreak(2) + RowLine(1) + RowLine(4) +
                           "Row ###N\n");
}

TEST_F(BandedReportTest, ACopyGoesOnCountingButOwnsNoOpenBand) {
  CBandedReport report = MakeReport(7);
  BeginOuter(report);
  Row(report, 1);  // header 4, outer 2 and one row fill page 1
  CBandedReport copy(report);
  Row(copy, 2);
  EXPECT_EQ(out.str(), Header(1) + kOuterFirst + RowLine(1) + PageBreak(2) + RowLine(2));
  Row(report, 3);  // the original still repeats its own open band
  EXPECT_EQ(out.str(), Header(1) + kOuterFirst + RowLine(1) + PageBreak(2) + RowLine(2) + PageBreak(2) +
                           kOuterContinued + RowLine(3));
}

TEST_F(BandedReportTest, NoPositivePageLengthMeansOnePage) {
  for (int rows : {0, -5}) {
    out.str("");
    CBandedReport report = MakeReport(rows);
    Rows(report, 1, 30);
    std::string expected = Header(1);
    for (int n = 1; n <= 30; ++n) expected += RowLine(n);
    EXPECT_EQ(out.str(), expected) << rows;
    report.BeginPage();
    Row(report, 31);
    EXPECT_EQ(out.str(), expected + PageBreak(2) + RowLine(31)) << rows;
  }
}

TEST_F(BandedReportTest, PageNumbersAndVersionFillTheHeaderFields) {
  std::ostringstream text;
  CBandedReport report(text, "T", "12.345", 5, kStamp);
  Rows(report, 1, 11);  // one row a page
  const std::string header = text.str().substr(text.str().rfind('\f'));
  EXPECT_EQ(header, "\f\n  \n  01/02/03" + std::string(58, ' ') + "Vorn 12.345\n  04:05:06" + std::string(58, ' ') +
                        "Page: 11\n\n" + RowLine(11));
}

TEST_F(BandedReportTest, TheClockGivesDateAndTimeTexts) {
  const CReportTimestamp now = CReportTimestamp::Now();
  EXPECT_TRUE(std::regex_match(now.date.str(), std::regex(R"([01]\d/[0-3]\d/\d\d)"))) << now.date.str();
  EXPECT_TRUE(std::regex_match(now.time.str(), std::regex(R"([0-2]\d:[0-5]\d:[0-6]\d)"))) << now.time.str();
  CBandedReport report(out, "Title", "1.0", 20);
  Row(report, 1);
  EXPECT_NE(out.str().find("  " + now.date.str().substr(0, 6)), std::string::npos);
}

TEST_F(BandedReportTest, AChainOfBandsNeverClosedIsReleasedWithTheWriter) {
  {
    CBandedReport report = MakeReport(0);
    for (int n = 0; n < 100000; ++n) report.BeginSection(IDR_TEST_BANDS, "Empty");
  }
  EXPECT_EQ(out.str(), "");
}

}  // namespace
