// What the sheet reads and sorts without touching a database: the family INI file's entries,
// the permanent-database list, the connection records, the curve descriptions and the Data
// Pool's folder from the ODBC settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "curvesheets/sheet_control.h"
#include "curvesheets/sheet_tables.h"
#include "engine/curve_name.h"
#include "engine/link_values.h"
#include "scratch_folder.h"
#include "test_data.h"

namespace {

CString FixtureIni() { return CString(TestDataFile("family.ini")); }

struct Entry {
  std::string source, user;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> Entries(const CPermDbConnectInfoArray& dbs) {
  std::vector<Entry> entries;
  for (int i = 0; const CPermDbConnectInfo* db = dbs.GetAt(i); ++i) {
    entries.push_back({db->GetDataSourceName().str(), db->GetUserID().str()});
  }
  return entries;
}

TEST(SheetIniFacts, NamesTheDataPoolAndEachPermanentDatabaseWithItsUserOnly) {
  CString dataPool;
  CPermDbConnectInfoArray dbs;
  ReadSheetConnection(FixtureIni(), true, dataPool, dbs);
  EXPECT_EQ(dataPool, "ZEB32 DataPool");
  // A lower-case "uid=" is no user; a single field gives none; an empty entry adds nothing; a
  // user after the password field is not looked for.
  EXPECT_EQ(Entries(dbs), (std::vector<Entry>{{"Wells", "bob"}, {"Logs", ""}, {"Tests", ""}, {"Cores", ""}, {"Maps", ""}}));
}

TEST(SheetIniFacts, AnUnconnectedLinkReadsNoPermanentDatabases) {
  CString dataPool;
  CPermDbConnectInfoArray dbs;
  ReadSheetConnection(FixtureIni(), false, dataPool, dbs);
  EXPECT_EQ(dataPool, "ZEB32 DataPool");
  EXPECT_EQ(dbs.GetSize(), 0);
}

TEST(SheetIniFacts, DataPoolAndCountEntriesOfEveryShape) {
  struct Case {
    const char* lines;
    const char* dataPool;
    int entries;
  };
  const Case cases[] = {
      {"DB0Connect=Pool\n", "Pool", 0},
      {"DB0Connect=\n", "", 0},
      {"NumPermanentDBs=0\nDB1Connect=A\n", "", 0},
      {"NumPermanentDBs=-2\nDB1Connect=A\n", "", 0},
      {"DB1Connect=A\n", "", 0},
      {"NumPermanentDBs=2\nDB1Connect=A\n", "", 1},
  };
  const auto folder = FreshScratchFolder("sheet_ini");
  for (const Case& c : cases) {
    const auto path = folder / "ZEB32.INI";
    std::ofstream(path) << "[ODBC32 Info]\n" << c.lines;
    CString dataPool;
    CPermDbConnectInfoArray dbs;
    ReadSheetConnection(path.c_str(), true, dataPool, dbs);
    EXPECT_EQ(dataPool, c.dataPool) << c.lines;
    EXPECT_EQ(dbs.GetSize(), c.entries) << c.lines;
  }
}

TEST(SheetIniFacts, DatabasesAreShownByWhatIdentifiesThemNeverByAPassword) {
  const auto folder = FreshScratchFolder("sheet_ini_names");
  const auto path = folder / "ZEB32.INI";
  std::ofstream(path) << "[ODBC32 Info]\nDB0Connect=DRIVER=SQLite3;Database=/z/datapool.sqlite;\nNumPermanentDBs=3\n"
                         "DB1Connect=DRIVER=SQLite3;Database=/z/perm.sqlite;Description={North field};PWD=Secret1;\n"
                         "DB2Connect=DRIVER={PostgreSQL Unicode};Server=db;Port=5432;Database=wells;UID=bob;PWD=Secret2;\n"
                         "DB3Connect=Wells;UID=bob;PWD=Secret3;\n";
  CString dataPool, display;
  CPermDbConnectInfoArray dbs;
  ReadSheetConnection(path.c_str(), true, dataPool, dbs, &display);
  EXPECT_EQ(dataPool, "DRIVER=SQLite3") << "the first field, as the Data Pool's folder is looked up by it";
  EXPECT_EQ(display, "datapool.sqlite in /z");
  ASSERT_EQ(dbs.GetSize(), 3);
  EXPECT_EQ(dbs.GetAt(0)->GetDisplayName(), "North field");
  EXPECT_EQ(dbs.GetAt(1)->GetDisplayName(), "wells on db:5432");
  EXPECT_EQ(dbs.GetAt(2)->GetDisplayName(), "Wells");
}

TEST(PermanentDatabaseList, FindsRemovesAndCopiesByObject) {
  CPermDbConnectInfoArray dbs;
  auto* wells = new CPermDbConnectInfo("Wells", "bob");
  dbs.Add(wells);
  dbs.Add(new CPermDbConnectInfo("Logs", ""));
  EXPECT_EQ(dbs.GetAt(2), nullptr);
  EXPECT_EQ(dbs.GetAt(-1), nullptr);
  CPermDbConnectInfo twin(*wells);
  EXPECT_EQ(dbs.Find(&twin), -1);
  EXPECT_EQ(dbs.Find(wells), 0);

  CPermDbConnectInfoArray copy;
  copy.Add(new CPermDbConnectInfo("Old", ""));
  copy = dbs;
  EXPECT_EQ(Entries(copy), (std::vector<Entry>{{"Wells", "bob"}, {"Logs", ""}}));
  EXPECT_NE(copy.GetAt(0), wells);

  EXPECT_FALSE(dbs.FindAndRemove(&twin));
  // Deleted even though it was never held (ASan sees a leak otherwise).
  dbs.FindAndDelete(new CPermDbConnectInfo("Stray", ""));
  dbs.FindAndDelete(wells);
  EXPECT_EQ(Entries(dbs), (std::vector<Entry>{{"Logs", ""}}));
}

TEST(ConnectionRecords, SortByFilterNameKeepingTheOrderOfEqualNames) {
  CConnectionInfoArray records;
  const std::pair<const char*, int> rows[] = {{"south", 1}, {"North", 2}, {"SOUTH", 3}, {"North", 4}, {"East", 5}};
  for (auto [name, count] : rows) {
    auto* record = new CConnectionInfo;
    record->m_strFilterName = name;
    record->m_nEntityCount = count;
    records.Add(record);
  }
  SortConnectionRecords(records);
  std::vector<std::pair<std::string, int>> sorted;
  for (int i = 0; i < records.GetSize(); ++i) {
    sorted.emplace_back(records.GetAt(i)->m_strFilterName.str(), records.GetAt(i)->m_nEntityCount);
  }
  EXPECT_EQ(sorted, (std::vector<std::pair<std::string, int>>{{"East", 5}, {"North", 2}, {"North", 4}, {"SOUTH", 3}, {"south", 1}}));
}

TEST(CurveDescriptions, EachNameOnceWithItsFirstDescriptionSortedByName) {
  CCurveNameArray names;
  names.Add(new CCurveName("WOR", 'C', "water-oil ratio", 0, 0));
  names.Add(new CCurveName("OIL", 'M', "oil, completions", 0, 0));
  names.Add(new CCurveName("GOR", 'C', "gas-oil ratio", 0, 0));
  names.Add(new CCurveName("OIL", 'M', "oil, intervals", 1, 0));
  names.Add(new CCurveName("BHP", '*', "bottom-hole pressure", 0, 0));
  names.Add(new CCurveName("WOR", 'C', "second", 1, 0));
  using Rows = std::vector<std::pair<std::string, std::string>>;
  auto rows = [&](bool calculated) {
    Rows out;
    for (const auto& row : CurveDescriptionRows(names, calculated)) out.emplace_back(row.name.str(), row.description.str());
    return out;
  };
  EXPECT_EQ(rows(true), (Rows{{"GOR", "gas-oil ratio"}, {"WOR", "water-oil ratio"}}));
  EXPECT_EQ(rows(false), (Rows{{"BHP", "bottom-hole pressure"}, {"OIL", "oil, completions"}}));
}

class DataPoolFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshScratchFolder("sheet_odbc");
    Keep("ODBCINI", (folder_ / "user.ini").string());
    Keep("ODBCSYSINI", (folder_ / "system").string());
    std::filesystem::create_directories(folder_ / "system");
  }
  void TearDown() override {
    for (auto& [name, value] : kept_) value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
  }
  void Keep(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    kept_.emplace_back(name, old ? old : "");
    setenv(name.c_str(), value.c_str(), 1);
  }
  void Write(const char* file, const std::string& text) { std::ofstream(folder_ / file) << text; }
  std::filesystem::path folder_;
  std::vector<std::pair<std::string, std::string>> kept_;
};

TEST_F(DataPoolFolder, TheUsersSettingsComeBeforeTheSystemsAndAPathGivesItsFolder) {
  Write("system/odbc.ini", "[Pool]\nDriver=SQLite3\nDatabase=/srv/system/pool.sqlite\n[Other]\nDatabase=/srv/o.db\n");
  Write("user.ini", "[Pool]\nDriver=SQLite3\nDatabase=/home/me/data/pool.sqlite\n");
  CString folder = "untouched";
  EXPECT_TRUE(GetDataPoolDirectory("Pool", folder));
  EXPECT_EQ(folder, "/home/me/data");
  EXPECT_TRUE(GetDataPoolDirectory("Other", folder));
  EXPECT_EQ(folder, "/srv");
}

TEST_F(DataPoolFolder, AFileWithoutFolderIsInTheCurrentOneAndAMissingKeyGivesNone) {
  Write("user.ini", "[Bare]\nDatabase=pool.sqlite\n[Keyless]\nDriver=SQLite3\n");
  CString folder;
  EXPECT_TRUE(GetDataPoolDirectory("Bare", folder));
  EXPECT_EQ(folder, std::filesystem::current_path().string());
  folder = "x";
  EXPECT_TRUE(GetDataPoolDirectory("Keyless", folder));
  EXPECT_EQ(folder, "");
  folder = "untouched";
  EXPECT_FALSE(GetDataPoolDirectory("Nowhere", folder));
  EXPECT_EQ(folder, "untouched");
  // Reading never writes the settings.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "system" / "odbc.ini"));
}

}  // namespace
