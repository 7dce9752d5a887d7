#pragma once
// The base of every record class of the database library: a connect string with a default, a
// table name most classes read, the two standard key parameters ("completion_key_param",
// "zone_code_param"), the shared completion-key and zone-code columns, the interval flag that
// switches the zone-code column on, an open flag of its own, and IN clauses of bound values.
#include "core/collections.h"
#include "core/cstring.h"
#include "odbc/recordset.h"

class CODBCRecordSet : public CRecordset {
  DECLARE_DYNAMIC(CODBCRecordSet)
 public:
  // The connect string is the given one, or the database's when none is given.
  CODBCRecordSet(CDatabase* database, LPCTSTR connect);
  // Closes a record set that is still open.
  ~CODBCRecordSet() override;

  BOOL Open(UINT openType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR sql = nullptr, DWORD options = none) override;
  void Close() override;
  // "ODBC;" when the connect string is empty.
  CString GetDefaultConnect() override;

  // "column IN (?,?,...)", the values bound wherever the clause goes into this record set's
  // statement; empty for no values. The column must be an SQL name.
  virtual CString BuildInClause(CString column, const CStringArray& values);
  virtual void SetParamCount(UINT count) { m_nParams = count; }
  virtual void SetFieldCount(UINT count) { m_nFields = count; }
  virtual void SetIntervalFlag(int flag) { m_nIntervalFlag = flag; }
  // The name must be an SQL name (CDBException otherwise).
  virtual void SetTableName(const CString& name);
  virtual void SetCompletionKeyParam(const CString& key) { m_strCompletionKeyParam = key; }
  virtual void SetCompletionKey(const CString& key) { m_strCompletionKey = key; }
  virtual void SetZoneCode(const CString& zone) { m_strZoneCode = zone; }
  virtual void SetZoneCodeParam(const CString& zone) { m_strZoneCodeParam = zone; }

  BOOL IsOpened() const { return m_bOpened; }
  // Deletes the rows from the current one to the end.
  void DeleteAll();

  BOOL m_bOpened = FALSE;
  CString m_strConnect;
  CString m_strTableName;
  CString m_strCompletionKeyParam;
  CString m_strZoneCodeParam;
  CString m_strCompletionKey;
  CString m_strZoneCode;
  int m_nIntervalFlag = 0;
};
