#pragma once
// The texts of annotations, one row per text of an identifier's annotation.
#include "engine/date_time.h"
#include "engine/db_key_id.h"
#include "engine/odbc_record_set.h"
#include "engine/row_stamp.h"

class CAnnotation;

class CAnnotTextRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CAnnotTextRec)
 public:
  CAnnotTextRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  // Rows have no natural key: each has a number of its own, annot_id.
  void GetRowKey(CStringArray& columns) const override { columns.Add("annot_id"); }

  // Opens on the rows of one identifier (an interval with its zone) and, when a name is given, of
  // that annotation, sorted by x; the values are bound. A record set that did not open throws
  // (code 1001).
  void OpenForKey(const CString& completionKey, const CString& zoneCode, const CString& annotationName,
                  const CString& tableName, int keyType);
  // Appends the identifier's texts; TRUE when at least one row was read.
  BOOL ReadAnnotation(CDBKeyID* id, CString* annotationName, CAnnotation* annotation, const CString& tableName,
                      int keyType);
  // One row per text of the annotation.
  BOOL WriteAnnotation(CAnnotation* annotation);
  // The configured filter column (an SQL name) and the value written into it.
  void SetFilterColumn(const CString& column, const CString& value);
  void SetUpdateInfo(const CString& source, const CDateTime& date);

  CString m_strAnnotKey;
  CString m_strAnnotName;
  CString m_strSubsection;
  double m_dXAnchor = 0;
  double m_dYAnchor = 0;
  CString m_strText;
  CRowStamp m_Stamp;
  CString m_strAnnotNameParam;
};
