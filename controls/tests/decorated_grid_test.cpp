// The decorated grid without a window: the frame's layout and the toolbar's row commands,
// which never go to a parent first.
#include <gtest/gtest.h>

#include "controls/decorated_grid.h"
#include "core/messages.h"

namespace {

TEST(DecoratedLayout, ScrollBarsSitBesideTheToolBars) {
  const CDecoratedLayout hidden = ComputeDecoratedLayout(300, 200, 0, 0, 17, 17);
  EXPECT_EQ(hidden.decorated, CRect(0, 0, 283, 183));
  EXPECT_EQ(hidden.scrollH, CRect(0, 183, 283, 200));
  EXPECT_EQ(hidden.scrollV, CRect(283, 0, 300, 183));
  EXPECT_EQ(hidden.sizeBox, CRect(283, 183, 300, 200));
  const CDecoratedLayout shown = ComputeDecoratedLayout(300, 200, 48, 30, 17, 17);
  EXPECT_EQ(shown.toolBarH, CRect(0, 182, 48, 200));
  EXPECT_EQ(shown.scrollH, CRect(48, 183, 283, 200));
  EXPECT_EQ(shown.toolBarV, CRect(284, -2, 300, 30));
  EXPECT_EQ(shown.scrollV, CRect(283, 30, 300, 183));
}

TEST(DecoratedGrid, RowCommandsActOnTheGridItself) {
  CRecordingMessageSink sink;
  CScopedMessageSink scope(&sink);
  CZebDecoratedGrid grid;
  grid.Initialize();
  grid.AddColumn(new CZGStringColAttrib(&grid, -1), "A");
  grid.SetRowCount(3);
  grid.SelectRange(CGXRange(2, 1));
  grid.OnZebgridDeleterow();
  EXPECT_EQ(sink.LastText(), "To delete a row, the entire row must be selected.");
  EXPECT_EQ(grid.GetRowCount(), 3u);
  grid.ClearSelection();
  grid.OnZebgridAppendrow();
  EXPECT_EQ(grid.GetRowCount(), 4u);
  ROWCOL row = 0, col = 0;
  ASSERT_TRUE(grid.GetCurrentCell(row, col));
  EXPECT_EQ(row, 4u);
  EXPECT_EQ(col, 1u);
  grid.SelectRange(CGXRange().SetRows(1, 2));
  grid.OnZebgridInsertrow();
  EXPECT_EQ(grid.GetRowCount(), 6u);
  EXPECT_EQ(grid.GetScrollBarCtrl(SB_CTL), nullptr);
}

}  // namespace
