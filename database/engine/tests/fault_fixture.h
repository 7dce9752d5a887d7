#pragma once
// The Data Pool of a test whose connection the test can lose: on SQLite a temporary file whose
// connection the test closes, on PostgreSQL a server of the test's own that it stops, so no
// other test is disturbed. Reads after the loss go through a connection of their own.
#include <memory>

#include "engine_fixture.h"
#include "odbc_testing/dedicated_postgres.h"

class DataPoolFaultTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override { link_.DeleteDatabases(); }

  CDatapool& Pool() { return *link_.GetDatapool(); }
  // Loses the connection of the operation under way.
  void Cut();
  // The rows of a query on the Data Pool (the server started again first).
  Rows Query(const std::string& sql);

  CRecordingMessageSink messages_;
  std::unique_ptr<CScopedMessageSink> sink_;
  std::unique_ptr<vorn::odbc::testing::CScratchDatabase> scratch_;
  std::unique_ptr<vorn::odbc::testing::CDedicatedPostgres> server_;
  CDatabaseLink link_;
};
