// The paint cycle: clip regions for the screen and for paper, the saved device state, the
// background, the adjustment buttons, and placing a graph into a rectangle.
#include "paint_support.h"

using namespace paint_test;

namespace {

class PaintCycle : public testing::Test {
 protected:
  PaintCycle() : dc(CFixedTextMetrics(), 640, 480) {
    graph.SetDrawRect(RECT{0, 0, 640, 480});
    graph.CalcGeometry(&dc);  // plot box (80, 40, 616, 416)
  }
  void ShowLegendAndResults() {
    graph.SetLegendShow(TRUE);
    graph.m_ResultsWnd.SetString(0, 0, "k", kBlack);
    graph.ShowResultsWnd(TRUE);
    graph.CalcGeometry(&dc);
  }
  CRect LegendBox() {
    RECT r;
    graph.GetLegendPos(&r);
    return r;
  }
  int Buttons() {
    int n = 0;
    for (const _AXIS& axis : graph.m_Axis) {
      for (const RECT& r : axis.AdjBtnRect) n += r.right > r.left;
    }
    return n;
  }

  CGraphObject graph;
  RecordingDC dc;
};

}  // namespace

TEST_F(PaintCycle, OnTheScreenTheRegionsLeaveOutTheLegendAndTheResults) {
  ShowLegendAndResults();
  const CRect legend = LegendBox();
  RECT r;
  graph.GetResultsWndPos(&r);
  const CRect results(r);
  ASSERT_FALSE(legend.IsRectEmpty());
  ASSERT_FALSE(results.IsRectEmpty());
  graph.PreGraphDraw(&dc, TRUE);
  for (CRgn* region : {graph.GetGraphRegion(), graph.GetDrawRegion()}) {
    ASSERT_NE(region, nullptr);
    EXPECT_FALSE(region->PtInRegion(legend.CenterPoint()));
    EXPECT_FALSE(region->PtInRegion(results.CenterPoint()));
  }
  EXPECT_TRUE(graph.GetGraphRegion()->PtInRegion(CPoint(90, 50)));
  EXPECT_FALSE(graph.GetGraphRegion()->PtInRegion(CPoint(70, 50)));
  EXPECT_TRUE(graph.GetDrawRegion()->PtInRegion(CPoint(70, 50)));
  graph.PostGraphDraw(&dc);
  EXPECT_EQ(graph.GetGraphRegion(), nullptr);
  EXPECT_EQ(graph.GetDrawRegion(), nullptr);
}

TEST_F(PaintCycle, InPrintingModeTheRegionsAreThePlainRectangles) {
  ShowLegendAndResults();
  graph.SetPrintingMode(TRUE);
  graph.PreGraphDraw(&dc, TRUE);
  EXPECT_TRUE(graph.GetGraphRegion()->PtInRegion(LegendBox().CenterPoint()));
  RECT box;
  graph.GetGraphRegion()->GetRgnBox(&box);
  EXPECT_EQ(CRect(box), CRect(80, 40, 616, 416));
  graph.PostGraphDraw(&dc);
}

TEST_F(PaintCycle, RegionsAreInDeviceUnits) {
  dc.SetViewportOrg(20, 10);
  graph.PreGraphDraw(&dc, FALSE);
  RECT box;
  graph.GetGraphRegion()->GetRgnBox(&box);
  EXPECT_EQ(CRect(box), CRect(100, 50, 636, 426));
  graph.PostGraphDraw(&dc);
}

TEST_F(PaintCycle, PaintRestoresTheDeviceAndErasesTheBackground) {
  graph.SetBkgnColor(RGB(250, 240, 200));
  dc.SetTextColor(kGreen);
  dc.SetBkMode(OPAQUE);
  const int level = dc.SaveDC();
  dc.RestoreDC(level);
  graph.DefaultGraphOnPaint(&dc);
  EXPECT_EQ(dc.GetTextColor(), kGreen);
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(graph.m_SavedDC, 0);
  EXPECT_EQ(dc.GetPixel(300, 200), RGB(250, 240, 200));
  EXPECT_EQ(dc.GetPixel(639, 479), RGB(250, 240, 200));
}

TEST_F(PaintCycle, EndingAPaintThatNeverStartedDoesNoHarm) {
  graph.PostGraphDraw(&dc);
  graph.PostGraphDraw(&dc);
  EXPECT_EQ(graph.m_SavedDC, 0);
}

TEST_F(PaintCycle, TitlesOfInactiveAxesAreNotDrawn) {
  // The alternate Y axis's title was painted across the plot's right edge with no axis there.
  graph.m_Axis[kAxisX2].Title.Show = TRUE;
  ASSERT_FALSE(graph.GetAxisActive(kAxisX2));
  ASSERT_FALSE(graph.GetAxisActive(kAxisY2));
  ASSERT_TRUE(graph.m_Axis[kAxisY2].Title.Show);
  graph.DefaultGraphOnPaint(&dc);
  EXPECT_EQ(dc.Find("X Alternate"), nullptr);
  EXPECT_EQ(dc.Find("Y Alternate"), nullptr);
  EXPECT_NE(dc.Find("X Axis"), nullptr);
  EXPECT_NE(dc.Find("Y Axis"), nullptr);
  EXPECT_NE(dc.Find("Graph Title"), nullptr);
  dc.texts.clear();
  graph.m_Axis[kAxisY2].Active = TRUE;
  graph.DefaultGraphOnPaint(&dc);
  EXPECT_NE(dc.Find("Y Alternate"), nullptr);
  dc.texts.clear();
  graph.m_Window.Title[0].Show = FALSE;
  graph.DefaultGraphOnPaint(&dc);
  EXPECT_EQ(dc.Find("Graph Title"), nullptr);
}

TEST_F(PaintCycle, ButtonsAtTheEndsOfTheAxesOnTheScreenOnly) {
  for (_AXIS& axis : graph.m_Axis) axis.ShowMinAdjBtns = axis.ShowMaxAdjBtns = TRUE;
  graph.DefaultGraphOnPaint(&dc);
  EXPECT_EQ(Buttons(), 8);  // X and Y; the alternate axes are inactive
  const _AXIS& x = graph.m_Axis[kAxisX];
  EXPECT_EQ(CRect(x.AdjBtnRect[ADJ_MIN_DOWN]), CRect(80 - 17, 480 - 17, 80, 480));
  EXPECT_EQ(CRect(x.AdjBtnRect[ADJ_MAX_UP]), CRect(616, 463, 633, 480));
  const _AXIS& y = graph.m_Axis[kAxisY];
  EXPECT_EQ(CRect(y.AdjBtnRect[ADJ_MIN_DOWN]), CRect(0, 416, 17, 433));
  EXPECT_EQ(CRect(y.AdjBtnRect[ADJ_MAX_UP]), CRect(0, 40 - 17, 17, 40));
  // A raised grey face with a black arrow in its middle.
  EXPECT_EQ(dc.GetPixel(80 - 17 + 4, 480 - 17 + 3), RGB(192, 192, 192));
  EXPECT_EQ(dc.GetPixel(80 - 17 + 8, 480 - 17 + 8), kBlack);
}

TEST_F(PaintCycle, NoButtonsInPrintingModeOrOnPaper) {
  for (_AXIS& axis : graph.m_Axis) axis.ShowMinAdjBtns = axis.ShowMaxAdjBtns = TRUE;
  graph.SetPrintingMode(TRUE);
  graph.DefaultGraphOnPaint(&dc);
  EXPECT_EQ(Buttons(), 0);
  graph.SetPrintingMode(FALSE);
  PrinterImageDC paper(640, 480, 96);
  graph.CalcGeometry(&paper);
  graph.DefaultGraphOnPaint(&paper);
  EXPECT_EQ(Buttons(), 0);
}

TEST_F(PaintCycle, PressedButtonsAndButtonsThatDoNotExist) {
  CImageDC image(640, 480);
  graph.DrawAdjustmentButton(&image, kAxisY, ADJ_MAX_DOWN, FALSE);
  const CRect r = graph.m_Axis[kAxisY].AdjBtnRect[ADJ_MAX_DOWN];
  EXPECT_EQ(r, CRect(0, 40, 17, 57));
  const COLORREF raisedCorner = image.GetPixel(r.left, r.top);
  graph.DrawAdjustmentButton(&image, kAxisY, ADJ_MAX_DOWN, TRUE);
  EXPECT_NE(image.GetPixel(r.left, r.top), raisedCorner);
  graph.DrawAdjustmentButton(&image, kAxisX2, ADJ_MIN_UP, FALSE);
  graph.DrawAdjustmentButton(&image, kAxisY, static_cast<ADJ_BTN>(4), FALSE);
  EXPECT_EQ(CRect(graph.m_Axis[kAxisX2].AdjBtnRect[ADJ_MIN_UP]), CRect());

  // The X buttons in a row and the Y buttons in a column, plain and pressed, enlarged for a
  // person to look at.
  CImageDC cells(4 * 17 + 17, 4 * 17);
  graph.SetDrawRect(RECT{0, 0, 4 * 17 + 17, 17});
  _GEOMETRY& g = graph.m_Geometry;
  g.LPStartX = 17, g.LPEndX = 51;
  graph.DrawAdjustmentButton(&cells, kAxisX, ADJ_MIN_DOWN, FALSE);
  graph.DrawAdjustmentButton(&cells, kAxisX, ADJ_MIN_UP, FALSE);
  graph.DrawAdjustmentButton(&cells, kAxisX, ADJ_MAX_DOWN, TRUE);
  graph.DrawAdjustmentButton(&cells, kAxisX, ADJ_MAX_UP, TRUE);
  graph.SetDrawRect(RECT{68, 0, 85, 4 * 17});
  g.LPStartY = 17, g.LPEndY = 51;
  graph.DrawAdjustmentButton(&cells, kAxisY, ADJ_MIN_DOWN, FALSE);
  graph.DrawAdjustmentButton(&cells, kAxisY, ADJ_MIN_UP, FALSE);
  graph.DrawAdjustmentButton(&cells, kAxisY, ADJ_MAX_DOWN, TRUE);
  graph.DrawAdjustmentButton(&cells, kAxisY, ADJ_MAX_UP, TRUE);
  EXPECT_EQ(cells.GetPixel(17 + 8, 8), kBlack);  // the arrow of an X button
  EXPECT_EQ(cells.GetPixel(68 + 8, 8), kBlack);  // and of a Y button
  CImageDC sheet(cells.Width() * 6, cells.Height() * 6);
  sheet.StretchBlt(0, 0, sheet.Width(), sheet.Height(), &cells, 0, 0, cells.Width(), cells.Height(), SRCCOPY);
  EXPECT_TRUE(sheet.SaveAsPng(ArtifactPath("adjustment_buttons.png").c_str()));
}

TEST(Placing, FactorsAreTheRectanglesShareOfTheFullScreen) {
  CGraphObject graph;
  const CDeviceInfo& screen = GdiScreenInfo();
  graph.SetObjectRect(RECT{0, 0, screen.horzRes / 2, screen.vertRes / 4});
  double x, y;
  graph.GetFactors(&x, &y);
  EXPECT_DOUBLE_EQ(x, 0.25);
  EXPECT_DOUBLE_EQ(y, 0.25);
  RECT r;
  graph.GetDrawRect(&r);
  EXPECT_EQ(CRect(r), CRect(0, 0, screen.horzRes / 2, screen.vertRes / 4));
  // A layout on a device gives the device's factors.
  CFixedMetricsDC dc;
  graph.ScaleObjectRect(RECT{0, 0, 400, 300}, &dc);
  graph.GetFactors(&x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  RECT plot;
  graph.GetPlotRect(&plot);
  EXPECT_LT(plot.right, 400);
}

TEST(Placing, PointSizesForTheDevice) {
  CGraphObject graph;
  CFixedMetricsDC screen;  // 96 dpi
  graph.SetGraphTitlePtSize(&screen, 12, 0);
  graph.SetAxisTitlePtSize(&screen, 9, kAxisY);
  graph.SetAxisLabelPtSize(&screen, 15, kAxisX);
  EXPECT_EQ(graph.GetTitleFont(0)->lfHeight, 16);
  EXPECT_EQ(graph.GetAxisTitleFont(kAxisY)->lfHeight, 12);
  EXPECT_EQ(graph.GetAxisTextFont(kAxisX)->lfHeight, 20);
  CFixedMetricsDC printer(CFixedTextMetrics(), 0, 0, 300);
  graph.SetGraphTitlePtSize(&printer, 12, 1);
  EXPECT_EQ(graph.GetTitleFont(1)->lfHeight, 50);
}
