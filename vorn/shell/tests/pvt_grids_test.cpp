// The PVT table grids without a window: the cells a user types are checked as the grid checks
// them (empties, limits, the sort orders of the typed pressure order, strictly falling Bo and
// Rs with Calc Bo) before the table is written, falling or rising alike; and the gas grid
// keeps Bg and Z in step.
#include <gtest/gtest.h>

#include <vector>

#include "core/messages.h"
#include "model/pvt/pvt_data.h"
#include "shell/sheets/pvt_grids.h"

namespace vorn::shell::test {
namespace {

using vorn::model::EPVTGrid;

class PVTGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_.SetPb(3000.0);
    work_.SetTempF(200.0);
    work_.SetStdPressure(14.65);
  }

  // Types rows of cell texts from row 1.
  static void Type(CPVTTableGrid& grid, const std::vector<std::vector<CString>>& rows) {
    grid.SetRowCount(ROWCOL(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) grid.GetColAttrib(int(c) + 1)->SetContents(int(r) + 1, rows[r][c]);
  }

  static std::vector<std::vector<CString>> Reversed(std::vector<std::vector<CString>> rows) {
    std::reverse(rows.begin(), rows.end());
    return rows;
  }

  CRecordingMessageSink sink_;
  CScopedMessageSink scope_{&sink_};
  CPVTData work_;
};

TEST_F(PVTGridTest, TheOilGridChecksItsCellsTheSameWayInBothOrders) {
  struct Row {
    std::vector<std::vector<CString>> rows;  // as typed falling
    int calcBo;
    const char* falling;  // message when typed falling; empty: stored
    const char* rising;
  };
  const Row cases[] = {
      {{{"3500", "1.29", "0.6"}, {"3000", "1.3", "0.6"}, {"2000", "1.2", "0.4"}}, 0, "", ""},
      {{{"3500", "1.29", "0.6"}, {"3000", "3.5", "0.6"}, {"2000", "1.2", "0.4"}}, 0,
       "Please enter a value between 1", "Please enter a value between 1"},
      {{{"3500", "1.29", "0.6"}, {"3000", "", "0.6"}, {"2000", "1.2", "0.4"}}, 0,
       "Empty Cells Not Allowed", "Empty Cells Not Allowed"},
      {{{"3500", "1.29", "0.6"}, {"3000", "1.3", "0.6"}, {"3200", "1.2", "0.4"}}, 0,
       "Error:\tRow 3, Col Pressure\n\tValues must be Descending with No Duplicates",
       "Error:\tRow 3, Col Pressure\n\tValues must be Descending with No Duplicates"},
      // With Calc Bo the table may miss Pb, but Bo and Rs must fall strictly with the pressure.
      {{{"3500", "1.3", "0.6"}, {"2800", "1.3", "0.5"}, {"2000", "1.2", "0.4"}}, 1,
       "Error:\tRow 2, Col Bo\n\tValues must be Descending with No Duplicates",
       "Error:\tRow 3, Col Bo\n\tValues must be Ascending with No Duplicates"},
      {{{"3500", "1.4", "0.7"}, {"2800", "1.3", "0.5"}, {"2000", "1.2", "0.4"}}, 1, "", ""},
      {{{"3500", "1.4", "0.7"}, {"2800", "1.3", "0.5"}, {"2000", "1.2", "0.4"}}, 0,
       "Pb of 3000 needs to be entered in the Oil Table.", "Pb of 3000 needs to be entered in the Oil Table."},
      {{{"3000", "1.3", "0.6"}, {"3000", "1.3", "0.6"}}, 0,
       "Duplicate Values Found.\n\nColumn Pressure", "Duplicate Values Found.\n\nColumn Pressure"},
  };
  for (const Row& row : cases) {
    for (const bool rising : {false, true}) {
      work_.SetCalcBo(row.calcBo);
      work_.DeleteOilFormVolData();
      CPVTOilGrid grid;
      grid.Initialize(&work_, EPVTGrid::kOil, false);
      EXPECT_EQ(grid.GetRowCount(), 50u);
      Type(grid, rising ? Reversed(row.rows) : row.rows);
      const size_t shown = sink_.Messages().size();
      const bool stored = grid.Store();
      const CString expected = rising ? row.rising : row.falling;
      EXPECT_EQ(stored, expected.IsEmpty()) << expected.GetString() << " " << rising;
      if (expected.IsEmpty()) {
        EXPECT_EQ(sink_.Messages().size(), shown);
        ASSERT_NE(work_.GetBoCalcTable(), nullptr);
        EXPECT_EQ(work_.GetBoCalcTable()->GetRowCount(), int(row.rows.size()));
        EXPECT_EQ(work_.GetBoCalcTable()->GetRowHdrAscending(), rising);
      } else {
        ASSERT_GT(sink_.Messages().size(), shown);
        EXPECT_NE(sink_.LastText().Find(expected), -1) << sink_.LastText().GetString() << " | " << expected.GetString();
      }
    }
  }
}

TEST_F(PVTGridTest, AnEmptyOilGridStoresNothingAndAnEmptyWaterGridEmptiesItsTable) {
  work_.CreateOilFormVolData()->Init(2, 1);
  CPVTOilGrid oil;
  oil.Initialize(&work_, EPVTGrid::kOil, false);
  Type(oil, {{"", "", ""}});
  EXPECT_TRUE(oil.Store());
  EXPECT_EQ(work_.GetBoCalcTable()->GetRowCount(), 2);
  work_.CreateWtrFormVolData()->Init(2, 1);
  CPVTWaterGrid water;
  water.Initialize(&work_, EPVTGrid::kWater, false);
  Type(water, {{"", ""}});
  EXPECT_TRUE(water.Store());
  EXPECT_EQ(work_.GetBwCalcTable()->GetRowCount(), 0);
}

TEST_F(PVTGridTest, TheGasGridCalculatesTheColumnThatIsNotTyped) {
  work_.SetCalculateZ(0);
  CPVTGasGrid grid;
  grid.Initialize(&work_, EPVTGrid::kGas, false);
  Type(grid, {{"3000", "", "0.85"}});
  grid.OnEndEditing(1, 3);
  const double bg = static_cast<CZGDblColAttrib*>(grid.GetColAttrib(2))->GetContents(1);
  EXPECT_NEAR(bg, 14.65 * 0.85 * (200.0 + 459.67) * 1000.0 / ((60.0 + 459.67) * 3000.0 * 5.614583333333), 1e-9);
  // Bg falls as the pressure rises: typed rising, its column must fall.
  Type(grid, {{"2000", "1.5", "0.9"}, {"3000", "1.6", "0.85"}});
  EXPECT_FALSE(grid.Store());
  EXPECT_NE(sink_.LastText().Find("Values must be Descending with No Duplicates"), -1);
  Type(grid, {{"2000", "", "0.9"}, {"3000", "", "0.85"}});
  grid.RecalculateAll();
  ASSERT_TRUE(grid.Store());
  EXPECT_EQ(work_.GetGasCalcTable()->GetValue(1, 0), 0.85);
  // Switching the input to Bg makes Z the calculated column.
  work_.SetCalculateZ(1);
  grid.ApplyInputStyles();
  EXPECT_TRUE(grid.GetColAttrib(3)->GetStyle().GetReadOnly());
  EXPECT_FALSE(grid.GetColAttrib(2)->GetStyle().GetReadOnly());
}

TEST_F(PVTGridTest, ARetrogradeGasGridShowsTwoPhaseTitles) {
  CPVTGasGrid grid;
  grid.Initialize(&work_, EPVTGrid::kGas, true);
  EXPECT_EQ(grid.GetValueRowCol(0, 2), "2-Phase Bg\n(RB/Mscf)");
  EXPECT_EQ(grid.GetValueRowCol(0, 3), "2-Phase Z");
}

}  // namespace
}  // namespace vorn::shell::test
