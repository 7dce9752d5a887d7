// The XY list and its grid: ordered insertion, the element's y values, showing a list and
// writing the grid back only when it is valid.
#include <gtest/gtest.h>

#include "controls/xy_list_grid.h"
#include "core/exceptions.h"
#include "core/messages.h"

namespace {

TEST(XYList, ModifyKeepsAscendingUniqueX) {
  CXYList list(2, FALSE);
  list.Modify(5, 1.0, 0, 0);
  list.Modify(3, 2.0, 0, 0);
  list.Modify(5, 4.0, 0, 1);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list[0]->GetXValue(), 3.0);
  EXPECT_EQ(list[0]->GetYValueAt(0), 2.0);
  EXPECT_EQ(list[1]->GetYValueAt(0), 5.0);
  EXPECT_FALSE(list[1]->CompletelyFilled());
  EXPECT_EQ(list[1]->GetYValueAt(1), DBL_MIN);
  EXPECT_EQ(list.ElementAt(2), nullptr);
  EXPECT_EQ(list.ElementAt(-1), nullptr);
  EXPECT_EQ(list.FindXValue(5), list[1]);
  EXPECT_EQ(list.FindXValue(4), nullptr);
}

TEST(XYList, ElementEdgesAndNames) {
  CXYListElement a(2, 1.0), b(3, 9.0);
  EXPECT_EQ(a.AddYValue(5, 1.0), 0.0);
  EXPECT_EQ(a.AddYValue(0, 2.0), 2.0);
  EXPECT_EQ(a.SubtractYValue(0, 0.5), 1.5);
  EXPECT_EQ(a[7], DBL_MIN);
  a = b;  // different y counts: nothing changes, not even x
  EXPECT_EQ(a.GetXValue(), 1.0);
  EXPECT_EQ(a.GetYValueAt(0), 1.5);
  CXYList dates(1, TRUE);
  EXPECT_EQ(dates.GetXName(), "Date");
  EXPECT_THROW(
      {
        try {
          dates.GetYName(1);
        } catch (CException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}

class XYListGridTest : public ::testing::Test {
 protected:
  XYListGridTest() : list(2, FALSE), grid(&list) {
    list.SetXName("p");
    list.SetYName("Bo", 0);
    list.SetYName("Rs", 1);
    list.Modify(100, 1.2, 0, 0);
    list.Modify(200, 1.3, 0, 0);
    list.Modify(200, 50, 1, 0);
    grid.Initialize(&list);
  }
  void Set(int row, int col, const char* text) { grid.GetColAttrib(col)->SetContents(row, CString(text)); }

  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CXYList list;
  CXYListGrid grid;
};

TEST_F(XYListGridTest, ShowsTheListAsOneXAndOneNumberColumnPerY) {
  EXPECT_EQ(grid.GetColCount(), 3u);
  EXPECT_EQ(grid.GetRowCount(), 2u);
  EXPECT_EQ(grid.GetValueRowCol(0, 2), "Bo");
  EXPECT_EQ(grid.GetValueRowCol(2, 1), "200.00");
  EXPECT_EQ(grid.GetValueRowCol(2, 3), "50.00");
  EXPECT_EQ(grid.GetValueRowCol(1, 3), "??");
  ASSERT_TRUE(grid.UpdateData());
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list[1]->GetYValueAt(1), 50.0);
  EXPECT_EQ(list[0]->GetYValueAt(1), DBL_MIN);
}

TEST_F(XYListGridTest, WritesBackInAscendingOrderSkippingEmptyRows) {
  grid.SetRowCount(4);
  Set(4, 1, "150");
  Set(4, 2, "1.25");
  ASSERT_TRUE(grid.UpdateData());
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list[1]->GetXValue(), 150.0);
  EXPECT_EQ(list[2]->GetXValue(), 200.0);
  EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(XYListGridTest, RefusesBadCellsDuplicatesAndMissingXLeavingTheListAlone) {
  struct Case {
    int row, col;
    const char* text;
    const char* message;  // "*" for the parser's own message
    ROWCOL currentRow;
  } cases[] = {
      {2, 2, "1.3x", "*", 2},
      {2, 1, "100", "Error:  Duplicate Values Found.\n\nColumn p, rows 1 and 2, value 100", 2},
      {2, 1, "", "Empty Cells Not Allowed", 2},
  };
  for (const Case& c : cases) {
    XYListGridTest::TearDown();
    CXYList fresh(2, FALSE);
    fresh.SetXName("p");
    fresh.Modify(100, 1.2, 0, 0);
    fresh.Modify(200, 1.3, 0, 0);
    CXYListGrid g(&fresh);
    g.Initialize(&fresh);
    sink.Clear();
    g.GetColAttrib(c.col)->SetContents(c.row, CString(c.text));
    EXPECT_FALSE(g.UpdateData()) << c.text;
    ASSERT_EQ(sink.Messages().size(), 1u) << c.text;
    if (CString(c.message) != "*") {
      EXPECT_EQ(sink.LastText(), c.message);
    }
    ROWCOL row = 0, col = 0;
    g.GetCurrentCell(row, col);
    EXPECT_EQ(row, c.currentRow) << c.text;
    ASSERT_EQ(fresh.GetCount(), 2) << c.text;
    EXPECT_EQ(fresh[1]->GetXValue(), 200.0) << c.text;
  }
}

TEST(XYListGridEmpty, AnEmptyListShowsOneRowAndWritesBackNothing) {
  CXYList list(1, FALSE);
  CXYListGrid grid(&list);
  grid.Initialize(&list);
  EXPECT_EQ(grid.GetRowCount(), 1u);
  ASSERT_TRUE(grid.UpdateData());
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(XYListGridDates, DateListsReadXAsJulianDays) {
  CXYList list(1, TRUE);
  const CDate day(2020, 3, 15);
  list.Modify(day.JulianValue(), 7.0, 0, 0);
  CXYListGrid grid(&list);
  grid.Initialize(&list);
  EXPECT_EQ(grid.GetValueRowCol(1, 1), "03/15/2020");
  ASSERT_TRUE(grid.UpdateData());
  EXPECT_EQ(list[0]->GetXValue(), day.JulianValue());
}

// A grid shown again with a list of another shape (more y values, dates for numbers) gets
// that list's columns, instead of writing past the columns it made for the first one.
TEST(XYListGridShapes, AListOfAnotherShapeGetsItsOwnColumns) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  CXYList numbers(1, FALSE);
  numbers.Modify(100, 1.5, 0, 0);
  CXYList dates(3, TRUE);
  dates.SetYName("Qo", 0);
  dates.SetYName("Qw", 2);
  const CDate day(2020, 3, 15);
  dates.Modify(day.JulianValue(), 7.0, 0, 0);
  dates.Modify(day.JulianValue(), 9.0, 2, 0);
  CXYListGrid grid(&numbers);
  grid.Initialize(&numbers);
  grid.Initialize(&dates);
  ASSERT_EQ(grid.GetColCount(), 4u);
  EXPECT_EQ(grid.GetColAttribs().GetSize(), 4);
  EXPECT_NE(dynamic_cast<CZGDateColAttrib*>(grid.GetXCol()), nullptr);
  EXPECT_EQ(grid.GetValueRowCol(0, 1), "Date");
  EXPECT_EQ(grid.GetValueRowCol(0, 4), "Qw");
  EXPECT_EQ(grid.GetValueRowCol(1, 1), "03/15/2020");
  EXPECT_EQ(grid.GetValueRowCol(1, 4), "9.00");
  ASSERT_TRUE(grid.UpdateData());
  ASSERT_EQ(dates.GetCount(), 1);
  EXPECT_EQ(dates[0]->GetXValue(), day.JulianValue());
  EXPECT_EQ(dates[0]->GetYValueAt(2), 9.0);

  // Back to the first shape: its own columns again, and the same shape keeps the columns made.
  grid.Initialize(&numbers);
  ASSERT_EQ(grid.GetColCount(), 2u);
  CZGColAttrib* x = grid.GetXCol();
  EXPECT_EQ(dynamic_cast<CZGDateColAttrib*>(x), nullptr);
  EXPECT_EQ(grid.GetValueRowCol(1, 2), "1.50");
  grid.Initialize(&numbers);
  EXPECT_EQ(grid.GetXCol(), x);
  EXPECT_TRUE(sink.Messages().empty());
  // A list of another shape set without showing it is not written into.
  grid.SetList(&dates);
  EXPECT_FALSE(grid.UpdateData());
  ASSERT_EQ(dates.GetCount(), 1);
  EXPECT_EQ(dates[0]->GetYValueAt(2), 9.0);
}

}  // namespace
