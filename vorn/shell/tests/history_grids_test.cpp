// The history grids without a window: their columns and start row, what Apply reads back
// (trailing rows dropped, empty cells filled or refused, the column checks), every digit kept
// from history to grid and back, and the row commands' refusals around the start row.
#include <gtest/gtest.h>

#include "grid/gxstyle.h"
#include "model/history/production.h"
#include "project_fixture.h"
#include "shell/sheets/history_grid.h"
#include "shell/sheets/points_grid.h"
#include "shell/sheets/pressure_history_page.h"
#include "shell/sheets/production_grid.h"

namespace vorn::shell::test {
namespace {

using vorn::model::CProductionRow;
using vorn::model::EProductionQuantity;

class HistoryGridsTest : public ProjectFixture {
 protected:
  void SetUp() override { Open("dry_gas_volumetric.vrn"); }
  CVornCase& Case() { return *doc_.GetCase(0); }
  void Load(const CProductionArray& history) { grid_.SetHistory(&history, doc_.GetReservoirType(), doc_.GetTimeType()); }
  CString Cell(ROWCOL row, ROWCOL column) const { return grid_.GetValueRowCol(row, column); }
  void Type(ROWCOL row, ROWCOL column, const char* text) { grid_.GetColAttrib(int(column))->SetContents(int(row), text); }
  std::vector<CProductionRow> Apply() {
    std::vector<CProductionRow> rows;
    applied_ = grid_.SaveToHistory(rows);
    return rows;
  }

  CProductionGrid grid_;
  BOOL applied_ = FALSE;
};

TEST_F(HistoryGridsTest, AStartOnlyHistoryGivesFiftyRowsWithTheStartRowReadOnlyInBoldBlue) {
  CProductionArray startOnly;
  startOnly.Add(new CProduction);
  doc_.SetReservoirType(CVornDoc::kWetGas);
  Load(startOnly);
  EXPECT_EQ(grid_.GetRowCount(), 50u);
  ASSERT_EQ(grid_.GetColCount(), 6u);
  CString start;
  doc_.GetStartDate()->FmtMMsDDsYYYY(start);
  EXPECT_EQ(Cell(1, 1), start);
  EXPECT_EQ(Cell(1, 2), "0");
  EXPECT_EQ(Cell(0, 2), "Gp (Dry)\n" + doc_.GetVolumeUnit(CVornDoc::kGasVolume, TRUE));
  EXPECT_EQ(Cell(0, 3), "Npc\n" + doc_.GetVolumeUnit(CVornDoc::kOilVolume, TRUE));
  EXPECT_EQ(Cell(0, 4).Left(3), "Wp\n");
  const CGXStyle first = grid_.ComposeStyle(1, 2);
  EXPECT_TRUE(grid_.IsReadOnlyCell(1, 2));
  EXPECT_TRUE(first.GetBold());
  EXPECT_EQ(first.GetTextColor(), RGB(0, 0, 255));
  // Row headers count from 0, so the start row is 0.
  EXPECT_EQ(grid_.GetRowHeaderText(1), "0");
  EXPECT_EQ(grid_.GetRowHeaderText(50), "49");
  EXPECT_FALSE(grid_.IsReadOnlyCell(2, 2));
  EXPECT_FALSE(grid_.ComposeStyle(2, 2).GetBold());
  // Day counts show whole days.
  doc_.SetTimeType(CVornDoc::kElapsedDays);
  CProductionGrid days;
  days.SetHistory(&startOnly, CVornDoc::kDryGas, CVornDoc::kElapsedDays);
  EXPECT_EQ(days.GetValueRowCol(1, 1), "0");
  EXPECT_EQ(days.GetValueRowCol(0, 1), "Time\n(Days)");
}

TEST_F(HistoryGridsTest, TheHistoryComesBackWithEveryDigitAndTrailingRowsDropped) {
  CProductionArray& history = Case().GetProductionArray();
  history.GetAt(1)->SetGp(history.GetAt(1)->GetGp() + 1.0 / 3.0);
  Load(history);
  grid_.SetRowCount(grid_.GetRowCount() + 5);
  const std::vector<CProductionRow> rows = Apply();
  ASSERT_TRUE(applied_) << sink_.LastText().GetString();
  ASSERT_EQ(rows.size(), static_cast<size_t>(history.GetCount()));
  for (int i = 0; i < history.GetCount(); ++i) {
    EXPECT_EQ(rows[size_t(i)].timeValue, history.GetAt(i)->GetTimeValue()) << i;
    EXPECT_EQ(rows[size_t(i)][EProductionQuantity::kGp], history.GetAt(i)->GetGp()) << i;
    EXPECT_EQ(rows[size_t(i)][EProductionQuantity::kWp], history.GetAt(i)->GetWp()) << i;
  }
  EXPECT_EQ(grid_.GetRowCount(), static_cast<ROWCOL>(history.GetCount()));
}

TEST_F(HistoryGridsTest, AnEmptyCellIsOfferedTheValueAboveAndANoRefusesTheApply) {
  Load(Case().GetProductionArray());
  const CString above = Cell(2, 2);
  Type(3, 2, "");
  sink_.PushAnswer(IDNO);
  Apply();
  EXPECT_FALSE(applied_);
  ASSERT_GE(sink_.Messages().size(), 2u);
  EXPECT_NE(sink_.Messages()[0].text.Find("(3, 2) Empty cells not allowed. Would you like to fill empty cells with"), -1);
  EXPECT_EQ(sink_.LastText(), "Empty Cells Not Allowed");
  EXPECT_EQ(Cell(3, 2), "");

  sink_.Clear();
  sink_.PushAnswer(IDYES);
  Apply();
  EXPECT_TRUE(applied_) << sink_.LastText().GetString();
  EXPECT_EQ(Cell(3, 2), above);
}

TEST_F(HistoryGridsTest, TimesMustRiseStrictlyAndCumulativesMayStayButNotFall) {
  struct Row {
    const char* what;
    ROWCOL row, column;
    CString text;
    bool applies;
  };
  Load(Case().GetProductionArray());
  const CString secondDate = Cell(2, 1), secondGp = Cell(2, 2);
  const Row rows[] = {
      {"equal dates", 3, 1, secondDate, false},
      {"equal Gp", 3, 2, secondGp, true},
      {"falling Gp", 3, 2, "0.000001", false},
  };
  for (const Row& row : rows) {
    CProductionGrid grid;
    grid.SetHistory(&Case().GetProductionArray(), doc_.GetReservoirType(), doc_.GetTimeType());
    grid.GetColAttrib(int(row.column))->SetContents(int(row.row), row.text);
    std::vector<CProductionRow> read;
    sink_.Clear();
    EXPECT_EQ(grid.SaveToHistory(read) != FALSE, row.applies) << row.what << ": " << sink_.LastText().GetString();
  }
}

TEST_F(HistoryGridsTest, RowsAreNeverInsertedBeforeNorDeletedAtTheStartRow) {
  Load(Case().GetProductionArray());
  const ROWCOL rows = grid_.GetRowCount();
  grid_.SetCurrentCell(1, 2);
  InsertRowsAfterStart(grid_);
  EXPECT_EQ(sink_.LastText(), "Can not insert before the first row.");
  grid_.SetCurrentCell(3, 2);
  DeleteRowsAfterStart(grid_);
  EXPECT_EQ(sink_.LastText(), "To delete a row, the entire row must be selected.");
  grid_.SelectRange(CGXRange().SetRows(1, 2));
  DeleteRowsAfterStart(grid_);
  EXPECT_EQ(sink_.LastText(), "Cannot Delete the first row.");
  EXPECT_EQ(grid_.GetRowCount(), rows);
  grid_.ClearSelection();
  grid_.SelectRange(CGXRange().SetRows(2, 3));
  DeleteRowsAfterStart(grid_);
  EXPECT_EQ(grid_.GetRowCount(), rows - 2);
  grid_.ClearSelection();
  grid_.SetCurrentCell(2, 2);
  InsertRowsAfterStart(grid_);
  EXPECT_EQ(grid_.GetRowCount(), rows - 1);
}

TEST_F(HistoryGridsTest, ThePressureGridReadsBackItsPointsAndChecksTheirRange) {
  const std::vector<vorn::model::CPressurePoint> points = vorn::model::PressurePointsOf(Case().GetPressureArray());
  struct Row {
    const char* what;
    CString pressure;
    bool reads;
  };
  const Row rows[] = {{"unchanged", "", true}, {"zero", "0", false}, {"above 30000", "30001", false}};
  for (const Row& row : rows) {
    CPressureGrid grid;
    grid.Load(points, doc_.GetTimeType());
    EXPECT_TRUE(grid.IsReadOnlyCell(1, 2));
    if (!row.pressure.IsEmpty()) grid.GetColAttrib(2)->SetContents(2, row.pressure);
    std::vector<vorn::model::CPressurePoint> read;
    EXPECT_EQ(grid.ReadPoints(read) != FALSE, row.reads) << row.what;
    if (!row.reads) continue;
    ASSERT_EQ(read.size(), points.size());
    for (size_t i = 0; i < read.size(); ++i) {
      EXPECT_EQ(read[i].timeValue, points[i].timeValue) << i;
      EXPECT_EQ(read[i].pressure, points[i].pressure) << i;
    }
  }
  CPressureGrid initialOnly;
  initialOnly.Load({points.front()}, doc_.GetTimeType());
  EXPECT_EQ(initialOnly.GetRowCount(), kRoomToType);
}

TEST_F(HistoryGridsTest, ThePointsGridIsOneValueColumnThatRefusesValuesOutOfRange) {
  EXPECT_STREQ(CPointsGrid::RegisterClass(), "CPointsGrid");
  EXPECT_STREQ(CPointsGrid::RegisterClass(), "CPointsGrid");
  for (const auto& [text, valid] : std::vector<std::pair<const char*, bool>>{
           {"0.00001", true}, {"500", true}, {"0.000001", false}, {"500.1", false}}) {
    CPointsGrid grid;
    grid.Initialize();
    ASSERT_EQ(grid.GetColCount(), 1u);
    EXPECT_EQ(grid.GetRowCount(), 1u);
    EXPECT_EQ(grid.GetValueRowCol(0, 1), "Value");
    grid.GetColAttrib(1)->SetContents(1, text);
    EXPECT_EQ(grid.ValidateGrid() != FALSE, valid) << text;
  }
  CPointsGrid::UnregisterClass();
}

}  // namespace
}  // namespace vorn::shell::test
