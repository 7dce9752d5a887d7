// A permanent database on the PostgreSQL server that wants a password: its role is made by the
// test with a password held in memory only. The link asks again when the login is refused,
// keeps the corrected login without its password and shows the password nowhere.
#include <unistd.h>

#include <atomic>
#include <random>
#include <string>

#include "connect_fixture.h"
#include "core/profile.h"
#include "link/connect_string.h"

namespace {

std::string RandomLetters(int count) {
  static const char kLetters[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::random_device device;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kLetters)) - 2);
  std::string text;
  for (int i = 0; i < count; ++i) text += kLetters[pick(device)];
  return text;
}

class LoginTest : public ConnectTest {
 public:
  void SetUp() override {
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
  void TearDown() override {
    link_.Disconnect();
    Run("DROP OWNED BY " + role_);
    Run("DROP ROLE " + role_);
  }

  void Run(const std::string& sql) { Permanent(1).Db().ExecuteSQL(sql.c_str()); }
  CString Entry() const {
    CString value;
    GetPrivateProfileString("ODBC32 Info", "DB1Connect", "", value, GetFamilyIniPath());
    return value;
  }

  std::string role_;
  CString password_;
  CString server_;  // the server's connect string without a login
  CString entry_;
};

TEST_P(LoginTest, RefusedTwiceThenAcceptedKeepsTheLoginWithoutItsPassword) {
  prompt_.Answer(IDOK, "wrong-1");
  prompt_.Answer(IDOK, password_);
  ASSERT_EQ(link_.Connect(nullptr), 0) << ::testing::PrintToString(Shown());
  EXPECT_TRUE(link_.IsConnected());
  EXPECT_EQ(link_.GetNumberOfPermanentDB(), 1);
  EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
  EXPECT_EQ(messages_.Beeps().size(), 2u);
  ASSERT_EQ(prompt_.Asks().size(), 2u);
  EXPECT_EQ(prompt_.Asks()[0].userID, role_.c_str());
  EXPECT_EQ(prompt_.Asks()[0].dataSource, entry_);
  EXPECT_NE(prompt_.Asks()[1].dataSource.Find("PWD=****;"), -1) << prompt_.Asks()[1].dataSource.GetString();
  EXPECT_EQ(Entry(), entry_) << "the user stays, no password is written";
  ExpectNowhere(password_);
  ExpectNowhere("wrong-1");
}

TEST_P(LoginTest, TheThirdRefusalEndsTheConnection) {
  prompt_.Answer(IDOK, "wrong-1");
  prompt_.Answer(IDOK, "wrong-2");
  EXPECT_EQ(link_.Connect(nullptr), -62);
  EXPECT_EQ(prompt_.Asks().size(), 2u);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].rfind("You have tried unsuccessfully to login into the Permanent Databse.  Run the Skelmir "
                             "application to verify your Permanent Database Datasource connection:DRIVER=",
                             0),
            0u)
      << Shown()[0];
  EXPECT_NE(Shown()[0].find("PWD=****;"), std::string::npos);
  EXPECT_EQ(messages_.Beeps().size(), 3u);
  EXPECT_FALSE(link_.IsConnected());
  EXPECT_EQ(Entry(), entry_);
  ExpectNowhere("wrong-2");
}

TEST_P(LoginTest, CancelEndsTheConnectionWithoutAMessage) {
  prompt_.Answer(IDCANCEL, "");
  EXPECT_EQ(link_.Connect(nullptr), -62);
  EXPECT_EQ(prompt_.Asks().size(), 1u);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(link_.IsConnected());
}

TEST_P(LoginTest, AStoredPasswordOfAnotherProgramIsStillRead) {
  const CString simple = ("Simple" + RandomLetters(10)).c_str();
  Run("ALTER ROLE " + role_ + " PASSWORD '" + simple.str() + "'");
  CString stored;
  ASSERT_TRUE(EncodeString(simple, stored));
  WriteEntry("DB1Connect", entry_ + "PWD=" + stored + ";");
  ASSERT_EQ(link_.Connect(nullptr), 0) << ::testing::PrintToString(Shown());
  EXPECT_TRUE(prompt_.Asks().empty());
  EXPECT_EQ(Entry(), entry_ + "PWD=" + stored + ";") << "an entry that works is left as it is";
  ExpectNowhere(simple);
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, LoginTest, ::testing::Values(Backend::PostgreSQL),
                         [](const auto&) { return std::string("PostgreSQL"); });

}  // namespace
