// The table grid without a window: a table shown and read back is the same to the shown
// decimals; a header that is not a number leaves the table as it was, a blank one is DBL_MIN;
// an inserted column is a number column.
#include <gtest/gtest.h>

#include <cfloat>

#include "core/messages.h"
#include "fluidprops/two_dim_grid.h"

namespace {

CTwoDimArray Table() {
  const double rows[] = {1000.0, 2000.0, 3000.0};
  const double columns[] = {150.0, 200.0};
  const double values[] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
  CTwoDimArray table;
  table.Init(3, rows, 2, columns, values);
  table.SetArrayName("Bo Data");
  return table;
}

class TwoDimGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.Initialize(table, 0);
    ASSERT_TRUE(grid.SetContents(table));
  }
  CRecordingMessageSink sink;
  CScopedMessageSink scope{&sink};
  CTwoDimArray table = Table();
  CTwoDimGrid grid;
};

TEST_F(TwoDimGridTest, ATableShownAndReadBackIsTheSame) {
  EXPECT_EQ(grid.GetColCount(), 2u);
  EXPECT_EQ(grid.GetRowCount(), 3u);
  EXPECT_EQ(grid.GetValueRowCol(2, 0), "2000.00");
  EXPECT_EQ(grid.GetValueRowCol(0, 2), "200.00");
  CTwoDimArray read;
  ASSERT_TRUE(grid.GetContents(read));
  EXPECT_EQ(read.GetRowCount(), 3);
  EXPECT_EQ(read.GetColCount(), 2);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(read.GetRowHdrValue(r), table.GetRowHdrValue(r));
    for (int c = 0; c < 2; ++c) EXPECT_NEAR(read.GetValue(r, c), table.GetValue(r, c), 1e-12) << r << c;
  }
  EXPECT_EQ(read.GetColHdrValue(1), 200.0);
}

TEST_F(TwoDimGridTest, AHeaderThatIsNotANumberLeavesTheTableAndABlankOneIsTheLeastDouble) {
  grid.SetValueRange(CGXRange(2, 0), "2k");
  CTwoDimArray kept = Table();
  EXPECT_FALSE(grid.GetContents(kept));
  EXPECT_EQ(kept.GetRowHdrValue(1), 2000.0);
  grid.SetValueRange(CGXRange(2, 0), "");
  ASSERT_TRUE(grid.GetContents(kept));
  EXPECT_EQ(kept.GetRowHdrValue(1), DBL_MIN);
  // The table keeps its name.
  EXPECT_EQ(kept.GetArrayName(), "Bo Data");
}

TEST_F(TwoDimGridTest, AnEmptyGridReadsNothingAndAnInsertedColumnTakesNumbers) {
  grid.OnInsertColumn();
  ASSERT_EQ(grid.GetColCount(), 3u);
  EXPECT_NE(dynamic_cast<CZGDblColAttrib*>(grid.GetColAttrib(3)), nullptr);
  grid.SetRowCount(0);
  CTwoDimArray kept = Table();
  EXPECT_FALSE(grid.GetContents(kept));
  EXPECT_EQ(kept.GetRowCount(), 3);
}

}  // namespace
