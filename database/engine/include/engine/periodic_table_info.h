#pragma once
// The descriptions of the periodic data columns (table periodic_table_info): for each curve,
// its table and date column in the permanent databases and in the Data Pool, its type letter
// and whether its rows are keyed by completion (0) or by interval (1).
#include "core/cstring.h"
#include "core/object.h"
#include "dataobjects/general_array.h"

class CPeriodicTableInfoRec;

class CPeriodicTableInfo : public CObject {
  DECLARE_DYNAMIC(CPeriodicTableInfo)
 public:
  CPeriodicTableInfo(const CString& dataColumn, const CString& dbDateKeyColumn, const CString& dbTable,
                     const CString& dpDateKeyColumn, const CString& dpTable, char dataType, int tableKey,
                     const CString& calculation, const CString& description);
  // From the current row of the configuration table. Its table and column names go into
  // statements: a name that is not a plain SQL name is refused (CDBException).
  explicit CPeriodicTableInfo(const CPeriodicTableInfoRec& row);

  const CString& GetDataColumnName() const { return m_strDataColumn; }
  const CString& GetPermanentDateKeyColumnName() const { return m_strDbDateKey; }
  const CString& GetPermanentPeriodicTableName() const { return m_strDbTable; }
  const CString& GetDataPoolDateKeyColumnName() const { return m_strDpDateKey; }
  const CString& GetDataPoolPeriodicTableName() const { return m_strDpTable; }
  char GetPeriodicDataType() const { return m_cDataType; }
  int GetPeriodicTableKey() const { return m_nTableKey; }
  const CString& GetCalculationDefinition() const { return m_strCalculation; }
  const CString& GetCurveDescription() const { return m_strDescription; }

 private:
  CString m_strDataColumn, m_strDbDateKey, m_strDbTable, m_strDpDateKey, m_strDpTable;
  char m_cDataType;
  int m_nTableKey;
  CString m_strCalculation, m_strDescription;
};

class CPeriodicTableInfoArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CPeriodicTableInfoArray)
 public:
  CPeriodicTableInfo* GetAt(int index) const { return static_cast<CPeriodicTableInfo*>(CObArray::GetAt(index)); }
  int Add(CPeriodicTableInfo* info) { return CObArray::Add(info); }
  // The first description of that data column (exact comparison), or -1.
  int FindDataColumn(const CString& name) const;
  // The first of that data column and key kind (2 takes either), or -1.
  int FindDataColumnKey(const CString& name, int keyType) const;
};
