// A project that opens saves back all it read: a damaged outline state costs one message and
// nothing else, entries beyond a count are named before the next save would lose them, text
// that is no text never reaches the file, and a save that would not read back keeps the old
// file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "core/exceptions.h"
#include "model/case/case_analysis.h"
#include "model/case/vorn_case.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

using namespace std::string_literals;
using ProjectRecoveryTest = ProjectTest;

struct StateDamage {
  const char* name;
  const char* line;     // in the fixture, with the "State" line that is damaged
  const char* damaged;
  const char* saved;    // the same place when the project is saved again
};

const StateDamage kStateDamages[] = {
    {"ProjectItemWithAnotherKey", "Size=3\r\nState=32\r\n", "Size=3\r\nStat=32\r\n", "Size=3\r\nState=0\r\n"},
    {"ProjectItemNotANumber", "Size=3\r\nState=32\r\n", "Size=3\r\nState=open\r\n", "Size=3\r\nState=0\r\n"},
    {"CaseItem", "Size=166\r\nState=32\r\n", "Size=166\r\nState=3x\r\n", "Size=166\r\nState=0\r\n"},
    {"CaseItemEmptyLine", "Size=166\r\nState=32\r\n", "Size=166\r\n\r\n", "Size=166\r\nState=0\r\n"},
};

class DamagedOutlineState : public ProjectTest, public ::testing::WithParamInterface<StateDamage> {};

TEST_P(DamagedOutlineState, CostsOneMessageAndTheProjectOpensAndSavesWhole) {
  const StateDamage& c = GetParam();
  const std::string original = FileBytes(DataFile(kTwoCaseFixtureFile));
  ASSERT_TRUE(Open(doc_, Replaced(original, c.line, c.damaged)));
  ASSERT_EQ(sink_.Messages().size(), 1u) << sink_.LastText().GetString();
  EXPECT_EQ(sink_.Messages()[0].caption, "File Error");
  ASSERT_EQ(doc_.GetCaseCount(), 2);
  EXPECT_EQ(doc_.GetCase(1)->GetPressureArray().GetSize(), 0);
  EXPECT_EQ(doc_.GetCase(0)->GetPressureArray().GetSize(), 6);
  sink_.Clear();
  EXPECT_EQ(Saved(doc_), Replaced(original, c.line, c.saved)) << "everything but the item's state is kept";
  EXPECT_TRUE(sink_.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Items, DamagedOutlineState, ::testing::ValuesIn(kStateDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A file cut off on an outline item's "State" line: one message, which says the file is cut
// short. The cut-off line was stepped over as a damaged state, and every later item failed at
// the end of the file with a "State" box of its own.
TEST_F(ProjectRecoveryTest, AFileCutShortOnAStateLineSaysSoOnce) {
  const std::string original = FileBytes(DataFile(kTwoCaseFixtureFile));
  for (const char* cut : {"Size=3\r\nSta", "Size=3\r\nState=", "Size=3\r\nState=3", "Size=3\r\n"}) {
    SCOPED_TRACE(cut);
    const std::size_t at = original.find(cut);
    ASSERT_NE(at, std::string::npos);
    CVornDoc doc;
    sink_.Clear();
    EXPECT_FALSE(Open(doc, original.substr(0, at + std::strlen(cut))));
    ASSERT_EQ(sink_.Messages().size(), 1u);
    EXPECT_EQ(sink_.Messages()[0].caption, "File Error");
    EXPECT_NE(sink_.LastText().Find("The file is cut short"), -1) << sink_.LastText().GetString();
  }
  // A damaged line inside the file says nothing of the kind.
  sink_.Clear();
  ASSERT_TRUE(Open(doc_, Replaced(original, "Size=3\r\nState=32\r\n", "Size=3\r\nState=open\r\n")));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText().Find("cut short"), -1);
}

struct CountDamage {
  const char* name;
  const char* count;
  const char* smaller;
  const char* message;
};

const CountDamage kCountDamages[] = {
    {"PressureSurveys", "[CPressure Array]\r\nSize=6", "[CPressure Array]\r\nSize=1",
     "5 entries beyond the count of section CPressure Array were not read"},
    {"ProductionRecords", "[CProduction Array]\r\nSize=6", "[CProduction Array]\r\nSize=2",
     "4 entries beyond the count of section CProduction Array were not read"},
    {"Cases", "[CVornCase Array]\r\nSize=2", "[CVornCase Array]\r\nSize=1",
     "1 entry beyond the count of section CVornCase Array was not read"},
    {"GasCapProduction", "Count=2\r\nTime=365.", "Count=1\r\nTime=365.",
     "1 entry beyond the count of section Gas Cap Production was not read"},
    {"WellCounts", "[Well Count History]\r\nSize=1", "[Well Count History]\r\nSize=0",
     "1 entry beyond the count of section Well Count History was not read"},
};

class EntriesBeyondACount : public ProjectTest, public ::testing::WithParamInterface<CountDamage> {};

TEST_P(EntriesBeyondACount, AreNamedOnceWhenTheProjectOpens) {
  const CountDamage& c = GetParam();
  ASSERT_TRUE(Open(doc_, Replaced(FileBytes(DataFile(kTwoCaseFixtureFile)), c.count, c.smaller)));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText(), c.message);
  EXPECT_NE(sink_.Messages()[0].caption, "File Error");
}

INSTANTIATE_TEST_SUITE_P(Lists, EntriesBeyondACount, ::testing::ValuesIn(kCountDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectRecoveryTest, EveryListWithEntriesBeyondItsCountIsNamedInTheOneMessage) {
  std::string file = FileBytes(DataFile(kTwoCaseFixtureFile));
  file = Replaced(file, "[CPressure Array]\r\nSize=6", "[CPressure Array]\r\nSize=1");
  file = Replaced(file, "[CProduction Array]\r\nSize=6", "[CProduction Array]\r\nSize=5");
  ASSERT_TRUE(Open(doc_, file));
  EXPECT_EQ(doc_.GetCase(0)->GetPressureArray().GetSize(), 1);
  EXPECT_EQ(doc_.GetCase(0)->GetProductionArray().GetSize(), 5);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText(),
            "5 entries beyond the count of section CPressure Array were not read\n"
            "1 entry beyond the count of section CProduction Array was not read");
}

TEST_F(ProjectRecoveryTest, AUtf8ByteOrderMarkIsSkipped) {
  const std::string original = FileBytes(DataFile(kTwoCaseFixtureFile));
  ASSERT_TRUE(Open(doc_, "\xEF\xBB\xBF" + original)) << sink_.LastText().GetString();
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(Saved(doc_), original);
}

TEST_F(ProjectRecoveryTest, AUtf16FileIsRefusedAtItsFirstLine) {
  std::string wide = "\xFF\xFE";
  for (const char ch : FileBytes(DataFile(kTwoCaseFixtureFile))) wide += std::string{ch, '\0'};
  EXPECT_FALSE(Open(doc_, wide));
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText().str().substr(0, 47), "An error occurred while reading from line 1!\nFi");
}

TEST_F(ProjectRecoveryTest, TextWithANulByteSavesAFileThatOpensAgain) {
  doc_.OnNewDocument();
  doc_.SetReservoirName(CString("North\0Block"s));
  doc_.SetLog(CString("first\0entry\r\nsecond"s));
  doc_.GetCase(0)->SetDescription(CString("upper\0lobe"s));
  const std::string bytes = Saved(doc_);
  EXPECT_EQ(bytes.find('\0'), std::string::npos);
  CVornDoc reopened;
  ASSERT_TRUE(Open(reopened, bytes)) << sink_.LastText().GetString();
  EXPECT_EQ(reopened.GetReservoirName(), "North Block");
  EXPECT_EQ(reopened.GetLog(), "first entry\r\nsecond");
  EXPECT_EQ(reopened.GetCase(0)->GetDescription(), "upper lobe");
  EXPECT_EQ(Saved(reopened), bytes);
}

// An analysis whose settings write a line that no reader expects: the file is written whole
// but would not open again.
class CUnreadableAnalysis final : public ICaseAnalysis {
 public:
  void SerializeSensitivity(CArchiveEx& archive) override { archive.Write(1, "Unexpected"); }
};

TEST_F(ProjectRecoveryTest, ASaveThatWouldNotReadBackKeepsTheOldFile) {
  const std::string path = PathOf("north.vrn");
  const std::string old = FileBytes(ExampleFile(kDryGasExampleFile));
  Put(path, old);
  ASSERT_TRUE(doc_.OnOpenDocument(path.c_str()));
  doc_.GetCase(0)->SetAnalysis(7, std::make_unique<CUnreadableAnalysis>());
  sink_.Clear();
  EXPECT_FALSE(doc_.OnSaveDocument(path.c_str()));
  EXPECT_EQ(FileBytes(path), old);
  ASSERT_EQ(sink_.Messages().size(), 1u) << "the check reads quietly";
  EXPECT_EQ(sink_.LastText(),
            "Failed to save document.\nThe new version did not read back as it was written.\n"
            "The file on disk has not been changed.");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left behind";
}

}  // namespace
}  // namespace vorn::model::testing
