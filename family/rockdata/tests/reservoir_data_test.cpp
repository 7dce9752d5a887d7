// The rock data: its section read back as written, damaged sections refused whole, and the
// formation compressibility from the constant or the table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "archive_fixture.h"
#include "rockdata/reservoir_data.h"
#include "test_data.h"

namespace {

using vorn::archive::testing::ArchiveTest;

// Pob = 10000 psia, Pi = 5000 psia; the rows stand at 5000, 4000 and 3000 psia.
CReservoirData TableData() {
  CReservoirData data;
  data.SetInitialPressure(5000.0);
  data.SetSwo(0.2);
  data.SetSog(0.15);
  data.SetSwg(0.25);
  data.SetCfType(CReservoirData::kCfVariable);
  data.SetConstantCf(4e-6);
  data.SetCwType(1);
  data.SetCw(3e-6);
  data.SetTVDSS(10000.0);
  data.SetOverburdenGradient(1.0);
  data.SetCfAquifer(5.5e-6);
  data.AddCfTableRow(5000.0, 1.0);
  data.AddCfTableRow(6000.0, 0.99);
  data.AddCfTableRow(7000.0, 0.975);
  return data;
}

void ExpectSameData(const CReservoirData& a, const CReservoirData& b) {
  EXPECT_EQ(a.GetInitialPressure(), b.GetInitialPressure());
  EXPECT_EQ(a.GetSwo(), b.GetSwo());
  EXPECT_EQ(a.GetSog(), b.GetSog());
  EXPECT_EQ(a.GetSwg(), b.GetSwg());
  EXPECT_EQ(a.GetCfType(), b.GetCfType());
  EXPECT_EQ(a.GetCfCorrelation(), b.GetCfCorrelation());
  EXPECT_EQ(a.GetConstantCf(), b.GetConstantCf());
  EXPECT_EQ(a.GetCwType(), b.GetCwType());
  EXPECT_EQ(a.GetCw(), b.GetCw());
  EXPECT_EQ(a.GetTVDSS(), b.GetTVDSS());
  EXPECT_EQ(a.GetOverburdenGradient(), b.GetOverburdenGradient());
  EXPECT_EQ(a.GetCfAquifer(), b.GetCfAquifer());
  ASSERT_EQ(a.GetCfTableSize(), b.GetCfTableSize());
  for (int i = 0; i < a.GetCfTableSize(); ++i) {
    EXPECT_EQ(a.GetCfTableRow(i)->GetNetOverburden(), b.GetCfTableRow(i)->GetNetOverburden()) << i;
    EXPECT_EQ(a.GetCfTableRow(i)->GetPorosity(), b.GetCfTableRow(i)->GetPorosity()) << i;
  }
}

std::string Golden() {
  std::ifstream in(TestDataFile("reservoir_data.golden"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using ReservoirDataArchiveTest = ArchiveTest;

TEST_F(ReservoirDataArchiveTest, WritesTheGoldenSection) {
  CReservoirData data = TableData();
  EXPECT_EQ(Written([&](CArchiveEx& ar) { data.Serialize(ar); }), Golden());
}

TEST_F(ReservoirDataArchiveTest, ReadsTheGoldenSectionBack) {
  CReservoirData read;
  Reading(Golden(), [&](CArchiveEx& ar) { read.Serialize(ar); });
  ExpectSameData(read, TableData());
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(ReservoirDataArchiveTest, DefaultsRoundTripAsNotEntered) {
  CReservoirData defaults;
  const std::string text = Written([&](CArchiveEx& ar) { defaults.Serialize(ar); });
  CReservoirData read = TableData();
  Reading(text, [&](CArchiveEx& ar) { read.Serialize(ar); });
  ExpectSameData(read, defaults);
  EXPECT_EQ(read.GetSwo(), -1.0);
  EXPECT_EQ(read.GetCfTableSize(), 0);
}

TEST_F(ReservoirDataArchiveTest, StopsAtItsOwnLastLine) {
  CReservoirData data = TableData();
  const std::string text = Golden() + "\r\n[PVT Data]\r\n";
  CReservoirData read;
  Reading(text, [&](CArchiveEx& ar) {
    read.Serialize(ar);
    CString line;
    ASSERT_TRUE(ar.Read(line, nullptr));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(ar.Read(line, nullptr));
    EXPECT_EQ(line, "[PVT Data]");
  });
}

// Each damage: a key renamed, a count far beyond the file, a value that is no number, the
// file cut inside the table.
struct Damage {
  const char* from;
  const char* to;
  const char* entry;
};

class ReservoirDataDamageTest : public ArchiveTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(ReservoirDataDamageTest, FailsWithFileErrorAndKeepsTheOldData) {
  std::string text = Golden();
  const std::size_t at = text.find(GetParam().from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::string(GetParam().from).size(), GetParam().to);

  CReservoirData read = TableData();
  read.SetInitialPressure(1234.0);
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(text, [&](CArchiveEx& ar) { read.Serialize(ar); }); }));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.Messages()[0].caption, "File Error");
  EXPECT_NE(sink_.Messages()[0].text.Find(GetParam().entry), -1) << sink_.Messages()[0].text.GetString();
  EXPECT_EQ(read.GetInitialPressure(), 1234.0);
  EXPECT_EQ(read.GetCfTableSize(), 3);
}

INSTANTIATE_TEST_SUITE_P(Damages, ReservoirDataDamageTest,
                         ::testing::Values(Damage{"Swg=", "Swx=", "Swg"},
                                           Damage{"Cf Table Size=3", "Cf Table Size=2000000000", "Cf Table Size"},
                                           Damage{"Cf Table Size=3", "Cf Table Size=-1", "Cf Table Size"},
                                           Damage{"Cw=0.000003", "Cw=three", "Cw"},
                                           Damage{"Net Overburden=7000.\r\nPorosity=0.975\r\n", "", "Net Overburden"}),
                         [](const auto& info) { return "Damage" + std::to_string(info.index); });

TEST_F(ReservoirDataArchiveTest, WithoutReportingADamagedSectionIsLeftOutQuietly) {
  std::string text = Golden();
  text.replace(text.find("Swg="), 4, "Swx=");
  CReservoirData read = TableData();
  read.SetInitialPressure(1234.0);
  Reading(text, [&](CArchiveEx& ar) {
    read.Serialize(ar);
    EXPECT_TRUE(ar.HadErrors());
  }, FALSE);
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(read.GetInitialPressure(), 1234.0);
}

TEST(ReservoirDataCf, ConstantCfAndItsAbsence) {
  CReservoirData data;
  EXPECT_EQ(data.GetCf(3000.0), -1.0);
  EXPECT_EQ(data.GetCfAquifer(), -1.0);
  data.SetConstantCf(DBL_MIN);
  EXPECT_EQ(data.GetCf(3000.0), -1.0);
  data.SetConstantCf(4e-6);
  EXPECT_EQ(data.GetCf(3000.0), 4e-6);
  EXPECT_EQ(data.GetCf(100.0), 4e-6);
  // The aquifer rock is the reservoir's unless its own Cf is entered.
  EXPECT_EQ(data.GetCfAquifer(), 4e-6);
  data.SetCfAquifer(6e-6);
  EXPECT_EQ(data.GetCfAquifer(), 6e-6);
}

struct CfCase {
  double pressure;
  double cf;
};

class ReservoirDataVariableCf : public ::testing::TestWithParam<CfCase> {};

// Worked by hand from the table: porosity fraction 1 at 5000, 0.99 at 4000, 0.975 at 3000.
TEST_P(ReservoirDataVariableCf, CumulativeCfFromTheTable) {
  const CReservoirData data = TableData();
  EXPECT_NEAR(data.GetVariableCf(GetParam().pressure), GetParam().cf, 1e-15);
  EXPECT_EQ(data.GetCf(GetParam().pressure), data.GetVariableCf(GetParam().pressure));
}

INSTANTIATE_TEST_SUITE_P(Table, ReservoirDataVariableCf,
                         ::testing::Values(CfCase{4000.0, 1e-5},             // a row
                                           CfCase{3000.0, 1.25e-5},          // the last row
                                           CfCase{3500.0, 0.0175 / 1500.0},  // between rows
                                           CfCase{5000.0, 1e-5},             // at Pi: the first slope
                                           CfCase{5500.0, 1e-5},             // above Pi: the first interval
                                           CfCase{2000.0, 0.04 / 3000.0}),   // below the table: the last
                         [](const auto& info) { return "At" + std::to_string(static_cast<int>(info.param.pressure)); });

TEST(ReservoirDataCf, VariableCfNeedsTwoPressuresAndTheOverburden) {
  CReservoirData data = TableData();
  data.SetTVDSS(-1.0);
  EXPECT_EQ(data.GetVariableCf(4000.0), -1.0);
  EXPECT_EQ(data.GetCf(4000.0), -1.0);

  CReservoirData oneRow = TableData();
  oneRow.RemoveAllCfTableRows();
  oneRow.AddCfTableRow(5000.0, 1.0);
  EXPECT_EQ(oneRow.GetVariableCf(4000.0), -1.0);

  // A second row at Pi adds no interval.
  oneRow.AddCfTableRow(5000.0, 0.99);
  EXPECT_EQ(oneRow.GetVariableCf(4000.0), -1.0);
  // The aquifer Cf does not fall back to a constant while Cf varies.
  CReservoirData noAquifer = TableData();
  noAquifer.SetCfAquifer(-1.0);
  EXPECT_EQ(noAquifer.GetCfAquifer(), -1.0);
}

TEST(ReservoirDataCf, ACalculationReadsTheTableAsItStoodAtItsStart) {
  CReservoirData data = TableData();
  data.StartCalculation();
  data.GetCfTableRow(1)->SetPorosity(0.98);
  EXPECT_NEAR(data.GetVariableCf(4000.0), 1e-5, 1e-15);
  data.EndCalculation();
  EXPECT_NEAR(data.GetVariableCf(4000.0), 2e-5, 1e-15);
}

TEST(ReservoirDataCopy, CopiesAreDeep) {
  const CReservoirData source = TableData();
  CReservoirData copy(source);
  ExpectSameData(copy, source);
  copy.GetCfTableRow(0)->SetPorosity(0.5);
  EXPECT_EQ(source.GetCfTableRow(0)->GetPorosity(), 1.0);
  CReservoirData assigned;
  assigned = source;
  ExpectSameData(assigned, source);
  EXPECT_EQ(source.GetEndPointLiquidSaturation(), 0.2);
}

}  // namespace
