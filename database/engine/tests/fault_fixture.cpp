#include "fault_fixture.h"

#include "engine/schema.h"
#include "odbc_testing/raw_query.h"

using vorn::odbc::testing::CDedicatedPostgres;
using vorn::odbc::testing::CScratchDatabase;

void DataPoolFaultTest::SetUp() {
  sink_ = std::make_unique<CScopedMessageSink>(&messages_);
  auto* pool = new CDatapool;
  if (GetParam() == Backend::SQLite) {
    scratch_ = std::make_unique<CScratchDatabase>(Backend::SQLite);
    CreateSchema(scratch_->Db(), DatabaseRole::DataPool);
    scratch_->OpenAnother(*pool);
  } else {
    server_ = std::make_unique<CDedicatedPostgres>();
    CDatabase setup;
    setup.OpenEx(server_->ConnectString().c_str(), CDatabase::noOdbcDialog);
    CreateSchema(setup, DatabaseRole::DataPool);
    setup.Close();
    pool->OpenEx(server_->ConnectString().c_str(), CDatabase::noOdbcDialog);
  }
  link_.SetDatapool(pool);
}

void DataPoolFaultTest::Cut() {
  if (server_) {
    server_->Stop();
  } else {
    Pool().Close();
  }
}

Rows DataPoolFaultTest::Query(const std::string& sql) {
  if (server_) {
    server_->Start();
    return Uniform(vorn::odbc::testing::RawQuery(server_->ConnectString(), "", sql));
  }
  return Uniform(scratch_->Query(sql));
}
