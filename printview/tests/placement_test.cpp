// The page geometry of a print job and where the chosen views go: the tiles of each placement
// kind (the examples with a graph area of 1000 by 800 dots), margins against the printer's
// unprintable edges, header and footer lines, and percentages that survive a new page.
#include <gtest/gtest.h>

#include <memory>

#include "test_views.h"

inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace zandur::test {
namespace {

class Placement : public testing::Test {
 protected:
  // n chosen views on a printer of width by height dots, no margins.
  void Choose(int n) {
    for (int i = 0; i < n; ++i) {
      views.push_back(std::make_unique<CColourView>("v" + std::to_string(i)));
      AddView(printing.GetViewList(), views.back().get());
      AddView(printing.GetSelViewList(), views.back().get());
    }
    printing.SetPrintMargins(0, 0, 0, 0);
  }
  void Begin(int width = 1000, int height = 800, int dpi = 100, int offset = 0) {
    CPdfDC printer("", DotsPage(width, height, dpi, offset));
    CPrintInfo info;
    printing.OnBeginPrinting(&printer, &info);
  }
  std::vector<CRect> Placed() const {
    std::vector<CRect> rects;
    for (int i = 0; i < printing.GetSelRectTrackerSize(); ++i) rects.push_back(printing.GetAtSelRectTracker(i)->m_rectPrinter);
    return rects;
  }

  CPrintView printing;
  std::vector<std::unique_ptr<CColourView>> views;
};

struct TileCase {
  int placement;
  int views;
  std::vector<CRect> tiles;
};

class Tiles : public Placement, public testing::WithParamInterface<TileCase> {};

TEST_P(Tiles, FollowThePlacementKind) {
  const TileCase& c = GetParam();
  Choose(c.views);
  printing.SetPlacement(c.placement);
  Begin();
  EXPECT_EQ(Placed(), c.tiles);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Tiles,
    testing::Values(
        TileCase{1, 3, {{0, 0, 500, 400}, {500, 0, 1000, 400}, {0, 400, 1000, 800}}},
        TileCase{2, 3, {{0, 0, 500, 400}, {0, 400, 500, 800}, {500, 0, 1000, 800}}},
        TileCase{1, 1, {{0, 0, 1000, 800}}}, TileCase{2, 1, {{0, 0, 1000, 800}}},
        TileCase{1, 2, {{0, 0, 1000, 400}, {0, 400, 1000, 800}}},
        TileCase{2, 2, {{0, 0, 500, 800}, {500, 0, 1000, 800}}},
        // The remainder of 1000 / 3 is dropped: the upper row ends at 999.
        TileCase{1, 5, {{0, 0, 333, 400}, {333, 0, 666, 400}, {666, 0, 999, 400}, {0, 400, 500, 800}, {500, 400, 1000, 800}}},
        TileCase{0, 3, {{0, 0, 1000, 800}, {0, 0, 1000, 800}, {0, 0, 1000, 800}}}));

TEST_F(Placement, TilesStartAtTheMarginCornerAndGetTheirPercentages) {
  Choose(3);
  printing.SetPlacement(2);
  printing.SetPrintMargins(0.5, 0.25, 0.5, 0.25);
  Begin();
  // The graph area is 900 by 750, from (50, 25).
  EXPECT_EQ(printing.GetPrintGraphRect(), CRect(50, 25, 950, 775));
  EXPECT_EQ(printing.GetPrintMarginRect(), CRect(50, 25, 50, 25));
  EXPECT_EQ(Placed(), (std::vector<CRect>{{50, 25, 500, 400}, {50, 400, 500, 775}, {500, 25, 950, 775}}));
  const CRectTrackerObject* lower = printing.GetAtSelRectTracker(1);
  EXPECT_DOUBLE_EQ(lower->m_dLeft, 0);
  EXPECT_DOUBLE_EQ(lower->m_dTop, 50);
  EXPECT_DOUBLE_EQ(lower->m_dRight, 50);
  EXPECT_DOUBLE_EQ(lower->m_dBottom, 100);
}

TEST_F(Placement, MarginsReachingPastTheUnprintableEdgeLoseItOthersDoNot) {
  Choose(1);
  printing.SetPlacement(0);
  // Edges of 25 dots: a half-inch margin (50) counts 25 from the printable edge, a tenth
  // (10, inside the edge) counts whole.
  printing.SetPrintMargins(0.5, 0.1, 0.1, 0.5);
  Begin(1000, 800, 100, 25);
  EXPECT_EQ(printing.GetPrintPageRect(), CRect(0, 0, 1000, 800));
  EXPECT_EQ(printing.GetPrintMarginRect(), CRect(25, 10, 10, 25));
  EXPECT_EQ(printing.GetValidPageRectPrinter(), CRect(25, 25, 975, 775));
}

TEST_F(Placement, AHeaderOrFooterLineTakesItsHeightAndAQuarterInch) {
  Choose(1);
  printing.SetPlacement(0);
  printing.SetPrintMargins(0, 0.5, 0, 0.5);
  printing.SetHeaderFlag(1);
  printing.SetFooterFlag(1);
  Begin(1000, 800, 100, 25);
  // The line of the print font (10 points at 100 dpi), measured as the job measures it.
  CPdfDC printer("", DotsPage(1000, 800, 100, 25));
  LOGFONT font = printing.GetLogFont();
  EXPECT_EQ(font.lfHeight, -MulDiv(10, 100, 72));
  CFont printFont;
  printFont.CreateFontIndirect(&font);
  printer.SelectObject(&printFont);
  TEXTMETRIC metrics{};
  printer.GetTextMetrics(&metrics);
  const int line = static_cast<int>(100 * (0.5 + double(metrics.tmHeight + metrics.tmExternalLeading) / 100 + 0.25));
  // No unprintable edge comes off a margin with a line.
  EXPECT_EQ(printing.GetPrintMarginRect(), CRect(0, line, 0, line));
  printing.SetHeaderFlag(0);
  Begin(1000, 800, 100, 25);
  EXPECT_EQ(printing.GetPrintMarginRect().top, 50 - 25);
}

TEST_F(Placement, TilesAreLaidOutAfreshForEveryJob) {
  Choose(2);
  printing.SetPlacement(1);
  Begin();
  EXPECT_EQ(Placed().front(), CRect(0, 0, 1000, 400));
  // A header (and a new page) moves them.
  printing.SetHeaderFlag(1);
  Begin(2000, 1600);
  EXPECT_EQ(Placed().size(), 2u);
  EXPECT_GT(Placed().front().top, 0);
  EXPECT_EQ(Placed().front().right, 2000);
}

TEST_F(Placement, ASecondCallWithTrackersPresentLeavesThemUnlessViewsArePlaced) {
  Choose(2);
  printing.SetPlacement(1);
  Begin();
  printing.GetAtSelRectTracker(0)->m_rectPrinter = CRect(1, 2, 3, 4);
  printing.CalculateGraphPlacement(2);
  EXPECT_EQ(Placed().front(), CRect(1, 2, 3, 4));
  EXPECT_EQ(Placed().size(), 2u);
}

TEST_F(Placement, PlacedViewsKeepTheirPercentagesOnAnyPage) {
  Choose(2);
  printing.SetPlacement(3);
  printing.AddSelRectTracker(new CRectTrackerObject(10, 20, 60.5, 90, 40, 40));
  printing.AddSelRectTracker(new CRectTrackerObject(100.0 / 3, 0, 100, 50, 40, 40));
  Begin();
  // Products truncated towards zero.
  EXPECT_EQ(Placed(), (std::vector<CRect>{{100, 160, 605, 720}, {333, 0, 1000, 400}}));
  // Back to percentages: the truncation shows in the third.
  printing.ConvertPrinterRectToPercentage(printing.GetAtSelRectTracker(1));
  EXPECT_DOUBLE_EQ(printing.GetAtSelRectTracker(1)->m_dLeft, 33.3);
  // 33.3 % of 2000 is 665.99... in doubles: truncated to 665.
  Begin(2000, 1000);
  EXPECT_EQ(Placed(), (std::vector<CRect>{{200, 200, 1210, 900}, {665, 0, 2000, 500}}));
}

TEST_F(Placement, PlacedViewsWithoutTrackersTakeTheWholeArea) {
  Choose(3);
  printing.SetPlacement(3);
  printing.AddSelRectTracker(new CRectTrackerObject(0, 0, 50, 50, 40, 40));
  Begin();
  EXPECT_EQ(Placed(), (std::vector<CRect>{{0, 0, 500, 400}, {0, 0, 1000, 800}, {0, 0, 1000, 800}}));
}

struct PercentCase {
  CRect printer;
  double left, top, right, bottom;
};

class Percentages : public Placement, public testing::WithParamInterface<PercentCase> {};

TEST_P(Percentages, AreMeasuredFromTheMarginCornerWithOnlyTheirOuterBoundsClamped) {
  const PercentCase& c = GetParam();
  Choose(1);
  printing.SetPlacement(0);
  printing.SetPrintMargins(1, 1, 1, 1);  // graph area 800 by 600 from (100, 100)
  Begin();
  CRectTrackerObject tracker;
  tracker.m_rectPrinter = c.printer;
  printing.ConvertPrinterRectToPercentage(&tracker);
  EXPECT_DOUBLE_EQ(tracker.m_dLeft, c.left);
  EXPECT_DOUBLE_EQ(tracker.m_dTop, c.top);
  EXPECT_DOUBLE_EQ(tracker.m_dRight, c.right);
  EXPECT_DOUBLE_EQ(tracker.m_dBottom, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, Percentages,
                         testing::Values(PercentCase{{300, 250, 500, 400}, 25, 25, 50, 50},
                                         // Left of and above the margin corner: 0.
                                         PercentCase{{50, 40, 500, 400}, 0, 0, 50, 50},
                                         // Past the far edges: 100.
                                         PercentCase{{300, 250, 1000, 800}, 25, 25, 100, 100},
                                         // Only those bounds: a left past the far edge stays.
                                         PercentCase{{1000, 100, 1100, 200}, 112.5, 0, 100, 100.0 / 6}));

TEST_F(Placement, AnEmptyGraphAreaLeavesPercentagesAsTheyWere) {
  CRectTrackerObject tracker(10, 20, 30, 40, 40, 40);
  tracker.m_rectPrinter = CRect(0, 0, 10, 10);
  printing.ConvertPrinterRectToPercentage(&tracker);
  EXPECT_DOUBLE_EQ(tracker.m_dLeft, 10);
  EXPECT_DOUBLE_EQ(tracker.m_dBottom, 40);
}

}  // namespace
}  // namespace zandur::test
