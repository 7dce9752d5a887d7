// Fonts from a LOGFONT on pango: heights, metrics, extents, rotation, alignment, background.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

using namespace gdi_test;

namespace {

struct SelectedFont {
  SelectedFont(CDC& dc, const LOGFONT& lf) : dc_(dc) {
    font_.CreateFontIndirect(&lf);
    old_ = dc_.SelectObject(&font_);
  }
  ~SelectedFont() { dc_.SelectObject(old_); }
  CDC& dc_;
  CFont font_;
  CFont* old_;
};

TEXTMETRIC MetricsOf(CDC& dc, const LOGFONT& lf) {
  SelectedFont f(dc, lf);
  TEXTMETRIC tm{};
  EXPECT_TRUE(dc.GetTextMetrics(&tm));
  return tm;
}

}  // namespace

TEST(Text, PositiveHeightIsTheCellAndNegativeHeightTheCharacter) {
  CImageDC dc(10, 10);
  const TEXTMETRIC cell = MetricsOf(dc, Font("Arial", 20));
  EXPECT_EQ(cell.tmHeight, 20);
  EXPECT_EQ(cell.tmAscent + cell.tmDescent, 20);

  const TEXTMETRIC character = MetricsOf(dc, Font("Arial", -20));
  EXPECT_EQ(character.tmHeight - character.tmInternalLeading, 20);
  // Arial's cell is 2288/2048 of its em, ascent 1854/2048.
  EXPECT_EQ(character.tmHeight, 22);
  EXPECT_EQ(character.tmAscent, 18);
  EXPECT_GT(character.tmHeight, cell.tmHeight);
}

TEST(Text, ArialMetricsMatchTheWindowsFace) {
  CImageDC dc(10, 10);
  const TEXTMETRIC tm = MetricsOf(dc, Font("Arial", -20));
  EXPECT_EQ(tm.tmAveCharWidth, 9);  // 904/2048 of the em
  EXPECT_EQ(tm.tmExternalLeading, 1);
  EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
  EXPECT_EQ(tm.tmWeight, 400);
  EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);  // set means variable pitch
}

TEST(Text, ExtentsFollowTheFaceAndAreLinear) {
  CImageDC dc(10, 10);
  SelectedFont f(dc, Font("Arial", -20));
  const CSize one = dc.GetTextExtent(CString("Hello"));
  const CSize two = dc.GetTextExtent(CString("HelloHello"));
  EXPECT_EQ(one.cy, 22);
  EXPECT_GT(one.cx, 35);
  EXPECT_LT(one.cx, 60);
  EXPECT_NEAR(two.cx, 2 * one.cx, 1);
  EXPECT_EQ(dc.GetTextExtent("", 0), CSize(0, 22));
}

TEST(Text, CourierNewIsFixedPitchAndTimesNewRomanResolves) {
  CImageDC dc(10, 10);
  {
    SelectedFont f(dc, Font("Courier New", -20));
    EXPECT_EQ(dc.GetTextExtent(CString("iiii")).cx, dc.GetTextExtent(CString("WWWW")).cx);
    EXPECT_EQ(dc.GetTextExtent(CString("iiii")).cx, 48);  // 1229/2048 of the em per character
  }
  SelectedFont f(dc, Font("Times New Roman", -20));
  EXPECT_LT(dc.GetTextExtent(CString("iiii")).cx, dc.GetTextExtent(CString("WWWW")).cx);
}

TEST(Text, EscapementNineHundredDrawsUpwardsWithTheExtentUnchanged) {
  CImageDC dc(200, 200);
  const char* text = "Vertical";
  CSize flat;
  {
    SelectedFont f(dc, Font("Arial", -16));
    flat = dc.GetTextExtent(CString(text));
  }
  SelectedFont f(dc, Font("Arial", -16, 900));
  EXPECT_EQ(dc.GetTextExtent(CString(text)), flat);  // measured along the baseline
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(100, 150, CString(text));
  const CRect ink = InkBox(dc, CRect(0, 0, 200, 200));
  dc.SaveAsPng(ArtifactPath("text_vertical.png").c_str());
  // The text runs up from the reference point, its top towards the left.
  EXPECT_LE(ink.Width(), flat.cy);
  EXPECT_GE(ink.Height(), flat.cx - 4);
  EXPECT_LE(ink.Height(), flat.cx + 1);
  EXPECT_LE(ink.bottom, 151);
  EXPECT_GE(ink.left, 100);
  EXPECT_LE(ink.right, 100 + flat.cy);
}

TEST(Text, AlignmentPlacesTheReferencePoint) {
  const char* text = "Align";
  struct Case {
    UINT align;
    int expectLeft;   // relative to x
    int expectRight;  // relative to x
  };
  CImageDC probe(10, 10);
  SelectedFont pf(probe, Font("Arial", -20));
  const CSize size = probe.GetTextExtent(CString(text));
  for (const Case& c : {Case{TA_LEFT, 0, size.cx}, Case{TA_RIGHT, -size.cx, 0},
                        Case{TA_CENTER, -size.cx / 2 - 1, size.cx - size.cx / 2}}) {
    CImageDC dc(300, 100);
    SelectedFont f(dc, Font("Arial", -20));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(c.align | TA_TOP);
    dc.TextOut(150, 20, CString(text));
    const CRect ink = InkBox(dc, CRect(0, 0, 300, 100));
    EXPECT_GE(ink.left - 150, c.expectLeft - 1) << c.align;
    EXPECT_LE(ink.right - 150, c.expectRight + 1) << c.align;
    EXPECT_GE(ink.top, 20);
  }
  // Baseline and bottom alignment put the glyphs above y.
  for (UINT vertical : {TA_BASELINE, TA_BOTTOM}) {
    CImageDC dc(300, 100);
    SelectedFont f(dc, Font("Arial", -20));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(vertical);
    dc.TextOut(10, 60, CString("Hxx"));
    EXPECT_LE(InkBox(dc, CRect(0, 0, 300, 100)).bottom, 61) << vertical;
  }
}

TEST(Text, OpaqueBackgroundFillsTheCellAndTransparentDoesNot) {
  CImageDC dc(200, 60);
  SelectedFont f(dc, Font("Arial", -20));
  dc.SetBkColor(kBlue);
  dc.SetTextColor(kRed);
  dc.SetBkMode(OPAQUE);
  dc.TextOut(10, 5, CString("ab"));
  const CSize size = dc.GetTextExtent(CString("ab"));
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 200, 30)), CRect(10, 5, 10 + size.cx, 5 + size.cy));
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(10, 35, CString("ab"));
  int blue = 0;
  for (int y = 30; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) blue += dc.GetPixel(x, y) == kBlue;
  }
  EXPECT_EQ(blue, 0);
}

TEST(Text, UpdateCpMovesThePositionPastTheText) {
  CImageDC dc(200, 60);
  SelectedFont f(dc, Font("Arial", -20));
  dc.SetTextAlign(TA_UPDATECP);
  dc.MoveTo(10, 10);
  dc.TextOut(0, 0, CString("abc"));
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(10 + dc.GetTextExtent(CString("abc")).cx, 10));
}

TEST(Text, HeightsAreLogicalUnitsAndPointFontsFollowTheDevice) {
  CImageDC screen(10, 10);
  CFont points;
  ASSERT_TRUE(points.CreatePointFont(120, "Arial", &screen));
  LOGFONT lf{};
  points.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -16);

  CImageDC printer(10, 10, 300, 300);
  CFont big;
  big.CreatePointFont(120, "Arial", &printer);
  big.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -50);

  // Under a 2:1 mapping a logical height of -10 is a 20-pixel em, measured back as 10 units.
  CImageDC dc(10, 10);
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1, 1);
  dc.SetViewportExt(2, 2);
  SelectedFont f(dc, Font("Arial", -10));
  TEXTMETRIC tm{};
  dc.GetTextMetrics(&tm);
  EXPECT_EQ(tm.tmHeight, 11);
}

TEST(Text, NonUtf8TextIsReadAsWindows1252) {
  CImageDC dc(10, 10);
  SelectedFont f(dc, Font("Arial", -20));
  // 0xB0 is the degree sign in Windows-1252.
  EXPECT_EQ(dc.GetTextExtent("\xB0", 1), dc.GetTextExtent(CString("\xC2\xB0")));
}

TEST(Text, DrawTextCentresASingleLineInItsRectangle) {
  CImageDC dc(200, 60);
  SelectedFont f(dc, Font("Arial", -16));
  dc.SetBkMode(TRANSPARENT);
  CRect r(0, 0, 200, 60);
  const int height = dc.DrawText(CString("Centre"), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const CRect ink = InkBox(dc, CRect(0, 0, 200, 60));
  const CSize size = dc.GetTextExtent(CString("Centre"));
  EXPECT_EQ(height, (60 - size.cy) / 2 + size.cy);
  EXPECT_NEAR((ink.left + ink.right) / 2, 100, 2);
  EXPECT_NEAR((ink.top + ink.bottom) / 2, 30, 4);
}

namespace {

struct Ink {
  CRect box;
  int pixels;
};

Ink InkOf(const LOGFONT& lf, const char* text) {
  CImageDC dc(200, 60);
  SelectedFont f(dc, lf);
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(10, 10, CString(text));
  Ink ink{InkBox(dc, CRect(0, 0, 200, 60)), 0};
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) ink.pixels += dc.GetPixel(x, y) != kWhite;
  }
  return ink;
}

}  // namespace

TEST(Text, WeightItalicUnderlineAndStrikeOutChangeTheGlyphs) {
  const LOGFONT plain = Font("Arial", -24);
  const Ink regular = InkOf(plain, "lllmmm");

  LOGFONT bold = plain;
  bold.lfWeight = 700;
  EXPECT_GT(InkOf(bold, "lllmmm").pixels, regular.pixels * 6 / 5);

  LOGFONT italic = plain;
  italic.lfItalic = 1;
  EXPECT_NE(InkOf(italic, "lllmmm").box, regular.box);

  LOGFONT underline = plain;
  underline.lfUnderline = 1;
  EXPECT_GT(InkOf(underline, "lllmmm").box.bottom, regular.box.bottom);

  LOGFONT strikeOut = plain;
  strikeOut.lfStrikeOut = 1;
  const Ink struck = InkOf(strikeOut, "lllmmm");
  EXPECT_EQ(struck.box.bottom, regular.box.bottom);
  EXPECT_GT(struck.pixels, regular.pixels);
}
