#pragma once
// Errors of the database layer, thrown as pointers like every platform exception: the
// driver's diagnostics (SQLSTATE, native code and message of each record), or one of the
// layer's own refusals, which carry a code of their own and an SQLSTATE of the standard's.
#include "core/exceptions.h"

// Codes of the layer's own refusals; a driver failure carries the ODBC return code instead.
enum : int {
  AFX_SQL_ERROR = 1000,
  AFX_SQL_ERROR_CONNECT_FAIL = 1001,       // no connection, or a record set that did not open
  AFX_SQL_ERROR_RECORDSET_OPEN = 1002,     // Open on a record set that is open already
  AFX_SQL_ERROR_NOT_OPEN = 1003,           // a record set or a database that is not open
  AFX_SQL_ERROR_NO_DATA_FOUND = 1004,      // a move past the end
  AFX_SQL_ERROR_NO_CURRENT_RECORD = 1005,  // Edit or Delete without a current row
  AFX_SQL_ERROR_READ_ONLY = 1006,          // a change on a record set that cannot make it
  AFX_SQL_ERROR_ILLEGAL_MODE = 1007,       // AddNew or Edit while a change is pending, Update without one
  AFX_SQL_ERROR_NO_ROWS_AFFECTED = 1008,   // the row to change is no longer there
  AFX_SQL_ERROR_MULTIPLE_ROWS_AFFECTED = 1009,  // the row key did not single out one row
  AFX_SQL_ERROR_FIELD_COUNT = 1010,        // the field count differs from the columns exchanged
  AFX_SQL_ERROR_INVALID_TEXT = 1011,       // text that is not UTF-8, or holds a NUL
  AFX_SQL_ERROR_TEXT_TOO_LONG = 1012,      // text longer than its column
  AFX_SQL_ERROR_INVALID_NAME = 1013,       // a table or column name that is refused
};

class CDBException : public CException {
  DECLARE_DYNAMIC(CDBException)
 public:
  CDBException(int retCode, const CString& sqlState, LONG nativeError, const CString& error);

  // The ODBC return code, or one of the codes above.
  int m_nRetCode;
  // The messages of all diagnostic records, one a line, without the driver prefixes.
  CString m_strError;
  // "State:S,Native:N,Origin:[..]" for each diagnostic record, one a line.
  CString m_strStateNativeOrigin;
  // The SQLSTATE and native code of the first record.
  CString m_strSQLState;
  LONG m_nNativeError;

 protected:
  CString MessageText() const override { return m_strError; }
};

// Throws one of the layer's own refusals.
[[noreturn]] void AfxThrowDBException(int retCode, const char* sqlState, const CString& error);
