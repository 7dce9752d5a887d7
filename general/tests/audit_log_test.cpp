#include "general/audit_log.h"

#include <gtest/gtest.h>

#include "family_settings.h"
#include "general/family_ini.h"

namespace {

using general::test::FamilySettings;
using general::test::LocalTime;

class AuditLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logs_ = settings_.MakeFolder("logs");
    settings_.SetFamily("System", "LogFileActive", "TRUE");
    settings_.SetFamily("System", "Installation", "S1");
    settings_.SetFamily("ZEB User", "User Name", "U1");
    settings_.SetFamily("Paths", "Audit Log Path", logs_.c_str());
    settings_.SetFamily("ODBC32 Info", "DB1Connect", "ODBC;DSN=Field;UID=X9;PWD=secret");
  }

  std::string LogOfMarch2024() const { return settings_.Read("logs/AD032024.LOG"); }

  FamilySettings settings_;
  std::string logs_;
  const std::tm march5_ = LocalTime(2024, 3, 5, 14, 7, 9);
};

TEST_F(AuditLogTest, ALineHasTheEventUserSiteTimeAndUserIdOnly) {
  general::WriteAuditLogEntry("Opened file", march5_);
  EXPECT_EQ(LogOfMarch2024(), "Opened file,U1,S1,03-05-2024,14:07:09,X9\r\n");
}

TEST_F(AuditLogTest, TheSwitchDecidesWhetherALineIsWritten) {
  struct Case {
    const char* value;
    bool written;
  };
  const Case cases[] = {{nullptr, false}, {"FALSE", false}, {"No", false}, {"1", false},
                        {"TRUE", true},   {"true", true},   {"Yes", true}, {"YES", true}};
  int lines = 0;
  for (const Case& c : cases) {
    settings_.SetFamily("System", "LogFileActive", c.value);
    general::WriteAuditLogEntry("event", march5_);
    if (c.written) ++lines;
    const std::string log = LogOfMarch2024();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), lines) << (c.value ? c.value : "missing");
  }
}

TEST_F(AuditLogTest, WithoutAFolderNothingIsWritten) {
  settings_.SetFamily("Paths", "Audit Log Path", nullptr);
  general::WriteAuditLogEntry("event", march5_);
  EXPECT_FALSE(settings_.Exists("logs/AD032024.LOG"));
}

TEST_F(AuditLogTest, EachMonthHasItsFileAndLaterCallsAppend) {
  general::WriteAuditLogEntry("first", march5_);
  general::WriteAuditLogEntry("second", LocalTime(2024, 3, 31, 23, 59, 59));
  general::WriteAuditLogEntry("april", LocalTime(2024, 4, 1, 0, 0, 0));
  EXPECT_EQ(LogOfMarch2024(),
            "first,U1,S1,03-05-2024,14:07:09,X9\r\n"
            "second,U1,S1,03-31-2024,23:59:59,X9\r\n");
  EXPECT_EQ(settings_.Read("logs/AD042024.LOG"), "april,U1,S1,04-01-2024,00:00:00,X9\r\n");
}

TEST_F(AuditLogTest, AnExistingLogIsNeverCutShort) {
  settings_.Write("logs/AD032024.LOG", "earlier line\r\n");
  general::WriteAuditLogEntry("Opened file", march5_);
  EXPECT_EQ(LogOfMarch2024(), "earlier line\r\nOpened file,U1,S1,03-05-2024,14:07:09,X9\r\n");
}

TEST_F(AuditLogTest, LineBreaksAndCommasCannotAddLinesOrFields) {
  settings_.SetFamily("System", "Installation", "North, Field");
  general::WriteAuditLogEntry("Deleted well\r\nW-1, W-2", march5_);
  EXPECT_EQ(LogOfMarch2024(), "Deleted well  W-1; W-2,U1,North; Field,03-05-2024,14:07:09,X9\r\n");
}

TEST(AuditUserIdTest, OnlyTheUserIdOfTheConnectStringIsTaken) {
  struct Case {
    const char* connect;
    const char* id;
  };
  const Case cases[] = {
      {"ODBC;DSN=Field;UID=X9;PWD=secret", "X9"},
      {"DSN=Field;UID=X9", "X9"},
      {"DSN=Field;UID=;;X9;PWD=secret", "X9"},
      {"DSN=Field;PWD=secret", "ddxxxx"},
      {"UID=X9;PWD=secret", "ddxxxx"},
      {"", "ddxxxx"},
  };
  for (const Case& c : cases) EXPECT_EQ(general::AuditUserId(c.connect), c.id) << c.connect;
}

TEST_F(AuditLogTest, AnUnwritableFolderLosesTheLineQuietly) {
  settings_.SetFamily("Paths", "Audit Log Path", settings_.Path("no/such/folder").c_str());
  general::WriteAuditLogEntry("event", march5_);
  EXPECT_TRUE(settings_.Messages().Messages().empty());
}

TEST_F(AuditLogTest, TheExportedEntryWritesInThisMonthsFile) {
  AuditLogFileEntry("Started");
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string log = settings_.Read(general::AuditLogFileName("logs", local).GetString());
  EXPECT_EQ(log.rfind("Started,U1,S1,", 0), 0u) << log;
}

}  // namespace
