#include "odbc_testing/raw_query.h"

#include <sql.h>
#include <sqlext.h>

#include <stdexcept>

namespace vorn::odbc::testing {

namespace {

std::string Message(SQLSMALLINT type, SQLHANDLE handle) {
  SQLCHAR state[6] = {0};
  SQLCHAR text[1024] = {0};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length);
  return std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(text);
}

struct Handles {
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  SQLHSTMT stmt = SQL_NULL_HSTMT;
  ~Handles() {
    if (stmt) SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    if (dbc) {
      SQLDisconnect(dbc);
      SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    }
    if (env) SQLFreeHandle(SQL_HANDLE_ENV, env);
  }
};

void Run(Handles& h, const std::string& sql) {
  std::string text = sql;
  const SQLRETURN rc = SQLExecDirect(h.stmt, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
  if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) throw std::runtime_error(Message(SQL_HANDLE_STMT, h.stmt) + ": " + sql);
}

}  // namespace

std::vector<std::vector<std::string>> RawQuery(const std::string& connect, const std::string& setup,
                                               const std::string& sql) {
  return RawQueries(connect, setup, {sql}).at(0);
}

std::vector<std::vector<std::vector<std::string>>> RawQueries(const std::string& connect, const std::string& setup,
                                                              const std::vector<std::string>& queries) {
  Handles h;
  SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.env);
  SQLSetEnvAttr(h.env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLAllocHandle(SQL_HANDLE_DBC, h.env, &h.dbc);
  std::string text = connect;
  if (!SQL_SUCCEEDED(SQLDriverConnect(h.dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr, 0,
                                      nullptr, SQL_DRIVER_NOPROMPT))) {
    throw std::runtime_error(Message(SQL_HANDLE_DBC, h.dbc));
  }
  SQLAllocHandle(SQL_HANDLE_STMT, h.dbc, &h.stmt);
  if (!setup.empty()) {
    Run(h, setup);
    SQLFreeStmt(h.stmt, SQL_CLOSE);
  }
  std::vector<std::vector<std::vector<std::string>>> results;
  for (const std::string& sql : queries) {
  Run(h, sql);
  std::vector<std::vector<std::string>> rows;
  SQLSMALLINT columns = 0;
  SQLNumResultCols(h.stmt, &columns);
  while (SQL_SUCCEEDED(SQLFetch(h.stmt))) {
    std::vector<std::string> row;
    for (SQLSMALLINT c = 1; c <= columns; ++c) {
      std::string value;
      char piece[4096];
      SQLLEN indicator = 0;
      bool isNull = false;
      for (;;) {
        const SQLRETURN rc = SQLGetData(h.stmt, c, SQL_C_CHAR, piece, sizeof piece, &indicator);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) throw std::runtime_error(Message(SQL_HANDLE_STMT, h.stmt));
        if (indicator == SQL_NULL_DATA) {
          isNull = true;
          break;
        }
        const SQLLEN room = sizeof piece - 1;
        value.append(piece, static_cast<std::size_t>(indicator == SQL_NO_TOTAL || indicator > room ? room : indicator));
        if (rc == SQL_SUCCESS) break;
      }
      row.push_back(isNull ? "<null>" : value);
    }
    rows.push_back(row);
  }
  SQLFreeStmt(h.stmt, SQL_CLOSE);
  results.push_back(rows);
  }
  return results;
}

}  // namespace vorn::odbc::testing
