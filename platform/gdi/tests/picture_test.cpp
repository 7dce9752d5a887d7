// One plot-like picture drawn the way the graph engine draws, on the screen image, a PDF page
// and an SVG file, kept as artifacts for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "gdi_test_support.h"

using namespace gdi_test;

namespace {

// Draws in logical units scaled by the device's resolution against 96 dpi.
void DrawPlot(CDC& dc) {
  const double f = dc.GetDeviceCaps(LOGPIXELSX) / 96.0;
  const auto s = [f](int v) { return static_cast<int>(v * f); };
  const CRect plot(s(70), s(30), s(380), s(230));
  const int saved = dc.SaveDC();
  dc.SetBkMode(TRANSPARENT);

  CPen grid(PS_DOT, 0, RGB(128, 128, 128));
  CPen axis(PS_SOLID, 0, kBlack);
  CPen* oldPen = dc.SelectObject(&grid);
  for (int i = 1; i < 5; ++i) {
    const int x = plot.left + plot.Width() * i / 5;
    dc.MoveTo(x, plot.top);
    dc.LineTo(x, plot.bottom);
    const int y = plot.top + plot.Height() * i / 5;
    dc.MoveTo(plot.left, y);
    dc.LineTo(plot.right, y);
  }
  dc.SelectObject(&axis);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(&plot);

  LOGFONT labelFont = Font("Arial", -s(12));
  CFont labels;
  labels.CreateFontIndirect(&labelFont);
  CFont* oldFont = dc.SelectObject(&labels);
  TEXTMETRIC tm{};
  dc.GetTextMetrics(&tm);
  for (int i = 0; i <= 5; ++i) {
    CString text;
    text.Format("%d", i * 20);
    const CSize size = dc.GetTextExtent(text);
    const int x = plot.left + plot.Width() * i / 5;
    dc.MoveTo(x, plot.bottom);
    dc.LineTo(x, plot.bottom + tm.tmAveCharWidth);
    dc.TextOut(x - size.cx / 2, plot.bottom + tm.tmAveCharWidth * 3 / 2, text);
    const int y = plot.bottom - plot.Height() * i / 5;
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(plot.left - 2 * tm.tmAveCharWidth, y - tm.tmHeight / 2, text);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
  }
  LOGFONT titleFont = Font("Times New Roman", -s(16), 900);
  CFont title;
  title.CreateFontIndirect(&titleFont);
  dc.SelectObject(&title);
  dc.SetTextColor(kBlue);
  dc.TextOut(s(10), plot.CenterPoint().y + s(60), CString("Pressure, psia"));
  dc.SelectObject(&labels);
  dc.SetTextColor(kBlack);

  CRgn clip;
  CRect device = plot;
  dc.LPtoDP(&device);
  clip.CreateRectRgnIndirect(&device);
  dc.SelectClipRgn(&clip);
  POINT curve[6];
  for (int i = 0; i < 6; ++i) curve[i] = {plot.left + plot.Width() * i / 5, plot.bottom - s(i * i * 9) - s(10)};
  CPen line(PS_SOLID, s(2), kRed);
  dc.SelectObject(&line);
  dc.Polyline(curve, 6);
  CBrush symbolBrush(kGreen);
  CBrush* oldBrush = dc.SelectObject(&symbolBrush);
  CPen symbolPen(PS_SOLID, 1, kGreen);
  dc.SelectObject(&symbolPen);
  for (const POINT& p : curve) {
    const POINT diamond[4] = {{p.x, p.y - s(5)}, {p.x + s(5), p.y}, {p.x, p.y + s(5)}, {p.x - s(5), p.y}};
    dc.Polygon(diamond, 4);
  }
  dc.SelectClipRgn(nullptr);

  const CRect legend(s(250), s(40), s(370), s(80));
  dc.SelectObject(&axis);
  CBrush white(kWhite);
  dc.SelectObject(&white);
  dc.Rectangle(&legend);
  CPen dashed(PS_DASH, 1, kRed);
  dc.SelectObject(&dashed);
  dc.MoveTo(legend.left + s(8), legend.top + s(20));
  dc.LineTo(legend.left + s(40), legend.top + s(20));
  CRect entry(legend.left + s(46), legend.top, legend.right, legend.bottom);
  dc.DrawText(CString("Oil &rate"), &entry, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldFont);
  dc.RestoreDC(saved);
}

}  // namespace

TEST(Pictures, APlotDrawsAlikeOnTheScreenAPdfPageAndAnSvgFile) {
  CImageDC screen(400, 280);
  DrawPlot(screen);
  EXPECT_EQ(screen.GetPixel(70, 30), kBlack);        // plot box corner
  EXPECT_EQ(screen.GetPixel(69, 130), kWhite);       // the curve stays inside the plot box
  EXPECT_EQ(screen.GetPixel(250, 60), kBlack);       // legend frame
  ASSERT_TRUE(screen.SaveAsPng(ArtifactPath("picture_plot.png").c_str()));

  const std::string pdfPath = ArtifactPath("picture_plot.pdf");
  CPrinterPage page;
  page.paperWidthInches = 400 / 96.0;
  page.paperHeightInches = 280 / 96.0;
  CPdfDC printer(pdfPath.c_str(), page);
  ASSERT_GT(printer.StartDoc("Plot"), 0);
  printer.StartPage();
  DrawPlot(printer);
  printer.EndPage();
  ASSERT_GT(printer.EndDoc(), 0);
  EXPECT_GT(std::filesystem::file_size(pdfPath), 1000u);

  const std::string svgPath = ArtifactPath("picture_plot.svg");
  {
    CSvgDC svg(svgPath.c_str(), 400, 280);
    DrawPlot(svg);
    EXPECT_TRUE(svg.Close());
  }
  EXPECT_GT(std::filesystem::file_size(svgPath), 1000u);
}
