// Shapes, fills and the objects selected for them.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

using namespace gdi_test;

TEST(Shapes, RectangleOutlinesWithThePenAndFillsWithTheBrushInsideItsEdges) {
  CImageDC dc(60, 60);
  CPen pen(PS_SOLID, 1, kRed);
  CBrush brush(kBlue);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.Rectangle(10, 10, 30, 20);
  EXPECT_EQ(dc.GetPixel(10, 10), kRed);
  EXPECT_EQ(dc.GetPixel(29, 19), kRed);
  EXPECT_EQ(dc.GetPixel(20, 15), kBlue);
  EXPECT_EQ(dc.GetPixel(30, 15), kWhite);
  EXPECT_EQ(dc.GetPixel(20, 20), kWhite);
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 60, 60)), CRect(10, 10, 30, 20));
  EXPECT_EQ(dc.SelectObject(oldPen), &pen);
  EXPECT_EQ(dc.SelectObject(oldBrush), &brush);
}

TEST(Shapes, RectangleWithoutAPenLeavesOutTheRightAndBottomEdges) {
  CImageDC dc(40, 40);
  CBrush brush(kBlue);
  dc.SelectObject(&brush);
  dc.SelectStockObject(NULL_PEN);
  dc.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 40, 40), kWhite), CRect(10, 10, 19, 19));
}

TEST(Shapes, FillRectCoversLeftTopInclusiveRightBottomExclusive) {
  CImageDC dc(40, 40);
  CBrush brush(kGreen);
  const CRect r(5, 6, 15, 16);
  dc.FillRect(&r, &brush);
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 40, 40)), r);
}

TEST(Shapes, FillSolidRectLeavesTheBackgroundColourSet) {
  CImageDC dc(20, 20);
  dc.FillSolidRect(2, 2, 5, 5, kRed);
  EXPECT_EQ(dc.GetPixel(4, 4), kRed);
  EXPECT_EQ(dc.GetBkColor(), kRed);
}

TEST(Shapes, EllipseFillsItsMiddleAndNotTheCornersOfItsBox) {
  CImageDC dc(60, 60);
  CBrush brush(kBlue);
  dc.SelectObject(&brush);
  dc.SelectStockObject(BLACK_PEN);
  dc.Ellipse(10, 10, 50, 40);
  EXPECT_EQ(dc.GetPixel(30, 25), kBlue);
  EXPECT_EQ(dc.GetPixel(11, 11), kWhite);
  EXPECT_EQ(dc.GetPixel(48, 38), kWhite);
  EXPECT_NE(dc.GetPixel(30, 10), kWhite);
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 60, 60)), CRect(10, 10, 50, 40));
}

TEST(Shapes, PolygonFillsTheInsideAndPolylineOnlyStrokes) {
  CImageDC dc(80, 40);
  CBrush brush(kBlue);
  CPen pen(PS_SOLID, 1, kRed);
  dc.SelectObject(&brush);
  dc.SelectObject(&pen);
  const POINT triangle[3] = {{20, 5}, {35, 35}, {5, 35}};
  dc.Polygon(triangle, 3);
  EXPECT_EQ(dc.GetPixel(20, 25), kBlue);
  EXPECT_EQ(dc.GetPixel(20, 35), kRed);
  const POINT open[3] = {{60, 5}, {75, 35}, {45, 35}};
  dc.Polyline(open, 3);
  EXPECT_EQ(dc.GetPixel(60, 25), kWhite);
  EXPECT_EQ(dc.GetPixel(60, 35), kRed);
}

TEST(Shapes, SelectObjectReturnsTheStockObjectsAContextStartsWith) {
  CImageDC dc(10, 10);
  CPen pen(PS_SOLID, 1, kRed);
  CBrush brush(kRed);
  EXPECT_EQ(dc.SelectObject(&pen)->m_hObject, GetStockObject(BLACK_PEN));
  EXPECT_EQ(dc.SelectObject(&brush)->m_hObject, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH), &brush);
  EXPECT_EQ(dc.GetCurrentBrush()->m_hObject, GetStockObject(NULL_BRUSH));
}

TEST(Shapes, AnObjectDeletedWhileSelectedKeepsDrawingUntilReplaced) {
  CImageDC dc(40, 10);
  CGdiObject* stock = nullptr;
  {
    auto* pen = new CPen(PS_SOLID, 1, kRed);
    stock = dc.SelectObject(pen);
    delete pen;  // out of order: still selected
  }
  dc.MoveTo(0, 5);
  dc.LineTo(40, 5);
  EXPECT_EQ(dc.GetPixel(20, 5), kRed);
  CPen* previous = static_cast<CPen*>(dc.SelectObject(static_cast<CPen*>(stock)));
  ASSERT_NE(previous, nullptr);
  LOGPEN lp{};
  EXPECT_EQ(previous->GetLogPen(&lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnColor, kRed);
  CGdiObject::DeleteTempMap();
}

TEST(Shapes, ObjectsThatWereNeverMadeAreNotSelected) {
  CImageDC dc(10, 10);
  CPen empty;
  EXPECT_EQ(dc.SelectObject(&empty), nullptr);
  EXPECT_EQ(dc.GetCurrentPen()->m_hObject, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(empty.DeleteObject());
  CPen stock;
  ASSERT_TRUE(stock.CreateStockObject(WHITE_PEN));
  EXPECT_TRUE(stock.DeleteObject());
  EXPECT_NE(CGdiObject::FromHandle(GetStockObject(WHITE_PEN)), nullptr);  // stock objects stay
}

TEST(Shapes, SaveDcAndRestoreDcBringBackObjectsAndColours) {
  CImageDC dc(10, 10);
  CPen pen(PS_SOLID, 1, kRed);
  const int level = dc.SaveDC();
  EXPECT_EQ(level, 1);
  dc.SelectObject(&pen);
  dc.SetTextColor(kBlue);
  dc.SetBkMode(TRANSPARENT);
  EXPECT_EQ(dc.SaveDC(), 2);
  dc.SetTextColor(kGreen);
  EXPECT_TRUE(dc.RestoreDC(level));
  EXPECT_EQ(dc.GetTextColor(), kBlack);
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(dc.GetCurrentPen()->m_hObject, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(dc.RestoreDC(-1));  // nothing saved any more
}
