// The tracker without a display: what lies under a point, the rectangle each handle drags to,
// the minimum size, inverted rectangles and what Draw puts on a picture.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gdi/surfaces.h"
#include "ui/rect_tracker.h"

inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

const CRect kBox(100, 100, 200, 160);

CRectTracker Tracker(UINT style, int handleSize = 8, CRect rect = kBox) {
  CRectTracker t(&rect, style);
  t.m_nHandleSize = handleSize;
  return t;
}

// ---- What lies under a point

struct HitCase {
  const char* name;
  UINT style;
  CPoint point;
  int hit;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class TrackerHit : public testing::TestWithParam<HitCase> {};

TEST_P(TrackerHit, HandlesSidesInsideAndOutside) {
  const HitCase& c = GetParam();
  EXPECT_EQ(Tracker(c.style).HitTest(c.point), c.hit);
}

using T = CRectTracker;
INSTANTIATE_TEST_SUITE_P(
    Points, TrackerHit,
    testing::Values(
        // Inside handles lie within the rectangle, 8 square at its corners and side middles.
        HitCase{"inside_top_left", T::resizeInside, {101, 101}, T::hitTopLeft},
        HitCase{"inside_top_right", T::resizeInside, {195, 105}, T::hitTopRight},
        HitCase{"inside_bottom_right", T::resizeInside, {199, 159}, T::hitBottomRight},
        HitCase{"inside_bottom_left", T::resizeInside, {100, 155}, T::hitBottomLeft},
        HitCase{"inside_top_side", T::resizeInside, {150, 103}, T::hitTop},
        HitCase{"inside_right_side", T::resizeInside, {196, 130}, T::hitRight},
        HitCase{"inside_bottom_side", T::resizeInside, {148, 157}, T::hitBottom},
        HitCase{"inside_left_side", T::resizeInside, {103, 130}, T::hitLeft},
        HitCase{"inside_middle", T::resizeInside, {150, 130}, T::hitMiddle},
        HitCase{"inside_style_nothing_outside", T::resizeInside, {98, 98}, T::hitNothing},
        HitCase{"right_edge_is_outside", T::resizeInside, {200, 130}, T::hitNothing},
        // Outside handles lie beyond the sides.
        HitCase{"outside_top_left", T::resizeOutside, {95, 95}, T::hitTopLeft},
        HitCase{"outside_bottom_right", T::resizeOutside, {203, 163}, T::hitBottomRight},
        HitCase{"outside_corner_inside_is_middle", T::resizeOutside, {101, 101}, T::hitMiddle},
        HitCase{"outside_between_handles_is_nothing", T::resizeOutside, {130, 95}, T::hitNothing},
        // Without a resize style there are no handles; a hatched border drags the whole.
        HitCase{"plain_corner_is_middle", 0, {101, 101}, T::hitMiddle},
        HitCase{"plain_outside", 0, {99, 130}, T::hitNothing},
        HitCase{"hatched_border_is_middle", T::hatchedBorder, {95, 130}, T::hitMiddle}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST(TrackerHandles, SideHandlesOnlyOnLongSides) {
  // 30 wide, 100 high with handles of 12: no top or bottom handle, left and right ones.
  const CRectTracker t = Tracker(T::resizeOutside, 12, CRect(0, 0, 30, 100));
  const UINT mask = t.GetHandleMask();
  EXPECT_EQ(mask & 0x0F, 0x0Fu);
  EXPECT_FALSE(mask & (1u << T::hitTop));
  EXPECT_FALSE(mask & (1u << T::hitBottom));
  EXPECT_TRUE(mask & (1u << T::hitLeft));
  EXPECT_TRUE(mask & (1u << T::hitRight));
  EXPECT_EQ(t.HitTest(CPoint(15, -6)), T::hitNothing);
  EXPECT_EQ(t.HitTest(CPoint(-6, 50)), T::hitLeft);
}

TEST(TrackerHandles, InsideHandlesShrinkToHalfTheSmallerSide) {
  EXPECT_EQ(Tracker(T::resizeInside, 8, CRect(0, 0, 10, 40)).GetHandleSize(), 5);
  EXPECT_EQ(Tracker(T::resizeOutside, 8, CRect(0, 0, 10, 40)).GetHandleSize(), 8);
  CRect outer;
  Tracker(T::resizeOutside).GetTrueRect(&outer);
  EXPECT_EQ(outer, CRect(92, 92, 208, 168));
  Tracker(T::resizeInside).GetTrueRect(&outer);
  EXPECT_EQ(outer, kBox);
}

TEST(TrackerHandles, AnInvertedRectangleNamesItsHandlesByItsOwnSides) {
  // left and right swapped: the handle drawn top left belongs to the rectangle's right side.
  const CRectTracker t = Tracker(T::resizeInside, 8, CRect(200, 100, 100, 160));
  EXPECT_EQ(t.HitTest(CPoint(101, 101)), T::hitTopRight);
  EXPECT_EQ(t.NormalizeHit(T::hitLeft), T::hitRight);
  EXPECT_EQ(t.NormalizeHit(T::hitTop), T::hitTop);
  EXPECT_EQ(t.NormalizeHit(T::hitMiddle), T::hitMiddle);
  const CRectTracker both = Tracker(T::resizeInside, 8, CRect(200, 160, 100, 100));
  EXPECT_EQ(both.NormalizeHit(T::hitTopLeft), T::hitBottomRight);
  EXPECT_EQ(both.NormalizeHit(T::hitBottom), T::hitTop);
}

// ---- The rectangle a drag makes

struct DragCase {
  int handle;
  CRect expected;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << "handle " << c.handle; }

class TrackerDrag : public testing::TestWithParam<DragCase> {};

TEST_P(TrackerDrag, EachHandleMovesItsSides) {
  // The mouse goes 10 right and 5 down.
  EXPECT_EQ(CRectTracker::DraggedRect(GetParam().handle, kBox, CPoint(0, 0), CPoint(10, 5)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Handles, TrackerDrag,
                         testing::Values(DragCase{T::hitTopLeft, {110, 105, 200, 160}},
                                         DragCase{T::hitTopRight, {100, 105, 210, 160}},
                                         DragCase{T::hitBottomRight, {100, 100, 210, 165}},
                                         DragCase{T::hitBottomLeft, {110, 100, 200, 165}},
                                         DragCase{T::hitTop, {100, 105, 200, 160}},
                                         DragCase{T::hitRight, {100, 100, 210, 160}},
                                         DragCase{T::hitBottom, {100, 100, 200, 165}},
                                         DragCase{T::hitLeft, {110, 100, 200, 160}},
                                         DragCase{T::hitMiddle, {110, 105, 210, 165}},
                                         DragCase{T::hitNothing, {100, 100, 200, 160}}));

// Remembers what it was told.
class CRecordingTracker : public CRectTracker {
 public:
  using CRectTracker::CRectTracker;
  void OnChangedRect(const CRect& oldRect) override { changes.push_back(oldRect); }
  std::vector<CRect> changes;
};

TEST(TrackerSteps, TheMinimumSizeStopsTheDraggedSide) {
  CRecordingTracker t(&kBox, T::resizeInside);
  t.m_sizeMin = CSize(40, 30);
  // Dragging the right side 80 to the left would leave 20: it stops at 40 wide.
  t.DragStep(T::hitRight, kBox, CPoint(200, 130), CPoint(120, 130), FALSE);
  EXPECT_EQ(t.m_rect, CRect(100, 100, 140, 160));
  ASSERT_EQ(t.changes.size(), 1u);
  EXPECT_EQ(t.changes[0], kBox);
  // A move keeps the size whatever the minimum.
  t.DragStep(T::hitMiddle, kBox, CPoint(150, 130), CPoint(50, 330), FALSE);
  EXPECT_EQ(t.m_rect, CRect(0, 300, 100, 360));
  // The same step again changes nothing and tells nothing.
  t.DragStep(T::hitMiddle, kBox, CPoint(150, 130), CPoint(50, 330), FALSE);
  EXPECT_EQ(t.changes.size(), 2u);
}

// A side dragged exactly onto the opposite one stops the minimum short of it, on its own
// side: the box never jumps across.
TEST(TrackerSteps, ASideDraggedOntoTheOppositeOneKeepsTheMinimumOnItsOwnSide) {
  struct Case {
    int handle;
    CPoint from, to;
    CRect expected;
  };
  const Case cases[] = {
      {T::hitLeft, {100, 130}, {200, 130}, {160, 100, 200, 160}},
      {T::hitTop, {150, 100}, {150, 160}, {100, 130, 200, 160}},
      {T::hitTopLeft, {100, 100}, {200, 160}, {160, 130, 200, 160}},
      {T::hitRight, {200, 130}, {100, 130}, {100, 100, 140, 160}},
      {T::hitBottom, {150, 160}, {150, 100}, {100, 100, 200, 130}},
  };
  for (const Case& c : cases) {
    for (BOOL allowInvert : {FALSE, TRUE}) {
      CRectTracker t(&kBox, T::resizeInside);
      t.m_sizeMin = CSize(40, 30);
      t.DragStep(c.handle, kBox, c.from, c.to, allowInvert);
      EXPECT_EQ(t.m_rect, c.expected) << "handle " << c.handle << (allowInvert ? ", inverting" : "");
    }
  }
  // An inverted box's left side lies right of its right side, and stays there.
  const CRect inverted(200, 100, 100, 160);
  CRectTracker t(&inverted, T::resizeInside);
  t.m_sizeMin = CSize(40, 30);
  t.DragStep(T::hitLeft, inverted, CPoint(200, 130), CPoint(100, 130), TRUE);
  EXPECT_EQ(t.m_rect, CRect(140, 100, 100, 160));
}

TEST(TrackerSteps, PassingTheOppositeSideInvertsOnlyWhenAllowed) {
  CRectTracker t(&kBox, 0);
  // The left side dragged 150 to the right passes the right side.
  t.DragStep(T::hitLeft, kBox, CPoint(100, 130), CPoint(250, 130), TRUE);
  EXPECT_EQ(t.m_rect, CRect(250, 100, 200, 160));
  t.DragStep(T::hitLeft, kBox, CPoint(100, 130), CPoint(250, 130), FALSE);
  EXPECT_EQ(t.m_rect, CRect(200, 100, 250, 160));
}

// ---- Drawing

int CountPixels(const CImageDC& dc, const CRect& area, bool (*counts)(COLORREF)) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) n += counts(dc.GetPixel(x, y)) ? 1 : 0;
  }
  return n;
}
int CountBlack(const CImageDC& dc, const CRect& area) {
  return CountPixels(dc, area, [](COLORREF c) { return c == RGB(0, 0, 0); });
}
// Smoothed diagonal lines leave greys.
int CountInked(const CImageDC& dc, const CRect& area) {
  return CountPixels(dc, area, [](COLORREF c) { return c != RGB(255, 255, 255); });
}

TEST(TrackerLook, HandlesAreFilledAndTheInsideIsLeftAlone) {
  CImageDC dc(300, 250);
  dc.FillSolidRect(0, 0, 300, 250, RGB(255, 255, 255));
  Tracker(T::resizeInside | T::solidLine).Draw(&dc);
  EXPECT_EQ(CountBlack(dc, CRect(101, 101, 107, 107)), 36);  // inside the top-left handle
  EXPECT_EQ(CountBlack(dc, CRect(193, 153, 199, 159)), 36);  // the bottom-right one
  EXPECT_EQ(CountBlack(dc, CRect(120, 115, 140, 145)), 0);
  EXPECT_GT(CountBlack(dc, CRect(120, 99, 140, 102)), 10);  // the frame's top
}

TEST(TrackerLook, AHatchedInsideCoversTheRectangleOnly) {
  CImageDC dc(300, 250);
  dc.FillSolidRect(0, 0, 300, 250, RGB(255, 255, 255));
  Tracker(T::hatchInside, 0).Draw(&dc);
  EXPECT_GT(CountInked(dc, CRect(110, 110, 190, 150)), 100);
  EXPECT_EQ(CountInked(dc, CRect(0, 0, 300, 99)), 0);
  EXPECT_EQ(CountInked(dc, CRect(201, 0, 300, 250)), 0);
}

}  // namespace
