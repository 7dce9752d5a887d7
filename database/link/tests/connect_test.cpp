// Connecting the link to a Data Pool and two permanent databases, on SQLite and PostgreSQL: the
// configuration loaded, the codes and messages of each failure, and the checks of a host.
#include <string>
#include <vector>

#include "connect_fixture.h"
#include "core/profile.h"
#include "engine/datapool.h"
#include "engine/link_values.h"
#include "link/connect_string.h"

namespace {

using Strings = std::vector<std::string>;

TEST_P(ConnectTest, TheDefaultDataPoolWithItsConfigurationAndDatabases) {
  ASSERT_EQ(link_.Connect(nullptr), 0) << ::testing::PrintToString(Shown());
  EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
  EXPECT_TRUE(link_.IsConnected());
  EXPECT_EQ(link_.GetInstallationName(), "VORN");
  EXPECT_EQ(link_.GetFilterColumnName(), "field_code");
  EXPECT_EQ(link_.GetFilterColumnDesc(), "Field");
  EXPECT_EQ(link_.GetIntervalInfoTableName(), "interval_info");
  EXPECT_EQ(link_.GetZEBInfoTableName(), "zeb_info");
  EXPECT_EQ(link_.GetWellInfoTableName(), "well_info");
  EXPECT_EQ(link_.GetWellLocationTableName(), "well_location");
  EXPECT_EQ(link_.GetUserDefinedTableName(1, 1), "interval_userdef_curves");
  EXPECT_EQ(link_.GetUserDefinedTableName(2, 0), "completion_userdef_curves");
  EXPECT_EQ(link_.GetPIDataXRefTableName(2, 0), "interval_pidata_xref");
  EXPECT_EQ(link_.GetPIDataXRefTableName(0, 2), "completion_pidata_xref");
  EXPECT_EQ(link_.GetAnnotationTableName(0), "annotation_text");
  for (BOOL flag : {link_.AreIntervalTablesPresent(), link_.ArePIXRefTablesPresent(), link_.AreUserDefTablesPresent(),
                    link_.AreAnnotationTablesPresent(), link_.AreAnnotationTablesUpdatable(),
                    link_.AreLocalNamesInWellInfoPresent(), link_.AreUpdateDatesPresent()}) {
    EXPECT_TRUE(flag);
  }
  ASSERT_EQ(link_.GetNumberOfPermanentDB(), 2);
  EXPECT_EQ(link_.GetPermanentDB(0), nullptr);
  EXPECT_EQ(link_.GetPermanentDB(3), nullptr);
  EXPECT_EQ(link_.GetPermanentDB(2)->GetDatabaseNum(), 2);
  EXPECT_EQ(link_.GetDatabase(0), link_.GetDatapool());
  EXPECT_EQ(link_.GetDatabase(1), link_.GetPermanentDB(1));
  EXPECT_EQ(link_.GetFilterCodeList().GetSize(), 2);
  EXPECT_EQ(link_.GetFilterCodeList()[0], "NORTH");
  ASSERT_NE(link_.GetDBKeyIDArray(), nullptr);
  EXPECT_EQ(link_.GetDBKeyIDArray()->GetSize(), 4);
  EXPECT_GT(link_.GetPeriodicTableInfoArray()->GetSize(), 0);
  EXPECT_EQ(link_.GetGroupFileName(), "file.grp");
  EXPECT_EQ(link_.GetGroupFileDescription(), "Group File Description");

  // Connecting again lists each configuration row once.
  ASSERT_EQ(link_.Connect(nullptr), 0);
  CStringArray ids, values;
  link_.GetZEBInfoTableInformation(ids, values);
  EXPECT_EQ(ids.GetSize(), 17);
  EXPECT_EQ(values.GetSize(), ids.GetSize());

  link_.Disconnect();
  EXPECT_FALSE(link_.IsConnected());
  EXPECT_NE(link_.GetDatapool(), nullptr) << "closed, not deleted";
  EXPECT_EQ(link_.GetPermanentDB(1), nullptr);
  CString code;
  EXPECT_EQ(link_.GetFilterCodeForDBKey(CDBKeyID("P1", "", "", 0, 1), code), -40);
  CDBKeyIDArray ids2;
  EXPECT_EQ(link_.GetDBKeyIDsFull(&ids2), -40);
  CWellStatusArray statuses;
  EXPECT_EQ(link_.GetWellStatusList(statuses), -40);
  EXPECT_EQ(link_.GetDBKeyIDArray(), nullptr);
}

TEST_P(ConnectTest, WithoutPermanentDatabasesOnlyTheDataPoolOpens) {
  WriteEntry("NumPermanentDBs", "0");
  const CString connect(DataPoolConnect());
  ASSERT_EQ(link_.Connect(&connect), 0);
  EXPECT_EQ(link_.GetNumberOfPermanentDB(), 0);
  EXPECT_EQ(link_.GetPermanentDB(1), nullptr);
}

// The codes of Connect and the messages that come with them.
TEST_P(ConnectTest, EachFailureHasItsCodeAndMessage) {
  struct Case {
    const char* what;
    std::function<void(ConnectTest&)> arrange;
    const char* dataPool;  // nullptr: the INI file's
    int code;
    std::function<Strings(ConnectTest&)> shown;
  };
  const auto none = [](ConnectTest&) { return Strings{}; };
  const std::vector<Case> cases = {
      {"NONE", [](ConnectTest&) {}, "none", -26, none},
      {"an empty connect string", [](ConnectTest&) {}, "", -26, none},
      {"NONE in the INI file", [](ConnectTest& t) { t.WriteEntry("DB0Connect", "NONE"); }, nullptr, -26, none},
      {"a data source that does not exist", [](ConnectTest&) {}, "No Such Source;", -20,
       [](ConnectTest&) {
         return Strings{"The Data Pool can not be opened.\n\nThis error could be caused by an invalid connect string in "
                        "the ZEB32.INI  file,\nor an invalid ODBC32 datasource.  \nDB0Connect: DSN=No Such Source;"};
       }},
      {"no Data Pool in the INI file: the data source of the default name",
       [](ConnectTest&) { WritePrivateProfileString("ODBC32 Info", "DB0Connect", nullptr, GetFamilyIniPath()); },
       nullptr, -20,
       [](ConnectTest&) {
         return Strings{"The Data Pool can not be opened.\n\nThis error could be caused by an invalid connect string in "
                        "the ZEB32.INI  file,\nor an invalid ODBC32 datasource.  \nDB0Connect: DSN=ZEB32 DataPool;"};
       }},
      {"a Data Pool without an installation row",
       [](ConnectTest& t) { t.DataPool().RunScript("DELETE FROM zeb_info WHERE info_id = 'installation'"); }, nullptr,
       -20,
       [](ConnectTest& t) {
         return Strings{"Data Pool data source is not a ZEB32 Data Pool Database.\n\nDB0Connect=" + t.DataPoolConnect()};
       }},
      {"one base table name",
       [](ConnectTest& t) {
         t.DataPool().RunScript("UPDATE zeb_info SET info_value = ',well_info,' WHERE info_id = 'base_table_names'");
       },
       nullptr, -1,
       [](ConnectTest&) {
         return Strings{"The configuration of the Data Pool (table zeb_info) cannot be used:\n\"base_table_names\" names "
                        "the well information table but not the well location table."};
       }},
      {"a configured table name that is not an SQL name",
       [](ConnectTest& t) {
         t.DataPool().RunScript(
             "UPDATE zeb_info SET info_value = 'x; DROP TABLE zeb_info' WHERE info_id = 'annotation_table_name'");
       },
       nullptr, -1,
       [](ConnectTest&) {
         return Strings{"The configuration of the Data Pool (table zeb_info) cannot be used:\n\"annotation_table_name\" "
                        "holds a name that is not a plain SQL name."};
       }},
      {"a permanent database without an installation row",
       [](ConnectTest& t) { t.Permanent(2).RunScript("DELETE FROM zeb_info"); }, nullptr, -102,
       [](ConnectTest& t) {
         return Strings{"Permanent Database datasource is an invalid ZEB32 database.\n\n" + t.PermanentConnect(2)};
       }},
      {"a permanent database that cannot be opened, with a stored password",
       [](ConnectTest& t) {
         CString stored;
         EncodeString("Hidden42", stored);
         t.WriteEntry("DB1Connect", "No Such Perm;UID=bob;PWD=" + stored + ";");
       },
       nullptr, -40,
       [](ConnectTest&) {
         return Strings{"The Permanent Database could not be opened. \n\nThis error could be caused by either an invalid "
                        "connect string in the ZEB32.INI  file,\nor the ODBC32 datasource could not be found.\n "
                        "DSN=No Such Perm;UID=bob;PWD=****;\n\nODBC Error: Data source name not "
                        "found and no default driver specified"};
       }},
      {"a Data Pool entry with a brace left open",
       [](ConnectTest& t) { t.WriteEntry("DB0Connect", t.DataPoolConnect() + "Description={Pool;PWD=Typed7"); },
       nullptr, -20,
       [](ConnectTest& t) {
         return Strings{"An entry of the ZEB32.INI file opens a brace \"{\" that it never closes, so the rest of the "
                        "entry would be read as that one value. Close the brace in ZEB32.INI and connect again.\n\n"
                        "DB0Connect=" + t.DataPoolConnect() + "Description={Pool;PWD=****"};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    messages_.Clear();
    c.arrange(*this);
    CString given(c.dataPool ? c.dataPool : "");
    EXPECT_EQ(link_.Connect(c.dataPool ? &given : nullptr), c.code);
    EXPECT_EQ(Shown(), c.shown(*this));
    EXPECT_FALSE(link_.IsConnected());
    EXPECT_EQ(link_.GetPermanentDB(1), nullptr);
    ExpectNowhere("Hidden42");
    for (const std::string& shown : Shown()) EXPECT_EQ(shown.find("Typed7"), std::string::npos);
  }
}

TEST_P(ConnectTest, AnUninstalledDataPoolLeavesNoDatabaseBehind) {
  DataPool().RunScript("DELETE FROM zeb_info WHERE info_id = 'installation'");
  EXPECT_EQ(link_.Connect(nullptr), -20);
  EXPECT_EQ(link_.GetDatapool(), nullptr);
  EXPECT_EQ(link_.GetDatabase(0), nullptr);
}

TEST_P(ConnectTest, AFailedLoadLeavesTheDefaultsNotAMix) {
  ASSERT_EQ(link_.Connect(nullptr), 0);
  DataPool().RunScript(
      "UPDATE zeb_info SET info_value = 'only_one' WHERE info_id = 'base_table_names';"
      "UPDATE zeb_info SET info_value = 'NO' WHERE info_id = 'annotation_tables_updatable'");
  EXPECT_EQ(link_.Connect(nullptr), -1);
  EXPECT_EQ(link_.GetInstallationName(), "");
  EXPECT_EQ(link_.GetWellInfoTableName(), "");
  EXPECT_EQ(link_.GetUserDefinedTableName(0, 1), "");
  EXPECT_FALSE(link_.AreIntervalTablesPresent());
  EXPECT_TRUE(link_.AreUserDefTablesPresent());
  EXPECT_TRUE(link_.AreAnnotationTablesUpdatable());

  // Loading again takes every field from the new rows: none stays from the earlier load.
  DataPool().RunScript(
      "UPDATE zeb_info SET info_value = 'well_info,well_location' WHERE info_id = 'base_table_names';"
      "DELETE FROM zeb_info WHERE info_id = 'userdef_table_names' OR info_id = 'installation_type'");
  ASSERT_EQ(link_.Connect(nullptr), 0);
  EXPECT_EQ(link_.GetUserDefinedTableName(1, 1), "");
  EXPECT_FALSE(link_.AreIntervalTablesPresent());
  EXPECT_FALSE(link_.AreAnnotationTablesUpdatable());
}

TEST_P(ConnectTest, InstallationsOfThePermanentDatabases) {
  ASSERT_EQ(link_.Connect(nullptr), 0);
  messages_.Clear();
  EXPECT_EQ(link_.CheckForDBInstallationType(), 0);
  Permanent(1).RunScript("UPDATE zeb_info SET info_value = 'OTHER' WHERE info_id = 'installation'");
  EXPECT_EQ(link_.CheckForDBInstallationType(), -64);
  EXPECT_EQ(Shown(), Strings{"Data Pool and Permanent Database Models ARE NOT THE SAME !!!"});
  messages_.Clear();
  Permanent(2).RunScript("DELETE FROM zeb_info");
  EXPECT_EQ(link_.CheckForDBInstallationType(), -40);
  EXPECT_EQ(Shown(), (Strings{"Data Pool and Permanent Database Models ARE NOT THE SAME !!!",
                              "Cannot Open ZEB_INFO table in the Permanent Database!"}));
  EXPECT_EQ(messages_.Beeps().size(), 2u);
}

TEST_P(ConnectTest, WhetherADataSourceIsADataPool) {
  EXPECT_EQ(link_.CheckForValidDataPoolDSN(DataPoolConnect().c_str()), 0);
  CScratchDatabase empty(GetParam());
  EXPECT_EQ(link_.CheckForValidDataPoolDSN(empty.ConnectString().c_str()), -20);
  EXPECT_EQ(link_.CheckForValidDataPoolDSN("No Such Source"), -20);
  EXPECT_EQ(Shown(), (Strings{"Not a valid ZEB32 Data Pool Data Source.",
                              "Error opening the selected ZEB32 Data Pool Data Source."}));
  EXPECT_FALSE(link_.IsConnected());
}

TEST_P(ConnectTest, ReconnectingWhenTheUserAgrees) {
  ASSERT_EQ(link_.Connect(nullptr), 0);
  messages_.PushAnswer(IDNO);
  EXPECT_FALSE(link_.TryReconnectingMsg());
  EXPECT_TRUE(link_.IsConnected()) << "No leaves the connection alone";
  messages_.PushAnswer(IDYES);
  EXPECT_TRUE(link_.TryReconnectingMsg());
  EXPECT_TRUE(link_.IsConnected());
  WriteEntry("DB0Connect", "No Such Source;");
  messages_.Clear();
  messages_.PushAnswer(IDYES);
  EXPECT_FALSE(link_.TryReconnectingMsg());
  ASSERT_EQ(messages_.Messages().size(), 3u);
  EXPECT_EQ(messages_.Messages()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONSTOP));
  EXPECT_EQ(messages_.LastText(), "Database Connection has Failed!");
}

TEST_P(ConnectTest, ConnectionRowsAndTheIdentifierRuleStoredInTheDataPool) {
  ASSERT_EQ(link_.Connect(nullptr), 0);
  CDatapool& pool = *link_.GetDatapool();
  CConnectionInfoArray rows;
  ASSERT_EQ(pool.LoadConnectionInfo(rows), 0);
  ASSERT_EQ(rows.GetSize(), 2);
  EXPECT_EQ(rows[1]->m_strFilterName, "South Field");
  EXPECT_EQ(rows[0]->m_nEntityCount, 12);
  auto* added = new CConnectionInfo;
  added->m_strFilterCode = "EAST";
  added->m_strFilterName = "East's Field";
  added->m_nEntityCount = 7;
  delete rows[0];  // NORTH leaves
  rows.RemoveAt(0);
  rows.Add(added);
  EXPECT_EQ(pool.SaveConnectionInfo(rows), 0);
  EXPECT_EQ(DataPool().Query("SELECT filter_code, filter_name, entity_count FROM connect_info ORDER BY filter_code"),
            (std::vector<std::vector<std::string>>{{"EAST", "East's Field", "7"}, {"SOUTH", "South Field", "3"}}));

  CIdentifierDescription rule;
  ASSERT_EQ(pool.LoadIdentifierDescription(rule), 0);
  EXPECT_EQ(rule.m_strFirstPart, "Well Name");
  EXPECT_EQ(rule.m_strSecondPart, "Status");
  EXPECT_EQ(rule.m_strThirdPart, "Type");
  EXPECT_EQ(rule.m_nUseLocalNames, 1);
  rule.m_strSecondPart.Empty();
  rule.m_nUseLocalNames = 0;
  EXPECT_EQ(pool.SaveIdentifierDescription(rule), 0);
  EXPECT_EQ(DataPool().Query("SELECT info_value FROM zeb_info WHERE info_id = 'identifier_construction'"),
            (std::vector<std::vector<std::string>>{{"Well Name|Type;0"}}));
  DataPool().RunScript("DELETE FROM zeb_info WHERE info_id = 'identifier_construction'");
  CIdentifierDescription untouched;
  untouched.m_strFirstPart = "mine";
  EXPECT_EQ(pool.LoadIdentifierDescription(untouched), -1);
  EXPECT_EQ(untouched.m_strFirstPart, "mine");
}

VORN_ON_BOTH_DATABASES(ConnectTest);

}  // namespace
