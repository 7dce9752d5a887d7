#include "engine/periodic_table_info.h"

#include "controls/stringex.h"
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

CString CPeriodicTableInfoArray::GetPeriodicTableName(const CString& name, int keyType, int databaseNum) const {
  const int found = FindDataColumnKey(name, keyType);
  if (found < 0) return CString();
  const CPeriodicTableInfo* info = GetAt(found);
  return databaseNum == 0 ? info->GetDataPoolPeriodicTableName() : info->GetPermanentPeriodicTableName();
}

CString CPeriodicTableInfoArray::GetDateKeyColumnName(const CString& name, int keyType, int databaseNum) const {
  const int found = FindDataColumnKey(name, keyType);
  if (found < 0) return CString();
  const CPeriodicTableInfo* info = GetAt(found);
  return databaseNum == 0 ? info->GetDataPoolDateKeyColumnName() : info->GetPermanentDateKeyColumnName();
}

char CPeriodicTableInfoArray::GetPeriodicDataType(const CString& name, int keyType) const {
  const int found = FindDataColumnKey(name, keyType);
  return found < 0 ? '?' : GetAt(found)->GetPeriodicDataType();
}

CString CPeriodicTableInfoArray::GetCurveDescription(const CString& name, int keyType) const {
  const int found = FindDataColumnKey(name, keyType);
  return found < 0 ? CString("User Defined") : GetAt(found)->GetCurveDescription();
}

CString CPeriodicTableInfoArray::GetCalculationDefinition(const CString& name, int keyType) const {
  const int found = FindDataColumnKey(name, keyType);
  return found < 0 ? CString() : GetAt(found)->GetCalculationDefinition();
}

BOOL CPeriodicTableInfoArray::HasCurve(const CString& name, int keyType) const {
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i)->GetDataColumnName() == name && GetAt(i)->GetPeriodicTableKey() == keyType) return TRUE;
  }
  return FALSE;
}

int CPeriodicTableInfoArray::GetCalculationOperation(const CString& definition, int& position) {
  static const char* const kCodes[kNoCalculation] = {
      "ADD2", "ADD3", "CUM",   "MCUM",  "CUM4",  "AVR1",  "AVR2", "AVR3", "DIVC", "DIV1", "DIV2", "DIV3", "GOR1",
      "GOR2", "TGOR1", "TGOR2", "GLR1", "GLR2",  "GLR3",  "TGLR1", "TGLR2", "TGLR3", "YLD1", "YLD2", "DGR3", "DGR2"};
  CString code;
  position = CStringEx::csParseIt(&definition, &code, ",", position, TRUE);
  code.MakeUpper();
  if (code.IsEmpty()) return kNoCalculation;
  for (int i = 0; i < kNoCalculation; ++i) {
    if (code == kCodes[i]) return i;
  }
  return kNoCalculation;
}
