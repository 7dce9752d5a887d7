// The Previous/Next sheet: leaving by Previous, Next or OK, the page it reopens at, and where
// its buttons and the pointer go.
#include <gtest/gtest.h>

#include <string>

#include "controls/prev_next_logic.h"

namespace {

class Page : public IPrevNextPage {
 public:
  Page(std::string name, std::string& log, bool shown = true) : name_(std::move(name)), log_(log), shown_(shown) {}
  BOOL HasWindow() const override { return shown_; }
  BOOL OnKillActive() override {
    log_ += "leave " + name_ + ";";
    return letsLeave;
  }
  BOOL OnApply() override {
    log_ += "apply " + name_ + ";";
    return applies;
  }
  bool letsLeave = true;
  bool applies = true;

 private:
  std::string name_;
  std::string& log_;
  bool shown_;
};

class PrevNextTest : public ::testing::Test {
 protected:
  std::vector<IPrevNextPage*> Pages() { return {&first, &second, &third}; }
  std::string log;
  Page first{"1", log};
  Page second{"2", log};
  Page third{"3", log, false};
  CPrevNextSheetLogic sheet;
};

TEST_F(PrevNextTest, NextAppliesThePagesThatWereShownAndEndsWithItsCode) {
  EXPECT_EQ(sheet.Leave(kaldor::kPrevNextNext, Pages(), 0), kaldor::kPrevNextNext);
  EXPECT_EQ(log, "leave 1;apply 1;apply 2;");
  EXPECT_EQ(sheet.Leave(kaldor::kPrevNextOk, Pages(), 0), 1);
  EXPECT_EQ(kaldor::kPrevNextPrevious, 34009);
  EXPECT_EQ(kaldor::kPrevNextNext, 34010);
}

TEST_F(PrevNextTest, APageThatDoesNotLetTheUserLeaveKeepsTheSheetOpen) {
  second.letsLeave = false;
  sheet.SetStartPage(0);
  EXPECT_FALSE(sheet.Leave(kaldor::kPrevNextNext, Pages(), 1).has_value());
  EXPECT_EQ(log, "leave 2;");
  EXPECT_EQ(sheet.GetStartPage(), 0u);
}

TEST_F(PrevNextTest, APageThatRefusesToApplyStopsTheRestAndKeepsTheStartPage) {
  second.applies = false;
  EXPECT_FALSE(sheet.Leave(kaldor::kPrevNextPrevious, Pages(), 1).has_value());
  EXPECT_EQ(log, "leave 2;apply 1;apply 2;");
  EXPECT_EQ(sheet.GetStartPage(), 0u);
}

TEST_F(PrevNextTest, TheSheetReopensAtThePageItWasLeftOn) {
  EXPECT_EQ(sheet.Leave(kaldor::kPrevNextPrevious, Pages(), 1), kaldor::kPrevNextPrevious);
  EXPECT_EQ(sheet.GetStartPage(), 1u);
}

TEST_F(PrevNextTest, WithoutAnActivePageNothingHappens) {
  EXPECT_FALSE(sheet.Leave(kaldor::kPrevNextOk, Pages(), -1).has_value());
  EXPECT_FALSE(sheet.Leave(kaldor::kPrevNextOk, Pages(), 3).has_value());
  EXPECT_FALSE(sheet.Leave(kaldor::kPrevNextOk, {}, 0).has_value());
  EXPECT_EQ(log, "");
}

TEST(PrevNextLayoutTest, ButtonsSitAtTheTabControlsLeftInLineWithOk) {
  kaldor::PrevNextMeasures measures;
  measures.tabControl = CRect(7, 7, 300, 200);
  measures.okSize = CSize(75, 23);
  measures.okTop = 210;
  measures.okRight = 180;
  measures.cancelLeft = 186;
  const kaldor::PrevNextButtons buttons = kaldor::PlacePrevNextButtons(measures);
  EXPECT_EQ(buttons.previous, CRect(7, 210, 82, 233));
  EXPECT_EQ(buttons.next, CRect(88, 210, 163, 233));
  EXPECT_EQ(kaldor::PointerTarget(buttons.next), CPoint(125, 221));
  EXPECT_EQ(kaldor::PointerTarget(CRect(0, 0, 5, 5)), CPoint(2, 2));
}

}  // namespace
