#include "engine_test_support.h"

#include <regex>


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

Rows Uniform(Rows rows) {
  static const std::regex wholeNumber(R"(-?[0-9]+\.0)");
  static const std::regex time(R"([0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.000)");
  for (auto& row : rows) {
    for (std::string& value : row) {
      if (std::regex_match(value, wholeNumber)) value.resize(value.size() - 2);
      if (std::regex_match(value, time)) value.resize(value.size() - 4);
    }
  }
  return rows;
}
