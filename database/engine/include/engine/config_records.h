#pragma once
// The tables in which a database describes itself: its configuration entries, its periodic
// data columns, its kinds of well identifiers, the Data Pool's connection records and the
// filter (cross-reference) table.
#include "engine/date_time.h"
#include "engine/odbc_record_set.h"

// One configuration entry (info_id, info_value). The statement is the table name or a whole
// statement the caller sets; with a parameter the caller's filter is "info_id = ?".
class CZEBInfoRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CZEBInfoRec)
 public:
  CZEBInfoRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strSQL; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void GetRowKey(CStringArray& columns) const override { columns.Add("info_id"); }

  CString m_strInfoId;
  CString m_strInfoValue;
  CString m_strSQL;
  CString m_strInfoIdParam;
};

class CPeriodicTableInfoRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CPeriodicTableInfoRec)
 public:
  CPeriodicTableInfoRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return "periodic_table_info"; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  CString m_strDataColumn, m_strDbDateKeyColumn, m_strDbTable, m_strDpDateKeyColumn, m_strDpTable, m_strDataType,
      m_strTableKey, m_strCalculation, m_strDescription;
};

class CWellIdentifierInfoRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CWellIdentifierInfoRec)
 public:
  CWellIdentifierInfoRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return "well_identifier_info"; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  CString m_strDescription, m_strWellInfoColumn, m_strTableName, m_strColumnName, m_strLocalNameColumn;
  int m_nFilterCodeFlag = 0;
  int m_nXRefNameFlag = 0;
};

class CDPConnectInfoRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CDPConnectInfoRec)
 public:
  CDPConnectInfoRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return "connect_info"; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void GetRowKey(CStringArray& columns) const override { columns.Add("filter_code"); }

  CString m_strFilterCode, m_strFilterName;
  int m_nEntityCount = 0;
  CString m_strConnectDateTime;
};

// One filter code of the filter table; the table and the code, name and local-name columns
// are the caller's, and must be SQL names.
class CFilterInfoRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CFilterInfoRec)
 public:
  CFilterInfoRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTable; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  void SetTableColumns(const CString& table, const CString& codeColumn, const CString& nameColumn,
                       const CString& localNameColumn);
  // Called once, after construction: leaves out the local-name column and the six dates.
  void SetColumnOptions(int localNames, int dates);

  enum { kInitProd, kUpdateProd, kInitInj, kUpdateInj, kInitTest, kUpdateTest, kDates };
  CString m_strCode, m_strName, m_strLocalName;
  LONG m_lWellCount = 0;
  CDateTime m_Dates[kDates];
  CString m_strCodeColumn, m_strNameColumn, m_strLocalNameColumn, m_strTable;
  int m_nLocalNames = 1;
  int m_nDates = 1;
};
