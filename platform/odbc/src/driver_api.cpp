#include "driver_api.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>

namespace vorn::odbc::api {

namespace {

std::vector<Diagnostic> Diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  std::vector<Diagnostic> records;
  if (!handle) return records;
  for (SQLSMALLINT i = 1;; ++i) {
    SQLCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLCHAR message[SQL_MAX_MESSAGE_LENGTH] = {0};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetDiagRec(type, handle, i, state, &native, message, sizeof message, &length);
    if (!SQL_SUCCEEDED(rc)) break;
    records.push_back({reinterpret_cast<const char*>(state), static_cast<long>(native),
                       reinterpret_cast<const char*>(message)});
  }
  return records;
}

void Check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE handle) {
  if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) ThrowDriverError(rc, Diagnostics(type, handle));
}

// One environment for the process, made on first use.
SQLHENV Environment() {
  static SQLHENV env = [] {
    SQLHENV made = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &made)))
      ThrowDriverError(SQL_ERROR, {{"HY001", 0, "The ODBC environment could not be made."}});
    SQLSetEnvAttr(made, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return made;
  }();
  return env;
}

SQLSMALLINT CTypeOf(CType type) {
  switch (type) {
    case CType::Text: return SQL_C_CHAR;
    case CType::Integer: return SQL_C_SBIGINT;
    case CType::Double: return SQL_C_DOUBLE;
    case CType::Timestamp: return SQL_C_TYPE_TIMESTAMP;
    case CType::Binary: return SQL_C_BINARY;
  }
  return SQL_C_CHAR;
}

SQLSMALLINT SqlTypeOf(CType type) {
  switch (type) {
    case CType::Text: return SQL_VARCHAR;
    case CType::Integer: return SQL_BIGINT;
    case CType::Double: return SQL_DOUBLE;
    case CType::Timestamp: return SQL_TYPE_TIMESTAMP;
    case CType::Binary: return SQL_LONGVARBINARY;
  }
  return SQL_VARCHAR;
}

}  // namespace

void* Connect(const std::string& connect, bool readOnly) {
  SQLHDBC dbc = SQL_NULL_HDBC;
  Check(SQLAllocHandle(SQL_HANDLE_DBC, Environment(), &dbc), SQL_HANDLE_ENV, Environment());
  if (readOnly) SQLSetConnectAttr(dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
  SQLCHAR completed[1024];
  SQLSMALLINT length = 0;
  std::vector<SQLCHAR> text(connect.begin(), connect.end());
  text.push_back(0);
  const SQLRETURN rc = SQLDriverConnect(dbc, nullptr, text.data(), SQL_NTS, completed, sizeof completed, &length,
                                        SQL_DRIVER_NOPROMPT);
  // The completed string may hold a password: it is not kept.
  std::memset(completed, 0, sizeof completed);
  if (!SQL_SUCCEEDED(rc)) {
    std::vector<Diagnostic> records = Diagnostics(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    ThrowDriverError(rc, records);
  }
  return dbc;
}

void Disconnect(void* connection) {
  SQLDisconnect(connection);
  SQLFreeHandle(SQL_HANDLE_DBC, connection);
}

std::string DbmsName(void* connection) {
  SQLCHAR name[256] = {0};
  SQLSMALLINT length = 0;
  Check(SQLGetInfo(connection, SQL_DBMS_NAME, name, sizeof name, &length), SQL_HANDLE_DBC, connection);
  return reinterpret_cast<const char*>(name);
}

bool CanTransact(void* connection) {
  SQLUSMALLINT capable = SQL_TC_NONE;
  SQLSMALLINT length = 0;
  if (!SQL_SUCCEEDED(SQLGetInfo(connection, SQL_TXN_CAPABLE, &capable, sizeof capable, &length))) return false;
  return capable != SQL_TC_NONE;
}

void SetAutoCommit(void* connection, bool on) {
  Check(SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT,
                          reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0),
        SQL_HANDLE_DBC, connection);
}

void EndTransaction(void* connection, bool commit) {
  Check(SQLEndTran(SQL_HANDLE_DBC, connection, commit ? SQL_COMMIT : SQL_ROLLBACK), SQL_HANDLE_DBC, connection);
}

Statement::Statement(void* connection) : handle_(nullptr) {
  SQLHSTMT stmt = SQL_NULL_HSTMT;
  Check(SQLAllocHandle(SQL_HANDLE_STMT, connection, &stmt), SQL_HANDLE_DBC, connection);
  handle_ = stmt;
}

Statement::~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, handle_); }

void Statement::Fail(int returnCode) { ThrowDriverError(returnCode, Diagnostics(SQL_HANDLE_STMT, handle_)); }

void Statement::Execute(const std::string& sql, const std::vector<Param>& params) {
  SQLFreeStmt(handle_, SQL_CLOSE);
  SQLFreeStmt(handle_, SQL_RESET_PARAMS);
  std::vector<SQLCHAR> text(sql.begin(), sql.end());
  text.push_back(0);
  if (params.empty()) {
    const SQLRETURN rc = SQLExecDirect(handle_, text.data(), SQL_NTS);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) Fail(rc);
    return;
  }
  SQLRETURN rc = SQLPrepare(handle_, text.data(), SQL_NTS);
  if (!SQL_SUCCEEDED(rc)) Fail(rc);
  // The buffers and indicators stay in place until the statement has run.
  std::vector<SQLLEN> indicators(params.size());
  std::vector<SQL_TIMESTAMP_STRUCT> stamps(params.size());
  for (std::size_t i = 0; i < params.size(); ++i) {
    const Param& p = params[i];
    SQLPOINTER buffer = nullptr;
    SQLLEN bufferLength = 0;
    SQLULEN columnSize = 0;
    SQLSMALLINT digits = 0;
    switch (p.type) {
      case CType::Text:
      case CType::Binary:
        buffer = const_cast<char*>(p.value.bytes.data());
        bufferLength = static_cast<SQLLEN>(p.value.bytes.size());
        columnSize = std::max<SQLULEN>(1, p.value.bytes.size());
        break;
      case CType::Integer:
        buffer = const_cast<std::int64_t*>(&p.value.integer);
        break;
      case CType::Double:
        buffer = const_cast<double*>(&p.value.number);
        columnSize = 15;
        break;
      case CType::Timestamp: {
        const Timestamp& t = p.value.timestamp;
        stamps[i] = {t.year, t.month, t.day, t.hour, t.minute, t.second, t.fraction};
        buffer = &stamps[i];
        columnSize = 23;
        digits = 3;
        break;
      }
    }
    indicators[i] = p.value.null ? SQL_NULL_DATA : bufferLength;
    if (!p.value.null && (p.type != CType::Text && p.type != CType::Binary)) indicators[i] = 0;
    rc = SQLBindParameter(handle_, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, CTypeOf(p.type),
                          SqlTypeOf(p.type), columnSize, digits, buffer, bufferLength, &indicators[i]);
    if (!SQL_SUCCEEDED(rc)) Fail(rc);
  }
  rc = SQLExecute(handle_);
  if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) Fail(rc);
}

bool Statement::Fetch() {
  const SQLRETURN rc = SQLFetch(handle_);
  if (rc == SQL_NO_DATA) return false;
  if (!SQL_SUCCEEDED(rc)) Fail(rc);
  return true;
}

Value Statement::Get(int column, CType type) {
  Value value;
  SQLLEN indicator = 0;
  const auto col = static_cast<SQLUSMALLINT>(column);
  SQLRETURN rc = SQL_SUCCESS;
  switch (type) {
    case CType::Text:
    case CType::Binary: {
      // Pieces until the driver has given everything; a text piece ends in a terminator.
      const SQLSMALLINT ctype = CTypeOf(type);
      const SQLLEN terminator = type == CType::Text ? 1 : 0;
      std::vector<char> piece(65536);
      for (;;) {
        rc = SQLGetData(handle_, col, ctype, piece.data(), static_cast<SQLLEN>(piece.size()), &indicator);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) Fail(rc);
        if (indicator == SQL_NULL_DATA) return value;
        value.null = false;
        const SQLLEN room = static_cast<SQLLEN>(piece.size()) - terminator;
        const SQLLEN got = (indicator == SQL_NO_TOTAL || indicator > room) ? room : indicator;
        value.bytes.append(piece.data(), static_cast<std::size_t>(got));
        if (rc == SQL_SUCCESS) break;
      }
      return value;
    }
    case CType::Integer:
      rc = SQLGetData(handle_, col, SQL_C_SBIGINT, &value.integer, 0, &indicator);
      break;
    case CType::Double:
      rc = SQLGetData(handle_, col, SQL_C_DOUBLE, &value.number, 0, &indicator);
      break;
    case CType::Timestamp: {
      SQL_TIMESTAMP_STRUCT t{};
      rc = SQLGetData(handle_, col, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &indicator);
      value.timestamp = {t.year, t.month, t.day, t.hour, t.minute, t.second, static_cast<unsigned>(t.fraction)};
      break;
    }
  }
  if (!SQL_SUCCEEDED(rc)) Fail(rc);
  value.null = indicator == SQL_NULL_DATA;
  return value;
}

CType Statement::ColumnType(int column) {
  SQLCHAR name[256];
  SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
  SQLULEN size = 0;
  const SQLRETURN rc = SQLDescribeCol(handle_, static_cast<SQLUSMALLINT>(column), name, sizeof name, &nameLength,
                                      &type, &size, &digits, &nullable);
  if (!SQL_SUCCEEDED(rc)) Fail(rc);
  switch (type) {
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_TINYINT: return CType::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return CType::Double;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP: return CType::Timestamp;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: return CType::Binary;
    default: return CType::Text;
  }
}

std::int64_t Statement::RowCount() {
  SQLLEN count = 0;
  const SQLRETURN rc = SQLRowCount(handle_, &count);
  if (!SQL_SUCCEEDED(rc)) Fail(rc);
  return count;
}

void Statement::CloseCursor() { SQLFreeStmt(handle_, SQL_CLOSE); }

}  // namespace vorn::odbc::api

std::vector<std::string> vorn::odbc::api::DataSourceNames() {
  std::vector<std::string> names;
  SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
  SQLCHAR description[512];
  SQLSMALLINT nameLength = 0;
  SQLSMALLINT descriptionLength = 0;
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  while (SQL_SUCCEEDED(SQLDataSources(Environment(), direction, name, sizeof name, &nameLength, description,
                                      sizeof description, &descriptionLength))) {
    names.emplace_back(reinterpret_cast<const char*>(name));
    direction = SQL_FETCH_NEXT;
  }
  return names;
}
