// CZebGrid's editing without a window: copy and paste text, text export, the context menu,
// row and column insertion and deletion, column sizing and the typed cell kinds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scratch_folder.h"
#include "zeb_grid_fixture.h"

namespace {

class GridEditing : public ::testing::Test, public ZebGridFixture {
 protected:
  void SetUp() override {
    Add<CZGStringColAttrib>("A");
    Add<CZGStringColAttrib>("B");
    Fill({{"a1", "b1"}, {"a2", "b2"}, {"a3", "b3"}, {"a4", "b4"}, {"a5", "b5"}});
    for (int r = 1; r <= 5; ++r) grid.GetColAttrib(1)->GetGrid()->GetData().SetValue(ROWCOL(r), 0, CString(std::to_string(r)));
  }
  CString Clipboard() {
    CString text;
    grid.GetClipboard().GetText(text);
    return text;
  }
  CString Column(int c) {
    CString all;
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r) all += grid.GetValueRowCol(r, ROWCOL(c)) + " ";
    return all;
  }
};

TEST_F(GridEditing, CopyOfRowsColumnsAndTableLeavesTitlesOutByDefault) {
  grid.SelectRange(CGXRange().SetRows(2, 3));
  ASSERT_TRUE(grid.Copy());
  EXPECT_EQ(Clipboard(), "a2\tb2\r\na3\tb3\r\n");
  grid.ClearSelection();
  grid.SelectRange(CGXRange().SetCols(2));
  ASSERT_TRUE(grid.Copy());
  EXPECT_EQ(Clipboard(), "b1\r\nb2\r\nb3\r\nb4\r\nb5\r\n");
  grid.OnCopyColHeaders();
  EXPECT_EQ(Clipboard(), "");  // column titles only: no rows below the title row unless flag 2
  grid.GetParam()->SetClipboardFlags(grid.GetParam()->GetClipboardFlags() | GX_DNDCOLHEADER | GX_DNDROWHEADER);
  grid.ClearSelection();
  grid.SelectRange(CGXRange().SetRows(1));
  ASSERT_TRUE(grid.Copy());
  EXPECT_EQ(Clipboard(), "1\ta1\tb1\r\n");
  grid.OnCopyData();
  EXPECT_EQ(Clipboard(), "a1\tb1\r\n");
}

TEST_F(GridEditing, CopyLeavesOutALastPointerColumn) {
  Add<CZGPtrColAttrib>("Item");
  grid.GetColAttrib(3)->SetContents(1, CString("1234"));
  grid.SelectRange(CGXRange().SetRows(1));
  ASSERT_TRUE(grid.Copy());
  EXPECT_EQ(Clipboard(), "a1\tb1\r\n");
}

TEST_F(GridEditing, CopyWithoutSelectionOrCurrentCellFails) {
  EXPECT_FALSE(grid.Copy());
  grid.SetCurrentCell(4, 2);
  ASSERT_TRUE(grid.Copy());
  EXPECT_EQ(Clipboard(), "b4\r\n");
}

TEST_F(GridEditing, PasteAddsRowsWhenRowEditingIsOnAndNeverColumnsWhenColumnEditingIsOff) {
  grid.GetClipboard().SetText("x\ty\tz\r\np\tq\tr\r\n");
  grid.SetCurrentCell(5, 1);
  grid.OnPaste();
  EXPECT_EQ(grid.GetRowCount(), 6u);
  EXPECT_EQ(grid.GetColCount(), 2u);
  EXPECT_EQ(grid.GetColAttribs().GetSize(), 2);
  EXPECT_EQ(grid.GetValueRowCol(6, 2), "q");
  EXPECT_TRUE(grid.GetModifiedFlag());
  grid.m_bRowEdit = FALSE;
  grid.SetCurrentCell(6, 1);
  grid.OnPaste();
  EXPECT_EQ(grid.GetRowCount(), 6u);
  EXPECT_EQ(grid.GetValueRowCol(6, 1), "x");
}

// Ctrl+V runs the grid's Edit Paste command, not the kit's paste alone: the grid is marked
// modified and its columns are sized again, as after Paste from the context menu.
TEST_F(GridEditing, PasteByKeyboardIsTheEditPasteCommand) {
  grid.m_bColumnEdit = TRUE;
  ASSERT_TRUE(grid.AdjustColSize(15));
  grid.GetClipboard().SetText("x\ty\tz\r\n");
  grid.SetCurrentCell(1, 1);
  ASSERT_TRUE(grid.PasteFromKeyboard());
  EXPECT_EQ(grid.GetValueRowCol(1, 3), "z");
  EXPECT_TRUE(grid.GetModifiedFlag());
  EXPECT_EQ(grid.GetColWidth(3), grid.GetColWidth(1));
  grid.SelectRange(CGXRange().SetRows(2));
  ASSERT_TRUE(grid.CopyFromKeyboard());
  EXPECT_EQ(Clipboard(), "a2\tb2\t\r\n");
}

TEST_F(GridEditing, PasteWithColumnEditingAddsTextColumns) {
  grid.m_bColumnEdit = TRUE;
  grid.GetClipboard().SetText("x\ty\tz\r\n");
  grid.SetCurrentCell(1, 1);
  grid.OnPaste();
  EXPECT_EQ(grid.GetColCount(), 3u);
  ASSERT_EQ(grid.GetColAttribs().GetSize(), 3);
  EXPECT_EQ(grid.GetColAttrib(3)->GetColNum(), 3);
  EXPECT_TRUE(grid.GetColAttrib(3)->IsKindOf(RUNTIME_CLASS(CZGStringColAttrib)));
  EXPECT_EQ(grid.GetValueRowCol(1, 3), "z");
}

TEST_F(GridEditing, OutputToFileWithAndWithoutTitles) {
  grid.GetColAttrib(1)->SetContents(0, CString("A"));
  const std::filesystem::path path = FreshScratchFolder("zeb_grid_output") / "output.txt";
  struct Case {
    BOOL rowHeaders, columnHeaders, selection;
    const char* expected;
  } cases[] = {
      {FALSE, FALSE, FALSE, "a1,b1\r\na2,b2\r\na3,b3\r\na4,b4\r\na5,b5\r\n"},
      {TRUE, TRUE, FALSE, ",A,B\r\n1,a1,b1\r\n2,a2,b2\r\n3,a3,b3\r\n4,a4,b4\r\n5,a5,b5\r\n"},
      {FALSE, FALSE, TRUE, "b2\r\nb3\r\n"},
  };
  auto output = [&](const Case& c) {
    {
      CFile file;
      EXPECT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
      EXPECT_TRUE(grid.OutputToFile(&file, ',', c.rowHeaders, c.columnHeaders, c.selection));
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), c.expected);
  };
  grid.SelectRange(CGXRange(2, 2, 3, 2));
  for (const Case& c : cases) output(c);
  // Whole rows selected: those rows with every column.
  grid.ClearSelection();
  grid.SelectRange(CGXRange().SetRows(2, 3));
  output({FALSE, FALSE, TRUE, "a2,b2\r\na3,b3\r\n"});
  output({TRUE, FALSE, TRUE, "2,a2,b2\r\n3,a3,b3\r\n"});
  CFile closed;
  EXPECT_FALSE(grid.OutputToFile(&closed, ',', FALSE, FALSE, FALSE));
  std::filesystem::remove_all(path.parent_path());
}

std::vector<UINT> Ids(const std::vector<CZebGridMenuItem>& items) {
  std::vector<UINT> ids;
  for (const auto& item : items) ids.push_back(item.id);
  return ids;
}

TEST_F(GridEditing, ContextMenuItemsFollowTheClickAndTheSwitches) {
  grid.GetClipboard().SetText("x");
  EXPECT_EQ(Ids(grid.ContextMenuItems(2, 1)),
            (std::vector<UINT>{57634, 57637, 0, 34000, 34001, 34002, 0, 34008}));
  EXPECT_EQ(Ids(grid.ContextMenuItems(0, 1)), (std::vector<UINT>{57634, 57637}));
  grid.m_bColumnEdit = TRUE;
  EXPECT_EQ(Ids(grid.ContextMenuItems(0, 1)), (std::vector<UINT>{57634, 57637, 0, 34003, 34004}));
  grid.GetParam()->SetClipboardFlags(grid.GetParam()->GetClipboardFlags() | GX_DNDCOLHEADER | GX_DNDROWHEADER);
  EXPECT_EQ(Ids(grid.ContextMenuItems(0, 0)), (std::vector<UINT>{57634, 34007, 34005, 34006, 57637}));
  EXPECT_EQ(grid.ContextMenuItems(0, 0)[0].text, "&Copy All\tCtrl+C");
  // Paste is greyed on a row-title click when any column is disabled.
  grid.EnableColumn(2, FALSE, FALSE);
  auto pasteEnabled = [&](ROWCOL row, ROWCOL col) {
    for (const auto& item : grid.ContextMenuItems(row, col))
      if (item.id == ID_ZEBGRID_EDIT_PASTE) return item.enabled;
    return FALSE;
  };
  EXPECT_FALSE(pasteEnabled(3, 0));
  EXPECT_FALSE(pasteEnabled(3, 2));
  EXPECT_TRUE(pasteEnabled(3, 1));
}

TEST_F(GridEditing, DeleteRemovesExactlyTheSelectedRows) {
  grid.SelectRange(CGXRange().SetRows(2));
  grid.SelectRange(CGXRange().SetRows(5));
  ASSERT_TRUE(grid.DeleteSelectedRows());
  EXPECT_EQ(Column(1), "a1 a3 a4 ");
  // A cell selection is not a whole row: the command refuses with its message.
  grid.SelectRange(CGXRange(1, 1));
  grid.OnDeleteRow();
  EXPECT_EQ(sink.LastText(), "To delete a row, the entire row must be selected.");
  EXPECT_EQ(grid.GetRowCount(), 3u);
}

TEST_F(GridEditing, DeleteRemovesExactlyTheSelectedColumnsAndTheirAttributes) {
  Add<CZGDblColAttrib>("C");
  grid.SelectRange(CGXRange().SetCols(1));
  grid.SelectRange(CGXRange().SetCols(3));
  ASSERT_TRUE(grid.DeleteSelectedColumns());
  ASSERT_EQ(grid.GetColCount(), 1u);
  ASSERT_EQ(grid.GetColAttribs().GetSize(), 1);
  EXPECT_EQ(grid.GetValueRowCol(0, 1), "B");
  EXPECT_EQ(grid.GetColAttrib(1)->GetColNum(), 1);
  EXPECT_TRUE(grid.GetColAttrib(1)->IsKindOf(RUNTIME_CLASS(CZGStringColAttrib)));
}

TEST_F(GridEditing, InsertRowsBeforeTheSelectionOrAppendOne) {
  grid.SelectRange(CGXRange().SetRows(3, 5));
  ASSERT_TRUE(grid.InsertRow(-1));
  EXPECT_EQ(Column(1), "a1 a2    a3 a4 a5 ");
  grid.ClearSelection();
  grid.ResetCurrentCell();
  ASSERT_TRUE(grid.InsertRow(-1));
  EXPECT_EQ(grid.GetRowCount(), 9u);
  grid.OnAppendRow();
  EXPECT_EQ(grid.GetRowCount(), 10u);
  EXPECT_EQ(CurrentRow(), 10u);
}

TEST_F(GridEditing, InsertColumnsInteractivelyAndAtAPlace) {
  grid.SetCurrentCell(1, 1);
  ASSERT_TRUE(grid.InsertColumn(nullptr));
  EXPECT_EQ(grid.GetValueRowCol(0, 2), "A");
  EXPECT_EQ(grid.GetValueRowCol(1, 2), "a1");
  EXPECT_EQ(grid.GetColAttrib(2)->GetColNum(), 2);
  grid.SetCurrentCell(1, 3);
  sink.PushAnswer(IDYES);
  ASSERT_TRUE(grid.InsertColumn(nullptr));
  EXPECT_EQ(sink.LastText(), "Do you want to append the new Column?");
  EXPECT_EQ(grid.GetColCount(), 4u);
  EXPECT_EQ(grid.GetValueRowCol(1, 3), "b1");
}

TEST_F(GridEditing, FillDownAndTruncation) {
  grid.SelectRange(CGXRange(2, 1, 4, 2));
  grid.EnableColumn(2, FALSE, FALSE);
  grid.OnFillDown();
  EXPECT_EQ(Column(1), "a1 a2 a2 a2 a5 ");
  EXPECT_EQ(Column(2), "b1 b2 b3 b4 b5 ");
  grid.SetRowCount(8);
  grid.GetColAttrib(1)->SetContents(7, CString(" "));
  grid.TruncateEmptyRows();
  EXPECT_EQ(grid.GetRowCount(), 7u);
}

TEST_F(GridEditing, ColumnSizing) {
  grid.clientWidth = 300;
  Add<CZGStringColAttrib>("C");
  ASSERT_TRUE(grid.AdjustColSize(15));
  EXPECT_EQ(grid.GetColWidth(0), 16);
  EXPECT_EQ(grid.GetColWidth(1), 88);
  grid.clientWidth = 400;
  CWordArray two;
  two.Add(25);
  two.Add(75);
  EXPECT_FALSE(grid.AdjustColSizes(0, two));  // three columns
  grid.GetColAttribs().Clean();
  grid.SetColCount(2);
  ASSERT_TRUE(grid.AdjustColSizes(0, two));
  EXPECT_EQ(grid.GetColWidth(1), 100);
  EXPECT_EQ(grid.GetColWidth(2), 300);
  EXPECT_EQ(grid.GetColWidth(0), 0);
}

TEST_F(GridEditing, TypedCellKinds) {
  auto* check = Add<CZGBoolColAttrib>("On");
  EXPECT_FALSE(check->SetContents(0, TRUE));
  ASSERT_TRUE(check->SetContents(2, TRUE));
  EXPECT_TRUE(check->GetContents(2));
  check->CZGColAttrib::SetContents(3, CString("true"));
  EXPECT_FALSE(check->GetContents(3));
  CStringArray choices;
  choices.Add("Oil");
  choices.Add("Gas");
  auto* combo = Add<CZGComboBoxColAttrib>("Fluid", choices);
  EXPECT_EQ(combo->GetCurSel(1), -1);
  EXPECT_EQ(combo->SetCurSel(1, 1), 1);
  EXPECT_EQ(combo->GetCurSel(1), 1);
  CString text;
  EXPECT_STREQ(combo->GetCurSel(1, text), "Gas");
  EXPECT_EQ(combo->GetStyle().GetChoiceList(), "Oil\nGas");
  auto* date = Add<CZGDateColAttrib>("Date");
  CDate day(2020, 3, 15);
  ASSERT_TRUE(date->SetContents(1, day));
  EXPECT_EQ(grid.GetValueRowCol(1, 5), "03/15/2020");
  COleDateTime time(2020, 3, 15, 0, 0, 0);
  ASSERT_TRUE(date->SetContents(2, time));
  EXPECT_EQ(grid.GetValueRowCol(2, 5), "03\\15\\2020");
  int value = 7;
  auto* pointer = Add<CZGPtrColAttrib>("Item");
  ASSERT_TRUE(pointer->SetContents(1, &value));
  EXPECT_EQ(pointer->GetContents(1), &value);
  EXPECT_EQ(pointer->GetContents(2), nullptr);
  EXPECT_EQ(grid.GetColAttribs().GetAt(0), nullptr);
  EXPECT_EQ(grid.GetColAttribs().GetAt(grid.GetColAttribs().GetSize() + 1), nullptr);
}

}  // namespace
