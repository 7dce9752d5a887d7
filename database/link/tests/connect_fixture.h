#pragma once
// A Data Pool and two permanent databases made with the schema on the backend of the test, the
// family INI file of a settings folder of the test's own pointing at them, the messages shown
// and a scripted login prompt.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "engine/database_link.h"
#include "link/login_prompt.h"
#include "link_test_support.h"
#include "odbc_testing/scratch_database.h"

using vorn::odbc::testing::Backend;
using vorn::odbc::testing::CScratchDatabase;

// Answers the link's password questions from a script; past its script it asks the prompt it
// replaced (a dialog, when the window part is loaded), and without one it cancels.
class CScriptedLoginPrompt {
 public:
  CScriptedLoginPrompt();
  ~CScriptedLoginPrompt();
  void Answer(int button, const CString& password) { answers_.push_back({button, password}); }
  struct Asked {
    CString dataSource;
    CString userID;
  };
  const std::vector<Asked>& Asks() const { return asked_; }

 private:
  std::deque<std::pair<int, CString>> answers_;
  std::vector<Asked> asked_;
  LoginPrompt previous_;
};

class ConnectTest : public ::testing::TestWithParam<Backend> {
 public:
  void SetUp() override;

  // The connect strings the INI file gives: the Data Pool's and those of the permanent
  // databases.
  std::string DataPoolConnect() const { return dataPool_->ConnectString(); }
  std::string PermanentConnect(int n) const { return permanent_[n - 1]->ConnectString(); }
  void WriteEntry(const char* key, const CString& value);
  CScratchDatabase& DataPool() { return *dataPool_; }
  CScratchDatabase& Permanent(int n) { return *permanent_[n - 1]; }
  std::vector<std::string> Shown() const;
  // Fails when a message, the INI file or a prompt showed the text.
  void ExpectNowhere(const CString& secret) const;

  ScopedSettingsFolder settings_;
  CRecordingMessageSink messages_;
  CScopedMessageSink sink_{&messages_};
  CScriptedLoginPrompt prompt_;
  std::unique_ptr<CScratchDatabase> dataPool_;
  std::vector<std::unique_ptr<CScratchDatabase>> permanent_;
  CDatabaseLink link_;
};

#define VORN_ON_BOTH_DATABASES(Suite)                                                                       \
  INSTANTIATE_TEST_SUITE_P(Databases, Suite, ::testing::ValuesIn(vorn::odbc::testing::AllBackends()), \
                           [](const auto& info) { return std::string(vorn::odbc::testing::BackendName(info.param)); })

// A text of random letters and digits.
std::string RandomLetters(int count);

// Permanent database 1 (the only one) wants a password: the test's own PostgreSQL role, member
// of "vorn_password_login", which the test server makes give its password. The password is in
// memory only. DB1Connect names the role without a password.
class LoginTest : public ConnectTest {
 public:
  void SetUp() override;
  void TearDown() override;

  void Run(const std::string& sql) { Permanent(1).Db().ExecuteSQL(sql.c_str()); }
  // DB1Connect as the INI file has it now.
  CString Entry() const;

  std::string role_;
  CString password_;
  CString server_;  // the server's connect string without a login
  CString entry_;
};
