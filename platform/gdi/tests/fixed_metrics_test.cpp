// The device with fixed text metrics: exact extents and DrawText layouts without fonts.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

using namespace gdi_test;

namespace {

CFixedTextMetrics Cells() {
  CFixedTextMetrics m;
  m.charWidth = 7;
  m.charHeight = 12;
  m.ascent = 10;
  m.externalLeading = 2;
  return m;
}

}  // namespace

TEST(FixedMetrics, EveryCharacterHasTheSameCellInAnyFont) {
  CFixedMetricsDC dc(Cells());
  EXPECT_EQ(dc.GetTextExtent(CString("iiiWWW")), CSize(42, 12));
  CFont big;
  LOGFONT lf = Font("Times New Roman", -40);
  big.CreateFontIndirect(&lf);
  dc.SelectObject(&big);
  EXPECT_EQ(dc.GetTextExtent(CString("abc")), CSize(21, 12));
  EXPECT_EQ(dc.GetTextExtent(CString("\xC3\xA9t\xC3\xA9")), CSize(21, 12));  // characters, not bytes
  TEXTMETRIC tm{};
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_EQ(tm.tmHeight, 12);
  EXPECT_EQ(tm.tmAscent, 10);
  EXPECT_EQ(tm.tmDescent, 2);
  EXPECT_EQ(tm.tmExternalLeading, 2);
  EXPECT_EQ(tm.tmAveCharWidth, 7);
  EXPECT_EQ(tm.tmMaxCharWidth, 7);
  EXPECT_FALSE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);
}

TEST(FixedMetrics, DrawsNowhereWithoutAnImageButStillMeasures) {
  CFixedMetricsDC dc(Cells());
  EXPECT_FALSE(dc.HasImage());
  EXPECT_NE(dc.GetSafeHdc(), nullptr);
  EXPECT_TRUE(dc.TextOut(0, 0, CString("x")));
  EXPECT_TRUE(dc.Rectangle(0, 0, 10, 10));
  EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
}

struct LayoutCase {
  const char* text;
  UINT format;
  int width;
  RECT expected;  // after DT_CALCRECT from (0, 0, width, 0)
  int height;
};

class FixedDrawText : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FixedDrawText, CalcRectMeasuresExactly) {
  const LayoutCase& c = GetParam();
  CFixedMetricsDC dc(Cells());
  CRect r(0, 0, c.width, 0);
  EXPECT_EQ(dc.DrawText(CString(c.text), &r, c.format | DT_CALCRECT), c.height);
  EXPECT_EQ(r, CRect(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    FixedMetrics, FixedDrawText,
    ::testing::Values(
        LayoutCase{"Hello", DT_SINGLELINE, 100, {0, 0, 35, 12}, 12},
        LayoutCase{"&File", DT_SINGLELINE, 100, {0, 0, 28, 12}, 12},
        LayoutCase{"&File", DT_SINGLELINE | DT_NOPREFIX, 100, {0, 0, 35, 12}, 12},
        LayoutCase{"a&&b", DT_SINGLELINE, 100, {0, 0, 21, 12}, 12},
        LayoutCase{"one\ntwo three", 0, 100, {0, 0, 63, 24}, 24},
        LayoutCase{"one\r\ntwo", DT_SINGLELINE, 100, {0, 0, 42, 12}, 12},
        // 7 characters fit in 49 units: "one two" | "three" | "four"
        LayoutCase{"one two three four", DT_WORDBREAK, 49, {0, 0, 49, 36}, 36},
        // A word longer than the width keeps its own line and widens the rectangle.
        LayoutCase{"a extraordinary b", DT_WORDBREAK, 49, {0, 0, 91, 36}, 36},
        LayoutCase{"two  lines", DT_WORDBREAK | DT_EXTERNALLEADING, 35, {0, 0, 35, 28}, 28}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(FixedMetrics, DrawTextPlacesLinesByAlignmentAndClipsToTheRectangle) {
  CFixedMetricsDC dc(Cells(), 100, 60);
  dc.SetTextColor(kRed);
  CRect r(10, 10, 80, 50);
  dc.DrawText(CString("ab\nc"), &r, DT_RIGHT);
  // Characters are drawn as cell outlines: "ab" ends at the right edge, "c" under "b".
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 100, 60)), CRect(66, 10, 80, 34));
  CFixedMetricsDC clipped(Cells(), 100, 60);
  CRect small(0, 0, 10, 10);
  clipped.DrawText(CString("abcdef"), &small, DT_SINGLELINE);
  EXPECT_EQ(InkBox(clipped, CRect(0, 0, 100, 60)), CRect(0, 0, 10, 10));
  clipped.DrawText(CString("abc"), &small, DT_SINGLELINE | DT_NOCLIP | DT_BOTTOM);
  EXPECT_EQ(clipped.GetPixel(20, 9), kBlack);
}

TEST(FixedMetrics, ExtentsAreInLogicalUnits) {
  CFixedMetricsDC dc(Cells());
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(2, 2);
  dc.SetViewportExt(1, 1);
  EXPECT_EQ(dc.GetTextExtent(CString("ab")), CSize(28, 24));
}
