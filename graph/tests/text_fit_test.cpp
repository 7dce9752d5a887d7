// The results box and the legend hold their texts on devices with real fonts: long bold texts,
// drawn whole or cell by cell, on the screen and on paper, leave no ink on or beyond the box's
// frame, whatever height the box's font has.
#include <memory>
#include <ostream>

#include "paint_support.h"

using namespace paint_test;

namespace {

constexpr COLORREF kName = RGB(0, 128, 0);
constexpr COLORREF kValue = kRed;
constexpr COLORREF kUnit = kBlue;

struct FitCase {
  const char* name;
  int dpi;          // 0: the screen
  int unitJustify;  // of the last column: 0 left, 1 right
  BYTE italic;
  LONG fontHeight;  // 0: the device's default size
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const testing::TestParamInfo<FitCase>& info) { return info.param.name; }

// An image device of the screen or of a printer at its resolution, 400 by 300 points.
std::unique_ptr<CImageDC> Device(int dpi) {
  if (dpi == 0) return std::make_unique<CImageDC>(400, 300);
  return std::make_unique<PrinterImageDC>(400 * dpi / 72, 300 * dpi / 72, dpi);
}

CRect WholeImage(const CImageDC& dc) { return CRect(0, 0, dc.Width(), dc.Height()); }

class ResultsFit : public testing::TestWithParam<FitCase> {
 protected:
  ResultsFit() : dc(Device(GetParam().dpi)) {
    const FitCase& c = GetParam();
    CResultsWnd& box = graph.m_ResultsWnd;
    const char* names[] = {"qi", "Di", "b", "Np"};
    const char* values[] = {"1200000.0", "0.060", "0.63", "WWW.WW"};
    const char* units[] = {"STB/D", "1/yr", "", "MMSTB"};
    for (int row = 0; row < 4; ++row) {
      box.SetString(0, row, names[row], kName);
      box.SetString(1, row, values[row], kValue);
      box.SetString(2, row, units[row], kUnit);
    }
    box.SetColJustification(2, c.unitJustify);
    box.m_lfFont.lfItalic = c.italic;
    box.SetFontSize(c.fontHeight);
    box.m_dptPercent = DPOINT{0.7, 0.2};
    graph.SetLegendShow(FALSE);
    graph.ShowResultsWnd(TRUE);
    graph.ScaleObjectRect(WholeImage(*dc), dc.get());
  }

  CRect Frame() const { return CRect(graph.m_ResultsWnd.m_rect); }

  // No text ink but strictly inside the frame; both side edges of the frame stay black.
  void ExpectTextsInside(const char* step) {
    const CRect frame = Frame();
    CRect inside = frame;
    inside.DeflateRect(1, 1);
    EXPECT_EQ(CountTinted(*dc, WholeImage(*dc), {inside}), 0) << step;
    for (const int x : {frame.left, frame.right - 1}) {
      const CRect edge(x, frame.top, x + 1, frame.bottom);
      EXPECT_EQ(CountColor(*dc, edge, kBlack), frame.Height()) << step << " x " << x;
    }
  }

  CGraphObject graph;
  std::unique_ptr<CImageDC> dc;
};

TEST_P(ResultsFit, WholeBoxHoldsItsTexts) {
  graph.m_ResultsWnd.DrawResultsWnd(dc.get());
  ASSERT_TRUE(dc->SaveAsPng(ArtifactPath(std::string("results_fit_") + GetParam().name + ".png").c_str()));
  ExpectTextsInside("whole box");
}

// A cell redrawn with a text that still fits stays inside the frame and keeps the frame; one
// that no longer fits, of either justification, grows the box.
TEST_P(ResultsFit, RedrawnCellsStayInside) {
  CResultsWnd& box = graph.m_ResultsWnd;
  box.DrawResultsWnd(dc.get());
  const int width = Frame().Width();
  box.SetAndDrawString(dc.get(), 0, 0, "q");
  box.SetAndDrawString(dc.get(), 1, 1, "0.061");
  box.SetAndDrawString(dc.get(), 2, 1, "1/d");
  ExpectTextsInside("cells that fit");
  EXPECT_EQ(Frame().Width(), width);
  box.SetAndDrawString(dc.get(), 2, 3, "MMMMMSTB");
  EXPECT_GT(Frame().Width(), width);
  ExpectTextsInside("a unit that grew its column");
  box.SetAndDrawString(dc.get(), 1, 2, "0.63000000");
  ExpectTextsInside("a value that grew its column");
}

INSTANTIATE_TEST_SUITE_P(Devices, ResultsFit,
                         testing::Values(FitCase{"ScreenUnitsRight", 0, 1, 0, 12},
                                         FitCase{"ScreenUnitsLeft", 0, 0, 0, 12},
                                         FitCase{"ScreenItalic", 0, 1, 1, 12},
                                         FitCase{"ScreenDefaultHeight", 0, 1, 0, 0},
                                         FitCase{"PaperUnitsRight", 300, 1, 0, 12},
                                         FitCase{"PaperUnitsLeft", 300, 0, 0, 12},
                                         FitCase{"PaperDefaultHeight", 300, 0, 0, 0}),
                         CaseName);

class LegendFit : public testing::TestWithParam<FitCase> {};

// The legend draws its frame and texts in its own colour: none of it outside the laid-out box,
// and a clear column between the widest text and the frame's right edge.
TEST_P(LegendFit, BoxHoldsItsTexts) {
  const FitCase& c = GetParam();
  const std::unique_ptr<CImageDC> dc = Device(c.dpi);
  CGraphObject graph;
  const DPOINT points[] = {{0, 10}, {100, 90}};
  for (const char* name : {"WWWWWWWW rate, MMSTB/D", "Oil"}) {
    CCurveObj* curve = graph.CreateCurve(2, points, kAxisY);
    curve->SetName(name);
    curve->SetLineOn(0);
    curve->ScaleCurve();
  }
  graph.ReScaleLimits();
  CLegend& legend = graph.m_Window.Legend;
  legend.m_crColor = kMagenta;
  legend.m_lfFont.lfItalic = c.italic;
  legend.m_lfFont.lfHeight = c.fontHeight;
  legend.m_dptPercent = DPOINT{0.7, 0.2};
  graph.SetLegendShow(TRUE);
  graph.ScaleObjectRect(WholeImage(*dc), dc.get());
  graph.PreGraphDraw(dc.get(), TRUE);
  legend.DrawLegend(dc.get());
  graph.PostGraphDraw(dc.get());
  RECT laidOut;
  graph.GetLegendPos(&laidOut);
  const CRect box(laidOut);
  EXPECT_EQ(CountColor(*dc, WholeImage(*dc), kMagenta, {box}), 0);
  int inkRight = box.left;
  for (int y = box.top + 1; y < box.bottom - 1; ++y) {
    for (int x = box.left + 1; x < box.right - 1; ++x) {
      if (dc->GetPixel(x, y) != kWhite) inkRight = std::max(inkRight, x);
    }
  }
  EXPECT_LT(inkRight, box.right - 2);
}

INSTANTIATE_TEST_SUITE_P(Devices, LegendFit,
                         testing::Values(FitCase{"Screen", 0, 0, 0, 12}, FitCase{"ScreenItalic", 0, 0, 1, 12},
                                         FitCase{"ScreenDefaultHeight", 0, 0, 0, 0},
                                         FitCase{"PaperDefaultHeight", 300, 0, 0, 0}),
                         CaseName);

}  // namespace
