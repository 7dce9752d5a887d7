#include "connect_fixture.h"

#include <unistd.h>

#include <atomic>
#include <random>

#include "core/profile.h"
#include "engine/schema.h"
#include "link/connect_string.h"

CScriptedLoginPrompt::CScriptedLoginPrompt() {
  previous_ = SetLoginPrompt([this](const CString& dataSource, const CString& userID, CString& password) {
    asked_.push_back({dataSource, userID});
    if (answers_.empty()) return previous_ ? previous_(dataSource, userID, password) : IDCANCEL;
    const auto [button, answer] = answers_.front();
    answers_.pop_front();
    password = answer;
    return button;
  });
}

CScriptedLoginPrompt::~CScriptedLoginPrompt() { SetLoginPrompt(previous_); }

namespace {

std::unique_ptr<CScratchDatabase> Made(Backend backend, DatabaseRole role, const char* rows) {
  auto db = std::make_unique<CScratchDatabase>(backend);
  try {
    CreateSchema(db->Db(), role);
  } catch (CException* e) {
    const std::string why = e->GetErrorMessage().str();
    e->Delete();
    throw std::runtime_error("creating the schema: " + why);
  }
  if (*rows) db->RunScript(rows);
  return db;
}

}  // namespace

void ConnectTest::SetUp() {
  permanent_.clear();
  dataPool_ = Made(GetParam(), DatabaseRole::DataPool,
                   "INSERT INTO perm_dbkeys VALUES (1, 'P1', 'N/A', 'Pine 1', 0);"
                   "INSERT INTO perm_dbkeys VALUES (2, 'Q1', 'N/A', 'Quail 1', 0);"
                   "INSERT INTO perm_dbkeys VALUES (1, 'P1', 'Z1', 'Pine 1 Z1', 1);"
                   "INSERT INTO datapool_dbkeys VALUES ('D1', 'N/A', 'Dune 1', 0);"
                   "INSERT INTO connect_info VALUES ('NORTH', 'North Field', 12, '2026-01-05 10:00:00');"
                   "INSERT INTO connect_info VALUES ('SOUTH', 'South Field', 3, '2026-01-06 11:00:00')");
  for (int i = 0; i < 2; ++i) permanent_.push_back(Made(GetParam(), DatabaseRole::Permanent, ""));
  WriteEntry("DB0Connect", DataPoolConnect());
  WriteEntry("NumPermanentDBs", "2");
  WriteEntry("DB1Connect", PermanentConnect(1));
  WriteEntry("DB2Connect", PermanentConnect(2));
}

void ConnectTest::WriteEntry(const char* key, const CString& value) {
  ASSERT_TRUE(WritePrivateProfileString("ODBC32 Info", key, value, GetFamilyIniPath()));
}

std::vector<std::string> ConnectTest::Shown() const {
  std::vector<std::string> texts;
  for (const auto& m : messages_.Messages()) texts.push_back(m.text.str());
  return texts;
}

void ConnectTest::ExpectNowhere(const CString& secret) const {
  ASSERT_FALSE(secret.IsEmpty());
  for (const auto& m : messages_.Messages()) EXPECT_EQ(m.text.Find(secret), -1) << m.text.GetString();
  EXPECT_EQ(settings_.IniText().find(secret.str()), std::string::npos) << settings_.IniText();
  for (const auto& a : prompt_.Asks()) EXPECT_EQ(a.dataSource.Find(secret), -1) << a.dataSource.GetString();
}

std::string RandomLetters(int count) {
  static const char kLetters[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::random_device device;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kLetters)) - 2);
  std::string text;
  for (int i = 0; i < count; ++i) text += kLetters[pick(device)];
  return text;
}

void LoginTest::SetUp() {
  ConnectTest::SetUp();
  static std::atomic<int> counter{0};
  role_ = "vorn_login_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
  // A ";" and a "}" in the password: they must not end its value in the connect string.
  password_ = ("Pw;" + RandomLetters(12) + "}x").c_str();
  const std::string schema = Permanent(1).Query("SELECT current_schema()").at(0).at(0);
  Run("CREATE ROLE " + role_ + " LOGIN PASSWORD '" + password_.str() + "' IN ROLE vorn_password_login");
  Run("GRANT USAGE ON SCHEMA " + schema + " TO " + role_);
  Run("GRANT SELECT ON ALL TABLES IN SCHEMA " + schema + " TO " + role_);
  server_ = PermanentConnect(1).c_str();
  StripUserAndPassword(server_);
  entry_ = server_ + "UID=" + role_.c_str() + ";";
  WriteEntry("DB1Connect", entry_);
  WriteEntry("NumPermanentDBs", "1");
}

void LoginTest::TearDown() {
  link_.Disconnect();
  Run("DROP OWNED BY " + role_);
  Run("DROP ROLE " + role_);
}

CString LoginTest::Entry() const {
  CString value;
  GetPrivateProfileString("ODBC32 Info", "DB1Connect", "", value, GetFamilyIniPath());
  return value;
}
