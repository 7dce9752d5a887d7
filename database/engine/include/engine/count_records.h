#pragma once
// Single questions of the engine: how many rows of a table have a column value in a list; the
// earliest and latest date of a date column; the dated real values a well history is built of.
#include <vector>

#include "engine/date_time.h"
#include "engine/odbc_record_set.h"

class CCountRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CCountRec)
 public:
  CCountRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  void SetCountColumn(const CString& column);
  // The rows of the table whose column is one of the values (bound); -1 for no values, without
  // a query. A table name or count column that is given replaces the present one.
  long CountInList(const CString* tableName, const CString* countColumn, const CString& column,
                   const CStringArray& values);

  LONG m_lCount = 0;
  CString m_strCountColumn;
  CString m_strCountExpression;
};

// Key mode 0 binds "completion_key_param", 1 "filter_code_param", any other none.
class CMinMaxDateRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CMinMaxDateRec)
 public:
  CMinMaxDateRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  void SetDateColumn(const CString& column);
  void SetKeyMode(const int& mode) { m_nKeyMode = mode; }
  CDateTime GetMinDate() const { return m_MinDate; }
  CDateTime GetMaxDate() const { return m_MaxDate; }

  CDateTime m_MinDate;
  CDateTime m_MaxDate;
  CString m_strFilterCodeParam;
  CString m_strDateColumn;
  int m_nKeyMode = 0;
  CString m_strMinColumn, m_strMaxColumn;
};

class CPIHistoryDataRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CPIHistoryDataRec)
 public:
  // One value per column name, all 0; the names must be SQL names.
  CPIHistoryDataRec(CStringArray* valueColumns, CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  void SetDateColumn(const CString& column);

  CStringArray m_ValueColumns;
  CString m_strDateColumn;
  CDateTime m_Date;
  std::vector<double> m_dValues;
  int m_nValues = 0;
};
