// The Cf against pressure page's rules without windows: Pob, each row's pressure and
// cumulative Cf on a small table, "--" at Pi, the check of the table, and the compressibility
// commit that writes the checked table (the table's own sheet writes nothing).
#include <gtest/gtest.h>

#include "model/case/vorn_case.h"
#include "model/dataentry/cf_table_model.h"
#include "model/dataentry/reservoir_page_model.h"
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
  const auto check = [](CCfTableEntry tried) { return CheckCfTable(tried); };
  const CPageCommit refused = check(entry);
  EXPECT_FALSE(refused.committed);
  EXPECT_EQ(refused.message, "Net OB must increase from row to row.");
  entry.rows[3] = {6000.0, 0.999, 0, 0};
  EXPECT_EQ(check(entry).message, "Por Frac must decrease from row to row.");
  entry.rows[3] = {6000.0, kNone, 0, 0};
  EXPECT_EQ(check(entry).message, "Por Frac must be entered in every row.");
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(Saved(doc_), before);

  // The empty row is skipped: the records close up in row order.
  entry.rows[3] = {6000.0, 0.995, 0, 0};
  ASSERT_TRUE(CheckCfTable(entry).committed);
  ASSERT_EQ(entry.rows.size(), 3u);
  // Shown at the entry's depth before anything is written.
  shown = CfTableRowsOf(entry, 3000.0);
  EXPECT_NEAR(shown[2].cumCf, 5.0, 1e-9);
  EXPECT_EQ(vornCase.GetReservoirData().GetCfTableSize(), 0);
  EXPECT_FALSE(doc_.IsModified());
  // Cf against pressure needs no constant Cf; the compressibility commit writes the table.
  CCompressibilities compress = CompressibilitiesOf(vornCase.GetReservoirData());
  compress.cfType = CReservoirData::kCfVariable;
  compress.cf = kNone;
  compress.cfTable = entry;
  const double constantCf = vornCase.GetReservoirData().GetConstantCf();
  ASSERT_TRUE(CommitCompressibilities(vornCase, compress).committed);
  EXPECT_EQ(vornCase.GetReservoirData().GetConstantCf(), constantCf);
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

namespace vorn::model::testing {
namespace {

TEST(CfTableTest, RowsFollowTheDepthAndGradientOfTheEntry) {
  CCfTableEntry entry{8000.0, 1.0, 4.0, {{5000.0, 1.0, 0, 0}, {5500.0, 0.998, 0, 0}}};
  EXPECT_EQ(CfTableRowsOf(entry, 3000.0)[1].pressure, 2500.0);
  // 500 ft deeper at the same gradient: Pob 8500, so Pres 3000 (at Pi: no Cum Cf) ...
  entry.tvdss = 8500.0;
  std::vector<CCfTableRow> rows = CfTableRowsOf(entry, 3000.0);
  EXPECT_EQ(rows[1].pressure, 3000.0);
  EXPECT_EQ(rows[1].cumCf, kNone);
  // ... and a gradient of 0.9: Pob 7650, Pres 2150, Cum Cf 0.002 / 850 x 10^6.
  entry.gradient = 0.9;
  rows = CfTableRowsOf(entry, 3000.0);
  EXPECT_DOUBLE_EQ(rows[1].pressure, 2150.0);
  EXPECT_NEAR(rows[1].cumCf, 0.002 / 850.0 * 1e6, 1e-6);
}

}  // namespace
}  // namespace vorn::model::testing
