// A new Data Pool is filled from the permanent databases as the link connects: a settings folder
// set up as the README says (ZEB32.INI naming a copy of the example database) lists the
// example's wells after Connect; a Data Pool with identifiers or connected filters is left as
// it is; a fill that fails says so and leaves the Data Pool as it was. On SQLite and PostgreSQL
// Data Pools; the permanent database is a copy of examples/tarn_valley.sqlite.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/profile.h"
#include "engine/database_link.h"
#include "engine/first_run.h"
#include "engine/schema.h"
#include "link_test_support.h"
#include "odbc/database.h"
#include "odbc_testing/scratch_database.h"

namespace {

using vorn::odbc::testing::Backend;
using vorn::odbc::testing::CScratchDatabase;
using Rows = std::vector<std::vector<std::string>>;

constexpr const char* kSection = "ODBC32 Info";
constexpr const char* kFillFailed = "The Data Pool could not be filled from the permanent databases";

// The completions of the permanent databases in the link's list, "key@database" by key.
std::string PermanentCompletions(CDatabaseLink& link) {
  std::vector<std::string> keys;
  if (CDBKeyIDArray* ids = link.GetDBKeyIDArray()) {
    for (int i = 0; i < ids->GetSize(); ++i) {
      const CDBKeyID& id = *ids->GetAt(i);
      if (id.GetDatabaseNum() > 0 && id.GetDBKeyType() == 0) {
        keys.push_back(id.GetCompletionKey().str() + "@" + std::to_string(id.GetDatabaseNum()));
      }
    }
  }
  std::sort(keys.begin(), keys.end());
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : " ") + key;
  return text;
}

std::string Codes(const CDatabaseLink& link) {
  std::string text;
  for (int i = 0; i < link.GetFilterCodeList().GetSize(); ++i) text += (i ? " " : "") + link.GetFilterCodeList()[i].str();
  return text;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void RunOn(const std::filesystem::path& file, const char* sql) {
  CDatabase db;
  db.OpenEx(SQLiteConnectString(file.string().c_str()), CDatabase::noOdbcDialog);
  db.ExecuteSQL(sql);
  db.Close();
}

constexpr const char* kExampleWells = "T-101@1 T-102@1 T-103@1 T-104@1 T-105@1";

// The README's way: ZEB32.INI names the copy as the only permanent database and no Data Pool;
// the first run makes the Data Pool beside it.
TEST(NewDatapoolFill, TheReadmeSettingsListTheExampleWellsAfterConnectAndOnlyOnce) {
  ScopedSettingsFolder settings;
  CRecordingMessageSink messages;
  CScopedMessageSink sink(&messages);
  const std::filesystem::path folder(settings.Path());
  std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, folder / "tarn_valley.sqlite");
  const CString permanent = SQLiteConnectString((folder / "tarn_valley.sqlite").string().c_str());
  ASSERT_TRUE(WritePrivateProfileString(kSection, "NumPermanentDBs", "1", GetFamilyIniPath()));
  ASSERT_TRUE(WritePrivateProfileString(kSection, "DB1Connect", permanent, GetFamilyIniPath()));
  CString error;
  ASSERT_TRUE(EnsureDefaultDatabases(&error)) << error.GetString();
  CString entry;
  GetPrivateProfileString(kSection, "DB1Connect", "", entry, GetFamilyIniPath());
  EXPECT_EQ(entry, permanent) << "the user's permanent database is kept";
  EXPECT_FALSE(std::filesystem::exists(folder / "permanent.sqlite"));

  CDatabaseLink link;
  ASSERT_EQ(link.Connect(nullptr), 0) << messages.LastText().GetString();
  EXPECT_EQ(PermanentCompletions(link), kExampleWells);
  EXPECT_EQ(Codes(link), "NORTH SOUTH");
  EXPECT_NE(link.GetDatapoolFillNote().Find("NORTH, SOUTH"), -1) << link.GetDatapoolFillNote().GetString();
  EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().GetString();

  // Filled once: a later connection changes no byte of it.
  link.Disconnect();
  const std::string filled = FileBytes(folder / "datapool.sqlite");
  ASSERT_EQ(link.Connect(nullptr), 0);
  EXPECT_TRUE(link.GetDatapoolFillNote().IsEmpty());
  EXPECT_EQ(PermanentCompletions(link), kExampleWells);
  link.Disconnect();
  EXPECT_EQ(FileBytes(folder / "datapool.sqlite"), filled);
}

class NewDatapoolFillTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    pool_ = std::make_unique<CScratchDatabase>(GetParam());
    CreateSchema(pool_->Db(), DatabaseRole::DataPool);
    pool_->RunScript(FirstRunRowsScript().str());
    permanent_ = std::filesystem::path(settings_.Path()) / "tarn_valley.sqlite";
    std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, permanent_);
    Write("DB0Connect", pool_->ConnectString().c_str());
    Write("NumPermanentDBs", "1");
    Write("DB1Connect", SQLiteConnectString(permanent_.string().c_str()));
  }
  static void Write(const char* key, const CString& value) {
    ASSERT_TRUE(WritePrivateProfileString(kSection, key, value, GetFamilyIniPath()));
  }
  std::vector<Rows> Picture() const {
    return pool_->DumpAll({"perm_dbkeys", "datapool_dbkeys", "connect_info", "avail_curve_list"});
  }
  bool Said(const char* text) const {
    for (const auto& m : messages_.Messages()) {
      if (m.text.Find(text) >= 0) return true;
    }
    return false;
  }

  ScopedSettingsFolder settings_;
  CRecordingMessageSink messages_;
  CScopedMessageSink sink_{&messages_};
  std::unique_ptr<CScratchDatabase> pool_;
  std::filesystem::path permanent_;
  CDatabaseLink link_;
};

TEST_P(NewDatapoolFillTest, IsFilledFromEveryFilterAndRecordsThemAsConnected) {
  // The Data Pool's own identifiers do not make it filled, and stay.
  pool_->RunScript("INSERT INTO datapool_dbkeys VALUES ('D-1', 'N/A', 'My well', 0)");
  ASSERT_EQ(link_.Connect(nullptr), 0) << messages_.LastText().GetString();
  EXPECT_EQ(PermanentCompletions(link_), kExampleWells);
  EXPECT_EQ(pool_->Query("SELECT count(*) FROM perm_dbkeys WHERE database_num = 1 AND dbkey_type = 0"),
            (Rows{{"5"}}));
  EXPECT_EQ(pool_->Query("SELECT completion_key FROM datapool_dbkeys"), (Rows{{"D-1"}}));
  EXPECT_EQ(pool_->Query("SELECT filter_code, filter_name, entity_count FROM connect_info ORDER BY filter_code"),
            (Rows{{"NORTH", "Tarn Nord", "3"}, {"SOUTH", "Tarn South", "2"}}));
  EXPECT_NE(pool_->Query("SELECT count(*) FROM avail_curve_list"), (Rows{{"0"}}));
  EXPECT_EQ(Codes(link_), "NORTH SOUTH");
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText().GetString();

  const std::vector<Rows> filled = Picture();
  ASSERT_EQ(link_.Connect(nullptr), 0);
  EXPECT_TRUE(link_.GetDatapoolFillNote().IsEmpty());
  EXPECT_EQ(Picture(), filled);
}

TEST_P(NewDatapoolFillTest, ADataPoolWithIdentifiersOrConnectedFiltersIsLeftAsItIs) {
  const struct {
    const char* what;
    const char* rows;
  } cases[] = {
      {"identifiers of a permanent database", "INSERT INTO perm_dbkeys VALUES (1, 'T-101', 'N/A', 'Mine', 0)"},
      {"a filter connected", "INSERT INTO connect_info VALUES ('SOUTH', 'Tarn South', 2, '2026-01-05 10:00:00')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pool_->RunScript("DELETE FROM perm_dbkeys; DELETE FROM connect_info");
    pool_->RunScript(c.rows);
    const std::vector<Rows> before = Picture();
    ASSERT_EQ(link_.Connect(nullptr), 0) << messages_.LastText().GetString();
    EXPECT_TRUE(link_.GetDatapoolFillNote().IsEmpty());
    link_.Disconnect();
    EXPECT_EQ(Picture(), before);
  }
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText().GetString();
}

TEST_P(NewDatapoolFillTest, AFillThatFailsSaysSoAndLeavesTheDataPoolAsItWas) {
  const struct {
    const char* what;
    const char* permanentBreaks;
    const char* poolBreaks;
    const char* poolMends;
  } cases[] = {
      {"the wells cannot be read", "ALTER TABLE well_info RENAME TO well_info_gone", "", ""},
      {"the filters cannot be read", "DROP TABLE field_info", "", ""},
      // The identifiers are written, then the filters cannot be: none of it stays.
      {"the connected filters cannot be written", "", "ALTER TABLE connect_info RENAME TO connect_info_gone",
       "ALTER TABLE connect_info_gone RENAME TO connect_info"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(permanent_);
    std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, permanent_);
    if (*c.permanentBreaks) RunOn(permanent_, c.permanentBreaks);
    messages_.Clear();
    const std::vector<Rows> before = Picture();
    if (*c.poolBreaks) pool_->RunScript(c.poolBreaks);
    ASSERT_EQ(link_.Connect(nullptr), 0) << "still connected: the Data Pool works, empty";
    EXPECT_TRUE(link_.IsConnected());
    EXPECT_TRUE(Said(kFillFailed)) << messages_.LastText().GetString();
    EXPECT_TRUE(link_.GetDatapoolFillNote().IsEmpty());
    EXPECT_EQ(PermanentCompletions(link_), "");
    EXPECT_EQ(Codes(link_), "");
    link_.Disconnect();
    if (*c.poolMends) pool_->RunScript(c.poolMends);
    EXPECT_EQ(Picture(), before);
  }
  // Once the database reads again, the next connection fills it.
  std::filesystem::remove(permanent_);
  std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, permanent_);
  ASSERT_EQ(link_.Connect(nullptr), 0);
  EXPECT_EQ(PermanentCompletions(link_), kExampleWells);
}

INSTANTIATE_TEST_SUITE_P(Databases, NewDatapoolFillTest, ::testing::ValuesIn(vorn::odbc::testing::AllBackends()),
                         [](const auto& info) { return std::string(vorn::odbc::testing::BackendName(info.param)); });

}  // namespace
