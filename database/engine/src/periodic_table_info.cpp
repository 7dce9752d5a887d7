#include "engine/periodic_table_info.h"

#include "engine/config_records.h"
#include "engine/sql_names.h"

IMPLEMENT_DYNAMIC(CPeriodicTableInfo, CObject)
IMPLEMENT_DYNAMIC(CPeriodicTableInfoArray, CGeneralObArray)

CPeriodicTableInfo::CPeriodicTableInfo(const CString& dataColumn, const CString& dbDateKeyColumn,
                                       const CString& dbTable, const CString& dpDateKeyColumn,
                                       const CString& dpTable, char dataType, int tableKey,
                                       const CString& calculation, const CString& description)
    : m_strDataColumn(dataColumn),
      m_strDbDateKey(dbDateKeyColumn),
      m_strDbTable(dbTable),
      m_strDpDateKey(dpDateKeyColumn),
      m_strDpTable(dpTable),
      m_cDataType(dataType),
      m_nTableKey(tableKey),
      m_strCalculation(calculation),
      m_strDescription(description) {}

CPeriodicTableInfo::CPeriodicTableInfo(const CPeriodicTableInfoRec& row)
    : CPeriodicTableInfo(row.m_strDataColumn, row.m_strDbDateKeyColumn, row.m_strDbTable, row.m_strDpDateKeyColumn,
                         row.m_strDpTable, row.m_strDataType.IsEmpty() ? ' ' : row.m_strDataType[0],
                         row.m_strTableKey == "completion_key" ? 0 : 1, row.m_strCalculation, row.m_strDescription) {
  RequireSQLName(m_strDataColumn, "periodic data column");
  // A curve kept in one kind of database only has no table in the other.
  for (const CString* name : {&m_strDbDateKey, &m_strDbTable, &m_strDpDateKey, &m_strDpTable}) {
    if (!name->IsEmpty()) RequireSQLName(*name, "periodic table or date column");
  }
}

int CPeriodicTableInfoArray::FindDataColumn(const CString& name) const {
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i)->GetDataColumnName() == name) return i;
  }
  return -1;
}

int CPeriodicTableInfoArray::FindDataColumnKey(const CString& name, int keyType) const {
  for (int i = 0; i < GetSize(); ++i) {
    const CPeriodicTableInfo* info = GetAt(i);
    if (info->GetDataColumnName() == name && (keyType == 2 || info->GetPeriodicTableKey() == keyType)) return i;
  }
  return -1;
}
