#pragma once
// Well locations (the join of the well-information and well-location tables) and the well
// status and type codes.
#include "engine/base_well.h"
#include "engine/db_key_id.h"
#include "engine/well_objects.h"

class IStatusBox;

class CWellLocationRec : public CBaseWell {
  DECLARE_DYNAMIC(CWellLocationRec)
 public:
  CWellLocationRec(CDatabase* database, LPCTSTR connect);
  // Both tables in the FROM list; the caller's filter joins them.
  CString GetDefaultSQL() override { return m_strWellInfoTable + "," + m_strWellLocationTable; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  // SQL names both.
  void SetTables(const CString& wellInfoTable, const CString& wellLocationTable);
  // Without local names "local_well_type_code" is not read.
  void SetLocalNames(int localNames);
  // One location per identifier, in list order, from rows that hold every wanted completion
  // key, sorted by completion key (as the identifiers are).
  void MergeLocations(CWellLocationArray& locations, CDBKeyIDArray& ids, IStatusBox* status);
  // The same from a record set requeried once per identifier.
  void ReadLocationsPerKey(CWellLocationArray& locations, CDBKeyIDArray& ids, IStatusBox* status);

  CString m_strCompletionKey;
  CString m_strWellTypeCode;
  CString m_strWellStatusCode;
  CString m_strLocalWellTypeCode;
  double m_dPositions[CWellLocation::kPositions] = {};
  CString m_strWellInfoTable;
  CString m_strWellLocationTable;
  int m_nLocalNames = 1;
  CString m_strKeyColumn;

 private:
  void ShowProgress(IStatusBox* status, const CString& format, long count, long total);
};

// Codes of one kind (status or type): with field count 1 the distinct codes in use, else codes
// with their names; with a parameter the caller's filter is "<code column> = ?".
class CWellCodeRec : public CBaseWell {
  DECLARE_DYNAMIC(CWellCodeRec)
 public:
  struct Columns {
    const char* code;
    const char* name;
    const char* distinctCode;
    const char* param;
  };
  CWellCodeRec(const Columns& columns, CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  void AddCodes(CStringArray& codes);
  void AddNames(CStringArray& names);

  CString m_strCode;
  CString m_strName;
  CString m_strCodeParam;

 private:
  const Columns& columns_;
};

class CWellStatusRec : public CWellCodeRec {
  DECLARE_DYNAMIC(CWellStatusRec)
 public:
  CWellStatusRec(CDatabase* database, LPCTSTR connect);
};

class CWellTypeRec : public CWellCodeRec {
  DECLARE_DYNAMIC(CWellTypeRec)
 public:
  CWellTypeRec(CDatabase* database, LPCTSTR connect);
};
