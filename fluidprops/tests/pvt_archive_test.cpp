// The section "PVT Data": the golden file byte for byte, every key read into its own field,
// the slot lines, and damaged files that fail with "File Error" and leave the object as it was.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "archive_support.h"
#include "pvt_golden.h"

namespace vorn::fluidprops::testing {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

class PVTSection : public ArchiveTest {
 protected:
  std::string WrittenObject(CPVTObj pvt) {
    return Written([&](CArchiveEx& ar) { pvt.Serialize(ar); });
  }
  void Read(const std::string& bytes, CPVTObj& pvt) {
    Reading(bytes, [&](CArchiveEx& ar) { pvt.Serialize(ar); });
  }
};

TEST_F(PVTSection, GoldenFileByteForByte) {
  const std::string golden = FileBytes(TestDataPath("pvt_golden.vrn"));
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(WrittenObject(GoldenObject()), golden);

  CPVTObjForTests read;
  Read(golden, read);
  EXPECT_EQ(read.Compare(GoldenObject()), 1);
  EXPECT_EQ(read.GetRockType(), 2);
  EXPECT_EQ(read.GetSGWS(), 75.25);
  EXPECT_EQ(read.GetC10Plus(), 40.25);
  EXPECT_EQ(read.GetInitWtrSat(), 0.0);
  ASSERT_NE(read.GetOilFormVolData(), nullptr);
  EXPECT_EQ(read.GetOilFormVolData()->GetValue(1, 0), DBL_MIN);
  ASSERT_NE(read.GetZFactorData(), nullptr);
  EXPECT_EQ(read.GetZFactorData()->GetValue(0, 0), DBL_MAX);
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(PVTSection, SlotLinesFollowTheTables) {
  std::vector<std::string> slotLines;
  for (const std::string& line : Lines(WrittenObject(GoldenObject()))) {
    if (line == "OK" || line == "NULL") slotLines.push_back(line);
  }
  const std::vector<std::string> expected = {"NULL", "NULL", "NULL", "OK", "NULL", "NULL", "NULL", "OK", "NULL", "NULL"};
  EXPECT_EQ(slotLines, expected);
}

TEST_F(PVTSection, DefaultObjectReadsBackEqual) {
  const std::string written = WrittenObject(CPVTObj());
  CPVTObj read = GoldenObject();
  for (int i = 0; i < kCalcDataCount; ++i) read.DeleteCalcData(i);
  Read(written, read);
  EXPECT_EQ(read.Compare(CPVTObj()), 1);
}

// Each of the 75 keys reaches a field of its own: a changed value makes the object differ and
// is written back under the same key.
TEST_F(PVTSection, EveryKeyReadsItsOwnField) {
  const std::string written = WrittenObject(CPVTObj());
  const std::vector<std::string> lines = Lines(written);
  int keys = 0;
  for (const std::string& line : lines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    ++keys;
    const std::string key = line.substr(0, equals);
    std::string changed = written;
    changed.replace(changed.find("\r\n" + line + "\r\n") + 2, line.size(), key + "=7");
    CPVTObj read;
    Read(changed, read);
    EXPECT_EQ(read.Compare(CPVTObj()), 0) << key;
    EXPECT_NE(WrittenObject(read).find("\r\n" + key + "=7"), std::string::npos) << key;
  }
  EXPECT_EQ(keys, 75);
}

TEST_F(PVTSection, NullKeepsATableAndOkReadsIntoTheSlot) {
  CPVTObj read;
  CTwoDimArray* kept = read.SetOilViscData(MakeTable(RisingTable()));
  read.CreateOilFormVolData()->Init(7, 7);
  Read(FileBytes(TestDataPath("pvt_golden.vrn")), read);
  EXPECT_EQ(read.GetOilViscData(), kept);
  EXPECT_EQ(kept->Compare(MakeTable(RisingTable())), 1);
  ASSERT_NE(read.GetOilFormVolData(), nullptr);
  EXPECT_EQ(read.GetOilFormVolData()->Compare(*GoldenObject().GetOilFormVolData()), 1);
}

TEST_F(PVTSection, StoredTableNameWins) {
  std::string bytes = FileBytes(TestDataPath("pvt_golden.vrn"));
  const std::string stored = "Name=GOR Flash & Differential Data";
  bytes.replace(bytes.find(stored), stored.size(), "Name=Z Factor Data");
  CPVTObj read;
  Read(bytes, read);
  ASSERT_NE(read.GetZFactorData(), nullptr);
  EXPECT_EQ(read.GetZFactorData()->GetArrayName(), "Z Factor Data");
}

struct DamagedPVTCase {
  const char* name;
  const char* find;     // where the golden file is damaged...
  const char* replace;  // ...with what
  bool cutAfter;        // the file ends after the damage
  const char* entry;
};

const DamagedPVTCase kDamage[] = {
    {"TableCutShort", "4000.|+INF|-INF|\r\n", "", true, nullptr},
    {"TableRowsShort", "Row Count=2\r\n150.", "Row Count=3\r\n150.", false, "2-Dim Array"},
    {"SlotLinesMissing", "3000.|1.1|\r\n", "3000.|1.1|\r\n", true, nullptr},
    {"KeyMissing", "GasType=5\r\n", "", false, "GasType"},
    {"KeyNotANumber", "Pb=61.25", "Pb=sixty", false, "Pb"},
    {"SectionMissing", "[PVT Data]", "[PVT Dat]", false, "PVT Data"},
};

void PrintTo(const DamagedPVTCase& c, std::ostream* os) { *os << c.name; }

class DamagedPVTSection : public PVTSection, public ::testing::WithParamInterface<DamagedPVTCase> {};

TEST_P(DamagedPVTSection, FailsAndKeepsTheObject) {
  const DamagedPVTCase& c = GetParam();
  std::string bytes = FileBytes(TestDataPath("pvt_golden.vrn"));
  const std::size_t at = bytes.find(c.find);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, std::strlen(c.find), c.replace);
  if (c.cutAfter) bytes.resize(at + std::strlen(c.replace));

  CPVTObj before;
  before.SetAPI(42.0);
  before.SetOilViscData(MakeTable(RisingTable()));
  CPVTObj pvt(before);
  EXPECT_TRUE(ThrowsArchiveError([&] { Read(bytes, pvt); }));
  EXPECT_TRUE(ShowedFileError(c.entry)) << sink_.LastText().str();
  EXPECT_EQ(pvt.Compare(before), 1);

  sink_.Clear();
  BOOL result = TRUE;
  Reading(bytes, [&](CArchiveEx& ar) { result = pvt.Read(ar); }, FALSE);
  EXPECT_FALSE(result);
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(pvt.Compare(before), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedPVTSection, ::testing::ValuesIn(kDamage),
                         [](const ::testing::TestParamInfo<DamagedPVTCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vorn::fluidprops::testing
