// Clipping with rectangles and regions, and the regions themselves.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

using namespace gdi_test;

namespace {

void FillAll(CDC& dc, COLORREF color) {
  CBrush brush(color);
  const CRect all(0, 0, 100, 100);
  dc.FillRect(&all, &brush);
}

}  // namespace

TEST(Clipping, ARegionKeepsAFillInside) {
  CImageDC dc(100, 100);
  CRgn region;
  ASSERT_TRUE(region.CreateRectRgn(20, 30, 60, 70));
  EXPECT_EQ(dc.SelectClipRgn(&region), SIMPLEREGION);
  FillAll(dc, kBlue);
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 100, 100)), CRect(20, 30, 60, 70));
  dc.SaveAsPng(ArtifactPath("clip_region.png").c_str());
}

TEST(Clipping, ARegionDifferenceLeavesTheHoleUntouched) {
  CImageDC dc(100, 100);
  CRgn outer, hole, frame;
  outer.CreateRectRgn(10, 10, 90, 90);
  hole.CreateRectRgn(40, 40, 60, 60);
  EXPECT_EQ(frame.CombineRgn(&outer, &hole, RGN_DIFF), COMPLEXREGION);  // made on demand
  dc.SelectClipRgn(&frame);
  FillAll(dc, kRed);
  EXPECT_EQ(dc.GetPixel(15, 15), kRed);
  EXPECT_EQ(dc.GetPixel(50, 50), kWhite);
  EXPECT_EQ(dc.GetPixel(39, 50), kRed);
  EXPECT_EQ(dc.GetPixel(60, 50), kRed);
  EXPECT_EQ(dc.GetPixel(5, 5), kWhite);
  dc.SaveAsPng(ArtifactPath("clip_difference.png").c_str());
}

TEST(Clipping, ClipRectanglesAreLogicalAndCombineWithTheRegion) {
  CImageDC dc(100, 100);
  dc.SetViewportOrg(10, 10);
  EXPECT_EQ(dc.IntersectClipRect(0, 0, 50, 50), SIMPLEREGION);  // device 10..60
  EXPECT_EQ(dc.ExcludeClipRect(20, 20, 30, 30), COMPLEXREGION);
  CRect box;
  EXPECT_EQ(dc.GetClipBox(&box), COMPLEXREGION);
  EXPECT_EQ(box, CRect(0, 0, 50, 50));
  EXPECT_FALSE(dc.PtVisible(25, 25));
  EXPECT_TRUE(dc.PtVisible(10, 25));
  dc.SetViewportOrg(0, 0);
  FillAll(dc, kBlue);
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 100, 100)), CRect(10, 10, 60, 60));
  EXPECT_EQ(dc.GetPixel(35, 35), kWhite);
}

TEST(Clipping, RestoreDcBringsBackTheClipAndNoRegionMeansTheWholeDevice) {
  CImageDC dc(100, 100);
  const int level = dc.SaveDC();
  dc.IntersectClipRect(0, 0, 10, 10);
  dc.RestoreDC(level);
  FillAll(dc, kBlue);
  EXPECT_EQ(dc.GetPixel(90, 90), kBlue);

  dc.IntersectClipRect(0, 0, 10, 10);
  EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
  CRect box;
  dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 100, 100));
}

TEST(Clipping, SelectingARegionCopiesIt) {
  CImageDC dc(100, 100);
  CRgn region;
  region.CreateRectRgn(0, 0, 10, 10);
  dc.SelectClipRgn(&region);
  region.SetRectRgn(0, 0, 100, 100);  // changes only the caller's region
  region.DeleteObject();
  FillAll(dc, kBlue);
  EXPECT_EQ(InkBox(dc, CRect(0, 0, 100, 100)), CRect(0, 0, 10, 10));
}

TEST(Clipping, CombineModesWithAnEmptyTarget) {
  CImageDC dc(100, 100);
  CRgn a, b;
  a.CreateRectRgn(0, 0, 20, 20);
  b.CreateRectRgn(10, 10, 30, 30);
  dc.SelectClipRgn(&a);
  EXPECT_EQ(dc.SelectClipRgn(&b, RGN_AND), SIMPLEREGION);
  CRect box;
  dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(10, 10, 20, 20));
  EXPECT_EQ(dc.SelectClipRgn(nullptr, RGN_OR), RGN_ERROR);
}

struct RegionCase {
  const char* name;
  int mode;
  int kind;
  RECT box;
  POINT inside;
  POINT outside;
};

class RegionCombination : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionCombination, GivesTheKindBoxAndPixels) {
  const RegionCase& c = GetParam();
  CRgn a, b, r;
  a.CreateRectRgn(0, 0, 20, 20);
  b.CreateRectRgn(10, 10, 30, 30);
  r.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(r.CombineRgn(&a, &b, c.mode), c.kind);
  CRect box;
  EXPECT_EQ(r.GetRgnBox(&box), c.kind);
  EXPECT_EQ(box, CRect(c.box));
  EXPECT_TRUE(r.PtInRegion(c.inside));
  EXPECT_FALSE(r.PtInRegion(c.outside));
}

INSTANTIATE_TEST_SUITE_P(Clipping, RegionCombination,
                         ::testing::Values(RegionCase{"And", RGN_AND, SIMPLEREGION, {10, 10, 20, 20}, {15, 15}, {5, 5}},
                                           RegionCase{"Or", RGN_OR, COMPLEXREGION, {0, 0, 30, 30}, {25, 25}, {25, 5}},
                                           RegionCase{"Xor", RGN_XOR, COMPLEXREGION, {0, 0, 30, 30}, {5, 5}, {15, 15}},
                                           RegionCase{"Diff", RGN_DIFF, COMPLEXREGION, {0, 0, 20, 20}, {5, 15}, {15, 15}},
                                           RegionCase{"Copy", RGN_COPY, SIMPLEREGION, {0, 0, 20, 20}, {15, 15}, {25, 25}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clipping, RegionsCompareMoveAndReportEmptiness) {
  CRgn a, b, empty, none;
  a.CreateRectRgn(0, 0, 10, 10);
  b.CreateRectRgn(5, 5, 15, 15);
  EXPECT_FALSE(a.EqualRgn(&b));
  EXPECT_EQ(b.OffsetRgn(-5, -5), SIMPLEREGION);
  EXPECT_TRUE(a.EqualRgn(&b));
  empty.CreateRectRgn(3, 3, 3, 9);
  CRect box;
  EXPECT_EQ(empty.GetRgnBox(&box), NULLREGION);
  EXPECT_EQ(none.GetRgnBox(&box), RGN_ERROR);
  EXPECT_EQ(none.CombineRgn(&a, nullptr, RGN_AND), RGN_ERROR);
  const CRect r(8, 8, 12, 12);
  EXPECT_TRUE(a.RectInRegion(&r));
}
