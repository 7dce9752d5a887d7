// Pens cover the pixels GDI covers: widths, broken styles, the background in their gaps, and
// mix modes drawn in the plain colour.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

using namespace gdi_test;

namespace {

void HorizontalLine(CDC& dc, CPen& pen, int x0, int x1, int y) {
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(x0, y);
  dc.LineTo(x1, y);
  dc.SelectObject(old);
}

}  // namespace

TEST(Pens, ThreePixelRedLineCoversThreeRowsCentredOnItsY) {
  CImageDC dc(100, 40);
  CPen pen(PS_SOLID, 3, kRed);
  HorizontalLine(dc, pen, 10, 90, 20);
  for (int y : {19, 20, 21}) EXPECT_EQ(dc.GetPixel(50, y), kRed) << "row " << y;
  for (int y : {18, 22}) EXPECT_EQ(dc.GetPixel(50, y), kWhite) << "row " << y;
  EXPECT_TRUE(dc.SaveAsPng(ArtifactPath("pens_red_line.png").c_str()));
}

TEST(Pens, WidthZeroAndOneDrawOnePixelAndLeaveOutTheLastPixel) {
  for (int width : {0, 1}) {
    CImageDC dc(60, 20);
    CPen pen(PS_SOLID, width, kRed);
    HorizontalLine(dc, pen, 10, 50, 8);
    EXPECT_EQ(dc.GetPixel(10, 8), kRed) << width;
    EXPECT_EQ(dc.GetPixel(49, 8), kRed) << width;
    EXPECT_EQ(dc.GetPixel(50, 8), kWhite) << width;
    EXPECT_EQ(dc.GetPixel(30, 7), kWhite) << width;
    EXPECT_EQ(dc.GetPixel(30, 9), kWhite) << width;
  }
}

TEST(Pens, WidthZeroStaysOneDevicePixelWhileWidthsScaleWithTheMapMode) {
  CImageDC dc(100, 100);
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1, 1);
  dc.SetViewportExt(3, 3);
  CPen thin(PS_SOLID, 0, kRed);
  HorizontalLine(dc, thin, 2, 20, 5);  // device row 15
  CPen wide(PS_SOLID, 1, kBlue);
  HorizontalLine(dc, wide, 2, 20, 15);  // device rows 44 to 46
  dc.SetMapMode(MM_TEXT);
  EXPECT_EQ(dc.GetPixel(30, 15), kRed);
  EXPECT_EQ(dc.GetPixel(30, 14), kWhite);
  EXPECT_EQ(dc.GetPixel(30, 16), kWhite);
  std::vector<int> column;
  for (int y = 40; y < 50; ++y) column.push_back(dc.GetPixel(30, y) == kBlue);
  EXPECT_EQ(column, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
}

struct StyleCase {
  const char* name;
  int style;
  std::vector<int> runs;  // on, off, on, off ... in device pixels
};

class BrokenStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BrokenStyles, LeaveGapsOfTheWindowsPattern) {
  const StyleCase& c = GetParam();
  CImageDC dc(120, 10);
  dc.SetBkMode(TRANSPARENT);
  CPen pen(c.style, 1, kRed);
  HorizontalLine(dc, pen, 0, 100, 5);
  std::vector<int> runs = Runs(dc, 5, 0, 100, kRed);
  runs.resize(c.runs.size());
  EXPECT_EQ(runs, c.runs);
}

INSTANTIATE_TEST_SUITE_P(Pens, BrokenStyles,
                         ::testing::Values(StyleCase{"Dash", PS_DASH, {18, 6, 18, 6}}, StyleCase{"Dot", PS_DOT, {3, 3, 3, 3}},
                                           StyleCase{"DashDot", PS_DASHDOT, {9, 6, 3, 6, 9}},
                                           StyleCase{"DashDotDot", PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pens, OpaqueBackgroundFillsTheGapsWithTheBackgroundColour) {
  CImageDC dc(60, 10);
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(kBlue);
  CPen pen(PS_DASHDOT, 1, kRed);
  HorizontalLine(dc, pen, 0, 50, 5);
  EXPECT_EQ(dc.GetPixel(4, 5), kRed);
  EXPECT_EQ(dc.GetPixel(11, 5), kBlue);
  EXPECT_EQ(dc.GetPixel(11, 4), kWhite);
}

TEST(Pens, BrokenStyleWiderThanOnePixelDrawsSolid) {
  CImageDC dc(60, 10);
  CPen pen(PS_DASH, 2, kRed);
  HorizontalLine(dc, pen, 0, 50, 5);
  EXPECT_EQ(dc.GetPixel(20, 5), kRed);  // in the gap of a thin dashed pen
}

TEST(Pens, NullPenDrawsNothing) {
  CImageDC dc(40, 10);
  dc.SelectStockObject(NULL_PEN);
  dc.MoveTo(0, 5);
  dc.LineTo(40, 5);
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 40, 10)), CRect());
}

TEST(Pens, InvertingMixModesDrawThePlainColourAndTwiceStaysDrawn) {
  for (int mode : {R2_XORPEN, R2_NOTXORPEN, R2_NOT, R2_MERGEPEN}) {
    CImageDC dc(40, 10);
    dc.SetROP2(mode);
    CPen pen(PS_SOLID, 1, kRed);
    HorizontalLine(dc, pen, 0, 40, 5);
    HorizontalLine(dc, pen, 0, 40, 5);
    EXPECT_EQ(dc.GetPixel(20, 5), kRed) << "mode " << mode;
  }
}

TEST(Pens, FixedColourMixModesKeepTheirMeaning) {
  CImageDC dc(40, 10);
  CPen pen(PS_SOLID, 1, kRed);
  dc.SetROP2(R2_NOP);
  HorizontalLine(dc, pen, 0, 40, 2);
  EXPECT_EQ(dc.GetPixel(20, 2), kWhite);
  dc.SetROP2(R2_BLACK);
  HorizontalLine(dc, pen, 0, 40, 5);
  EXPECT_EQ(dc.GetPixel(20, 5), kBlack);
  EXPECT_EQ(dc.SetROP2(R2_COPYPEN), R2_BLACK);
}
