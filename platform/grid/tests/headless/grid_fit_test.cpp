// Fitting cells to their texts without a window: breaking texts into lines, the room lines
// need, the title row and the row-title column fitted, and row heights that stay with their
// rows when others are inserted or removed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "grid/gxcore.h"

namespace {

// 10 pixels a character and lines 12 high: easy numbers to check against.
CSize TenPerChar(const CString& line) { return CSize(10 * line.GetLength(), 12); }

std::vector<CString> Lines(std::initializer_list<const char*> texts) {
  std::vector<CString> lines;
  for (const char* text : texts) lines.emplace_back(text);
  return lines;
}

TEST(GridTextLines, TextsBreakAtLineEndsAndWrapAtSpacesToTheWidth) {
  const struct {
    const char* text;
    int width;
    std::vector<CString> lines;
  } cases[] = {
      {"Oil rate", 100, Lines({"Oil rate"})},
      {"Oil rate", 0, Lines({"Oil rate"})},
      {"Cumulative oil production", 100, Lines({"Cumulative", "oil", "production"})},
      {"Cumulative oil production", 140, Lines({"Cumulative oil", "production"})},
      {"Gas rate\r\nMscf/d", 0, Lines({"Gas rate", "Mscf/d"})},
      {"Gas\nrate\rMscf/d", 0, Lines({"Gas", "rate", "Mscf/d"})},
      // A word wider than the column keeps a line of its own.
      {"Supercompressibility z", 50, Lines({"Supercompressibility", "z"})},
      {"", 50, Lines({""})},
  };
  for (const auto& c : cases) EXPECT_EQ(GXWrapText(c.text, c.width, TenPerChar), c.lines) << c.text << " / " << c.width;
}

TEST(GridTextLines, LinesNeedTheWidestLineAndEveryLineWithMargins) {
  EXPECT_EQ(GXFitLines(Lines({"ab", "abcd"}), TenPerChar), CSize(40 + 2 * GX_FIT_MARGIN_X, 24 + 2 * GX_FIT_MARGIN_Y));
  EXPECT_EQ(GXFitLines(Lines({""}), TenPerChar), CSize(2 * GX_FIT_MARGIN_X, 12 + 2 * GX_FIT_MARGIN_Y));
}

// A window that measures as TenPerChar does.
class MeasuringView : public IGXGridView {
 public:
  void GridChanged() override { ++changes; }
  void CurrentCellChanged(ROWCOL, ROWCOL) override {}
  BOOL GetEditorText(CString&) override { return FALSE; }
  void CloseEditor() override {}
  CSize MeasureText(const CString& line, BOOL) override {
    measured.insert(line.str());
    return TenPerChar(line);
  }
  int changes = 0;
  std::set<std::string> measured;
};

class GridFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.SetView(&view);
    grid.GetParam()->SetLockReadOnly(FALSE);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    grid.SetValueRange(CGXRange(0, 1), "Days");
    grid.SetValueRange(CGXRange(0, 2), "Cumulative gas production");
    grid.SetValueRange(CGXRange(0, 3), "A title in a hidden column that is long");
    grid.HideCols(3, 3);
    grid.SetColWidth(1, 2, 106);  // 100 pixels of text between the margins
  }
  MeasuringView view;
  CGXGridCore grid;
};

TEST_F(GridFitTest, TheTitleRowGrowsToItsWrappedTitlesAndTheTitlesShowSo) {
  ASSERT_TRUE(grid.ResizeRowHeightsToFit(CGXRange(0, 1, 0, 3)));
  // "Cumulative", "gas", "production": three lines; the hidden column does not count.
  EXPECT_EQ(grid.GetRowHeight(0), 3 * 12 + 2 * GX_FIT_MARGIN_Y);
  EXPECT_EQ(grid.GetCellLines(0, 2), Lines({"Cumulative", "gas", "production"}));
  EXPECT_EQ(grid.GetCellLines(0, 1), Lines({"Days"}));
  // Data cells are not wrapped.
  grid.SetValueRange(CGXRange(1, 2), "a long text in a narrow cell");
  EXPECT_EQ(grid.GetCellLines(1, 2), Lines({"a long text in a narrow cell"}));
  EXPECT_GT(view.changes, 0);
}

TEST_F(GridFitTest, TheRowTitleColumnFitsItsWidestTitleAndEmptyTitlesKeepItsWidth) {
  const int before = grid.GetColWidth(0);
  ASSERT_TRUE(grid.ResizeColWidthsToFit(CGXRange(0, 0, 4, 0)));
  EXPECT_EQ(grid.GetColWidth(0), before);
  grid.SetValueRange(CGXRange(2, 0), "Well 12");
  grid.SetValueRange(CGXRange(4, 0), "W-7");
  ASSERT_TRUE(grid.ResizeColWidthsToFit(CGXRange(0, 0, 4, 0)));
  EXPECT_EQ(grid.GetColWidth(0), 70 + 2 * GX_FIT_MARGIN_X);
  // An empty title row keeps its height too; a range outside the grid is refused.
  grid.SetRowCount(4);
  EXPECT_TRUE(grid.ResizeRowHeightsToFit(CGXRange(1, 1, 1, 2)));
  EXPECT_EQ(grid.GetRowHeight(1), 0);
  EXPECT_FALSE(grid.ResizeRowHeightsToFit(CGXRange(0, 3, 0, 1)));
}

TEST_F(GridFitTest, ColumnsFitTheirTitlesAndWidestValuesMeasuringOneValueOfEachForm) {
  grid.SetRowCount(10000);
  for (ROWCOL r = 1; r <= 10000; ++r) {
    grid.SetValueRange(CGXRange(r, 1), CString(std::to_string(r).c_str()));
    grid.SetValueRange(CGXRange(r, 2), "1");
  }
  grid.SetValueRange(CGXRange(9999, 2), "-1.5e-300");
  view.measured.clear();
  const int hidden = grid.GetColWidth(3);
  ASSERT_TRUE(grid.FitColWidthsToValues(1, 3, 30));
  // "10000" is the widest value of column 1; the title "Days" is narrower.
  EXPECT_EQ(grid.GetColWidth(1), 50 + 2 * GX_FIT_MARGIN_X);
  // The title is the widest of column 2 ("Cumulative gas production", unwrapped).
  EXPECT_EQ(grid.GetColWidth(2), 250 + 2 * GX_FIT_MARGIN_X);
  // Five forms in column 1 ("0" to "00000"), two values and the titles in column 2; the hidden
  // column is left alone.
  EXPECT_LE(view.measured.size(), 5u + 2u + 2u);
  EXPECT_EQ(grid.GetColWidth(3), hidden);
  // A narrow column keeps the least width asked for.
  grid.SetValueRange(CGXRange(0, 1), "D");
  grid.SetRowCount(1);
  ASSERT_TRUE(grid.FitColWidthsToValues(1, 1, 30));
  EXPECT_EQ(grid.GetColWidth(1), 30);
  EXPECT_FALSE(grid.FitColWidthsToValues(0, 1, 30));
  EXPECT_FALSE(grid.FitColWidthsToValues(2, 4, 30));
}

TEST_F(GridFitTest, RowHeightsStayWithTheirRows) {
  ASSERT_TRUE(grid.SetRowHeight(0, 0, 30));
  ASSERT_TRUE(grid.SetRowHeight(3, 3, 40));
  ASSERT_TRUE(grid.InsertRows(2, 2));
  EXPECT_EQ(grid.GetRowHeight(3), 0);
  EXPECT_EQ(grid.GetRowHeight(5), 40);
  ASSERT_TRUE(grid.RemoveRows(1, 2));
  EXPECT_EQ(grid.GetRowHeight(3), 40);
  ASSERT_TRUE(grid.RemoveRows(3, 3));
  EXPECT_EQ(grid.GetRowHeight(3), 0);
  ASSERT_TRUE(grid.SetRowHeight(3, 3, 40));
  grid.SetRowCount(2);
  grid.SetRowCount(4);
  EXPECT_EQ(grid.GetRowHeight(3), 0);
  EXPECT_EQ(grid.GetRowHeight(0), 30);
  EXPECT_FALSE(grid.SetRowHeight(2, 9, 20));
}

}  // namespace
