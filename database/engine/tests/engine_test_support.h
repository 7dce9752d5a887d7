#pragma once
// Record classes against real databases: each test gets an empty Data Pool and an empty
// permanent database (with their configuration rows) on the backend it runs on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "engine/schema.h"
#include "odbc_testing/scratch_database.h"

using Rows = std::vector<std::vector<std::string>>;

Rows Uniform(Rows rows);

// Hostile values: quotes, statement and comment text, markers, wildcards, a 10,000-character
// text, bytes that are not UTF-8 and a NUL.
const std::vector<CString>& HostileValues();
// Text the database layer sends (valid UTF-8 without NUL).
bool Sendable(const CString& value);
using vorn::odbc::testing::Backend;

class EngineTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;

  // Made on first use.
  CDatabase& DataPool() { return Made(dataPool_, DatabaseRole::DataPool).Db(); }
  CDatabase& Permanent() { return Made(permanent_, DatabaseRole::Permanent).Db(); }
  // Values as one text for both databases: whole numbers without ".0", times without ".000".
  Rows QueryDataPool(const std::string& sql) { return Uniform(Made(dataPool_, DatabaseRole::DataPool).Query(sql)); }
  Rows QueryPermanent(const std::string& sql) { return Uniform(Made(permanent_, DatabaseRole::Permanent).Query(sql)); }
  Rows DumpDataPool(const std::string& table) { return Made(dataPool_, DatabaseRole::DataPool).Dump(table); }
  Rows DumpPermanent(const std::string& table) { return Made(permanent_, DatabaseRole::Permanent).Dump(table); }
  std::vector<Rows> DumpDataPool(const std::vector<std::string>& tables) {
    return Made(dataPool_, DatabaseRole::DataPool).DumpAll(tables);
  }
  std::vector<Rows> DumpPermanent(const std::vector<std::string>& tables) {
    return Made(permanent_, DatabaseRole::Permanent).DumpAll(tables);
  }
  // Runs statements separated by semicolons.
  void RunOnDataPool(const std::string& script) { Made(dataPool_, DatabaseRole::DataPool).RunScript(script); }
  void RunOnPermanent(const std::string& script) { Made(permanent_, DatabaseRole::Permanent).RunScript(script); }

  // Another connection to the test's Data Pool or permanent database.
  void OpenDataPoolAgain(CDatabase& db) { Made(dataPool_, DatabaseRole::DataPool).OpenAnother(db); }
  void OpenPermanentAgain(CDatabase& db) { Made(permanent_, DatabaseRole::Permanent).OpenAnother(db); }

  // Messages shown during the test.
  CRecordingMessageSink messages_;

 private:
  vorn::odbc::testing::CScratchDatabase& Made(std::unique_ptr<vorn::odbc::testing::CScratchDatabase>& db,
                                               DatabaseRole role);
  std::unique_ptr<vorn::odbc::testing::CScratchDatabase> dataPool_;
  std::unique_ptr<vorn::odbc::testing::CScratchDatabase> permanent_;
  std::unique_ptr<CScopedMessageSink> sink_;
};

// Runs every test of the suite on SQLite and on PostgreSQL.
#define VORN_ON_BOTH_DATABASES(Suite)                                                        \
  INSTANTIATE_TEST_SUITE_P(Databases, Suite, ::testing::ValuesIn(vorn::odbc::testing::AllBackends()), \
                           [](const auto& info) { return std::string(vorn::odbc::testing::BackendName(info.param)); })

// Expects a CDBException with that SQLSTATE from the call.
template <class F>
void ExpectDBError(const char* state, F&& f) {
  try {
    f();
  } catch (CDBException* e) {
    EXPECT_EQ(e->m_strSQLState, state) << e->m_strError.GetString();
    e->Delete();
    return;
  }
  ADD_FAILURE() << "no database exception";
}

#include "general/status_box.h"

// A status box that keeps every line it was given and cancels when told to.
class CRecordingStatusBox : public IStatusBox {
 public:
  void UpdateStatusLine(const CString& text, int line) override { lines.push_back({line, text}); }
  BOOL IsCanceled(BOOL) override { return ++asked > cancelAfterAsks && cancelAfterAsks >= 0; }
  void SetPos(int) override {}
  void SetRange(int, int) override {}
  void SetStep(int) override {}
  void StepIt() override {}

  std::vector<std::pair<int, CString>> lines;
  int asked = 0;
  int cancelAfterAsks = -1;
};

// A status box that runs an action (once) when it is given one line.
class CTriggerStatusBox : public CRecordingStatusBox {
 public:
  CTriggerStatusBox(CString trigger, std::function<void()> action)
      : trigger_(std::move(trigger)), action_(std::move(action)) {}
  void UpdateStatusLine(const CString& text, int line) override {
    CRecordingStatusBox::UpdateStatusLine(text, line);
    if (!fired && text == trigger_) {
      fired = true;
      action_();
    }
  }
  bool fired = false;

 private:
  CString trigger_;
  std::function<void()> action_;
};
