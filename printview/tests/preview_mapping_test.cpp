// The layout preview's mapping between printer units and the window, both ways, with its
// rounding and what a zero divisor gives.
#include <gtest/gtest.h>

#include <climits>

#include "printview/preview_mapping.h"

inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// A Letter page at 600 dpi shown 850 pixels wide, its printable corner at (30, 40).
CPreviewMapping LetterOnScreen() {
  CPreviewMapping mapping;
  mapping.topLeft = CPoint(30, 40);
  mapping.previewViewportExt = CSize(850, 850);
  mapping.previewWindowExt = CSize(5100, 5100);
  return mapping;
}

TEST(PreviewMapping, TakesPrinterDotsToTheWindowAndBack) {
  const CPreviewMapping mapping = LetterOnScreen();
  EXPECT_EQ(mapping.PrinterToScreen(CPoint(600, 1200)), CPoint(130, 240));
  EXPECT_EQ(mapping.ScreenToPrinter(CPoint(130, 240)), CPoint(600, 1200));
  EXPECT_EQ(mapping.ScreenToPrinter(CPoint(30, 40)), CPoint(0, 0));
}

struct RoundCase {
  int screen;
  int printer;
};

class PreviewRounding : public testing::TestWithParam<RoundCase> {};

TEST_P(PreviewRounding, AddsHalfTheDivisorBeforeDividing) {
  // Two window pixels for every three printer units.
  CPreviewMapping mapping;
  mapping.previewViewportExt = CSize(2, 2);
  mapping.previewWindowExt = CSize(3, 3);
  EXPECT_EQ(mapping.ScreenToPrinter(CPoint(GetParam().screen, 0)).x, GetParam().printer);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewRounding,
                         testing::Values(RoundCase{1, 2},    // 1.5 goes up
                                         RoundCase{2, 3}, RoundCase{3, 5},  // 4.5
                                         RoundCase{-1, -1},  // -1.5: half added, then truncated
                                         RoundCase{0, 0}));

TEST(PreviewMapping, WithTheirPrinterContextsOwnMapping) {
  CPreviewMapping mapping = LetterOnScreen();
  // A printer context whose logical unit is two device units.
  mapping.printerViewportExt = CSize(2, 2);
  mapping.printerWindowExt = CSize(1, 1);
  EXPECT_EQ(mapping.PrinterToScreen(CPoint(1200, 600)), CPoint(130, 90));
  EXPECT_EQ(mapping.ScreenToPrinter(CPoint(130, 90)), CPoint(1200, 600));
}

TEST(PreviewMapping, AZeroDivisorGivesTheExtremeIntOfTheSign) {
  CPreviewMapping mapping;
  mapping.previewViewportExt = CSize(0, 0);
  EXPECT_EQ(mapping.ScreenToPrinter(CPoint(5, -5)), CPoint(INT_MAX, INT_MIN));
  EXPECT_EQ(ScaleRounded(7, 1, 1, 0, 3), INT_MAX);
  EXPECT_EQ(ScaleRounded(-7, 1, 1, 3, 0), INT_MIN);
}

}  // namespace
