// Group files on disk: what is written, what is read back (CR LF and LF lines, old versions
// without zone codes, short files whatever their count says), what is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/db_key_id.h"
#include "link/group_file.h"
#include "scratch_folder.h"

namespace {

class GroupFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshScratchFolder("group_file");
    known_.Add(new CDBKeyID("P1", "N/A", "Pine 1", 0, 1));
    known_.Add(new CDBKeyID("P1", "Z1", "Pine 1::Z1", 1, 1));
    known_.Add(new CDBKeyID("Q1", "N/A", "Quail 1", 0, 2));
  }
  CString Path(const char* name) const { return (folder_ / name).string().c_str(); }
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream(Path(name).str(), std::ios::binary) << bytes;
  }
  std::string Bytes(const char* name) const {
    std::ostringstream text;
    text << std::ifstream(Path(name).str(), std::ios::binary).rdbuf();
    return text.str();
  }
  std::string ReadBack(const char* name) const {
    CGroupFileContents contents;
    if (!ReadGroupFileContents(Path(name), contents)) return "refused";
    CDBKeyIDArray ids;
    AppendKnownIdentifiers(contents, known_, ids);
    std::string shown = contents.description.str() + ":";
    for (int i = 0; i < ids.GetSize(); ++i) {
      shown += " " + ids[i]->GetIdentifier().str() + "@" + std::to_string(ids[i]->GetDatabaseNum());
    }
    return shown;
  }

  std::filesystem::path folder_;
  CDBKeyIDArray known_;
};

TEST_F(GroupFileTest, TwoIdentifiersMakeFiveCrLfLinesAndReadBackAsTheLinkKnowsThem) {
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID("P1", "N/A", "as written", 0, 7));
  ids.Add(new CDBKeyID("P1", "Z1", "as written", 1, 7));
  CString reason;
  ASSERT_TRUE(WriteGroupFile(Path("two.grp"), "North wells", ids, reason)) << reason.str();
  EXPECT_EQ(Bytes("two.grp"), "GROUPFILE 5.0\r\nNorth wells\r\n2\r\nP1,N/A\r\nP1,Z1\r\n");
  EXPECT_EQ(ReadBack("two.grp"), "North wells: Pine 1@1 Pine 1::Z1@1") << "the link's own identifiers";
  CString description;
  EXPECT_TRUE(ReadGroupFileDescription(Path("two.grp"), description));
  EXPECT_EQ(description, "North wells");
  EXPECT_FALSE(std::filesystem::exists(Path("two.grp.tmp").str()));

  ASSERT_TRUE(WriteGroupFile(Path("empty.grp"), "", CDBKeyIDArray(), reason));
  EXPECT_EQ(Bytes("empty.grp"), "GROUPFILE 5.0\r\n\r\n0\r\n");
  EXPECT_EQ(ReadBack("empty.grp"), ":");
}

TEST_F(GroupFileTest, AnEmptyKeyIsWrittenAndReadBackEmpty) {
  known_.Add(new CDBKeyID("", "N/A", "(no key)", 0, 1));
  known_.Add(new CDBKeyID("N/A", "N/A", "Named N/A", 0, 1));
  CDBKeyIDArray ids;
  ids.Add(new CDBKeyID("", "N/A", "as written", 0, 1));
  CString reason;
  ASSERT_TRUE(WriteGroupFile(Path("blank.grp"), "blank", ids, reason)) << reason.str();
  EXPECT_EQ(Bytes("blank.grp"), "GROUPFILE 5.0\r\nblank\r\n1\r\n,N/A\r\n");
  EXPECT_EQ(ReadBack("blank.grp"), "blank: (no key)@1") << "not the identifier whose key is N/A";
}

TEST_F(GroupFileTest, FilesAsOtherProgramsWroteThem) {
  const struct {
    const char* bytes;
    const char* read;
  } cases[] = {
      {"GROUPFILE 5.0\nLF only\n3\nP1,Z1\nQ1,N/A\nGONE,N/A\n", "LF only: Pine 1::Z1@1 Quail 1@2"},
      {"GROUPFILE 4.0\r\nold\r\n2\r\nP1,Z1\r\nQ1\r\n", "old: Pine 1@1 Quail 1@2"},
      {"  GROUPFILE 5.0 extra\r\nd\r\n1\r\n,,P1,Z1,more\r\n", "d: Pine 1::Z1@1"},
      {"GROUPFILE 5.0\r\nshort\r\n2000000000\r\nQ1,N/A\r\n", "short: Quail 1@2"},
      {"GROUPFILE 5.0\r\nnegative\r\n-5\r\nQ1,N/A\r\n", "negative:"},
      {"GROUPFILE 5.0\r\nonly a description", "only a description:"},
      {"GROUPFILE", ":"},
      {"groupfile 5.0\r\nd\r\n1\r\nQ1,N/A\r\n", "refused"},
      {"GROUPFILES 5.0\r\nd\r\n1\r\nQ1,N/A\r\n", "refused"},
      {"", "refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Write("given.grp", c.bytes);
    EXPECT_EQ(ReadBack("given.grp"), c.read);
  }
  CGroupFileContents contents;
  EXPECT_FALSE(ReadGroupFileContents(Path("missing.grp"), contents));
}

TEST_F(GroupFileTest, IdentifiersTheFormatCannotHoldAreRefusedAndNothingIsWritten) {
  Write("kept.grp", "GROUPFILE 5.0\r\nkept\r\n0\r\n");
  for (const CDBKeyID& bad : {CDBKeyID("A,B", "N/A", "A,B", 0, 1), CDBKeyID("A", "Z,1", "A::Z,1", 1, 1),
                              CDBKeyID("A\r\nGROUPFILE", "N/A", "x", 0, 1)}) {
    CDBKeyIDArray ids;
    ids.Add(new CDBKeyID("P1", "N/A", "Pine 1", 0, 1));
    ids.Add(new CDBKeyID(bad));
    CString reason;
    EXPECT_FALSE(WriteGroupFile(Path("kept.grp"), "new", ids, reason));
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_EQ(Bytes("kept.grp"), "GROUPFILE 5.0\r\nkept\r\n0\r\n");
  }
  CString reason;
  EXPECT_FALSE(WriteGroupFile(Path("kept.grp"), "two\r\nlines", CDBKeyIDArray(), reason));
  EXPECT_FALSE(WriteGroupFile(Path("no/such/folder.grp"), "", CDBKeyIDArray(), reason));
  EXPECT_FALSE(reason.IsEmpty());
}

TEST(GroupFileNames, GrpIsAddedUnlessTheNameHoldsItInAnyCase) {
  EXPECT_EQ(GroupFileSaveName("/g/north"), "/g/north.grp");
  EXPECT_EQ(GroupFileSaveName("/g/north.grp"), "/g/north.grp");
  EXPECT_EQ(GroupFileSaveName("/g/NORTH.GRP.bak"), "/g/NORTH.GRP.bak");
  EXPECT_TRUE(IsGroupFileHeader("GROUPFILE 5.0"));
  EXPECT_TRUE(IsGroupFileHeader(" GROUPFILE"));
  EXPECT_FALSE(IsGroupFileHeader("GroupFile 5.0"));
  EXPECT_FALSE(IsGroupFileHeader(""));
}

}  // namespace
