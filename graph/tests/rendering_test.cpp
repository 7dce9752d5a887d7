// A whole plot painted on the screen picture, a printed page and an SVG file, checked with
// pixel probes and by its layout; the pictures and documents stay as artifacts.
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "paint_support.h"

using namespace paint_test;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

CRect Rect(const RECT& r) { return CRect(r); }

CPoint Logical(CGraphObject& graph, int yAxis, double x, double y) {
  const DPOINT value{x, y};
  POINT at;
  graph.GPtoLP(yAxis, &value, &at);
  return at;
}

struct Boxes {
  CRect plot, legend, results;
};

Boxes BoxesOf(CGraphObject& graph) {
  Boxes b;
  RECT r;
  graph.GetPlotRect(&r);
  b.plot = r;
  graph.GetLegendPos(&r);
  b.legend = r;
  graph.GetResultsWndPos(&r);
  b.results = r;
  return b;
}

}  // namespace

TEST(Rendering, SamplePlotOnTheScreen) {
  CGraphObject graph;
  SamplePlot::Build(graph);
  for (const int a : {kAxisX, kAxisY}) graph.m_Axis[a].ShowMinAdjBtns = graph.m_Axis[a].ShowMaxAdjBtns = TRUE;
  // The pressure falls below the axis's range: its line leaves the plot box at the bottom.
  graph.SetAxisScaling(kAxisY2, SCALE_RANGE);
  graph.SetAxisMinimum(kAxisY2, 2200);
  graph.SetAxisMaximum(kAxisY2, 3000);
  CImageDC dc(800, 600);
  graph.SetDrawRect(RECT{0, 0, 800, 600});
  graph.CalcGeometry(&dc);
  graph.DefaultGraphOnPaint(&dc);
  ASSERT_TRUE(dc.SaveAsPng(ArtifactPath("sample_plot.png").c_str()));

  const Boxes b = BoxesOf(graph);
  // The symbols of the rate (every fourth point) where their values are.
  for (int m = 0; m < SamplePlot::kMonths; m += 4) {
    EXPECT_EQ(dc.GetPixel(Logical(graph, kAxisY, SamplePlot::Month(m), SamplePlot::Rate(m))), SamplePlot::kRate) << m;
  }
  // A hollow circle of the pressure: its outline blue, its inside the background.
  const CPoint circle = Logical(graph, kAxisY2, SamplePlot::Month(8), SamplePlot::Pressure(8));
  EXPECT_EQ(dc.GetPixel(circle), kWhite);
  EXPECT_GT(GetBValue(dc.GetPixel(circle + CPoint(4, 0))), 200);
  // The markers of the symbol group, and the drawn positions they remember.
  const CSymbolObj* marker = graph.m_SymbolGroups.GetAt(0)->GetAt(1);
  EXPECT_EQ(dc.GetPixel(marker->GetDrawnPosition()), SamplePlot::kMarker);
  // Nothing of the curves outside the plot box, but in the legend's samples, though the
  // last pressures lie below it.
  const int last = SamplePlot::kMonths - 1;
  EXPECT_GT(Logical(graph, kAxisY2, SamplePlot::Month(last), SamplePlot::Pressure(last)).y, b.plot.bottom + 20);
  EXPECT_EQ(CountTinted(dc, CRect(0, 0, 800, 600), {b.plot, b.legend, b.results}), 0);
  // Docked legend at the right, beside the alternate axis; the results box over the plot.
  EXPECT_EQ(b.legend.top, b.plot.top);
  EXPECT_LT(b.legend.right, 800);
  EXPECT_GT(b.legend.right, 795);
  EXPECT_TRUE(b.plot.PtInRect(b.results.CenterPoint()));
  // The adjustment buttons on the screen.
  EXPECT_EQ(dc.GetPixel(CRect(graph.m_Axis[kAxisX].AdjBtnRect[ADJ_MIN_DOWN]).TopLeft() + CPoint(4, 3)),
            RGB(192, 192, 192));
}

// A printed page at 300 dpi: text and text-derived room grow by 300 / 72, fixed margins and
// pens one dot wide do not, and there are no buttons. The PDF document of the same page is
// laid out the same way.
TEST(Rendering, SamplePlotOnPaper) {
  CGraphObject screenGraph;
  SamplePlot::Build(screenGraph);
  CImageDC screen(800, 600);
  screenGraph.ScaleObjectRect(RECT{0, 0, 800, 600}, &screen);

  CGraphObject graph;
  SamplePlot::Build(graph);
  for (_AXIS& axis : graph.m_Axis) axis.ShowMinAdjBtns = axis.ShowMaxAdjBtns = TRUE;
  const RECT onPage{150, 150, 2400, 1650};  // 7.5 by 5 inches
  PrinterImageDC paper(2550, 1800, 300);
  graph.ScaleObjectRect(onPage, &paper);
  graph.DefaultGraphOnPaint(&paper);
  ASSERT_TRUE(paper.SaveAsPng(ArtifactPath("sample_plot_paper.png").c_str()));

  EXPECT_DOUBLE_EQ(graph.m_Geometry.XFactor, 300 / 72.0);
  const double grown = static_cast<double>(Rect(graph.m_Window.Title[0].ObjBnd).Height() - 6) /
                       (Rect(screenGraph.m_Window.Title[0].ObjBnd).Height() - 6);
  EXPECT_NEAR(grown, 300 / 72.0, 0.35);
  for (const _AXIS& axis : graph.m_Axis) {
    for (const RECT& r : axis.AdjBtnRect) EXPECT_TRUE(Rect(r).IsRectEmpty());
  }
  const Boxes b = BoxesOf(graph);
  for (int m = 0; m < SamplePlot::kMonths; m += 4) {
    EXPECT_EQ(paper.GetPixel(Logical(graph, kAxisY, SamplePlot::Month(m), SamplePlot::Rate(m))), SamplePlot::kRate);
  }
  EXPECT_EQ(CountTinted(paper, CRect(0, 0, 2550, 1800), {b.plot, b.legend, b.results}), 0);
  // Where the screen would have its buttons, the paper is blank.
  EXPECT_EQ(paper.GetPixel(b.plot.left - 10, onPage.bottom - 8), kWhite);

  const std::string path = ArtifactPath("sample_plot.pdf");
  CPrinterPage letter;
  letter.paperHeightInches = 6;
  CPdfDC pdf(path.c_str(), letter);
  ASSERT_GT(pdf.StartDoc("Sample plot"), 0);
  ASSERT_GT(pdf.StartPage(), 0);
  CGraphObject printed;
  SamplePlot::Build(printed);
  printed.ScaleObjectRect(onPage, &pdf);
  printed.DefaultGraphOnPaint(&pdf);
  ASSERT_GT(pdf.EndPage(), 0);
  ASSERT_GT(pdf.EndDoc(), 0);
  EXPECT_EQ(BoxesOf(printed).plot, b.plot);
  EXPECT_EQ(BoxesOf(printed).legend, b.legend);
  const std::string document = ReadFile(path);
  EXPECT_EQ(document.rfind("%PDF-", 0), 0u);
  const std::regex page("/Type\\s*/Page[^s]");
  EXPECT_EQ(std::distance(std::sregex_iterator(document.begin(), document.end(), page), std::sregex_iterator()), 1);
}

TEST(Rendering, SamplePlotAsSvg) {
  const std::string path = ArtifactPath("sample_plot.svg");
  CGraphObject graph;
  SamplePlot::Build(graph);
  {
    CSvgDC svg(path.c_str(), 800, 600);
    graph.ScaleObjectRect(RECT{0, 0, 800, 600}, &svg);
    graph.DefaultGraphOnPaint(&svg);
    ASSERT_TRUE(svg.Close());
  }
  CGraphObject onScreen;
  SamplePlot::Build(onScreen);
  CImageDC screen(800, 600);
  onScreen.ScaleObjectRect(RECT{0, 0, 800, 600}, &screen);
  EXPECT_EQ(BoxesOf(graph).plot, BoxesOf(onScreen).plot);
  const std::string document = ReadFile(path);
  EXPECT_NE(document.find("<svg"), std::string::npos);
  EXPECT_GT(document.size(), 10000u);
}

// Curves of far more points than the plot has columns, drawn column by column and clipped
// like any line: the axis ends below the top two curves' highest values.
TEST(Rendering, DenseCurves) {
  CGraphObject graph;
  const COLORREF colors[] = {kRed, kBlue, kGreen};
  std::vector<DPOINT> points(20000);
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < 20000; ++i) {
      points[static_cast<size_t>(i)] = {i * 0.05, 100 + 30 * c + 12 * std::sin(i / 900.0 + c) + 3 * std::sin(i * 1.7)};
    }
    CCurveObj* curve = graph.CreateCurve(20000, points.data(), kAxisY);
    curve->SetLineColor(colors[c]);
    curve->SetLineWidth(c == 2 ? 3 : 1);
    curve->ScaleCurve();
  }
  graph.ReScaleLimits();
  graph.SetAxisScaling(kAxisY, SCALE_RANGE);
  graph.SetAxisMinimum(kAxisY, 80);
  graph.SetAxisMaximum(kAxisY, 140);
  CImageDC dc(800, 600);
  graph.ScaleObjectRect(RECT{0, 0, 800, 600}, &dc);
  graph.DefaultGraphOnPaint(&dc);
  ASSERT_TRUE(dc.SaveAsPng(ArtifactPath("dense_curves.png").c_str()));
  RECT plot;
  graph.GetPlotRect(&plot);
  EXPECT_EQ(CountTinted(dc, CRect(0, 0, 800, 600), {CRect(plot)}), 0);
  const DPOINT first{0, 100};
  POINT at;
  graph.GPtoLP(kAxisY, &first, &at);
  EXPECT_EQ(dc.GetPixel(at), kRed);
  EXPECT_GT(CountColor(dc, CRect(plot.left, plot.top, plot.right, plot.top + 1), kBlue), 50);  // cut at the top
}

// A point's label painted for each of the curve text page's positions: its red text lies on
// the side of the point the position names, and nothing of it on the opposite side.
TEST(Rendering, PointLabelsSitWhereTheirPositionsSay) {
  const struct {
    int position;
    const char* name;
    int x;  // -1 left of the point, 0 across it, 1 right of it
    int y;  // -1 above, 0 level with it, 1 below
  } positions[] = {{POSITION_TOP, "Top", 0, -1},         {POSITION_UPPER_RIGHT, "Upper Right", 1, -1},
                   {POSITION_RIGHT, "Right", 1, 0},       {POSITION_LOWER_RIGHT, "Lower Right", 1, 1},
                   {POSITION_BOTTOM, "Bottom", 0, 1},     {POSITION_LOWER_LEFT, "Lower Left", -1, 1},
                   {POSITION_LEFT, "Left", -1, 0},        {POSITION_UPPER_LEFT, "Upper Left", -1, -1},
                   {POSITION_MIDDLE, "Middle", 0, 0}};
  const CPoint at(400, 300);
  // The strip of the picture beyond the point on one side (a band 6 pixels off it), across the
  // other axis when that side is 0.
  const auto region = [&](int sx, int sy) {
    const int left = sx > 0 ? at.x + 6 : sx < 0 ? at.x - 80 : at.x - 10;
    const int right = sx > 0 ? at.x + 80 : sx < 0 ? at.x - 6 : at.x + 10;
    const int top = sy > 0 ? at.y + 6 : sy < 0 ? at.y - 60 : at.y - 4;
    const int bottom = sy > 0 ? at.y + 60 : sy < 0 ? at.y - 6 : at.y + 4;
    return CRect(left, top, right, bottom);
  };
  for (const auto& p : positions) {
    CGraphObject graph;
    graph.SetDrawRect(RECT{0, 0, 800, 600});
    graph.SetPlotRect(RECT{0, 0, 800, 600});
    auto* label = new CGraphAnnotation(&graph, kAxisY);
    auto* text = new CText;
    text->SetText("WWW");
    label->Add(text);
    ANNOTATIONATTRIB& attrib = label->GetAttributes();
    attrib.crText = kRed;
    attrib.lfFont.lfHeight = -16;
    attrib.nPosition = p.position;
    CImageDC dc(800, 600);
    dc.FillSolidRect(CRect(0, 0, 800, 600), kWhite);
    label->ScaleAnnotation(&dc, 1, 1);
    text->SetLocation(at);
    text->SetAttributes(&dc, &attrib, 1.0, 0);
    label->DrawAnnotation(&dc);
    EXPECT_GT(CountTinted(dc, region(p.x, p.y)), 0) << p.name;
    if (p.x != 0 || p.y != 0) {
      EXPECT_EQ(CountTinted(dc, region(-p.x, -p.y)), 0) << p.name;
    }
    delete label;
  }
}
