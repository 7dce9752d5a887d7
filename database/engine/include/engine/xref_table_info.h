#pragma once
// The kinds of well identifiers (table well_identifier_info): for each, its column in the
// well-information table and, when it has one, the cross-reference table that names its
// values, with that table's name and local-name columns.
#include "core/cstring.h"
#include "core/object.h"
#include "dataobjects/general_array.h"

class CWellIdentifierInfoRec;

class CXRefTableInfo : public CObject {
  DECLARE_DYNAMIC(CXRefTableInfo)
 public:
  CXRefTableInfo(const CString& description, const CString& columnName, const CString& tableName,
                 const CString& identColumn, const CString& localNameColumn, int filterCodeFlag, int xrefNameFlag);
  // From the current row of the configuration table. The names go into statements: a column that
  // is not a plain SQL name, or a table that is neither an SQL name nor "datapool:" and one, is
  // refused (CDBException).
  explicit CXRefTableInfo(const CWellIdentifierInfoRec& row);

  const CString& GetDescription() const { return m_strDescription; }
  // The column of the well-information table.
  const CString& GetColumnName() const { return m_strColumnName; }
  const CString& GetTableName() const { return m_strTableName; }
  // The column of the cross-reference table that holds the names.
  const CString& GetIdentColumn() const { return m_strIdentColumn; }
  const CString& GetLocalNameColumn() const { return m_strLocalNameColumn; }
  BOOL HasTable() const { return !m_strTableName.IsEmpty(); }
  BOOL HasLocalName() const { return !m_strLocalNameColumn.IsEmpty(); }
  int GetFilterCodeFlag() const { return m_nFilterCodeFlag; }
  int GetXRefNameFlag() const { return m_nXRefNameFlag; }

 private:
  CString m_strDescription, m_strColumnName, m_strTableName, m_strIdentColumn, m_strLocalNameColumn;
  int m_nFilterCodeFlag;
  int m_nXRefNameFlag;
};

class CXRefTableInfoArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CXRefTableInfoArray)
 public:
  using Element = CXRefTableInfo;
  CXRefTableInfoArray() = default;
  // Deletes this array's entries, then copies the other's.
  CXRefTableInfoArray& operator=(const CXRefTableInfoArray& other);
  CXRefTableInfo* GetAt(int index) const { return static_cast<CXRefTableInfo*>(CObArray::GetAt(index)); }
  int Add(CXRefTableInfo* info) { return CObArray::Add(info); }
  // Mode 2: the first whose description is the name; mode 1: the first that has a table and
  // whose well-information column is the name; -1 when none.
  int FindXRefInfo(const CString& name, int mode) const;
  // The first of that cross-reference name kind, or -1.
  int FindXRefNameType(int type) const;
};
