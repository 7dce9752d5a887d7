#pragma once
// Single values of identifiers (named numbers) and the annotation names of an annotation table.
#include "engine/db_key_id.h"
#include "engine/odbc_record_set.h"

// The field count selects the columns: 1 the value name; 3 completion key, name and value;
// 4 the zone code first, then those three.
class CSingleValueRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CSingleValueRec)
 public:
  CSingleValueRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void GetRowKey(CStringArray& columns) const override;

  // The distinct value names of the table, ordered by name.
  void GetAllValueNames(CStringArray& names);
  // Adds the names of the values the identifiers have (each once); the record set is open on the
  // whole table, field count 3, sorted by completion key and value name.
  void MergeValueNames(CDBKeyIDArray& ids, CStringArray& names);

  CString m_strValueKey;
  CString m_strValueZone;
  CString m_strValueName;
  double m_dValue = 0;
  CString m_strKeyParam;
  CString m_strZoneParam;
};

class CSQLAnnotTextRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CSQLAnnotTextRec)
 public:
  CSQLAnnotTextRec(CDatabase* database, LPCTSTR connect);
  // The table, or, with a filter column, the distinct names that satisfy the filter clause.
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

  CString m_strAnnotName;
  CString m_strFilterColumn;
  // In this record set's terms: an IN clause made by BuildInClause.
  CString m_strFilterClause;
  CString m_strStatement;
};
