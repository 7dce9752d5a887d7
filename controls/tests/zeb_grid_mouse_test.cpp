// Mouse moves over the grid: while the grid holds the mouse and no rows or columns are being
// moved, a move reaches the kit (extending the selection) only when the kit's selection flags
// allow selecting by dragging; every other move is the kit's.
#include <gtest/gtest.h>

#include "controls/zeb_grid.h"

namespace {

TEST(ZebGridMouseMove, TheKitSeesAMoveUnlessADragMaySelectNothing) {
  const struct {
    BOOL capture;
    BOOL dragPending;
    DWORD selectionFlags;
    BOOL kitHandles;
  } cases[] = {
      {FALSE, FALSE, 0, TRUE},
      {FALSE, FALSE, GX_SELMULTIPLE, TRUE},
      {TRUE, FALSE, GX_SELMULTIPLE, TRUE},
      {TRUE, FALSE, GX_SELMULTIPLE | 1, TRUE},
      {TRUE, FALSE, 0, FALSE},
      {TRUE, FALSE, 0xFFFFFFFF & ~GX_SELMULTIPLE, FALSE},
      {TRUE, TRUE, 0, TRUE},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CZebGrid::KitHandlesMouseMove(c.capture, c.dragPending, c.selectionFlags), c.kitHandles)
        << c.capture << c.dragPending << " " << c.selectionFlags;
}

TEST(ZebGridMouseMove, AGridSelectsByDraggingUntilItsFlagsSayOtherwise) {
  CZebGrid grid;
  grid.Initialize();
  EXPECT_TRUE(grid.GetParam()->GetSelectionFlags() & GX_SELMULTIPLE);
  EXPECT_FALSE(grid.HasMouseCapture());
  EXPECT_FALSE(grid.IsDragMovePending());
}

}  // namespace
