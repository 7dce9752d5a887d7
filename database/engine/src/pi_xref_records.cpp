#include "engine/pi_xref_records.h"

#include "engine/sql_names.h"
#include "odbc/field_exchange.h"

IMPLEMENT_DYNAMIC(CPIDataXRefRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CPIDataXRefOneCurveRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CSumXRefRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CPIXRefDBKeyRec, CODBCRecordSet)

namespace {

// The flag columns that belong to a record of that interval flag.
void KeepFlagColumns(const CStringArray* columns, const CPeriodicTableInfoArray* infos, int intervalFlag,
                     CStringArray& kept) {
  if (!columns || !infos) return;
  for (int i = 0; i < columns->GetSize() && i < infos->GetSize(); ++i) {
    const CPeriodicTableInfo* info = infos->GetAt(i);
    if (info->GetPeriodicDataType() == 'C' || info->GetPeriodicTableKey() != intervalFlag) continue;
    RequireSQLName(columns->GetAt(i), "flag column");
    kept.Add(columns->GetAt(i));
  }
}

// The curve of a flag column: the name up to "_flag"; empty when there is no "_flag".
CString CurveOfFlag(const CString& column) {
  const int at = column.Find("_flag");
  return at < 0 ? CString() : column.Left(at);
}

bool IsSet(int flag) { return flag != 0; }

}  // namespace

CPIDataXRefRec::CPIDataXRefRec(CStringArray* flagColumns, CPeriodicTableInfoArray* infos, int intervalFlag,
                               CDatabase* database, LPCTSTR connect)
    : CODBCRecordSet(database, connect), m_pInfos(infos) {
  m_nParams = 1;
  m_nIntervalFlag = intervalFlag;
  KeepFlagColumns(flagColumns, infos, intervalFlag, m_FlagColumns);
  m_nFlagCount = m_FlagColumns.GetSize();
  m_nFlags.assign(static_cast<std::size_t>(m_nFlagCount), 0);
  m_nFields = static_cast<UINT>(1 + (intervalFlag == 1 ? 1 : 0) + m_nFlagCount);
}

void CPIDataXRefRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strCompletionKey);
  if (m_nIntervalFlag == 1) RFX_Text(pFX, "zone_code", m_strZoneCode);
  pFX->SetFieldType(CFieldExchange::param);
  if (m_nParams != 0) {
    RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
    if (m_nIntervalFlag == 1) RFX_Text(pFX, "zone_code_param", m_strZoneCodeParam);
  }
  pFX->SetFieldType(CFieldExchange::outputColumn);
  for (int i = 0; i < m_nFlagCount; ++i) RFX_Int(pFX, m_FlagColumns[i], m_nFlags[static_cast<std::size_t>(i)]);
}

void CPIDataXRefRec::GetRowKey(CStringArray& columns) const {
  columns.Add("completion_key");
  if (m_nIntervalFlag == 1) columns.Add("zone_code");
}

void CPIDataXRefRec::AddFlaggedCurves(CCurveNameArray& names, int databaseNum) {
  for (int i = 0; i < m_nFlagCount; ++i) {
    if (!IsSet(m_nFlags[static_cast<std::size_t>(i)])) continue;
    const CString curve = CurveOfFlag(m_FlagColumns[i]);
    if (curve.IsEmpty() || !m_pInfos) continue;
    const int found = m_pInfos->FindDataColumn(curve);
    if (found < 0) continue;
    const CPeriodicTableInfo* info = m_pInfos->GetAt(found);
    names.AddNewDistinctCurve(info->GetDataColumnName(), info->GetPeriodicDataType(), info->GetPeriodicTableKey(),
                              info->GetCurveDescription(), databaseNum);
  }
}

void CPIDataXRefRec::AddFlaggedCurvesForKeys(CCurveNameArray& names, CDBKeyIDArray& ids, int first, int last) {
  if (first < 0 || first >= ids.GetSize()) return;
  if (last < 0) last = ids.Find(ids[first]->GetDatabaseNum(), 0);
  int databaseNum = ids[first]->GetDatabaseNum();
  for (int i = first; i <= last && i < ids.GetSize(); ++i) {
    if (!IsEOF()) AddFlaggedCurves(names, databaseNum);
    if (i + 1 <= last && i + 1 < ids.GetSize()) {
      const CDBKeyID* next = ids[i + 1];
      SetCompletionKeyParam(next->GetCompletionKey());
      if (m_nIntervalFlag == 1) SetZoneCodeParam(next->GetZoneCode());
      databaseNum = next->GetDatabaseNum();
      Requery();
    }
  }
}

void CPIDataXRefRec::SetCurveFlag(const CString& curveName, int value) {
  for (int i = 0; i < m_nFlagCount; ++i) {
    if (CurveOfFlag(m_FlagColumns[i]) == curveName) {
      m_nFlags[static_cast<std::size_t>(i)] = value;
      return;
    }
  }
}

void CPIDataXRefRec::ClearFlags() {
  for (int& flag : m_nFlags) flag = 0;
}

CPIDataXRefOneCurveRec::CPIDataXRefOneCurveRec(const CString& curveName, CDatabase* database, LPCTSTR connect)
    : CODBCRecordSet(database, connect), m_strFlagColumn(curveName + "_flag") {
  RequireSQLName(m_strFlagColumn, "flag column");
  m_nFields = 2;
  m_nParams = 1;
}

void CPIDataXRefOneCurveRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strCompletionKey);
  pFX->SetFieldType(CFieldExchange::param);
  if (m_nParams != 0) {
    RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
    if (m_nIntervalFlag == 1) RFX_Text(pFX, "zone_code_param", m_strZoneCodeParam);
  }
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Int(pFX, m_strFlagColumn, m_nFlag);
}

void CPIDataXRefOneCurveRec::GetRowKey(CStringArray& columns) const {
  columns.Add("completion_key");
  if (m_nIntervalFlag == 1) columns.Add("zone_code");
}

CSumXRefRec::CSumXRefRec(CStringArray* flagColumns, CPeriodicTableInfoArray* infos, int intervalFlag,
                         CDatabase* database, LPCTSTR connect)
    : CODBCRecordSet(database, connect), m_pInfos(infos) {
  m_nIntervalFlag = intervalFlag;
  KeepFlagColumns(flagColumns, infos, intervalFlag, m_FlagColumns);
  m_nFlags.assign(static_cast<std::size_t>(m_FlagColumns.GetSize()), 0);
  m_nFields = static_cast<UINT>(m_FlagColumns.GetSize());
  m_nParams = 0;
}

CString CSumXRefRec::GetDefaultSQL() {
  RequireSQLName(m_strTableName, "cross-reference table");
  if (m_FlagColumns.IsEmpty()) {
    m_strStatement = "SELECT COUNT(*) FROM " + m_strTableName;
    return m_strStatement;
  }
  m_strStatement = "SELECT ";
  for (int i = 0; i < m_FlagColumns.GetSize(); ++i) {
    if (i) m_strStatement += ",";
    m_strStatement += "MAX( " + m_FlagColumns[i] + ")";
  }
  m_strStatement += " FROM " + m_strTableName;
  return m_strStatement;
}

void CSumXRefRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  for (int i = 0; i < m_FlagColumns.GetSize(); ++i) {
    RFX_Int(pFX, m_FlagColumns[i], m_nFlags[static_cast<std::size_t>(i)]);
  }
}

void CSumXRefRec::AddFlaggedCurves(CCurveNameArray& names, int databaseNum) {
  if (IsEOF()) return;
  for (int i = 0; i < m_FlagColumns.GetSize(); ++i) {
    const int flag = m_nFlags[static_cast<std::size_t>(i)];
    if (flag == 0 || flag == AFX_RFX_INT_PSEUDO_NULL) continue;
    const CString curve = CurveOfFlag(m_FlagColumns[i]);
    if (curve.IsEmpty()) continue;
    char type = '?';
    CString description = "User Defined";
    const int found = m_pInfos ? m_pInfos->FindDataColumnKey(curve, m_nIntervalFlag) : -1;
    if (found >= 0) {
      type = m_pInfos->GetAt(found)->GetPeriodicDataType();
      description = m_pInfos->GetAt(found)->GetCurveDescription();
    }
    names.AddNewDistinctCurve(curve, type, m_nIntervalFlag, description, databaseNum);
  }
}

CPIXRefDBKeyRec::CPIXRefDBKeyRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 1;
  m_nParams = 0;
}

void CPIXRefDBKeyRec::SetFlagColumn(const CString& column) {
  RequireSQLName(column, "flag column");
  m_strFlagColumn = column;
}

CString CPIXRefDBKeyRec::GetDefaultSQL() {
  RequireSQLName(m_strTableName, "cross-reference table");
  RequireSQLName(m_strFlagColumn, "flag column");
  m_strStatement = "SELECT DISTINCT completion_key";
  if (m_nIntervalFlag == 1) m_strStatement += ", zone_code";
  m_strStatement += " FROM " + m_strTableName + " WHERE " + m_strFlagColumn + " = 1 ";
  if (!m_strExtraCondition.IsEmpty()) m_strStatement += " AND " + m_strExtraCondition;
  return m_strStatement;
}

void CPIXRefDBKeyRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strCompletionKey);
  if (m_nIntervalFlag == 1) RFX_Text(pFX, "zone_code", m_strZoneCode);
}
