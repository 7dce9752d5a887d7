// Curves and symbols drawn into a plot box laid out by hand: (100, 100) to (500, 400) for
// values 0 to 100 on both axes, so that the value (x, y) lies at (100 + 4x, 400 - 3y).
#include <cmath>

#include "graph_fixture.h"
#include "paint_support.h"

using namespace paint_test;

namespace {

constexpr COLORREF kBackground = RGB(255, 255, 224);

class DrawnCurves : public LaidOutGraph {
 protected:
  DrawnCurves() : dc(600, 500) {
    graph.SetPlotRect(RECT{100, 100, 500, 400});
    graph.SetBkgnColor(kBackground);
  }
  static CPoint At(double x, double y) { return CPoint(static_cast<int>(100 + 4 * x), static_cast<int>(400 - 3 * y)); }
  CCurveObj* Add(std::vector<CURVEPOINT> points, COLORREF color = kRed) {
    CCurveObj* curve = graph.CreateCurve(static_cast<int>(points.size()), points.data(), kAxisY);
    curve->SetLineColor(color);
    return curve;
  }
  void Paint() {
    graph.PreGraphDraw(&dc, TRUE);
    graph.DrawCurves(&dc);
    graph.DrawSymbols(&dc);
    graph.PostGraphDraw(&dc);
  }
  COLORREF Pixel(double x, double y) { return dc.GetPixel(At(x, y)); }

  CImageDC dc;
};

CURVEPOINT P(double x, double y, signed char flag = 1) { return CURVEPOINT{flag, x, y}; }

}  // namespace

TEST_F(DrawnCurves, PlainLineThroughItsPoints) {
  Add({P(10, 50), P(90, 50)})->SetLineWidth(3);
  Paint();
  EXPECT_EQ(Pixel(50, 50), kRed);
  EXPECT_EQ(Pixel(50, 60), kBackground);
}

// Thousands of points on a few hundred columns are drawn by columns, not point by point:
// what they ink lies on the line through every point, and covers every pixel that a stroke
// through every point inks in full (a smoothed stroke also half inks pixels beside it, and
// the joins at its sharp turns stand out, where GDI inks neither).
TEST_F(DrawnCurves, DenseCurveInksItsWholeLine) {
  std::vector<CURVEPOINT> points;
  for (int i = 0; i < 6000; ++i) points.push_back(P(5 + i * 0.015, 50 + 20 * std::sin(i * 0.7) + (i % 7)));
  for (const int width : {1, 3}) {
    graph.m_Curves.Clean();
    Add(points)->SetLineWidth(width);
    Paint();
    std::vector<POINT> converted;
    std::vector<SYMBOLS> records;
    int broken = 0;
    graph.GPstoLPs(kAxisY, graph.m_Curves.GetAt(0), converted, records, &broken, kAxisX);
    CImageDC whole(600, 500);
    const CRect plot(100, 100, 500, 400);
    whole.FillSolidRect(&plot, kBackground);
    CPen pen(PS_SOLID, width, kRed);
    whole.SelectObject(&pen);
    whole.Polyline(converted.data(), static_cast<int>(converted.size()));
    int strayInk = 0, missed = 0, inked = 0;
    for (int y = plot.top; y < plot.bottom; ++y) {
      for (int x = plot.left; x < plot.right; ++x) {
        const bool ours = dc.GetPixel(x, y) != kBackground;
        const COLORREF stroke = whole.GetPixel(x, y);
        inked += ours;
        strayInk += ours && stroke == kBackground;
        missed += !ours && stroke == kRed;
      }
    }
    EXPECT_GT(inked, 2000) << "width " << width;
    EXPECT_EQ(strayInk, 0) << "width " << width;
    EXPECT_LE(missed, 1) << "width " << width;  // the last pixel, which a line leaves out
  }
}

TEST_F(DrawnCurves, FilledPolygonInTheLineColour) {
  Add({P(10, 10), P(90, 10), P(50, 90)})->SetLineStyle(2);
  Paint();
  EXPECT_EQ(Pixel(50, 40), kRed);
  EXPECT_EQ(Pixel(15, 80), kBackground);
}

TEST_F(DrawnCurves, OnlySegmentsBetweenSelectedPoints) {
  CCurveObj* curve = Add({P(10, 50), P(30, 50), P(50, 50, 0), P(70, 50), P(90, 50)});
  curve->SetLineStyle(3);
  curve->SetLineWidth(3);
  Paint();
  EXPECT_EQ(Pixel(20, 50), kRed);
  EXPECT_EQ(Pixel(40, 50), kBackground);  // either side of the deselected point
  EXPECT_EQ(Pixel(60, 50), kBackground);
  EXPECT_EQ(Pixel(80, 50), kRed);
}

TEST_F(DrawnCurves, BrokenLineIsDrawnInPieces) {
  CCurveObj* curve = Add({P(10, 50), P(30, 50), P(50, DBL_MIN), P(70, 50), P(90, 50)});
  curve->SetLineStyle(2);  // not used on the broken path
  curve->SetLineWidth(3);
  Paint();
  EXPECT_EQ(Pixel(20, 50), kRed);
  EXPECT_EQ(Pixel(50, 50), kBackground);
  EXPECT_EQ(Pixel(80, 50), kRed);
  EXPECT_EQ(Pixel(50, 45), kBackground);  // no polygon filled
}

TEST_F(DrawnCurves, NothingOutsideThePlotBox) {
  // From inside to far beyond the top and the right.
  Add({P(20, 20), P(60, 150), P(250, 60), P(80, -40)})->SetLineWidth(5);
  Paint();
  EXPECT_GT(CountColor(dc, CRect(100, 100, 500, 400), kRed), 200);
  const CRect plot(100, 100, 500, 400);
  EXPECT_EQ(CountColor(dc, CRect(0, 0, 600, 500), kRed, {plot}), 0);
}

TEST_F(DrawnCurves, CurvesKeepOffAShownLegend) {
  graph.SetLegendShow(TRUE);
  graph.SetLegendPos(RECT{250, 150, 350, 250});
  Add({P(10, 60), P(90, 60)})->SetLineWidth(3);
  Paint();
  EXPECT_EQ(Pixel(20, 60), kRed);
  EXPECT_EQ(Pixel(50, 60), kBackground);  // (300, 220) is in the legend box
}

TEST_F(DrawnCurves, WideLinesGrowWithTheDeviceThinOnesDoNot) {
  graph.SetFactors(3.0, 3.0);
  Add({P(10, 50), P(90, 50)})->SetLineWidth(2);       // 6 wide
  Add({P(10, 20), P(90, 20)}, kBlue)->SetLineWidth(1);  // 1 wide
  Paint();
  EXPECT_EQ(Pixel(50, 50) , kRed);
  EXPECT_EQ(dc.GetPixel(At(50, 50) + CPoint(0, 2)), kRed);
  EXPECT_EQ(dc.GetPixel(At(50, 20) + CPoint(0, 2)), kBackground);
}

TEST_F(DrawnCurves, EveryNthPointGetsASymbol) {
  std::vector<CURVEPOINT> points;
  for (int i = 0; i < 7; ++i) points.push_back(P(10 + 10 * i, 50));
  CCurveObj* curve = Add(points);
  curve->SetLineOn(0);
  curve->SetSymbolOn(1);
  curve->SetSymbolType(SYMBOL_SQUARE);
  curve->SetSymbolColor(kGreen);
  curve->SetSymbolIntervals(3);
  Paint();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Pixel(10 + 10 * i, 50), i % 3 == 0 ? kGreen : kBackground) << i;
}

TEST_F(DrawnCurves, DeselectedPointsTakeTheDeselectColour) {
  CCurveObj* curve = Add({P(20, 50), P(50, 50, 0), P(80, 50)});
  curve->SetLineOn(0);
  curve->SetSymbolOn(1);
  curve->SetSymbolType(SYMBOL_DIAMOND);
  curve->SetSymbolColor(kGreen);
  curve->SetSymbolDeselectColor(kMagenta);
  curve->SetSymbolFactor(12);
  Paint();
  EXPECT_EQ(Pixel(20, 50), kGreen);
  EXPECT_EQ(Pixel(50, 50), kMagenta);
}

TEST_F(DrawnCurves, HollowSymbolsHideTheLineInside) {
  CCurveObj* curve = Add({P(20, 50), P(80, 50)});
  curve->SetLineWidth(3);
  curve->SetSymbolOn(1);
  curve->SetSymbolType(SYMBOL_HOLLOW_CIRCLE);
  curve->SetSymbolColor(kBlue);
  curve->SetSymbolFactor(15);
  Paint();
  EXPECT_EQ(Pixel(20, 50), kBackground);  // the inside is the background colour
  const COLORREF outline = dc.GetPixel(At(20, 50) + CPoint(6, 0));  // blue, smoothed
  EXPECT_GT(GetBValue(outline), 200);
  EXPECT_LT(GetRValue(outline), 64);
  EXPECT_EQ(Pixel(50, 50), kRed);
}

// No raster operations: a curve marked for XOR is drawn in its plain colour, and drawing it
// twice leaves it there.
TEST_F(DrawnCurves, XorCurvesDrawInTheirPlainColour) {
  CCurveObj* curve = Add({P(10, 50), P(90, 50)});
  curve->SetXOr(1);
  curve->SetLineWidth(3);
  curve->SetSymbolOn(1);
  curve->SetSymbolType(SYMBOL_SQUARE);
  curve->SetSymbolColor(kGreen);
  graph.PreGraphDraw(&dc, TRUE);
  graph.DrawCurves(&dc);
  graph.DrawCurves(&dc);
  graph.PostGraphDraw(&dc);
  EXPECT_EQ(Pixel(50, 50), kRed);
  EXPECT_EQ(Pixel(10, 50), kGreen);
}

TEST_F(DrawnCurves, CurvesNotDrawnOrWithoutPointsArePassedOver) {
  Add({P(10, 50), P(90, 50)})->SetDraw(0);
  graph.m_Curves.Add(new CCurveObj(0));
  Paint();
  EXPECT_EQ(CountColor(dc, CRect(0, 0, 600, 500), kRed), 0);
}

TEST_F(DrawnCurves, SymbolGroupsAreDrawnAndRememberWhere) {
  auto* group = new CSymbolObjectArray;
  auto* first = new CSymbolObj(DPOINT{25, 50}, SYMBOL_SQUARE, kGreen, 11);
  auto* second = new CSymbolObj(DPOINT{75, 50}, SYMBOL_CIRCLE, kBlue, 3);
  second->SetSelected(FALSE);
  second->SetDeselectColor(kMagenta);
  group->Add(first);
  group->Add(second);
  graph.m_SymbolGroups.Add(group);
  Paint();
  EXPECT_EQ(CPoint(first->GetDrawnPosition()), At(25, 50));
  EXPECT_EQ(CPoint(second->GetDrawnPosition()), At(75, 50));
  EXPECT_EQ(Pixel(25, 50), kGreen);
  // Like symbols: the first one's square of 11, in the symbol's own (deselected) colour.
  EXPECT_EQ(dc.GetPixel(At(75, 50) + CPoint(4, 4)), kMagenta);
  group->SetMixedSymbols(1);
  Paint();
  EXPECT_EQ(dc.GetPixel(At(75, 50) + CPoint(4, 4)), kBackground);
  group->SetVisible(FALSE);
  Paint();
  EXPECT_EQ(Pixel(25, 50), kBackground);
}

TEST_F(DrawnCurves, RegionOfThePlotBoxLessTheLegend) {
  graph.SetLegendShow(TRUE);
  graph.SetLegendPos(RECT{250, 150, 350, 250});
  CRgn plot, whole;
  graph.CreateDrawRegionCurves(&dc, &plot, FALSE);
  graph.CreateDrawRegionCurves(&dc, &whole, TRUE);
  EXPECT_TRUE(plot.PtInRegion(110, 110));
  EXPECT_FALSE(plot.PtInRegion(300, 200));
  EXPECT_FALSE(plot.PtInRegion(50, 50));
  EXPECT_TRUE(whole.PtInRegion(50, 50));
  EXPECT_FALSE(whole.PtInRegion(300, 200));
}
