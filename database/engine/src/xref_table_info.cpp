#include "engine/xref_table_info.h"

#include "engine/config_records.h"
#include "engine/owned_array.h"
#include "engine/sql_names.h"
#include "odbc/db_exception.h"

IMPLEMENT_DYNAMIC(CXRefTableInfo, CObject)
IMPLEMENT_DYNAMIC(CXRefTableInfoArray, CGeneralObArray)

CXRefTableInfo::CXRefTableInfo(const CString& description, const CString& columnName, const CString& tableName,
                               const CString& identColumn, const CString& localNameColumn, int filterCodeFlag,
                               int xrefNameFlag)
    : m_strDescription(description),
      m_strColumnName(columnName),
      m_strTableName(tableName),
      m_strIdentColumn(identColumn),
      m_strLocalNameColumn(localNameColumn),
      m_nFilterCodeFlag(filterCodeFlag),
      m_nXRefNameFlag(xrefNameFlag) {}

CXRefTableInfo::CXRefTableInfo(const CWellIdentifierInfoRec& row)
    : CXRefTableInfo(row.m_strDescription, row.m_strWellInfoColumn, row.m_strTableName, row.m_strColumnName,
                     row.m_strLocalNameColumn, row.m_nFilterCodeFlag, row.m_nXRefNameFlag) {
  for (const CString* column : {&m_strIdentColumn, &m_strLocalNameColumn}) {
    if (!column->IsEmpty()) RequireSQLName(*column, "identifier column");
  }
  // A combined key and zone column ("completion_key:zone_code") is never put into a statement.
  if (m_strColumnName.Find(':') <= 0) RequireSQLName(m_strColumnName, "well-information column");
  if (!m_strTableName.IsEmpty() && !IsConfiguredTableName(m_strTableName)) {
    AfxThrowDBException(AFX_SQL_ERROR_INVALID_NAME, "42602",
                        "The identifier table \"" + m_strTableName + "\" is not a plain SQL name.");
  }
}

int CXRefTableInfoArray::FindXRefInfo(const CString& name, int mode) const {
  for (int i = 0; i < GetSize(); ++i) {
    const CXRefTableInfo* info = GetAt(i);
    if (mode == 2 && info->GetDescription() == name) return i;
    if (mode == 1 && info->HasTable() && info->GetColumnName() == name) return i;
  }
  return -1;
}

int CXRefTableInfoArray::FindXRefNameType(int type) const {
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i)->GetXRefNameFlag() == type) return i;
  }
  return -1;
}

CXRefTableInfoArray& CXRefTableInfoArray::operator=(const CXRefTableInfoArray& other) {
  CopyOwnedArray(*this, other);
  return *this;
}
