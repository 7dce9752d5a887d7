#include "general/report_page_setup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "core/logfont.h"
#include "gdi/surfaces.h"

namespace {

TEST(PaperSizeCode, KnowsTheWindowsSizesBySide) {
  struct Case {
    long longSide;
    long shortSide;
    short code;
  };
  const Case cases[] = {
      {11000, 8500, 1},   {14000, 8500, 5},   {12000, 8500, 40}, {13000, 8500, 14}, {11692, 8267, 9},
      {99999, 8267, 9},   {8267, 5826, 11},   {10118, 7165, 13}, {10500, 7250, 7},  {10827, 8464, 15},
      {14000, 10000, 16}, {14331, 10118, 12}, {14875, 11000, 39}, {17000, 11000, 17}, {16535, 11692, 8},
      {22000, 17000, 24}, {34000, 22000, 25}, {44000, 34000, 26}, {8500, 5500, 6},   {12500, 8500, -1},
      {12000, 9000, -1},  {11000, 8501, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PaperSizeCode(c.longSide, c.shortSide), c.code) << c.longSide << "x" << c.shortSide;
}

TEST(DevicePaper, OrientationCodeAndSidesInTenthsOfAMillimetre) {
  struct Case {
    CSize paper;
    CDevicePaper device;
  };
  const Case cases[] = {
      {CSize(8500, 11000), {kPortrait, 1, 2794, 2159}},
      {CSize(11000, 8500), {kLandscape, 1, 2794, 2159}},
      {CSize(8267, 11692), {kPortrait, 9, 2969, 2099}},  // fractions dropped
      {CSize(9000, 12000), {kPortrait, 1, 2794, 2159}},  // unknown: Letter
      {CSize(8500, 14000), {kPortrait, 5, 3556, 2159}},
  };
  for (const Case& c : cases) EXPECT_EQ(DevicePaperFor(c.paper), c.device) << c.paper.cx << "x" << c.paper.cy;
}

TEST(Margins, RoundToTensAndTheUnprintableOffset) {
  EXPECT_EQ(RoundToTens(244), 240);
  EXPECT_EQ(RoundToTens(245), 250);
  EXPECT_EQ(RoundToTens(-245), -250);
  EXPECT_EQ(RoundToTens(-244), -240);
  EXPECT_EQ(TwipsToPageUnits(720), 500);
  EXPECT_EQ(TwipsToPageUnits(1), 1);  // 0.69 to the nearest
  EXPECT_EQ(PageUnitsToTwips(250), 360);
  // A quarter inch that cannot be printed on: 500 stays, 100 is raised to it.
  const CRect quarterInch(250, 250, 250, 250);
  EXPECT_EQ(FitMargins(CRect(720, 720, 720, 720), quarterInch), CRect(720, 720, 720, 720));
  EXPECT_EQ(FitMargins(CRect(144, 720, 144, 2000), quarterInch), CRect(360, 720, 360, 2002));
  // The dialog shows tens of thousandths and gives back twips.
  EXPECT_EQ(MarginsForDialog(CRect(720, 1000, 144, 0)), CRect(500, 690, 100, 0));
  EXPECT_EQ(MarginsFromDialog(CRect(500, 694, 100, 0)), CRect(720, 994, 144, 0));
}

// A printer whose pages would go to a PDF file (none is written here).
CPrinterPage Page(double width, double height, int dpi, double marginX = 0, double marginY = 0) {
  CPrinterPage page;
  page.paperWidthInches = width;
  page.paperHeightInches = height;
  page.dpi = dpi;
  page.marginLeftInches = page.marginRightInches = marginX;
  page.marginTopInches = page.marginBottomInches = marginY;
  return page;
}

TEST(Margins, SmallestAreThePrintersOffsetsPerAxis) {
  CPdfDC printer("unused.pdf", Page(8.5, 11, 600, 0.25, 0.5));
  EXPECT_EQ(SmallestMargins(printer), CRect(250, 500, 250, 500));
}

TEST(RowsPerPage, FromThePagesLengthLessTheMargins) {
  // Letter at 600 dpi, half-inch margins: 6000 pixels of 100-pixel rows.
  const CPageMetrics letter = PageMetricsOf(CPdfDC("unused.pdf", Page(8.5, 11, 600)));
  EXPECT_EQ(letter.physicalWidth, 5100);
  EXPECT_EQ(letter.physicalHeight, 6600);
  EXPECT_EQ(letter.logPixelsY, 600);
  EXPECT_EQ(letter.horzSizeMM, 216);
  EXPECT_EQ(letter.vertSizeMM, 279);
  EXPECT_EQ(RowsPerPage(letter, 720, 720, 100), 60);
  EXPECT_EQ(RowsPerPage(letter, 720, 720, 99), 60);
  EXPECT_EQ(RowsPerPage(letter, 1440, 720, 100), 57);
  // In landscape the shorter side is the length.
  EXPECT_EQ(RowsPerPage(PageMetricsOf(CPdfDC("unused.pdf", Page(11, 8.5, 600))), 720, 720, 100), 45);
  // Given metrics: an A4 sheet at 300 dpi with one-inch margins and 50-pixel rows.
  const CPageMetrics a4{2480, 3508, 300, 210, 297};
  EXPECT_EQ(RowsPerPage(a4, 1440, 1440, 50), 58);
  // A printer that reports the sheet turned round counts the same as its sizes say.
  CPageMetrics turned = letter;
  std::swap(turned.physicalWidth, turned.physicalHeight);
  EXPECT_EQ(RowsPerPage(turned, 720, 720, 100), 60);
  // Never less than one row.
  EXPECT_EQ(RowsPerPage(letter, 720, 720, 100000), 1);
  EXPECT_EQ(RowsPerPage(letter, 720, 720, 0), 1);
}

TEST(RowsPerPage, RowHeightIsTheFontsHeightAndLeadingAtThePrintersResolution) {
  LOGFONT font{};
  std::snprintf(font.lfFaceName, LF_FACESIZE, "%s", "Courier New");
  CPdfDC printer("unused.pdf", Page(8.5, 11, 600));
  const int ten = ReportRowHeight(printer, font, 10);
  const int twenty = ReportRowHeight(printer, font, 20);
  // Courier New is 1.13 em high: 94 pixels for 10 points at 600 dpi.
  EXPECT_NEAR(ten, 94, 2);
  EXPECT_NEAR(twenty, 2 * ten, 2);
  CPdfDC coarse("unused.pdf", Page(8.5, 11, 300));
  EXPECT_NEAR(ReportRowHeight(coarse, font, 10), ten / 2, 1);
}

}  // namespace
