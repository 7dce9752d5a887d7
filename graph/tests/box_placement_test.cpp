// Where the legend and the results box go over a plot: the first of the corners, edges and
// places further in that hides no point, label, line or filled area, else the least covered;
// laid out in a graph, clear of its curves and labels at every layout until the user places
// the box.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graph/box_placement.h"
#include "paint_support.h"

using namespace paint_test;
using torvix::PlotMarks;

namespace {

constexpr RECT kArea{0, 0, 400, 300};
constexpr SIZE kBox{80, 40};
constexpr int kInset = 6;
constexpr int kClearance = 3;

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A 5 by 5 symbol at each point.
std::vector<RECT> Symbols(const std::vector<POINT>& points) {
  std::vector<RECT> boxes;
  for (const POINT p : points) boxes.push_back(RECT{p.x - 2, p.y - 2, p.x + 3, p.y + 3});
  return boxes;
}

// Points every step units over the rectangle.
std::vector<POINT> Grid(const RECT& r, int step) {
  std::vector<POINT> points;
  for (LONG y = r.top; y < r.bottom; y += step)
    for (LONG x = r.left; x < r.right; x += step) points.push_back(POINT{x, y});
  return points;
}

std::vector<POINT> Join(std::vector<POINT> a, const std::vector<POINT>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Whether a place, grown by the clearance, touches a mark: checked without the grid, the
// segments sampled every half unit.
bool Touches(const RECT& place, const PlotMarks& marks) {
  const RECT grown{place.left - kClearance, place.top - kClearance, place.right + kClearance,
                   place.bottom + kClearance};
  for (const RECT& r : marks.areas)
    if (Overlap(grown, r)) return true;
  for (const auto& [a, b] : marks.segments) {
    const int steps = 2 * std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double x = a.x + (b.x - a.x) * static_cast<double>(i) / steps;
      const double y = a.y + (b.y - a.y) * static_cast<double>(i) / steps;
      if (x >= grown.left && x < grown.right && y >= grown.top && y < grown.bottom) return true;
    }
  }
  return false;
}

struct Layout {
  const char* name;
  PlotMarks marks;
  RECT expected;
};

RECT At(LONG left, LONG top) { return RECT{left, top, left + kBox.cx, top + kBox.cy}; }
// The corners and edge middles inside the inset.
const RECT kTopRight = At(400 - kInset - 80, kInset);
const RECT kTopLeft = At(kInset, kInset);
const RECT kBottomRight = At(400 - kInset - 80, 300 - kInset - 40);
const RECT kBottomLeft = At(kInset, 300 - kInset - 40);
const RECT kRightMiddle = At(400 - kInset - 80, (kInset + 300 - kInset - 40) / 2);

std::vector<Layout> Layouts() {
  const RECT topRight{300, 0, 400, 60}, topLeft{0, 0, 100, 60};
  const RECT bottomRight{300, 240, 400, 300}, bottomLeft{0, 240, 100, 300};
  return {
      {"nothing drawn", {}, kTopRight},
      {"points in the top-right corner", {Symbols(Grid(topRight, 10)), {}, {}}, kTopLeft},
      {"points in both top corners", {Symbols(Join(Grid(topRight, 10), Grid(topLeft, 10))), {}, {}}, kBottomRight},
      {"points in three corners",
       {Symbols(Join(Join(Grid(topRight, 10), Grid(topLeft, 10)), Grid(bottomRight, 10))), {}, {}},
       kBottomLeft},
      {"points in every corner",
       {Symbols(Join(Join(Grid(topRight, 10), Grid(topLeft, 10)), Join(Grid(bottomRight, 10), Grid(bottomLeft, 10)))),
        {},
        {}},
       kRightMiddle},
      {"a curve across the top-right corner", {{}, {{POINT{300, 0}, POINT{400, 100}}}, {}}, kTopLeft},
      {"a label in the top-right corner", {{RECT{360, 10, 395, 24}}, {}, {}}, kTopLeft},
      {"a filled area over the bottom and the top right",
       {{}, {}, {{POINT{0, 300}, POINT{0, 200}, POINT{400, 0}, POINT{400, 300}}}},
       kTopLeft},
  };
}

TEST(BoxPlacement, TheFirstCornerOrEdgeThatHidesNothing) {
  for (const Layout& layout : Layouts()) {
    const RECT place = torvix::PlaceBoxClear(kArea, kBox, layout.marks, kInset, kClearance);
    EXPECT_EQ(CRect(place), CRect(layout.expected)) << layout.name;
    EXPECT_FALSE(Touches(place, layout.marks)) << layout.name;
  }
}

// Points everywhere but in one gap away from the edges: the box goes into the gap.
TEST(BoxPlacement, FurtherInWhenEveryCornerAndEdgeIsTaken) {
  const RECT gap{150, 110, 260, 180};
  std::vector<POINT> points;
  for (const POINT p : Grid(kArea, 12)) {
    if (!Overlap(RECT{p.x - 2, p.y - 2, p.x + 3, p.y + 3}, gap)) points.push_back(p);
  }
  const PlotMarks marks{Symbols(points), {}, {}};
  const RECT place = torvix::PlaceBoxClear(kArea, kBox, marks, kInset, kClearance);
  EXPECT_FALSE(Touches(place, marks));
  EXPECT_TRUE(CRect(gap).PtInRect(CRect(place).CenterPoint())) << CRect(place).left << "," << place.top;
}

// Points everywhere, thinly on the left, thickly on the right: every place hides some, and the
// box takes the thin side. Curves across the whole plot: it goes where it covers least. Over a
// filled area it covers the fill rather than points.
TEST(BoxPlacement, TheLeastCoveredPlaceWhenNoneIsClear) {
  const PlotMarks marks{Symbols(Join(Grid(RECT{0, 0, 200, 300}, 40), Grid(RECT{200, 0, 400, 300}, 8))), {}, {}};
  const RECT place = torvix::PlaceBoxClear(kArea, kBox, marks, kInset, kClearance);
  EXPECT_TRUE(Touches(place, marks));
  EXPECT_LE(place.right, 200);

  PlotMarks curves;
  for (LONG y = 0; y < 300; y += 4) curves.segments.push_back({POINT{0, y}, POINT{400, 300 - y}});
  for (LONG y = 0; y < 150; y += 4) curves.segments.push_back({POINT{0, y}, POINT{400, y}});
  // The lower half holds only the fan of lines, thinnest at the sides.
  const RECT fallback = torvix::PlaceBoxClear(kArea, kBox, curves, kInset, kClearance);
  EXPECT_GE(fallback.top, 150);

  // A filled area under the whole plot, points over its top right: the box covers the fill alone.
  const PlotMarks filled{Symbols(Grid(RECT{300, 0, 400, 60}, 10)), {},
                         {{POINT{-10, -10}, POINT{410, -10}, POINT{410, 310}, POINT{-10, 310}}}};
  EXPECT_EQ(CRect(torvix::PlaceBoxClear(kArea, kBox, filled, kInset, kClearance)), CRect(kTopLeft));
}

TEST(BoxPlacement, CandidatesStartAtTheCornersAndStayInsideTheArea) {
  const std::vector<RECT> places = torvix::CandidatePlaces(kArea, kBox, kInset);
  ASSERT_GT(places.size(), 8u);
  const std::vector<RECT> first{kTopRight, kTopLeft, kBottomRight, kBottomLeft, kRightMiddle};
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(CRect(places[i]), CRect(first[i])) << i;
  for (const RECT& r : places) {
    EXPECT_GE(r.left, kInset);
    EXPECT_GE(r.top, kInset);
    EXPECT_LE(r.right, 400 - kInset);
    EXPECT_LE(r.bottom, 300 - kInset);
  }
  // A box larger than the area has one place, hung from its top-right corner.
  const std::vector<RECT> one = torvix::CandidatePlaces(RECT{0, 0, 60, 30}, kBox, kInset);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(CRect(one[0]), CRect(-20, 0, 60, 40));
  // Without room for the inset the box goes against the edges.
  EXPECT_EQ(CRect(torvix::CandidatePlaces(RECT{0, 0, 84, 44}, kBox, kInset)[0]), CRect(4, 0, 84, 40));
}

// ---- In a laid-out graph

class ClearPlaces : public testing::Test {
 protected:
  ClearPlaces() : dc(kWidth, kHeight) {
    graph.SetDrawRect(RECT{0, 0, kWidth, kHeight});
    graph.SetLegendShow(TRUE);
    graph.ShowResultsWnd(TRUE);
    graph.GetResultsWnd()->SetString(0, 0, "OGIP = 250.000 Bscf", kBlack);
    graph.GetResultsWnd()->SetString(0, 1, "Error = 0.0%", kBlack);
    graph.SetBoxesAutoPlaced(TRUE);
  }
  // A falling line of symbols from the top left, as a p/z plot draws, with a label per point.
  CCurveObj* AddFallingPoints(const char* name, double top, int count) {
    std::vector<DPOINT> points;
    for (int i = 0; i < count; ++i) points.push_back(DPOINT{i * 3.0, top - i * 40.0});
    CCurveObj* curve = graph.CreateCurve(count, points.data(), kAxisY);
    curve->SetName(name);
    curve->SetSymbolOn(TRUE);
    curve->SetLineOn(FALSE);
    curve->SetSymbolType(SYMBOL_CIRCLE);
    curve->SetSymbolColor(kRed);
    curve->SetSymbolFactor(12);
    auto* labels = new CGraphAnnotation(&graph, kAxisY);
    for (int i = 0; i < count; ++i) {
      auto* text = new CText;
      text->SetText(std::to_string(i).c_str());
      text->SetPosition(points[static_cast<size_t>(i)]);
      labels->Add(text);
    }
    graph.m_PlotAnnotations.Add(labels);
    curve->ScaleCurve();
    return curve;
  }
  // Axes from 0 to 100 (X) and 0 to 5000 (Y), so the points' places do not depend on scaling.
  void FixAxes() {
    for (const auto& [axis, max] : {std::pair{kAxisX, 100.0}, std::pair{kAxisY, 5000.0}}) {
      graph.SetAxisScaling(axis, SCALE_USER);
      graph.SetAxisMinimum(axis, 0.0);
      graph.SetAxisMaximum(axis, max);
      graph.SetTickIncValue(axis, max / 5);
    }
  }
  // The symbols and labels drawn, in logical units of the last layout.
  std::vector<CRect> Marks() {
    torvix::PlotMarks marks;
    graph.CollectPlotMarks(&marks);
    std::vector<CRect> all;
    for (const RECT& r : marks.areas) all.push_back(r);
    return all;
  }
  static bool HidesAny(const CRect& box, const std::vector<CRect>& marks) {
    for (const CRect& m : marks)
      if (Overlap(box, m)) return true;
    return false;
  }

  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;
  CGraphObject graph;
  CImageDC dc;
};

TEST_F(ClearPlaces, TheLegendAndTheResultsBoxHideNoPointOrLabelAndNotEachOther) {
  AddFallingPoints("p/z", 4800, 25);
  AddFallingPoints("(1 - A)p/z", 4600, 25);
  FixAxes();
  graph.ReScaleLimits();
  graph.CalcGeometry(&dc);
  const std::vector<CRect> marks = Marks();
  ASSERT_GT(marks.size(), 50u);
  const CRect legend(graph.m_Window.Legend.m_rect), results(graph.m_ResultsWnd.m_rect);
  ASSERT_FALSE(legend.IsRectEmpty());
  ASSERT_FALSE(results.IsRectEmpty());
  EXPECT_FALSE(HidesAny(legend, marks));
  EXPECT_FALSE(HidesAny(results, marks));
  EXPECT_FALSE(Overlap(legend, results));
  RECT plot;
  graph.GetPlotRect(&plot);
  EXPECT_TRUE(CRect(plot).PtInRect(legend.TopLeft()) && CRect(plot).PtInRect(results.BottomRight()));

  // The stored anchors give the same places when the boxes are laid out from them alone, as
  // the legend's drawing and the results box's texts do.
  graph.m_Window.Legend.SetLegendInfo(&dc);
  graph.m_ResultsWnd.Init(&dc);
  EXPECT_EQ(CRect(graph.m_Window.Legend.m_rect), legend);
  EXPECT_EQ(CRect(graph.m_ResultsWnd.m_rect), results);

  // Painted, no red symbol pixel lies under either box.
  graph.DefaultGraphOnPaint(&dc);
  dc.SaveAsPng(ArtifactPath("boxes_clear_of_points.png").c_str());
  EXPECT_EQ(CountColor(dc, results, kRed), 0);
  EXPECT_GT(CountColor(dc, CRect(plot), kRed), 100);
}

// A line a view draws by itself across the top-right corner (a fitted line) keeps the box off
// it, as the curve's own line does.
TEST_F(ClearPlaces, KeptClearLinesAndCurveLinesAreAvoided) {
  graph.SetLegendShow(FALSE);
  FixAxes();
  const DPOINT ends[] = {{0, 0}, {1, 1}};
  CCurveObj* hidden = graph.CreateCurve(2, ends, kAxisY);
  hidden->SetLineOn(FALSE);
  hidden->SetSymbolOn(FALSE);
  graph.ReScaleLimits();
  graph.CalcGeometry(&dc);
  const CRect open(graph.m_ResultsWnd.m_rect);
  RECT plot;
  graph.GetPlotRect(&plot);
  EXPECT_GT(open.left, (plot.left + plot.right) / 2) << "an empty plot keeps the top-right corner";
  EXPECT_LT(open.top, (plot.top + plot.bottom) / 2);

  // The whole line through two points: from the X axis at 60 up through the top-right corner.
  graph.SetKeptClearLines({{DPOINT{60, 0}, DPOINT{80, 2500}, kAxisY, true}});
  graph.CalcGeometry(&dc);
  torvix::PlotMarks marks;
  graph.CollectPlotMarks(&marks);
  ASSERT_EQ(marks.segments.size(), 1u);
  const CRect besideLine(graph.m_ResultsWnd.m_rect);
  EXPECT_NE(besideLine, open);
  EXPECT_FALSE(Touches(besideLine, marks));

  // The same line as a curve's line.
  graph.SetKeptClearLines({});
  const DPOINT line[] = {{60, 0}, {100, 5000}};
  CCurveObj* curve = graph.CreateCurve(2, line, kAxisY);
  curve->SetLineOn(TRUE);
  curve->SetSymbolOn(FALSE);
  curve->ScaleCurve();
  graph.ReScaleLimits();
  graph.CalcGeometry(&dc);
  EXPECT_EQ(CRect(graph.m_ResultsWnd.m_rect), besideLine);
}

// A curve of many more points than the plot has pixels: its repeated points add nothing, and
// the box still keeps off its line.
TEST_F(ClearPlaces, ADenseCurvesLineIsAvoidedAtTheCostOfItsPixels) {
  graph.SetLegendShow(FALSE);
  FixAxes();
  constexpr int kPoints = 100000;
  std::vector<DPOINT> points;
  // Up from the bottom left to the top right corner.
  for (int i = 0; i < kPoints; ++i) points.push_back(DPOINT{100.0 * i / (kPoints - 1), 5000.0 * i / (kPoints - 1)});
  CCurveObj* curve = graph.CreateCurve(kPoints, points.data(), kAxisY);
  curve->SetLineOn(TRUE);
  curve->SetLineColor(kBlue);
  curve->SetSymbolOn(FALSE);
  curve->ScaleCurve();
  graph.ReScaleLimits();
  graph.CalcGeometry(&dc);
  torvix::PlotMarks marks;
  graph.CollectPlotMarks(&marks);
  EXPECT_LT(marks.segments.size(), 2000u);
  const CRect box(graph.m_ResultsWnd.m_rect);
  EXPECT_FALSE(Touches(box, marks));
  graph.DefaultGraphOnPaint(&dc);
  RECT plot;
  graph.GetPlotRect(&plot);
  EXPECT_EQ(CountColor(dc, box, kBlue), 0);
  EXPECT_GT(CountColor(dc, CRect(plot), kBlue), 300);
}

// The marks of one layout serve the next only while nothing they come from changed: a point
// moved under the box, a label moved, a line added, each moves the box on.
TEST_F(ClearPlaces, EveryChangeOfWhatIsDrawnMovesTheBoxOnAgain) {
  graph.SetLegendShow(FALSE);
  FixAxes();
  const DPOINT start[] = {{5, 4800}, {10, 4700}};
  CCurveObj* curve = graph.CreateCurve(2, start, kAxisY);
  curve->SetLineOn(FALSE);
  curve->SetSymbolOn(TRUE);
  curve->SetSymbolFactor(12);
  curve->ScaleCurve();
  graph.ReScaleLimits();
  graph.CalcGeometry(&dc);
  const CRect first(graph.m_ResultsWnd.m_rect);
  // Into the middle of the box, in graph units.
  DPOINT middle{};
  const POINT centre = first.CenterPoint();
  graph.LPtoGP(kAxisY, &centre, &middle);
  const auto moved = [&](const char* what) {
    graph.CalcGeometry(&dc);
    torvix::PlotMarks marks;
    graph.CollectPlotMarks(&marks);
    EXPECT_FALSE(Touches(graph.m_ResultsWnd.m_rect, marks)) << what;
    return CRect(graph.m_ResultsWnd.m_rect);
  };
  curve->SetCurveData(1, middle.x, middle.y);
  const CRect second = moved("a point");
  EXPECT_NE(second, first);

  auto* labels = new CGraphAnnotation(&graph, kAxisY);
  auto* text = new CText;
  text->SetText("label");
  labels->Add(text);
  graph.m_PlotAnnotations.Add(labels);
  const POINT at = second.CenterPoint();
  DPOINT position{};
  graph.LPtoGP(kAxisY, &at, &position);
  text->SetPosition(position);
  const CRect third = moved("a label");
  EXPECT_NE(third, second);

  const POINT a = third.TopLeft(), b = third.BottomRight();
  DPOINT from{}, to{};
  graph.LPtoGP(kAxisY, &a, &from);
  graph.LPtoGP(kAxisY, &b, &to);
  graph.SetKeptClearLines({{from, to, kAxisY, false}});
  EXPECT_NE(moved("a line"), third);
}

// A box the user placed stays there, however the plot changes; so does one without automatic
// placement, at its anchor.
TEST_F(ClearPlaces, APlaceTheUserGaveStays) {
  graph.SetLegendShow(FALSE);
  AddFallingPoints("p/z", 4800, 25);
  FixAxes();
  graph.ReScaleLimits();
  graph.m_ResultsWnd.m_bAutoPlace = 0;
  graph.SetResultPercent(DPOINT{0.3, 0.3});
  graph.CalcGeometry(&dc);
  const CRect kept(graph.m_ResultsWnd.m_rect);
  EXPECT_EQ(kept.right, static_cast<int>(kWidth * 0.3));
  EXPECT_EQ(kept.top, static_cast<int>(kHeight * 0.3));
  AddFallingPoints("more", 2000, 10);
  graph.ReScaleLimits();
  graph.CalcGeometry(&dc);
  EXPECT_EQ(CRect(graph.m_ResultsWnd.m_rect), kept);
  DPOINT percent{};
  graph.GetResultPercent(&percent);
  EXPECT_DOUBLE_EQ(percent.x, 0.3);
}

// A graph copied takes the placing along; its boxes go to the same clear places.
TEST_F(ClearPlaces, ACopyPlacesItsBoxesTheSameWay) {
  AddFallingPoints("p/z", 4800, 25);
  FixAxes();
  graph.SetKeptClearLines({{DPOINT{0, 5000}, DPOINT{100, 0}, kAxisY, false}});
  graph.ReScaleLimits();
  graph.CalcGeometry(&dc);
  CGraphObject copy;
  copy = graph;
  EXPECT_EQ(copy.m_ResultsWnd.m_bAutoPlace, 1);
  EXPECT_EQ(copy.m_Window.Legend.m_bAutoPlace, 1);
  copy.SetResultPercent(DPOINT{0.5, 0.5});
  copy.CalcGeometry(&dc);
  EXPECT_EQ(CRect(copy.m_ResultsWnd.m_rect), CRect(graph.m_ResultsWnd.m_rect));
  EXPECT_EQ(CRect(copy.m_Window.Legend.m_rect), CRect(graph.m_Window.Legend.m_rect));
}

}  // namespace
