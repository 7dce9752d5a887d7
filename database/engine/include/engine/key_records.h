#pragma once
// The identifier tables of the Data Pool (perm_dbkeys for the permanent databases' identifiers,
// datapool_dbkeys for its own), the distinct zone codes of a table, and the completion keys and
// zone codes of a table whose given column takes one of a list of values.
#include "engine/base_well.h"
#include "engine/db_key_id.h"

class CDBKeyIDRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CDBKeyIDRec)
 public:
  CDBKeyIDRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return "perm_dbkeys"; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void GetRowKey(CStringArray& columns) const override;

  int GetDatabaseNum() const { return m_nDatabaseNum; }
  const CString& GetCompletionKey() const { return m_strCompletionKey; }
  const CString& GetZoneCode() const { return m_strZoneCode; }
  const CString& GetIdentifier() const { return m_strIdentifier; }
  int GetDBKeyType() const { return m_nKeyType; }
  // A new identifier of the current row, owned by the caller.
  CDBKeyID* MakeDBKeyID() const;

  CString m_strCompletionKey;
  CString m_strIdentifier;
  int m_nKeyType = 0;
  int m_nDatabaseNum = -1;
  CString m_strCompletionKeyParam;
  CString m_strZoneCodeParam;
  CString m_strZoneCode{"N/A"};
  int m_nZoneFlag = 0;
};

class CDataPoolDBKeyRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CDataPoolDBKeyRec)
 public:
  CDataPoolDBKeyRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return "datapool_dbkeys"; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void GetRowKey(CStringArray& columns) const override;

  const CString& GetZoneCode() const { return m_strZoneCode; }

  CString m_strCompletionKey;
  CString m_strIdentifier;
  int m_nKeyType = 0;
  CString m_strCompletionKeyParam;
  CString m_strZoneCodeParam;
  CString m_strZoneCode{"N/A"};
  int m_nZoneFlag = 0;
};

class CZoneCodeRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CZoneCodeRec)
 public:
  CZoneCodeRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;
};

// The caller sets the table, the column and its values; the values are bound. With no value
// the statement selects no row.
class CIntervalInfoRec : public CBaseWell {
  DECLARE_DYNAMIC(CIntervalInfoRec)
 public:
  CIntervalInfoRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

  CString m_strStatement;
  CString m_strIntervalKey;
  CString m_strIntervalZone;
  CStringArray m_Values;
  CString m_strColumnName;
};
