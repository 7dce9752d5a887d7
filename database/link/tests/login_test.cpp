// A permanent database on the PostgreSQL server that wants a password: its role is made by the
// test with a password held in memory only. The link asks again when the login is refused,
// keeps the corrected login without its password and shows the password nowhere.
#include <string>

#include "connect_fixture.h"
#include "core/profile.h"
#include "link/connect_string.h"

namespace {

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

TEST_P(LoginTest, ACorrectedLoginIsKeptInMemoryForTheRestOfTheRun) {
  prompt_.Answer(IDOK, password_);
  ASSERT_EQ(link_.Connect(nullptr), 0) << ::testing::PrintToString(Shown());
  link_.Disconnect();
  // Another connection, and another link, later in the same run: nobody is asked again.
  ASSERT_EQ(link_.Connect(nullptr), 0) << ::testing::PrintToString(Shown());
  CDatabaseLink other;
  ASSERT_EQ(other.Connect(nullptr), 0) << ::testing::PrintToString(Shown());
  other.Disconnect();
  EXPECT_EQ(prompt_.Asks().size(), 1u);
  EXPECT_EQ(Entry(), entry_) << "still no password written";
  ExpectNowhere(password_);
  // A kept password the server no longer takes is forgotten and asked for again.
  const CString changed = ("Changed" + RandomLetters(10)).c_str();
  Run("ALTER ROLE " + role_ + " PASSWORD '" + changed.str() + "'");
  link_.Disconnect();
  prompt_.Answer(IDOK, changed);
  ASSERT_EQ(link_.Connect(nullptr), 0) << ::testing::PrintToString(Shown());
  EXPECT_EQ(prompt_.Asks().size(), 2u);
  ExpectNowhere(changed);
}

TEST_P(LoginTest, ARepeatedUserAndPasswordGiveWayToTheCorrectedLogin) {
  WriteEntry("DB1Connect", server_ + "UID=" + role_.c_str() + ";PWD=wrong;UID=" + role_.c_str() + ";PWD={also wrong};");
  prompt_.Answer(IDOK, password_);
  ASSERT_EQ(link_.Connect(nullptr), 0) << ::testing::PrintToString(Shown());
  EXPECT_EQ(prompt_.Asks().size(), 1u);
  EXPECT_EQ(Entry(), entry_) << "one user, no password";
  ExpectNowhere(password_);
}

TEST_P(LoginTest, AnEntryWithABraceLeftOpenIsRefusedNamedAndMasked) {
  WriteEntry("DB1Connect", server_ + "UID=" + role_.c_str() + ";PWD=stored;Description={North field");
  prompt_.Answer(IDOK, password_);
  EXPECT_EQ(link_.Connect(nullptr), -40);
  EXPECT_TRUE(prompt_.Asks().empty()) << "no login is put behind the open brace";
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].rfind("An entry of the ZEB32.INI file opens a brace \"{\" that it never closes", 0), 0u)
      << Shown()[0];
  EXPECT_NE(Shown()[0].find("DB1Connect=" + server_.str()), std::string::npos) << Shown()[0];
  EXPECT_NE(Shown()[0].find(";PWD=****;Description={North field"), std::string::npos) << Shown()[0];
  EXPECT_FALSE(link_.IsConnected());
  ExpectNowhere(password_);
  EXPECT_EQ(Shown()[0].find("stored"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, LoginTest, ::testing::Values(Backend::PostgreSQL),
                         [](const auto&) { return std::string("PostgreSQL"); });

}  // namespace
