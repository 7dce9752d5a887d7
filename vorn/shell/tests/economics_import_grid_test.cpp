// The economics database's daily table through unixODBC (an SQLite file) into the production
// history grid of each layout: every cumulative in the column of its quantity, the time as the
// project counts it, the start row kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dates/date.h"
#include "model/dataentry/economics_import.h"
#include "odbc/database.h"
#include "project_fixture.h"
#include "scratch_folder.h"
#include "shell/sheets/production_grid.h"

namespace vorn::shell::test {
namespace {

using vorn::model::CDailyVolumes;

class EconomicsImportGridTest : public ProjectFixture {
 protected:
  void SetUp() override {
    folder_ = FreshScratchFolder("vorn_aries");
    const CString connect = CString("DRIVER=SQLite3;Database=") + (folder_ / "aries.sqlite").c_str() + ";";
    ASSERT_TRUE(db_.OpenEx(connect, CDatabase::noOdbcDialog));
    db_.ExecuteSQL("CREATE TABLE AC_DAILY (PROPNUM VARCHAR(32), D_DATE TIMESTAMP, OIL DOUBLE, GAS DOUBLE, WATER DOUBLE)");
    for (const char* row : {"'P-1', '2016-04-05 00:00:00.000', 200, 1000, 20", "'P-2', '2016-04-05 00:00:00.000', 100, 1000, 0",
                            "'P-1', '2016-04-06 00:00:00.000', 300, 2000, 30", "'P-2', '2016-04-07 00:00:00.000', 0, 500, 50"}) {
      db_.ExecuteSQL(CString("INSERT INTO AC_DAILY VALUES (") + row + ")");
    }
  }
  void TearDown() override {
    db_.Close();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  CDatabase db_;
};

TEST_F(EconomicsImportGridTest, EachLayoutTakesEveryCumulativeInItsOwnColumn) {
  struct Case {
    const char* example;
    // The columns' labels (before the unit) and the cumulative each must show in the last row:
    // oil 600, gas 4500, water 100 of the daily barrels and Mscf.
    std::vector<std::pair<std::string, double>> columns;
    const char* lastTime;
  };
  const Case cases[] = {
      {"dry_gas_volumetric.vrn", {{"Gp", 4500 / 1e6}, {"Wp", 100 / 1e6}, {"Gi", 0}, {"Wi", 0}}, "04/07/2016"},
      {"wet_gas.vrn", {{"Gp", 4500 / 1e6}, {"Np", 600 / 1e6}, {"Wp", 100 / 1e6}, {"Gi", 0}, {"Wi", 0}}, "04/07/2016"},
      {"black_oil_aquifer.vrn", {{"Np", 0.6}, {"Gp", 4.5}, {"Wp", 0.1}, {"Gi", 0}, {"Wi", 0}}, "04/07/2016"},
      // Elapsed days from the start date 01/01/2016 (set below).
      {"black_oil_gas_cap.vrn", {{"Np", 0.6}, {"Gp", 4.5}, {"Wp", 0.1}, {"Gi", 0}, {"Wi", 0}}, "97"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    Open(c.example);
    if (doc_.GetTimeType() != CVornDoc::kDates) doc_.SetStartDate(CDate(2016, 1, 1));
    CStringArray numbers;
    CString refused;
    ASSERT_TRUE(vorn::model::PropertyNumbersOf("P-1\r\nP-2\r\n", numbers, refused));
    const std::vector<CDailyVolumes> days = vorn::model::ReadDailyVolumes(db_, numbers);
    ASSERT_EQ(days.size(), 3u);

    CProductionGrid grid;
    grid.SetHistory(&doc_.GetCase(0)->GetProductionArray(), doc_.GetReservoirType(), doc_.GetTimeType());
    const CString startRow = grid.GetValueRowCol(1, 1);
    grid.WriteRowsAfterStart(vorn::model::EconomicsRows(days, doc_));
    ASSERT_EQ(grid.GetRowCount(), 4u);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), startRow);
    EXPECT_EQ(grid.GetValueRowCol(4, 1), c.lastTime);
    ASSERT_EQ(grid.GetColCount(), c.columns.size() + 1);
    for (size_t i = 0; i < c.columns.size(); ++i) {
      const ROWCOL column = static_cast<ROWCOL>(i + 2);
      const std::string title = grid.GetValueRowCol(0, column).str();
      EXPECT_EQ(title.rfind(c.columns[i].first, 0), 0u) << title;
      EXPECT_DOUBLE_EQ(std::stod(grid.GetValueRowCol(4, column).str()), c.columns[i].second) << title;
    }
    // What the grid holds reads back as the history Apply gives the case.
    std::vector<vorn::model::CProductionRow> rows;
    EXPECT_TRUE(grid.SaveToHistory(rows)) << sink_.LastText().GetString();
    EXPECT_EQ(rows.size(), 4u);
  }
}

}  // namespace
}  // namespace vorn::shell::test
