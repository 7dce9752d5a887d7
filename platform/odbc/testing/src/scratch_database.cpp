#include "odbc_testing/scratch_database.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "odbc/sql_text.h"
#include "odbc_testing/raw_query.h"

namespace vorn::odbc::testing {

namespace {

std::string UniqueSuffix() {
  static std::atomic<int> counter{0};
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(ticks % 1000000007);
}

// Turns a CDBException into a standard exception that names what failed.
template <class F>
void Guard(const std::string& what, F&& f) {
  try {
    f();
  } catch (CException* e) {
    const std::string message = e->GetErrorMessage().str();
    e->Delete();
    throw std::runtime_error(what + ": " + message);
  }
}

}  // namespace

const char* BackendName(Backend backend) { return backend == Backend::SQLite ? "SQLite" : "PostgreSQL"; }

std::vector<Backend> AllBackends() { return {Backend::SQLite, Backend::PostgreSQL}; }

CScratchDatabase::CScratchDatabase(Backend backend) : backend_(backend), db_(std::make_unique<CDatabase>()) {
  if (backend == Backend::SQLite) {
    file_ = (std::filesystem::temp_directory_path() / ("vorn_test_" + UniqueSuffix() + ".sqlite")).string();
    connect_ = "DRIVER=SQLite3;Database=" + file_ + ";";
    Guard("opening the SQLite test database " + file_, [&] { db_->OpenEx(connect_.c_str(), CDatabase::noOdbcDialog); });
    return;
  }
  const char* server = std::getenv("VORN_TEST_POSTGRES");
  if (!server || !*server) {
    throw std::runtime_error(
        "VORN_TEST_POSTGRES is not set: the PostgreSQL tests run against the server that scripts/test starts");
  }
  connect_ = server;
  schema_ = "vorn_test_" + UniqueSuffix();
  Guard("connecting to the test PostgreSQL server", [&] {
    db_->OpenEx(connect_.c_str(), CDatabase::noOdbcDialog);
    db_->ExecuteSQL(("CREATE SCHEMA " + schema_).c_str());
    db_->ExecuteSQL(("SET search_path TO " + schema_).c_str());
  });
}

CScratchDatabase::~CScratchDatabase() {
  try {
    if (backend_ == Backend::PostgreSQL && db_->IsOpen()) db_->ExecuteSQL(("DROP SCHEMA " + schema_ + " CASCADE").c_str());
  } catch (CException* e) {
    e->Delete();
  }
  db_->Close();
  if (!file_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
  }
}

std::string CScratchDatabase::ConnectString() const {
  if (backend_ == Backend::SQLite) return connect_;
  return connect_ + "ConnSettings={SET search_path TO " + schema_ + "};";
}

void CScratchDatabase::OpenAnother(CDatabase& other) const {
  Guard("opening a second connection", [&] {
    other.OpenEx(connect_.c_str(), CDatabase::noOdbcDialog);
    if (backend_ == Backend::PostgreSQL) other.ExecuteSQL(("SET search_path TO " + schema_).c_str());
  });
}

const char* CScratchDatabase::BinaryType() const { return backend_ == Backend::SQLite ? "BLOB" : "BYTEA"; }

const char* CScratchDatabase::TextKeyType() const {
  return backend_ == Backend::SQLite ? "VARCHAR(255)" : "VARCHAR(255) COLLATE \"C\"";
}

void CScratchDatabase::RunScript(const std::string& script) {
  for (const CString& statement : SplitStatements(script)) {
    Guard("running " + statement.str(), [&] { db_->ExecuteSQL(statement); });
  }
}

std::vector<std::vector<std::string>> CScratchDatabase::Query(const std::string& sql) const {
  return RawQuery(connect_, backend_ == Backend::PostgreSQL ? "SET search_path TO " + schema_ : "", sql);
}

std::vector<std::vector<std::string>> CScratchDatabase::Dump(const std::string& table) const {
  return DumpAll({table}).at(0);
}

std::vector<std::vector<std::vector<std::string>>> CScratchDatabase::DumpAll(
    const std::vector<std::string>& tables) const {
  // Every column in the order: "ORDER BY 1, 2, ..." up to the column count of each table.
  std::vector<std::string> counts;
  for (const std::string& table : tables) {
    counts.push_back(backend_ == Backend::SQLite
                         ? "SELECT count(*) FROM pragma_table_info('" + table + "')"
                         : "SELECT count(*) FROM information_schema.columns WHERE table_schema = '" + schema_ +
                               "' AND table_name = '" + table + "'");
  }
  const std::string setup = backend_ == Backend::PostgreSQL ? "SET search_path TO " + schema_ : "";
  const auto columns = RawQueries(connect_, setup, counts);
  std::vector<std::string> dumps;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    std::string order;
    const int n = std::stoi(columns[t].at(0).at(0));
    for (int i = 1; i <= n; ++i) order += (i > 1 ? "," : "") + std::to_string(i);
    dumps.push_back("SELECT * FROM " + tables[t] + " ORDER BY " + order);
  }
  return RawQueries(connect_, setup, dumps);
}

}  // namespace vorn::odbc::testing
