#pragma once
// Databases for tests and benchmarks: a fresh, empty database per test, on SQLite (a temporary
// file) or on the test PostgreSQL server (a schema of its own, on the server whose connect
// string scripts/test puts in VORN_TEST_POSTGRES). Dropped again afterwards.
#include <memory>
#include <string>
#include <vector>

#include "core/cstring.h"
#include "odbc/database.h"

namespace vorn::odbc::testing {

enum class Backend { SQLite, PostgreSQL };

const char* BackendName(Backend backend);
// Both backends, for parameterised tests.
std::vector<Backend> AllBackends();

class CScratchDatabase {
 public:
  // Throws std::runtime_error, saying why, when the backend cannot be reached.
  explicit CScratchDatabase(Backend backend);
  ~CScratchDatabase();
  CScratchDatabase(const CScratchDatabase&) = delete;
  CScratchDatabase& operator=(const CScratchDatabase&) = delete;

  Backend GetBackend() const { return backend_; }
  // The open connection.
  CDatabase& Db() { return *db_; }
  // Opens another connection to the same database.
  void OpenAnother(CDatabase& other) const;
  // A connect string that reaches the same database on its own (PostgreSQL: the test's schema
  // made the search path when connecting), for code that opens its connections itself.
  std::string ConnectString() const;
  // The type names of the dialect.
  const char* BinaryType() const;
  const char* TextKeyType() const;
  // Runs a script of statements separated by semicolons.
  void RunScript(const std::string& script);

  // The rows of a query, read on a connection of their own straight through the driver, so that
  // they do not depend on the record sets under test. Each value is its text, "<null>" for null.
  std::vector<std::vector<std::string>> Query(const std::string& sql) const;
  // Every row of a table, ordered by all its columns: a picture to compare before and after.
  std::vector<std::vector<std::string>> Dump(const std::string& table) const;
  // Dumps of several tables, read on one connection.
  std::vector<std::vector<std::vector<std::string>>> DumpAll(const std::vector<std::string>& tables) const;

 private:
  Backend backend_;
  std::string connect_;
  std::string schema_;  // PostgreSQL: the test's own schema
  std::string file_;    // SQLite: the database file
  std::unique_ptr<CDatabase> db_;
};

}  // namespace vorn::odbc::testing
