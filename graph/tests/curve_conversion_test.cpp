#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "graph_fixture.h"

namespace {

// The clip window of the fixture: x from 1 to 503, y from 1 to 410 (logical units); in graph
// units x from -24.75 to 100.75 and y from -3.33 to 133.
struct Converted {
  std::vector<POINT> points;
  std::vector<SYMBOLS> records;
  int broken = -1;
};

class CurveConversion : public LaidOutGraph {
 protected:
  Converted Convert(std::initializer_list<CURVEPOINT> curvePoints, int lineStyle = 0) {
    CCurveObj curve(static_cast<int>(curvePoints.size()));
    int i = 0;
    for (const CURVEPOINT& p : curvePoints) curve.SetCurvePoint(i++, p);
    curve.SetLineStyle(lineStyle);
    Converted c;
    graph.GPstoLPs(kAxisY, &curve, c.points, c.records, &c.broken, kAxisX);
    return c;
  }
};

std::string Text(const std::vector<SYMBOLS>& records) {
  std::string s;
  for (const SYMBOLS& r : records) {
    s += r.Code >= 2 ? "(" + std::to_string(r.Code) + ")" : std::to_string(r.x) + "," + std::to_string(r.y) + ":" +
                                                                  std::to_string(r.Code);
    s += " ";
  }
  return s;
}

std::string Text(const std::vector<POINT>& points) {
  std::string s;
  for (const POINT& p : points) s += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
  return s;
}

TEST_F(CurveConversion, InsideTheWindowEveryPointIsARecordAndSelectedPointsMakeTheLine) {
  const Converted c = Convert({{1, 0, 0}, {0, 50, 50}, {1, 100, 100}});
  EXPECT_EQ(Text(c.records), "100,400:1 300,250:0 500,100:1 ");
  EXPECT_EQ(Text(c.points), "100,400 500,100 ");
  EXPECT_EQ(c.broken, 0);
}

TEST_F(CurveConversion, SelectedSegmentsModeKeepsDeselectedPointsOnTheLine) {
  const Converted c = Convert({{1, 0, 0}, {0, 50, 50}, {1, 100, 100}}, 3);
  EXPECT_EQ(Text(c.points), "100,400 300,250 500,100 ");
}

TEST_F(CurveConversion, NoDataBreaksTheLineWhereTheOtherCoordinateIsInside) {
  const Converted c = Convert({{1, 10, 10}, {1, 20, DBL_MIN}, {1, 30, 30}});
  EXPECT_EQ(Text(c.records), "140,370:1 (2) 220,310:1 ");
  EXPECT_EQ(c.points.size(), 2u);
  EXPECT_EQ(c.broken, 1);
}

TEST_F(CurveConversion, NoDataWithTheOtherCoordinateOutsideIsSkipped) {
  const Converted c = Convert({{1, 10, 10}, {1, DBL_MIN, 1000}, {1, DBL_MIN, DBL_MIN}});
  EXPECT_EQ(Text(c.records), "140,370:1 ");
  EXPECT_EQ(c.broken, 0);
}

struct EdgeCase {
  const char* name;
  CURVEPOINT first, second;
  const char* records;
};

class ClipEdges : public CurveConversion, public testing::WithParamInterface<EdgeCase> {};

TEST_P(ClipEdges, SegmentsAreCutAtTheWindow) {
  const EdgeCase& e = GetParam();
  const Converted c = Convert({e.first, e.second});
  EXPECT_EQ(Text(c.records), e.records);
  EXPECT_EQ(c.broken, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ClipEdges,
    testing::Values(EdgeCase{"ExitRight", {1, 50, 50}, {1, 200, 50}, "300,250:1 503,250:1 "},
                    EdgeCase{"ExitTop", {1, 50, 50}, {1, 50, 300}, "300,250:1 300,1:1 "},
                    EdgeCase{"ExitLeft", {1, 50, 50}, {1, -100, 50}, "300,250:1 1,250:1 "},
                    EdgeCase{"ExitBottom", {1, 50, 50}, {1, 50, -100}, "300,250:1 300,410:1 "},
                    EdgeCase{"ExitToADeselectedPointIsNotDrawn", {1, 50, 50}, {0, 200, 50}, "300,250:1 "},
                    EdgeCase{"EntryLeft", {1, -100, 50}, {1, 50, 50}, "1,250:1 300,250:1 "},
                    EdgeCase{"EntryTop", {1, 50, 300}, {1, 50, 50}, "300,1:1 300,250:1 "},
                    EdgeCase{"EntryRight", {1, 200, 50}, {1, 50, 50}, "503,250:1 300,250:1 "},
                    EdgeCase{"EntryBottom", {1, 50, -100}, {1, 50, 50}, "300,410:1 300,250:1 "},
                    EdgeCase{"ThroughLeftToRight", {1, -100, 50}, {1, 200, 50}, "1,250:1 503,250:1 "},
                    EdgeCase{"ThroughTopToBottom", {1, 50, 300}, {0, 50, -100}, "300,1:1 300,410:1 "},
                    EdgeCase{"BeyondTheSameEdge", {1, 200, 50}, {1, 300, 60}, ""},
                    EdgeCase{"PastTheCorner", {1, -50, 130}, {1, 0, 200}, ""},
                    EdgeCase{"OffScaleRight", {1, 50, 50}, {1, DBL_MAX, 50}, "300,250:1 503,250:1 "}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST_F(CurveConversion, AGapBreaksTheLineAndThePointAfterItStartsANewPiece) {
  graph.m_Axis[kAxisX].GPIncrement = 10;
  const Converted c = Convert({{1, 0, 0}, {1, 5, 0}, {1, 30, 0}, {1, 35, 0}});
  EXPECT_EQ(Text(c.records), "100,400:1 120,400:1 (2) 220,400:1 240,400:1 ");
  EXPECT_EQ(Text(c.points), "100,400 120,400 220,400 240,400 ");
  EXPECT_EQ(c.broken, 1);
}

TEST_F(CurveConversion, NoLineRunsIntoAGapTowardsAPointOutside) {
  graph.m_Axis[kAxisX].GPIncrement = 10;
  const Converted c = Convert({{1, 50, 50}, {1, 200, 50}});
  EXPECT_EQ(Text(c.records), "300,250:1 (2) ");
}

TEST_F(CurveConversion, ReversedAxesCutAtTheirOwnEdges) {
  graph.m_Axis[kAxisX].Direction = 1;
  const Converted c = Convert({{1, 50, 50}, {1, 200, 50}});
  EXPECT_EQ(Text(c.records), "300,250:1 1,250:1 ");
}

TEST_F(CurveConversion, LogAxisPlacesNonPositiveValuesADecadeBelow) {
  graph.SetAxisType(kAxisY, AXIS_LOG);
  SetLimits(kAxisY, 1, 100);
  const Converted c = Convert({{1, 50, 10}, {1, 50, -5}});
  // 10 lies half way up; -5 is placed at 0.1, below the window's bottom edge.
  EXPECT_EQ(Text(c.records), "300,250:1 300,410:1 ");
}

TEST_F(CurveConversion, CallerBuffersGetAtMostTwicePerPoint) {
  CCurveObj curve(3);
  curve.SetCurvePoint(0, {1, -100, 50});
  curve.SetCurvePoint(1, {1, 200, 60});
  curve.SetCurvePoint(2, {1, -100, 70});
  std::vector<POINT> points(6);
  std::vector<SYMBOLS> records(6);
  int count = -1, broken = -1;
  const int pointCount = graph.GPstoLPs(kAxisY, &curve, points.data(), records.data(), &count, &broken, kAxisX);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(pointCount, 4);
  EXPECT_EQ(records[0].x, 1);
  EXPECT_EQ(records[1].x, 503);
  EXPECT_EQ(records[3].x, 1);
  CCurveObj empty;
  EXPECT_EQ(graph.GPstoLPs(kAxisY, &empty, points.data(), records.data(), &count, &broken, kAxisX), 0);
  EXPECT_EQ(count, 0);
}

class ConversionSteps : public LaidOutGraph {};

TEST_F(ConversionSteps, WindowAndScales) {
  double gxMin, gyMin, gxMax, gyMax, x1, x2, y1, y2, xMinS, xMaxS, yMinS, yMaxS;
  graph.Set_MinMax(kAxisY, &gxMin, &gyMin, &gxMax, &gyMax, &x1, &x2, &y1, &y2, &xMinS, &xMaxS, &yMinS, &yMaxS, 0);
  EXPECT_EQ(x1, 1);
  EXPECT_EQ(x2, 503);
  EXPECT_EQ(y1, 1);
  EXPECT_EQ(y2, 410);
  EXPECT_EQ(gxMax, 100);
  double xMin, xMax, yMin, yMax;
  graph.Convt_MinMax(kAxisY, gxMin, gyMin, gxMax, gyMax, x1, x2, y1, y2, 4, -3, &xMin, &xMax, &yMin, &yMax, 0);
  EXPECT_DOUBLE_EQ(xMin, -24.75);
  EXPECT_DOUBLE_EQ(xMax, 100.75);
  EXPECT_DOUBLE_EQ(yMax, 133);
  EXPECT_NEAR(yMin, -10.0 / 3, 1e-12);
}

TEST_F(ConversionSteps, PointOffTheScaleIsPlacedOneSpanOut) {
  double lx, ly;
  const CURVEPOINT p{1, DBL_MAX, -DBL_MAX};
  graph.ConvertPnt(kAxisY, &p, 4, -3, 0, 0, 0, 0, 0, 0, &lx, &ly, 0);
  EXPECT_EQ(lx, 900);
  EXPECT_EQ(ly, 700);
  SetLimits(kAxisX, -200, -100);
  graph.ConvertPnt(kAxisY, &p, 4, -3, -200, 0, 0, 0, 0, 0, &lx, &ly, 0);
  EXPECT_EQ(lx, 900);  // above the high end even though the axis ends below zero
}

TEST_F(ConversionSteps, StoredPointsStayNearTheDrawRectangle) {
  std::vector<SYMBOLS> records(2);
  std::vector<POINT> points(2);
  int recordCount = 0, pointCount = 0;
  const CURVEPOINT p{1, 0, 0};
  graph.StorePnts(&p, records.data(), &recordCount, points.data(), &pointCount, 5000, -5000);
  EXPECT_EQ(points[0].x, 1200);
  EXPECT_EQ(points[0].y, -499);  // -500 rounds toward zero
  const CURVEPOINT deselected{0, 0, 0};
  graph.StorePnts(&deselected, records.data(), &recordCount, points.data(), &pointCount, 10.4, 10.6);
  EXPECT_EQ(recordCount, 2);
  EXPECT_EQ(pointCount, 1);
  EXPECT_EQ(records[1].x, 10);
  EXPECT_EQ(records[1].y, 11);
  EXPECT_EQ(records[1].Code, 0);
}

TEST(ConversionCodes, ClassesFromWindowCodes) {
  EXPECT_EQ(CGraphObject::Check_Pnt(0, 0), 0);
  EXPECT_EQ(CGraphObject::Check_Pnt(0, 3), 1);
  EXPECT_EQ(CGraphObject::Check_Pnt(3, 0), 1);
  EXPECT_EQ(CGraphObject::Check_Pnt(3, 2), 4);
  EXPECT_EQ(CGraphObject::Check_Pnt(3, 3), 4);
  EXPECT_EQ(CGraphObject::Check_Pnt(1, 0), 5);
  EXPECT_EQ(CGraphObject::Check_Pnt(2, 1), 5);
  EXPECT_FALSE(CGraphObject::Possible_Cross(1, 0, 1, 2));
  EXPECT_FALSE(CGraphObject::Possible_Cross(0, 2, 1, 2));
  EXPECT_TRUE(CGraphObject::Possible_Cross(1, 0, 2, 0));
}

TEST(ConversionCodes, NoDataCheckBreaksOnlyForSelectedPoints) {
  SYMBOLS records[2];
  int count = 0, broken = 0;
  const CURVEPOINT deselected{0, DBL_MIN, 5};
  EXPECT_TRUE(CGraphObject::NoData_Chk(&deselected, records, &count, &broken));
  EXPECT_EQ(records[0].Code, 3);
  EXPECT_EQ(broken, 0);
  const CURVEPOINT selected{1, 5, DBL_MIN};
  EXPECT_TRUE(CGraphObject::NoData_Chk(&selected, records, &count, &broken));
  EXPECT_EQ(records[1].Code, 2);
  EXPECT_EQ(broken, 1);
  const CURVEPOINT value{1, 5, 5};
  EXPECT_FALSE(CGraphObject::NoData_Chk(&value, records, &count, &broken));
  EXPECT_EQ(count, 2);
}

TEST(ConversionCodes, InterpolationAndInvalidCrossings) {
  double out;
  CGraphObject::LP_Interpolate(0, 5, 0, 0, 10, 20, &out);
  EXPECT_EQ(out, 10);
  CGraphObject::LP_Interpolate(1, 5, 0, 0, 10, 20, &out);
  EXPECT_EQ(out, 2.5);
  CGraphObject::LP_Interpolate(0, 5, 3, 0, 3, 20, &out);
  EXPECT_EQ(out, 20);
  int count = 0;
  double a, b, c, d;
  EXPECT_FALSE(CGraphObject::Cross_grph(nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, DBL_MAX, 0, 2, 0, 5, 1,
                                        1, 500, 400, &count, &a, &b, &c, &d));
  EXPECT_EQ(count, 0);
}

}  // namespace
