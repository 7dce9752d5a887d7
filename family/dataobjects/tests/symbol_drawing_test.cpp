// Symbols drawn as shapes: where each shape puts its colour, hollow shapes over the
// background, sizes scaled for the device, and the pictures of a symbol.
#include <gtest/gtest.h>

#include "dataobjects/symbol_obj.h"
#include "gdi/surfaces.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 160);

struct ShapeCase {
  SYMBOLTYPE type;
  POINT inside;   // offsets from the centre of a symbol of 20 by 20
  POINT outside;  // inside the square of the symbol, outside the shape
};

class Shapes : public testing::TestWithParam<ShapeCase> {};

}  // namespace

TEST_P(Shapes, FilledInTheColourHollowOverTheBackground) {
  const ShapeCase& c = GetParam();
  const POINT centre{50, 50};
  for (const bool hollow : {false, true}) {
    CImageDC dc(100, 100);
    const auto type = static_cast<SYMBOLTYPE>(c.type + (hollow ? 5 : 0));
    CSymbolObj::DrawSymbol(&dc, type, kRed, kYellow, SIZE{20, 20}, centre);
    EXPECT_EQ(dc.GetPixel(centre.x + c.inside.x, centre.y + c.inside.y), hollow ? kYellow : kRed) << type;
    EXPECT_EQ(dc.GetPixel(centre.x + c.outside.x, centre.y + c.outside.y), kWhite) << type;
    EXPECT_EQ(dc.GetPixel(centre.x + 14, centre.y), kWhite) << type;
  }
}

INSTANTIATE_TEST_SUITE_P(Symbols, Shapes,
                         testing::Values(ShapeCase{SYMBOL_TRIANGLE_UP, {0, 4}, {-8, -8}},
                                         ShapeCase{SYMBOL_SQUARE, {-7, -7}, {-12, 0}},
                                         ShapeCase{SYMBOL_TRIANGLE_DOWN, {0, -4}, {-8, 8}},
                                         ShapeCase{SYMBOL_DIAMOND, {4, 0}, {-8, -8}},
                                         ShapeCase{SYMBOL_CIRCLE, {5, 5}, {-9, -9}}));

TEST(Symbols, OutlineOfAHollowShapeIsInTheColour) {
  CImageDC dc(100, 100);
  CSymbolObj::DrawSymbol(&dc, SYMBOL_HOLLOW_SQUARE, kRed, kYellow, SIZE{20, 20}, POINT{50, 50});
  EXPECT_EQ(dc.GetPixel(40, 50), kRed);
  EXPECT_EQ(dc.GetPixel(50, 40), kRed);
  EXPECT_EQ(dc.GetPixel(42, 50), kYellow);
}

TEST(Symbols, SizeScalesWithTheDevice) {
  CImageDC dc(200, 200);
  CSymbolObj::DrawSymbol(&dc, SYMBOL_SQUARE, kRed, kWhite, 10, POINT{100, 100}, 4.0, 4.0);
  EXPECT_EQ(dc.GetPixel(100 - 19, 100), kRed);  // 40 wide
  EXPECT_EQ(dc.GetPixel(100 - 22, 100), kWhite);
  CSymbolObj::BltSymbol(&dc, SYMBOL_SQUARE, kYellow, kWhite, 10, POINT{100, 100}, 1.0, 1.0, 1);
  EXPECT_EQ(dc.GetPixel(100, 100), kYellow);  // XOR symbols in their plain colour
  EXPECT_EQ(dc.GetPixel(100 - 19, 100), kRed);
}

TEST(Symbols, UnknownTypesDrawNothing) {
  CImageDC dc(100, 100);
  for (const int type : {-1, 10, 99}) {
    CSymbolObj::DrawSymbol(&dc, static_cast<SYMBOLTYPE>(type), kRed, kYellow, SIZE{20, 20}, POINT{50, 50});
    EXPECT_FALSE(CSymbolObj::DrawShape(&dc, type, 50, 50, 10, 10));
  }
  EXPECT_EQ(dc.GetPixel(50, 50), kWhite);
}

TEST(Symbols, PicturesOfASymbolSelectedAndDeselected) {
  CSymbolObj symbol(DPOINT{1, 2}, SYMBOL_DIAMOND, kRed, 9);
  symbol.SetDeselectColor(RGB(0, 0, 255));
  CImageDC screen(10, 10);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap normal, deselected;
  SIZE size;
  POINT centre;
  ASSERT_TRUE(symbol.CreateSymbolBitmap(&memory, kYellow, &normal, &deselected, &size, &centre, 2.0, 2.0, -1));
  EXPECT_EQ(size.cx, 18);
  EXPECT_EQ(size.cy, 18);
  EXPECT_EQ(centre.x, 9);
  EXPECT_EQ(normal.GetSize(), CSize(19, 19));
  CBitmap* old = memory.SelectObject(&normal);
  EXPECT_EQ(memory.GetPixel(9, 9), kRed);
  EXPECT_EQ(memory.GetPixel(0, 0), kYellow);
  memory.SelectObject(&deselected);
  EXPECT_EQ(memory.GetPixel(9, 9), RGB(0, 0, 255));
  memory.SelectObject(old);
}
