// The layout trackers: what a drag draws and where a moved tracker may go, and arrays that own
// their trackers and copy them.
#include <gtest/gtest.h>

#include "printview/rect_tracker_object.h"

inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

void Prepare(CRectTrackerObject& tracker, const CRect& bounds, const CRect& start, bool resizing) {
  tracker.m_rectBounds = bounds;
  tracker.m_rectStart = start;
  tracker.m_rectLast = start;
  tracker.m_rect = start;
  tracker.m_bResizing = resizing ? 1 : 0;
}

TEST(Tracker, StartsOverTheWholeGraphArea) {
  const CRectTrackerObject tracker;
  EXPECT_EQ(std::vector<double>({tracker.m_dLeft, tracker.m_dTop, tracker.m_dRight, tracker.m_dBottom}),
            std::vector<double>({0, 0, 100, 100}));
  EXPECT_EQ(tracker.m_sizeMin, CSize(40, 40));
  EXPECT_EQ(tracker.m_bResizing, 0);
}

struct MoveCase {
  CRect proposed;
  CRect kept;
};

class MovedTracker : public testing::TestWithParam<MoveCase> {};

TEST_P(MovedTracker, StaysInsideTheBoundsAtItsStartingSize) {
  CRectTrackerObject tracker;
  Prepare(tracker, CRect(0, 0, 400, 300), CRect(100, 100, 200, 180), false);
  CRect r = GetParam().proposed;
  tracker.AdjustRect(CRectTracker::hitMiddle, &r);
  EXPECT_EQ(r, GetParam().kept);
  EXPECT_EQ(tracker.m_rectLast, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Drags, MovedTracker,
                         testing::Values(MoveCase{{-30, 50, 70, 130}, {0, 50, 100, 130}},
                                         MoveCase{{350, 50, 450, 130}, {300, 50, 400, 130}},
                                         MoveCase{{50, -10, 150, 70}, {50, 0, 150, 80}},
                                         MoveCase{{50, 250, 150, 330}, {50, 220, 150, 300}},
                                         MoveCase{{-10, -10, 90, 70}, {0, 0, 100, 80}},
                                         MoveCase{{20, 20, 120, 100}, {20, 20, 120, 100}}));

TEST(Tracker, AResizeIsNotKeptInsideTheBoundsOnlyAtItsMinimumSize) {
  CRectTrackerObject tracker;
  Prepare(tracker, CRect(0, 0, 400, 300), CRect(100, 100, 200, 180), true);
  CRect r(100, 100, 500, 180);
  tracker.AdjustRect(CRectTracker::hitRight, &r);
  EXPECT_EQ(r, CRect(100, 100, 500, 180));
  EXPECT_EQ(tracker.m_rectLast, CRect(100, 100, 200, 180));
  r = CRect(100, 100, 110, 180);
  tracker.AdjustRect(CRectTracker::hitRight, &r);
  EXPECT_EQ(r, CRect(100, 100, 140, 180));
}

TEST(Tracker, DrawsEachEdgeAtTheBoundsWhereItWouldPassThemElseWhereItLastWas) {
  CRectTrackerObject tracker;
  Prepare(tracker, CRect(0, 0, 400, 300), CRect(10, 20, 30, 40), true);
  tracker.m_rectLast = CRect(11, 21, 31, 41);
  CRect drawn;
  tracker.ValidateTrackerRect(CRect(-5, 5, 450, 40), drawn);
  EXPECT_EQ(drawn, CRect(0, 21, 400, 41));
  tracker.ValidateTrackerRect(CRect(5, -5, 300, 320), drawn);
  EXPECT_EQ(drawn, CRect(11, 0, 31, 300));
  tracker.OnChangedRect(CRect(1, 2, 3, 4));
  EXPECT_EQ(tracker.m_rectLast, CRect(1, 2, 3, 4));
}

TEST(Tracker, AssignmentTakesThePrinterRectangleAndPercentagesOnly) {
  CRectTrackerObject source(1, 2, 3, 4, 50, 60);
  source.m_rectPrinter = CRect(5, 6, 7, 8);
  source.m_rect = CRect(9, 9, 19, 19);
  source.m_rectBounds = CRect(0, 0, 99, 99);
  CRectTrackerObject copy;
  copy = source;
  EXPECT_EQ(copy.m_rectPrinter, CRect(5, 6, 7, 8));
  EXPECT_DOUBLE_EQ(copy.m_dBottom, 4);
  EXPECT_TRUE(copy.m_rect.IsRectEmpty());
  EXPECT_TRUE(copy.m_rectBounds.IsRectEmpty());
  EXPECT_EQ(copy.m_sizeMin, CSize(40, 40));
}

TEST(TrackerArray, AssignedArraysHoldTheirOwnCopies) {
  CRectTrackerArray source;
  source.AddRectTracker(new CRectTrackerObject(1, 2, 3, 4, 40, 40));
  source.AddRectTracker(new CRectTrackerObject(5, 6, 7, 8, 40, 40));
  CRectTrackerArray copy;
  copy.AddRectTracker(new CRectTrackerObject);
  copy = source;
  source.DeleteArray();
  ASSERT_EQ(copy.GetSize(), 2);
  EXPECT_DOUBLE_EQ(copy.GetAtRectTracker(1)->m_dRight, 7);
  EXPECT_EQ(source.GetSize(), 0);
  copy.DeleteArray();
}

TEST(TrackerArray, IndicesOutsideItThrow) {
  CRectTrackerArray trackers;
  EXPECT_THROW(
      {
        try {
          trackers.GetAtRectTracker(0);
        } catch (CInvalidArgException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
  EXPECT_THROW(
      {
        try {
          trackers.SetAtRectTracker(1, nullptr);
        } catch (CInvalidArgException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}

}  // namespace
