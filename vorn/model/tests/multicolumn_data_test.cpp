// The tables a grid shows straight from the case's data: their row counts as rows are
// inserted and removed (with and without an initial row), edits past the end, the refusals,
// Kg/Ko and the gas-cap changes, and the change sink.
#include <gtest/gtest.h>

#include "dates/date.h"
#include "model/dataentry/multicolumn_data.h"
#include "model/history/production.h"
#include "model/history/well_data.h"
#include "model/prediction/gcp_series.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

struct CCountingSink : IDataEvent {
  void OnDataChanged() override { ++changes; }
  int changes = 0;
};

const CTimeAxis kDates{true, CDate(2015, 1, 1).JulianValue()};
const CTimeAxis kDays{false, 0.0};

TEST(MulticolumnDataTest, AWellCountTableOverAnEmptyHistoryShowsTheInitialRowAndNineteenMore) {
  CWellData data;
  data.SetInitialWellCount(4);
  CCountingSink sink;
  const auto table = WellCountTable(data, kDates, &sink);
  EXPECT_EQ(table->RowCount(), 20);
  EXPECT_EQ(table->ColumnCount(), 3);
  EXPECT_EQ(table->CellText(0, 1), "Date (mm/dd/yyyy)");
  EXPECT_EQ(table->CellText(0, 2), "Delta Well Count");
  EXPECT_EQ(table->CellText(1, 1), "01/01/2015");
  EXPECT_EQ(table->CellText(1, 2), "");
  EXPECT_EQ(table->CellText(1, 3), "4");
  EXPECT_EQ(table->CellText(7, 0), "6");
  EXPECT_TRUE(table->Column(1)->IsReadOnly(1));
  EXPECT_TRUE(table->Column(1)->IsShown(1));
  EXPECT_FALSE(table->StoreCell(1, 1, "02/01/2015"));
  EXPECT_FALSE(table->StoreCell(0, 2, "1"));
  EXPECT_EQ(WellCountTable(data, kDays, &sink)->CellText(0, 1), "Time\n(Days)");
}

TEST(MulticolumnDataTest, ADateTypedPastTheEndMakesTheEntriesBeforeItFromTheInitialValues) {
  CWellData data;
  data.SetInitialFBHP(850.0);
  CCountingSink sink;
  const auto table = FBHPTable(data, kDates, &sink);
  EXPECT_TRUE(table->StoreCell(5, 1, "03/15/2015"));
  ASSERT_EQ(data.GetFBHPHistorySize(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(data.GetFBHPValue(i), 850.0) << i;
  EXPECT_EQ(data.GetFBHPDays(3), CDate(2015, 3, 15).JulianValue() - kDates.startJulian);
  EXPECT_EQ(table->CellText(5, 1), "03/15/2015");
  EXPECT_EQ(table->CellText(5, 2), "850.000");
  EXPECT_EQ(sink.changes, 1);
  // An impossible date is refused; letters in a number cell change nothing but are accepted.
  EXPECT_FALSE(table->StoreCell(5, 1, "13/01/2015"));
  EXPECT_TRUE(table->StoreCell(5, 2, "abc"));
  EXPECT_EQ(data.GetFBHPValue(3), 850.0);
  EXPECT_EQ(sink.changes, 1);
  // The initial row's FBHP is the initial value.
  EXPECT_TRUE(table->StoreCell(1, 2, "900"));
  EXPECT_EQ(data.GetInitialFBHP(), 900.0);
}

TEST(MulticolumnDataTest, RowsInsertedAndRemovedMoveTheCountAndTheEntries) {
  struct Row {
    const char* what;
    bool initialRow;
    bool insert;
    int first, last;  // insertion: row, count
    bool accepted;
    int rowsAfter, entriesAfter;
  };
  // Five entries: with the initial row 20 rows, without it 20 rows too.
  const Row rows[] = {
      {"insert before the initial row's entries", true, true, 1, 2, true, 22, 7},
      {"insert in the data", true, true, 4, 1, true, 21, 6},
      {"insert past the data", true, true, 12, 3, true, 23, 5},
      {"remove two entries", true, false, 3, 4, true, 18, 3},
      {"remove the initial row alone", true, false, 1, 1, false, 20, 5},
      {"remove from the initial row", true, false, 1, 2, true, 19, 4},
      {"remove past the data", true, false, 10, 12, true, 17, 5},
      {"table: insert at the top", false, true, 1, 2, true, 22, 7},
      {"table: remove two", false, false, 2, 3, true, 18, 3},
      {"table: remove past the data", false, false, 8, 9, true, 18, 5},
  };
  for (const Row& row : rows) {
    CWellData data;
    CCountingSink sink;
    if (row.initialRow) {
      data.InsertFBHPRows(0, 5);
    } else {
      data.InsertViscosityRows(0, 5);
    }
    const auto table = row.initialRow ? FBHPTable(data, kDays, &sink) : ViscosityTable(data, &sink);
    ASSERT_EQ(table->RowCount(), 20) << row.what;
    const bool accepted = row.insert ? table->InsertRows(row.first, row.last) : table->RemoveRows(row.first, row.last);
    EXPECT_EQ(accepted, row.accepted) << row.what;
    EXPECT_EQ(table->RowCount(), row.rowsAfter) << row.what;
    EXPECT_EQ(row.initialRow ? data.GetFBHPHistorySize() : data.GetViscosityRowCount(), row.entriesAfter) << row.what;
    EXPECT_EQ(sink.changes, row.entriesAfter != 5 ? 1 : 0) << row.what;
  }
}

TEST(MulticolumnDataTest, KgKoShowsDashesWhereKroIsTooSmallToDivideBy) {
  EXPECT_EQ(KgKoText(0.0, 0.5), "--");
  EXPECT_EQ(KgKoText(1e-12, 0.5), "--");
  EXPECT_EQ(KgKoText(0.5, 0.25), "0.500");
  CWellData data;
  const auto table = RelPermTable(data, nullptr);
  EXPECT_TRUE(table->StoreCell(1, 1, "0.8"));
  EXPECT_EQ(table->CellText(1, 4), "--");
  EXPECT_TRUE(table->StoreCell(1, 2, "0.4"));
  EXPECT_TRUE(table->StoreCell(1, 3, "0.1"));
  EXPECT_EQ(table->CellText(1, 4), "0.250");
  EXPECT_TRUE(table->Column(4)->IsReadOnly(1));
  EXPECT_FALSE(table->StoreCell(1, 4, "3"));
}

TEST(MulticolumnDataTest, TheGasCapTableFollowsItsPointsAndADeltaMovesTheLaterOnes) {
  CGCPSeries series;
  series.InsertPoints(0, 4);
  for (int i = 0; i < 4; ++i) {
    series.SetTime(i, 30.0 * i);
    series.SetGpg(i, 5.0 * i);
  }
  const CProductionArray history;
  CCountingSink sink;
  const auto table = GasCapTable(series, history, kDays, "(Bscf)", &sink);
  EXPECT_EQ(table->RowCount(), 4);
  EXPECT_EQ(table->CellText(0, 3), "Delta Gpg\n(Bscf)");
  EXPECT_EQ(table->CellText(3, 3), "5.000");
  EXPECT_TRUE(table->StoreCell(3, 3, "7"));
  EXPECT_EQ(series.GetGpg(2), 12.0);
  EXPECT_EQ(series.GetGpg(3), 17.0);
  EXPECT_EQ(series.GetGpg(1), 5.0);
  EXPECT_TRUE(table->RemoveRows(1, 2));
  EXPECT_EQ(table->RowCount(), 2);
  EXPECT_EQ(sink.changes, 2);
}

}  // namespace
}  // namespace vorn::model::testing
