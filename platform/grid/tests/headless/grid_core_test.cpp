// The grid core without a window: values and the read-only lock, styles, selection,
// clipboard text, paste that adds rows, row and column editing.
#include <gtest/gtest.h>

#include "grid/gxcore.h"

namespace {

class GridCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.SetColCount(3);
    grid.SetRowCount(4);
    for (ROWCOL r = 0; r <= 4; ++r)
      for (ROWCOL c = 0; c <= 3; ++c) grid.GetData().SetValue(r, c, Text(r, c));
  }
  static CString Text(ROWCOL r, ROWCOL c) { return CString(std::to_string(r) + "." + std::to_string(c)); }
  CGXGridCore grid;
};

TEST_F(GridCoreTest, ReadOnlyCellsAreWrittenOnlyWithTheLockOff) {
  grid.SetStyleRange(CGXRange(2, 2), CGXStyle().SetReadOnly(TRUE));
  EXPECT_FALSE(grid.SetValueRange(CGXRange(2, 2), "x"));
  EXPECT_EQ(grid.GetValueRowCol(2, 2), "2.2");
  // Title cells are read-only by their title styles.
  EXPECT_FALSE(grid.SetValueRange(CGXRange(0, 1), "Title"));
  grid.GetParam()->SetLockReadOnly(FALSE);
  EXPECT_TRUE(grid.SetValueRange(CGXRange(2, 2), "x"));
  EXPECT_TRUE(grid.SetValueRange(CGXRange(0, 1), "Title"));
  EXPECT_EQ(grid.GetValueRowCol(2, 2), "x");
  EXPECT_EQ(grid.GetValueRowCol(0, 1), "Title");
}

TEST_F(GridCoreTest, StylesOverrideOnlyWhatTheyCarryAndShareOneObjectPerColumn) {
  grid.SetStyleRange(CGXRange(1, 2, 4, 2), CGXStyle().SetHorizontalAlignment(GX_HALIGN_RIGHT).SetEnabled(TRUE));
  grid.SetStyleRange(CGXRange(3, 2), CGXStyle().SetEnabled(FALSE));
  CGXStyle style;
  ASSERT_TRUE(grid.GetStyleRowCol(3, 2, style));
  EXPECT_FALSE(style.GetEnabled());
  EXPECT_EQ(style.GetHorizontalAlignment(), GX_HALIGN_RIGHT);
  EXPECT_EQ(style.GetValue(), "3.2");
  EXPECT_EQ(grid.GetData().GetStyle(1, 2), grid.GetData().GetStyle(4, 2));
  // A whole-column style lies under the cells' own, for rows added later as well.
  grid.SetStyleRange(CGXRange().SetCols(3), CGXStyle().SetBold(TRUE).SetEnabled(FALSE));
  grid.SetRowCount(6);
  EXPECT_TRUE(grid.ComposeStyle(6, 3).GetBold());
  grid.SetStyleRange(CGXRange(6, 3), CGXStyle().SetEnabled(TRUE));
  EXPECT_TRUE(grid.ComposeStyle(6, 3).GetEnabled());
  EXPECT_FALSE(grid.ComposeStyle(5, 3).GetEnabled());
  grid.InsertCols(1, 1);
  EXPECT_TRUE(grid.ComposeStyle(6, 4).GetBold());
  // A style carrying a value writes it (the drop-down list's choice index).
  grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetValue("2"));
  EXPECT_EQ(grid.GetValueRowCol(1, 1), "2");
}

TEST_F(GridCoreTest, SelectedRowsAndColumnsWithTheCurrentCellStandingIn) {
  CRowColArray rows;
  EXPECT_EQ(grid.GetSelectedRows(rows), 0u);
  grid.SetCurrentCell(3, 2);
  EXPECT_EQ(grid.GetSelectedRows(rows), 1u);
  EXPECT_EQ(rows, CRowColArray({3}));
  EXPECT_EQ(grid.GetSelectedRows(rows, TRUE, FALSE), 0u);
  grid.SelectRange(CGXRange().SetRows(4));
  grid.SelectRange(CGXRange().SetRows(1, 2));
  grid.SelectRange(CGXRange(2, 3, 2, 3));
  EXPECT_EQ(grid.GetSelectedRows(rows), 3u);
  EXPECT_EQ(rows, CRowColArray({1, 2, 4}));
  EXPECT_EQ(grid.GetSelectedRows(rows, TRUE), 3u);
  CRowColArray cols;
  EXPECT_EQ(grid.GetSelectedCols(cols), 1u);
  EXPECT_EQ(cols, CRowColArray({3}));
  grid.ClearSelection();
  grid.SelectRange(CGXRange().SetTable());
  EXPECT_EQ(grid.GetSelectedCols(cols, TRUE), 3u);
}

TEST_F(GridCoreTest, CopyTextHasTabsBetweenCellsAndCrLfAfterRows) {
  EXPECT_EQ(grid.CopyTextToString({CGXRange(1, 1, 2, 2)}), "1.1\t1.2\r\n2.1\t2.2\r\n");
  EXPECT_EQ(grid.CopyTextToString({CGXRange().SetRows(4)}), "4.0\t4.1\t4.2\t4.3\r\n");
  grid.SelectRange(CGXRange().SetCols(3));
  ASSERT_TRUE(grid.Copy());
  CString text;
  ASSERT_TRUE(grid.GetClipboard().GetText(text));
  EXPECT_EQ(text, "0.3\r\n1.3\r\n2.3\r\n3.3\r\n4.3\r\n");
}

TEST_F(GridCoreTest, PasteAddsRowsAndColumnsAndSkipsReadOnlyCells) {
  grid.SetStyleRange(CGXRange(5, 2).SetRows(4), CGXStyle().SetReadOnly(TRUE));
  ASSERT_TRUE(grid.PasteTextFromString("a\tb\r\nc\td\r\ne\tf\tg\r\n", 3, 2));
  EXPECT_EQ(grid.GetRowCount(), 5u);
  EXPECT_EQ(grid.GetColCount(), 4u);
  EXPECT_EQ(grid.GetValueRowCol(3, 2), "a");
  EXPECT_EQ(grid.GetValueRowCol(3, 3), "b");
  EXPECT_EQ(grid.GetValueRowCol(4, 2), "4.2");  // read-only row
  EXPECT_EQ(grid.GetValueRowCol(5, 4), "g");
  // Without the last CR LF and with LF only the rows are the same.
  ASSERT_TRUE(grid.PasteTextFromString("x\ny", 1, 1));
  EXPECT_EQ(grid.GetValueRowCol(2, 1), "y");
  EXPECT_EQ(grid.GetRowCount(), 5u);
}

// A paste changes the table like an edit does: the grid is modified, also when the text
// only adds rows; a text that changes nothing leaves the flag alone.
TEST_F(GridCoreTest, PasteMarksTheGridModified) {
  const struct {
    const char* text;
    ROWCOL row;
    BOOL modified;
  } cases[] = {{"a\tb\r\n", 1, TRUE}, {"\r\n", 5, TRUE}, {"", 1, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    grid.SetModifiedFlag(FALSE);
    grid.PasteTextFromString(c.text, c.row, 1);
    EXPECT_EQ(grid.GetParam()->GetModifiedFlag(), c.modified);
  }
  grid.SetModifiedFlag(FALSE);
  grid.GetClipboard().SetText("p\tq\r\n");
  grid.SetCurrentCell(2, 2);
  ASSERT_TRUE(grid.Paste());
  EXPECT_EQ(grid.GetValueRowCol(2, 3), "q");
  EXPECT_TRUE(grid.GetParam()->GetModifiedFlag());
}

TEST_F(GridCoreTest, InsertAndRemoveRowsAndColumnsMoveTheCells) {
  ASSERT_TRUE(grid.InsertRows(2, 2));
  EXPECT_EQ(grid.GetRowCount(), 6u);
  EXPECT_EQ(grid.GetValueRowCol(2, 1), "");
  EXPECT_EQ(grid.GetValueRowCol(4, 1), "2.1");
  ASSERT_TRUE(grid.RemoveRows(2, 3));
  EXPECT_EQ(grid.GetValueRowCol(2, 1), "2.1");
  EXPECT_FALSE(grid.RemoveRows(0, 1));
  EXPECT_FALSE(grid.RemoveRows(3, 9));
  ASSERT_TRUE(grid.InsertCols(1, 1));
  EXPECT_EQ(grid.GetValueRowCol(1, 2), "1.1");
  EXPECT_EQ(grid.GetColWidth(1), grid.GetDefaultColWidth());
  ASSERT_TRUE(grid.SetColWidth(3, 3, 120));
  ASSERT_TRUE(grid.RemoveCols(1, 2));
  EXPECT_EQ(grid.GetColCount(), 2u);
  EXPECT_EQ(grid.GetValueRowCol(1, 1), "1.2");
  EXPECT_EQ(grid.GetColWidth(1), 120);
  ASSERT_TRUE(grid.HideCols(2, 2));
  EXPECT_TRUE(grid.IsColHidden(2));
  EXPECT_EQ(grid.GetColWidth(2), 0);
}

TEST_F(GridCoreTest, ClicksPressButtonsToggleCheckBoxesAndNeverOpenTheEditor) {
  struct Recorder : CGXGridCore {
    ROWCOL clickedRow = 0;
    int modified = 0;
    void OnClickedButtonRowCol(ROWCOL row, ROWCOL) override { clickedRow = row; }
    void OnModifyCell(ROWCOL, ROWCOL) override { ++modified; }
  } g;
  g.SetColCount(2);
  g.SetRowCount(2);
  g.SetStyleRange(CGXRange().SetCols(1), CGXStyle().SetControl(GX_IDS_CTRL_PUSHBTN));
  g.GetParam()->GetStandardStyle().SetUserAttribute(GX_IDS_UA_CHECKBOX_CHECKED, "TRUE")
      .SetUserAttribute(GX_IDS_UA_CHECKBOX_UNCHECKED, "FALSE");
  g.SetStyleRange(CGXRange().SetCols(2), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX3D));
  g.OnLButtonClickedRowCol(2, 1);
  EXPECT_EQ(g.clickedRow, 2u);
  g.OnLButtonClickedRowCol(1, 2);
  EXPECT_EQ(g.GetValueRowCol(1, 2), "TRUE");
  g.OnLButtonClickedRowCol(1, 2);
  EXPECT_EQ(g.GetValueRowCol(1, 2), "FALSE");
  EXPECT_EQ(g.modified, 2);
  g.SetStyleRange(CGXRange(2, 2), CGXStyle().SetEnabled(FALSE));
  g.OnLButtonClickedRowCol(2, 2);
  EXPECT_EQ(g.GetValueRowCol(2, 2), "");
}

TEST(GridCoreLarge, HoldsHundredThousandRowsWithOneStylePerColumn) {
  CGXGridCore g;
  g.SetColCount(6);
  g.SetRowCount(100000);
  g.SetStyleRange(CGXRange(1, 1, 100000, 6), CGXStyle().SetHorizontalAlignment(GX_HALIGN_RIGHT));
  g.GetData().SetValue(100000, 6, "last");
  EXPECT_EQ(g.GetValueRowCol(100000, 6), "last");
  EXPECT_EQ(g.GetData().GetStyle(1, 1), g.GetData().GetStyle(100000, 6));
}

}  // namespace
