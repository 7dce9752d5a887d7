#include "engine/odbc_record_set.h"

#include "engine/base_well.h"
#include "engine/sql_names.h"

IMPLEMENT_DYNAMIC(CODBCRecordSet, CRecordset)

CODBCRecordSet::CODBCRecordSet(CDatabase* database, LPCTSTR connect) : CRecordset(database), m_strConnect(connect) {
  if (m_strConnect.IsEmpty() && database) m_strConnect = database->GetConnect();
}

CODBCRecordSet::~CODBCRecordSet() {
  if (m_bOpened) Close();
}

BOOL CODBCRecordSet::Open(UINT openType, LPCTSTR sql, DWORD options) {
  const BOOL opened = CRecordset::Open(openType, sql, options);
  if (opened) m_bOpened = TRUE;
  return opened;
}

void CODBCRecordSet::Close() {
  m_bOpened = FALSE;
  CRecordset::Close();
}

CString CODBCRecordSet::GetDefaultConnect() { return m_strConnect.IsEmpty() ? CString("ODBC;") : m_strConnect; }

CString CODBCRecordSet::BuildInClause(CString column, const CStringArray& values) {
  if (values.IsEmpty()) return CString();
  RequireSQLName(column, "column of an IN list");
  return MakeInClause(column, values);
}

void CODBCRecordSet::SetTableName(const CString& name) {
  RequireSQLName(name, "table");
  m_strTableName = name;
}

void CODBCRecordSet::DeleteAll() {
  while (!IsEOF()) {
    Delete();
    MoveNext();
  }
}

IMPLEMENT_DYNAMIC(CBaseWell, CODBCRecordSet)
