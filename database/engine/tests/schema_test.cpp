// The schema on both databases, and the databases of a first run.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

#include "core/profile.h"
#include "engine/first_run.h"
#include "odbc/recordset.h"
#include "engine/schema.h"
#include "engine_test_support.h"

namespace {

using vorn::odbc::testing::CScratchDatabase;

// table -> its columns, lower case (PostgreSQL folds unquoted names).
std::map<std::string, std::set<std::string>> Layout(CScratchDatabase& db) {
  const Rows rows = db.GetBackend() == Backend::SQLite
                        ? db.Query("SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                   "WHERE m.type = 'table'")
                        : db.Query("SELECT table_name, column_name FROM information_schema.columns "
                                   "WHERE table_schema = current_schema()");
  std::map<std::string, std::set<std::string>> layout;
  for (const auto& row : rows) {
    std::string column = row[1];
    for (char& c : column) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    layout[row[0]].insert(column);
  }
  return layout;
}

TEST(Schema, BothDatabasesGetTheSameTablesAndColumns) {
  for (DatabaseRole role : {DatabaseRole::DataPool, DatabaseRole::Permanent}) {
    CScratchDatabase sqlite(Backend::SQLite), postgres(Backend::PostgreSQL);
    CreateSchema(sqlite.Db(), role);
    CreateSchema(postgres.Db(), role);
    const auto layout = Layout(sqlite);
    EXPECT_EQ(layout, Layout(postgres));
    EXPECT_EQ(layout.size(), role == DatabaseRole::DataPool ? 20u : 14u);
    EXPECT_EQ(sqlite.Query("SELECT info_value FROM zeb_info WHERE info_id = 'installation'"), (Rows{{"VORN"}}));
  }
}

class SchemaTest : public EngineTest {};

TEST_P(SchemaTest, ASchemaThatCannotBeMadeLeavesTheDatabaseAsItWas) {
  CScratchDatabase db(GetParam());
  db.Db().ExecuteSQL("CREATE TABLE well_type (x INTEGER)");
  ExpectDBError(GetParam() == Backend::SQLite ? "HY000" : "42P07", [&] { CreateSchema(db.Db(), DatabaseRole::DataPool); });
  const Rows tables = GetParam() == Backend::SQLite
                          ? db.Query("SELECT count(*) FROM sqlite_master WHERE type = 'table'")
                          : db.Query("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()");
  EXPECT_EQ(tables, (Rows{{"1"}}));
  EXPECT_TRUE(SchemaScript("Oracle", DatabaseRole::DataPool).IsEmpty());
}

VORN_ON_BOTH_DATABASES(SchemaTest);

class FirstRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() / ("vorn_first_run_" + std::to_string(getpid()));
    std::filesystem::remove_all(home_);
    setenv("ZEB_HOME", (home_ / "zeb").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ZEB_HOME");
    std::filesystem::remove_all(home_);
  }
  static CString Entry(const char* key) {
    CString value;
    GetPrivateProfileString("ODBC32 Info", key, "", value, GetFamilyIniPath());
    return value;
  }
  static Rows Query(const CString& connect, const char* sql) {
    CDatabase db;
    db.OpenEx(connect, CDatabase::noOdbcDialog);
    struct CInfo : CRecordset {
      explicit CInfo(CDatabase* d) : CRecordset(d) { m_nFields = 1; }
      CString value, sql;
      CString GetDefaultSQL() override { return sql; }
      void DoFieldExchange(CFieldExchange* pFX) override {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Text(pFX, "v", value);
      }
    } rec(&db);
    rec.sql = sql;
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    Rows rows;
    for (; !rec.IsEOF(); rec.MoveNext()) rows.push_back({rec.value.str()});
    return rows;
  }
  std::filesystem::path home_;
};

TEST_F(FirstRunTest, MakesAnEmptyDataPoolAndPermanentDatabaseAndPointsTheIniAtThem) {
  CString error;
  ASSERT_TRUE(EnsureDefaultDatabases(&error)) << error.GetString();
  const auto folder = home_ / "zeb";
  EXPECT_TRUE(std::filesystem::exists(folder / "datapool.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(folder / "permanent.sqlite"));
  EXPECT_FALSE(std::filesystem::exists(folder / "datapool.sqlite.new"));
  EXPECT_EQ(Entry("DB0Connect"), SQLiteConnectString((folder / "datapool.sqlite").c_str()));
  EXPECT_EQ(Entry("NumPermanentDBs"), "1");
  EXPECT_EQ(Entry("DB1Connect"), SQLiteConnectString((folder / "permanent.sqlite").c_str()));
  EXPECT_EQ(Query(Entry("DB0Connect"), "SELECT info_value FROM zeb_info WHERE info_id = 'installation'"),
            (Rows{{"VORN"}}));
  EXPECT_EQ(Query(Entry("DB0Connect"), "SELECT curve_name FROM avail_curve_list"), Rows{});
  // The curves the history import reads by name, each an installation's own monthly curve.
  EXPECT_EQ(Query(Entry("DB0Connect"),
                  "SELECT data_col_name || ' ' || calculation_definition FROM periodic_table_info "
                  "WHERE data_col_name LIKE '%PM' ORDER BY data_col_name"),
            (Rows{{"I_BWPM ADD2,WATER_INJ"},
                  {"I_MCFPM ADD2,GAS_INJ"},
                  {"P_BCPM ADD2,OIL"},
                  {"P_BOPM ADD2,OIL"},
                  {"P_BWPM ADD2,WATER"},
                  {"P_MCFPM ADD2,GAS"}}));
  EXPECT_EQ(Query(Entry("DB1Connect"), "SELECT info_value FROM zeb_info"), (Rows{{"VORN"}}));

  // A second run keeps what is there.
  const auto written = std::filesystem::last_write_time(folder / "datapool.sqlite");
  ASSERT_TRUE(EnsureDefaultDatabases(&error));
  EXPECT_EQ(std::filesystem::last_write_time(folder / "datapool.sqlite"), written);
}

TEST_F(FirstRunTest, KeepsThePermanentDatabasesTheIniNamesAndMakesOnlyTheDataPool) {
  ASSERT_TRUE(EnsureSettingsFolder());
  const CString mine = "DRIVER=SQLite3;Database=/somewhere/corporate.sqlite;";
  ASSERT_TRUE(WritePrivateProfileString("ODBC32 Info", "NumPermanentDBs", "1", GetFamilyIniPath()));
  ASSERT_TRUE(WritePrivateProfileString("ODBC32 Info", "DB1Connect", mine, GetFamilyIniPath()));
  CString error;
  ASSERT_TRUE(EnsureDefaultDatabases(&error)) << error.GetString();
  const auto folder = home_ / "zeb";
  EXPECT_EQ(Entry("DB0Connect"), SQLiteConnectString((folder / "datapool.sqlite").c_str()));
  EXPECT_EQ(Entry("NumPermanentDBs"), "1");
  EXPECT_EQ(Entry("DB1Connect"), mine);
  EXPECT_FALSE(std::filesystem::exists(folder / "permanent.sqlite"));
}

TEST_F(FirstRunTest, LeavesAConfiguredInstallationAloneAndSaysWhyWhenItCannotWork) {
  ASSERT_TRUE(EnsureSettingsFolder());
  ASSERT_TRUE(WritePrivateProfileString("ODBC32 Info", "DB0Connect", "DSN=Corporate;", GetFamilyIniPath()));
  EXPECT_TRUE(EnsureDefaultDatabases());
  EXPECT_FALSE(std::filesystem::exists(home_ / "zeb" / "datapool.sqlite"));

  setenv("ZEB_HOME", (home_ / "a;b").c_str(), 1);
  CString error;
  EXPECT_FALSE(EnsureDefaultDatabases(&error));
  EXPECT_NE(error.Find("connect string"), -1) << error.GetString();
  EXPECT_TRUE(Entry("DB0Connect").IsEmpty());

  std::ofstream(home_ / "plain_file") << "x";
  setenv("ZEB_HOME", (home_ / "plain_file").c_str(), 1);
  EXPECT_FALSE(EnsureDefaultDatabases(&error));
  EXPECT_FALSE(error.IsEmpty());
}

}  // namespace
