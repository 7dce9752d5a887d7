// Mapping modes, origins and extents as the print views and the graph use them.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

using namespace gdi_test;

TEST(Mapping, OriginsShiftLogicalPointsInText) {
  CImageDC dc(100, 100);
  dc.SetWindowOrg(10, 20);
  dc.SetViewportOrg(5, 5);
  CPoint p(30, 40);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(25, 25));
  dc.DPtoLP(&p);
  EXPECT_EQ(p, CPoint(30, 40));
  EXPECT_EQ(dc.OffsetViewportOrg(1, 2), CPoint(5, 5));
  EXPECT_EQ(dc.GetViewportOrg(), CPoint(6, 7));
  // Extents do not change outside the scalable modes.
  dc.SetWindowExt(5, 5);
  EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
}

TEST(Mapping, AnisotropicScalesEachAxisAndDrawsThere) {
  CImageDC dc(200, 100);
  EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
  dc.SetWindowExt(1000, 1000);
  dc.SetViewportExt(200, -100);
  dc.SetViewportOrg(0, 100);
  CRect r(0, 0, 500, 500);
  dc.LPtoDP(&r);
  EXPECT_EQ(r, CRect(0, 100, 100, 50));
  CBrush brush(kBlue);
  const CRect logical(0, 0, 500, 500);
  dc.FillRect(&logical, &brush);
  dc.SetMapMode(MM_TEXT);  // keeps the origins, as on Windows
  dc.SetViewportOrg(0, 0);
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 200, 100)), CRect(0, 50, 100, 100));
}

TEST(Mapping, IsotropicKeepsUnitsSquare) {
  CImageDC dc(200, 100);
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(200, 100);
  EXPECT_EQ(dc.GetViewportExt(), CSize(100, 100));
  dc.SetViewportExt(200, -400);
  EXPECT_EQ(dc.GetViewportExt(), CSize(200, -200));
}

TEST(Mapping, MetricAndEnglishModesFollowTheResolutionWithYUp) {
  CImageDC dc(10, 10, 254, 254);
  dc.SetMapMode(MM_LOMETRIC);  // 0.1 mm: one unit per pixel at 254 dpi
  CPoint p(100, 100);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(100, -100));
  dc.SetMapMode(MM_LOENGLISH);  // 0.01 inch
  p = CPoint(100, -50);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(254, 127));
  SIZE s{254, 254};
  dc.DPtoLP(&s);
  EXPECT_EQ(CSize(s), CSize(100, 100));
}

TEST(Mapping, ScaledExtentsAsThePrintPreviewUsesThem) {
  CImageDC dc(10, 10);
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(300, 300);
  dc.SetViewportExt(96, 96);
  EXPECT_EQ(dc.ScaleWindowExt(1, 2, 1, 2), CSize(300, 300));
  EXPECT_EQ(dc.GetWindowExt(), CSize(150, 150));
  EXPECT_EQ(dc.ScaleViewportExt(1, 0, 1, 1), CSize(96, 96));  // a zero denominator changes nothing
}
