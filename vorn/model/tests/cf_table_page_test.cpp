// The Cf against pressure page's rules without windows: Pob, each row's pressure and
// cumulative Cf on a small table, "--" at Pi, and a commit that checks the table first.
#include <gtest/gtest.h>

#include "model/case/vorn_case.h"
#include "model/dataentry/cf_table_model.h"
#include "project_fixture.h"
#include "rockdata/reservoir_data.h"

namespace vorn::model::testing {
namespace {

constexpr double kNone = vorn::kNoValue;

TEST(CfTableTest, PobPresAndCumCfOfASmallTable) {
  const double pob = OverburdenPressure(8000.0, 1.0);
  EXPECT_EQ(pob, 8000.0);
  EXPECT_EQ(OverburdenPressure(-1.0, 1.0), kNone);
  struct Row {
    double netOb;
    double porFrac;
    double pres;
    double cumCf;
    const char* shown;
  };
  const Row rows[] = {
      {5500.0, 0.998, 2500.0, 4.0, "4"},
      {6000.0, 0.995, 2000.0, 5.0, "5"},
      {5000.0, 0.999, 3000.0, kNone, "--"},  // at Pi: no division by zero
      {kNone, 0.9, kNone, kNone, "--"},
  };
  for (const Row& row : rows) {
    const CCfTableRow calculated = CalculatedCfRow(pob, 3000.0, row.netOb, row.porFrac);
    EXPECT_EQ(calculated.pressure, row.pres) << row.netOb;
    EXPECT_NEAR(calculated.cumCf, row.cumCf, 1e-9) << row.netOb;
    EXPECT_EQ(CumCfText(calculated.cumCf), row.shown) << row.netOb;
  }
}

class CfTablePageTest : public ProjectTest {};

TEST_F(CfTablePageTest, TheStoredTableShowsItsRowsAndACommitChecksBeforeItWrites) {
  ASSERT_TRUE(doc_.OnOpenDocument(ExampleFile(kGasCapOilExampleFile).c_str()));
  CVornCase& vornCase = *doc_.GetCase(0);
  // Without records: the initial state only, Pob - Pi at porosity fraction 1.
  vornCase.GetReservoirData().SetTVDSS(8000.0);
  vornCase.GetReservoirData().SetOverburdenGradient(1.0);
  std::vector<CCfTableRow> shown = CfTableRowsOf(vornCase.GetReservoirData(), 3000.0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].netOverburden, 5000.0);
  EXPECT_EQ(shown[0].porosityFraction, 1.0);
  EXPECT_EQ(shown[0].pressure, 3000.0);

  doc_.SetModifiedFlag(FALSE);
  const std::string before = Saved(doc_);
  CCfTableEntry entry{8000.0, 1.0, 4.0, {{5000.0, 1.0, 0, 0}, {kNone, kNone, 0, 0}, {5500.0, 0.998, 0, 0}, {5400.0, 0.99, 0, 0}}};
  const CPageCommit refused = CommitCfTable(vornCase, entry);
  EXPECT_FALSE(refused.committed);
  EXPECT_EQ(refused.message, "Net OB must increase from row to row.");
  entry.rows[3] = {6000.0, 0.999, 0, 0};
  EXPECT_EQ(CommitCfTable(vornCase, entry).message, "Por Frac must decrease from row to row.");
  entry.rows[3] = {6000.0, kNone, 0, 0};
  EXPECT_EQ(CommitCfTable(vornCase, entry).message, "Por Frac must be entered in every row.");
  doc_.SetModifiedFlag(FALSE);
  EXPECT_EQ(Saved(doc_), before);

  // The empty row is skipped: the records close up in row order.
  entry.rows[3] = {6000.0, 0.995, 0, 0};
  ASSERT_TRUE(CommitCfTable(vornCase, entry).committed);
  const CReservoirData& data = vornCase.GetReservoirData();
  ASSERT_EQ(data.GetCfTableSize(), 3);
  EXPECT_EQ(data.GetCfTableRow(2)->GetNetOverburden(), 6000.0);
  EXPECT_DOUBLE_EQ(data.GetCfAquifer(), 4e-6);
  shown = CfTableRowsOf(data, 3000.0);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].pressure, 3000.0);
  EXPECT_NEAR(shown[1].cumCf, 4.0, 1e-9);
  EXPECT_NEAR(shown[2].cumCf, 5.0, 1e-9);
  EXPECT_TRUE(doc_.IsModified());
}

}  // namespace
}  // namespace vorn::model::testing
