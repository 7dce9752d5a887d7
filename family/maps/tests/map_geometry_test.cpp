// The map's geometry: fitting an extent into a window, the zoom steps and their limits, the
// point-in-polygon test and the click tolerance.
#include <gtest/gtest.h>

#include <vector>

#include "maps/map_geometry.h"

namespace vorn::maps {
namespace {

TEST(MapTransform, FitsTheExtentInsideTheMarginAtOneScaleAndBack) {
  struct Case {
    MapExtent extent;
    CRect window;
    int margin;
  };
  const Case cases[] = {
      {{1000, 2000, 6280, 2660}, CRect(0, 0, 800, 600), 20},  // wide map in a wide window
      {{0, 0, 10, 100}, CRect(0, 0, 800, 600), 30},           // tall map
      {{-5, -5, 5, 5}, CRect(10, 20, 310, 220), 10},           // offset window
  };
  for (const Case& c : cases) {
    const CMapTransform transform(c.extent, c.window, c.margin);
    const CPoint lowerLeft = transform.ToWindow({c.extent.left, c.extent.bottom});
    const CPoint upperRight = transform.ToWindow({c.extent.right, c.extent.top});
    // Inside the margin, y downwards.
    EXPECT_GE(lowerLeft.x, c.window.left + c.margin);
    EXPECT_LE(upperRight.x, c.window.right - c.margin);
    EXPECT_GE(upperRight.y, c.window.top + c.margin);
    EXPECT_LE(lowerLeft.y, c.window.bottom - c.margin);
    EXPECT_GT(lowerLeft.y, upperRight.y);
    // One side fills its room; the map is centred.
    const int usedX = upperRight.x - lowerLeft.x;
    const int usedY = lowerLeft.y - upperRight.y;
    const bool fillsX = std::abs(usedX - (c.window.Width() - 2 * c.margin)) <= 1;
    const bool fillsY = std::abs(usedY - (c.window.Height() - 2 * c.margin)) <= 1;
    EXPECT_TRUE(fillsX || fillsY);
    EXPECT_NEAR((lowerLeft.x + upperRight.x) / 2.0, (c.window.left + c.window.right) / 2.0, 1.0);
    EXPECT_NEAR(transform.Scale(), static_cast<double>(usedX) / c.extent.Width(), 0.02 * transform.Scale());
    const MapPoint back = transform.ToMap(transform.ToWindow({c.extent.left + 1, c.extent.top - 1}));
    EXPECT_NEAR(back.x, c.extent.left + 1, 1.0 / transform.Scale());
    EXPECT_NEAR(back.y, c.extent.top - 1, 1.0 / transform.Scale());
  }
}

TEST(MapTransform, ExtentOfFewOrFlatPointsStillHasArea) {
  EXPECT_GT(ExtentOf({}).Width(), 0.0);
  const MapExtent one = ExtentOf({{5, 7}});
  EXPECT_GT(one.Width(), 0.0);
  EXPECT_GT(one.Height(), 0.0);
  EXPECT_TRUE(one.Contains({5, 7}));
  const MapExtent line = ExtentOf({{0, 3}, {100, 3}});
  EXPECT_DOUBLE_EQ(line.Width(), 100.0);
  EXPECT_DOUBLE_EQ(line.Height(), 10.0);
}

TEST(MapZoom, StepsInAndOutWithinTheirLimits) {
  CMapZoom zoom;
  zoom.SetFull({0, 0, 1000, 500});
  EXPECT_FALSE(zoom.CanZoomOut());
  EXPECT_TRUE(zoom.CanZoomIn());
  zoom.ZoomIn({250, 250});
  EXPECT_DOUBLE_EQ(zoom.Factor(), 0.5);
  EXPECT_DOUBLE_EQ(zoom.Shown().Centre().x, 250.0);
  EXPECT_DOUBLE_EQ(zoom.Shown().Height(), 250.0);
  // In to the limit and no further.
  for (int i = 0; i < 20; ++i) zoom.ZoomIn({250, 250});
  EXPECT_DOUBLE_EQ(zoom.Factor(), 1.0 / CMapZoom::kMaxZoom);
  EXPECT_FALSE(zoom.CanZoomIn());
  // Out to the whole map, which is then shown as it was.
  for (int i = 0; i < 20; ++i) zoom.ZoomOut({900, 100});
  EXPECT_FALSE(zoom.CanZoomOut());
  EXPECT_DOUBLE_EQ(zoom.Shown().left, 0.0);
  EXPECT_DOUBLE_EQ(zoom.Shown().right, 1000.0);
  EXPECT_DOUBLE_EQ(zoom.Shown().top, 500.0);
}

TEST(MapZoom, ARectangleFillsTheWindowsRoomAndShowsAllOfIt) {
  struct Case {
    MapPoint a, b;
    CSize room;
    double factor;
  };
  const Case cases[] = {
      {{100, 100}, {300, 150}, CSize(1000, 500), 0.2},  // a wide box in a room of the map's shape
      {{300, 400}, {100, 100}, CSize(1000, 500), 0.6},  // corners reversed, a tall box
      {{100, 100}, {300, 150}, CSize(400, 800), 0.2},   // a tall room: the box's width rules
      {{100, 100}, {300, 400}, CSize(400, 800), 0.2},   // the tall box fits the tall room
      {{10, 10}, {10, 10}, CSize(1000, 500), 1.0 / CMapZoom::kMaxZoom},  // a point stops at the limit
      {{-500, -500}, {2000, 2000}, CSize(1000, 500), 1.0},                // beyond the map: the map
  };
  for (const Case& c : cases) {
    CMapZoom zoom;
    zoom.SetFull({0, 0, 1000, 500});
    zoom.ZoomTo(c.a, c.b, c.room);
    EXPECT_NEAR(zoom.Factor(), c.factor, 1e-9) << c.room.cx;
    EXPECT_NEAR(zoom.Shown().Height() / zoom.Shown().Width(), 0.5, 1e-9);
    if (c.factor <= 1.0 / CMapZoom::kMaxZoom || c.factor >= 1.0) continue;
    // Drawn in a window of that room, all of the box shows and one of its sides fills the room.
    const CMapTransform transform(zoom.Shown(), CRect(0, 0, c.room.cx, c.room.cy), 0);
    const CPoint p = transform.ToWindow(c.a);
    const CPoint q = transform.ToWindow(c.b);
    EXPECT_TRUE(CRect(-1, -1, c.room.cx + 2, c.room.cy + 2).PtInRect(p));
    EXPECT_TRUE(CRect(-1, -1, c.room.cx + 2, c.room.cy + 2).PtInRect(q));
    const bool fills = std::abs(std::abs(q.x - p.x) - c.room.cx) <= 1 || std::abs(std::abs(q.y - p.y) - c.room.cy) <= 1;
    EXPECT_TRUE(fills);
  }
}

TEST(InsidePolygon, ConvexConcaveEdgesAndDegenerateShapes) {
  const std::vector<MapPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // A "U": the notch between x 4 and 6 above y 4 is outside.
  const std::vector<MapPoint> u{{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 4}, {4, 4}, {4, 10}, {0, 10}};
  struct Case {
    const std::vector<MapPoint>* polygon;
    MapPoint p;
    bool inside;
  };
  const std::vector<MapPoint> line{{0, 0}, {5, 5}, {10, 10}};
  const std::vector<MapPoint> two{{0, 0}, {10, 10}};
  const Case cases[] = {
      {&square, {5, 5}, true},    {&square, {11, 5}, false}, {&square, {-0.001, 5}, false},
      {&square, {10, 5}, true},   // on an edge
      {&square, {0, 0}, true},    // on a corner
      {&u, {2, 8}, true},         {&u, {5, 8}, false},       {&u, {8, 8}, true},
      {&u, {5, 2}, true},         {&u, {5, 4}, true},        // on the notch's floor
      {&line, {5, 5}, false},     // no area
      {&two, {5, 5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsidePolygon(*c.polygon, c.p), c.inside) << c.p.x << "," << c.p.y;
  }
  // The order of the corners does not matter.
  EXPECT_TRUE(InsidePolygon({{0, 10}, {10, 10}, {10, 0}, {0, 0}}, {5, 5}));
}

TEST(NearestWithin, PicksTheClosestSymbolInsideTheTolerance) {
  const std::vector<CPoint> symbols{CPoint(10, 10), CPoint(20, 10), CPoint(100, 100)};
  struct Case {
    CPoint at;
    int tolerance;
    int expected;
  };
  const Case cases[] = {
      {CPoint(11, 11), 4, 0}, {CPoint(16, 10), 5, 1}, {CPoint(15, 10), 5, 0},  // a tie goes to the first
      {CPoint(60, 60), 5, -1}, {CPoint(104, 104), 4, 2}, {CPoint(105, 100), 4, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestWithin(symbols, c.at, c.tolerance), c.expected) << c.at.x;
  EXPECT_EQ(NearestWithin({}, CPoint(0, 0), 10), -1);
}

}  // namespace
}  // namespace vorn::maps
