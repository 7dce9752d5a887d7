#include "odbc/database.h"

#include <algorithm>

#include "driver_api.h"
#include "odbc/recordset.h"

IMPLEMENT_DYNAMIC(CDatabase, CObject)

CDatabase::~CDatabase() { Close(); }

BOOL CDatabase::OpenEx(LPCTSTR connect, DWORD options) {
  if (IsOpen()) Close();
  CString text(connect);
  if (text.Left(5).CompareNoCase("ODBC;") == 0) text = text.Mid(5);
  m_hdbc = vorn::odbc::api::Connect(text.str(), (options & openReadOnly) != 0);
  m_strConnect = "ODBC;" + text;
  return TRUE;
}

void CDatabase::Close() {
  if (!IsOpen()) return;
  // Each record set leaves the list as it closes.
  while (!m_openSets.empty()) m_openSets.back()->Close();
  if (m_bInTransaction) {
    try {
      EndTransaction(false);
    } catch (CException* e) {
      e->Delete();
    }
  }
  vorn::odbc::api::Disconnect(m_hdbc);
  m_hdbc = nullptr;
}

CString CDatabase::GetDBMSName() const {
  if (!IsOpen()) AfxThrowDBException(AFX_SQL_ERROR_NOT_OPEN, "08003", "The database is not open.");
  return CString(vorn::odbc::api::DbmsName(m_hdbc));
}

void CDatabase::ExecuteSQL(LPCTSTR sql) {
  if (!IsOpen()) AfxThrowDBException(AFX_SQL_ERROR_NOT_OPEN, "08003", "The database is not open.");
  vorn::odbc::api::Statement statement(m_hdbc);
  statement.Execute(sql ? sql : "", {});
}

BOOL CDatabase::CanTransact() const { return IsOpen() && vorn::odbc::api::CanTransact(m_hdbc); }

BOOL CDatabase::BeginTrans() {
  if (!CanTransact() || m_bInTransaction) return FALSE;
  vorn::odbc::api::SetAutoCommit(m_hdbc, false);
  m_bInTransaction = true;
  return TRUE;
}

BOOL CDatabase::CommitTrans() {
  if (!m_bInTransaction) return FALSE;
  EndTransaction(true);
  return TRUE;
}

BOOL CDatabase::Rollback() {
  if (!m_bInTransaction) return FALSE;
  EndTransaction(false);
  return TRUE;
}

void CDatabase::EndTransaction(bool commit) {
  m_bInTransaction = false;
  try {
    vorn::odbc::api::EndTransaction(m_hdbc, commit);
  } catch (CException*) {
    vorn::odbc::api::SetAutoCommit(m_hdbc, true);
    throw;
  }
  vorn::odbc::api::SetAutoCommit(m_hdbc, true);
}

CStringArray OdbcDataSourceNames() {
  CStringArray names;
  for (const std::string& name : vorn::odbc::api::DataSourceNames()) names.Add(CString(name.c_str()));
  return names;
}
