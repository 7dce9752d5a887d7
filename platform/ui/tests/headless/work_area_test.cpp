// Where a top-level window goes on the screen: shrunk to the work area where it is larger,
// moved in where it runs over an edge, centred on its owner where that leaves it whole.
#include <gtest/gtest.h>

#include <ostream>

#include "work_area.h"

inline void PrintTo(const wxRect& r, std::ostream* os) {
  *os << r.width << "x" << r.height << " at " << r.x << "," << r.y;
}

namespace {

// A work area below a 24-pixel panel on a 1024x768 screen.
const wxRect kArea(0, 24, 1024, 744);

struct FitCase {
  const char* name;
  wxRect outer;
  wxRect fitted;
};

class FitInsideTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitInsideTest, TheWindowEndsWhollyInsideTheWorkArea) {
  EXPECT_EQ(vorn::ui::FitInside(GetParam().outer, kArea), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, FitInsideTest,
    ::testing::Values(FitCase{"InsideStaysPut", wxRect(100, 100, 400, 300), wxRect(100, 100, 400, 300)},
                      FitCase{"OverTheRightAndBottomMovesBack", wxRect(800, 600, 400, 300), wxRect(624, 468, 400, 300)},
                      FitCase{"OverTheLeftAndTopMovesIn", wxRect(-50, 0, 400, 300), wxRect(0, 24, 400, 300)},
                      FitCase{"UnderThePanelMovesBelowIt", wxRect(10, 10, 400, 300), wxRect(10, 24, 400, 300)},
                      FitCase{"LargerShrinksToTheArea", wxRect(200, 100, 1280, 1024), wxRect(0, 24, 1024, 744)},
                      FitCase{"WiderOnlyShrinksItsWidth", wxRect(300, 200, 1100, 400), wxRect(0, 200, 1024, 400)},
                      FitCase{"TheWholeAreaStaysPut", kArea, kArea}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(CentredInsideTest, AWindowIsCentredOnItsOwner) {
  EXPECT_EQ(vorn::ui::CentredInside(wxSize(200, 100), wxRect(100, 100, 600, 400), kArea), wxRect(300, 250, 200, 100));
}

TEST(CentredInsideTest, AWindowCentredOnAnOwnerNearTheEdgeStaysOnTheScreen) {
  // The owner, half off the screen, has its centre on the right edge: the window keeps inside.
  EXPECT_EQ(vorn::ui::CentredInside(wxSize(300, 200), wxRect(900, 600, 248, 300), kArea), wxRect(724, 568, 300, 200));
}

TEST(CentredInsideTest, AWindowLargerThanTheWorkAreaFillsIt) {
  EXPECT_EQ(vorn::ui::CentredInside(wxSize(1280, 1024), kArea, kArea), kArea);
}

TEST(CentredInsideTest, TheDefaultFrameIsCentredOnTheWorkArea) {
  EXPECT_EQ(vorn::ui::CentredInside(wxSize(900, 700), kArea, kArea), wxRect(62, 46, 900, 700));
}

}  // namespace
