#include "engine_test_support.h"

void EngineTest::SetUp() { sink_ = std::make_unique<CScopedMessageSink>(&messages_); }

vorn::odbc::testing::CScratchDatabase& EngineTest::Made(std::unique_ptr<vorn::odbc::testing::CScratchDatabase>& db,
                                                        DatabaseRole role) {
  if (!db) {
    db = std::make_unique<vorn::odbc::testing::CScratchDatabase>(GetParam());
    try {
      CreateSchema(db->Db(), role);
    } catch (CException* e) {
      const std::string why = e->GetErrorMessage().str();
      e->Delete();
      throw std::runtime_error("creating the schema: " + why);
    }
  }
  return *db;
}
