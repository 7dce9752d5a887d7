// The decorated grid without a window: the frame's layout and the toolbar's row commands,
// which never go to a parent first.
#include <gtest/gtest.h>

#include "controls/decorated_grid.h"
#include "core/messages.h"

namespace {

TEST(DecoratedLayout, ScrollBarsSitBesideTheGridAndTheToolBarsTakeTheirOwnRoom) {
  const CDecoratedLayout hidden = ComputeDecoratedLayout(300, 200, CSize(0, 0), CSize(0, 0), 17, 17);
  EXPECT_EQ(hidden.decorated, CRect(0, 0, 283, 183));
  EXPECT_EQ(hidden.scrollH, CRect(0, 183, 283, 200));
  EXPECT_EQ(hidden.scrollV, CRect(283, 0, 300, 183));
  EXPECT_EQ(hidden.sizeBox, CRect(283, 183, 300, 200));
  // A toolbar taller than a scroll bar keeps its height: a row of its own above the grid.
  const CDecoratedLayout shown = ComputeDecoratedLayout(300, 200, CSize(48, 30), CSize(24, 40), 17, 17);
  EXPECT_EQ(shown.toolBarH, CRect(0, 0, 300, 30));
  EXPECT_EQ(shown.decorated, CRect(0, 30, 276, 183));
  EXPECT_EQ(shown.scrollH, CRect(0, 183, 276, 200));
  EXPECT_EQ(shown.toolBarV, CRect(276, 30, 300, 70));
  EXPECT_EQ(shown.scrollV, CRect(276, 70, 300, 183));
  EXPECT_EQ(shown.sizeBox, CRect(276, 183, 300, 200));
}

TEST(DecoratedLayout, AFrameSmallerThanItsPartsGivesNoNegativeRectangles) {
  const CDecoratedLayout tiny = ComputeDecoratedLayout(10, 20, CSize(48, 30), CSize(0, 0), 17, 17);
  EXPECT_EQ(tiny.toolBarH, CRect(0, 0, 10, 20));
  EXPECT_EQ(tiny.decorated, CRect(0, 20, 0, 20));
  EXPECT_GE(tiny.scrollH.Width(), 0);
  EXPECT_GE(tiny.scrollV.Height(), 0);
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

// A decorated grid whose client is 300 pixels wide.
class CNarrowDecoratedGrid : public CZebDecoratedGrid {
 protected:
  int ClientWidth() override { return 300; }
};

TEST(DecoratedGrid, EqualColumnWidthsKeepNoRoomForTheFramesScrollBar) {
  CNarrowDecoratedGrid grid;
  grid.Initialize();
  for (int i = 0; i < 3; ++i) grid.AddColumn(new CZGStringColAttrib(&grid, -1), "C");
  // Before the frame hands over its bars the grid's own bar takes 17 + 2 pixels.
  ASSERT_TRUE(grid.AdjustColSize(15));
  EXPECT_EQ(grid.GetColWidth(1), 88);
  EXPECT_EQ(grid.GetColWidth(0), 16);
  CScrollBar horizontal, vertical;
  grid.SetScrollBarCtrls(&horizontal, &vertical);
  ASSERT_TRUE(grid.AdjustColSize(15));
  EXPECT_EQ(grid.GetColWidth(1), 94);
  EXPECT_EQ(grid.GetColWidth(0), 17);
}

}  // namespace
