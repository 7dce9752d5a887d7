#include "engine/count_records.h"

#include "engine/db_library.h"
#include "engine/sql_names.h"

IMPLEMENT_DYNAMIC(CCountRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CMinMaxDateRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CPIHistoryDataRec, CODBCRecordSet)

CCountRec::CCountRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 1;
  m_nParams = 0;
}

void CCountRec::SetCountColumn(const CString& column) {
  RequireSQLName(column, "count column");
  m_strCountColumn = column;
}

void CCountRec::DoFieldExchange(CFieldExchange* pFX) {
  CString format;
  LoadDllString(format, 50);
  m_strCountExpression.Format(format, m_strCountColumn.GetString());
  m_strCountExpression.Truncate(1024);
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, m_strCountExpression, m_lCount);
}

long CCountRec::CountInList(const CString* tableName, const CString* countColumn, const CString& column,
                            const CStringArray& values) {
  if (tableName) SetTableName(*tableName);
  if (countColumn) SetCountColumn(*countColumn);
  m_strFilter = BuildInClause(column, values);
  if (m_strFilter.IsEmpty()) return -1;
  Open(forwardOnly, nullptr, readOnly);
  const long count = IsEOF() ? 0 : m_lCount;
  Close();
  return count;
}

CMinMaxDateRec::CMinMaxDateRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 2;
  m_nParams = 1;
}

void CMinMaxDateRec::SetDateColumn(const CString& column) {
  RequireSQLName(column, "date column");
  m_strDateColumn = column;
}

void CMinMaxDateRec::DoFieldExchange(CFieldExchange* pFX) {
  m_strMinColumn = "min(" + m_strDateColumn + ")";
  m_strMaxColumn = "max(" + m_strDateColumn + ")";
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_DateTime(pFX, m_strMinColumn, m_MinDate);
  RFX_DateTime(pFX, m_strMaxColumn, m_MaxDate);
  pFX->SetFieldType(CFieldExchange::param);
  if (m_nKeyMode == 0) RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
  if (m_nKeyMode == 1) RFX_Text(pFX, "filter_code_param", m_strFilterCodeParam);
}

CPIHistoryDataRec::CPIHistoryDataRec(CStringArray* valueColumns, CDatabase* database, LPCTSTR connect)
    : CODBCRecordSet(database, connect) {
  for (int i = 0; valueColumns && i < valueColumns->GetSize(); ++i) {
    RequireSQLName(valueColumns->GetAt(i), "value column");
    m_ValueColumns.Add(valueColumns->GetAt(i));
  }
  m_nValues = m_ValueColumns.GetSize();
  m_dValues.assign(static_cast<std::size_t>(m_nValues), 0.0);
  m_nFields = static_cast<UINT>(1 + m_nValues);
  m_nParams = 0;
}

void CPIHistoryDataRec::SetDateColumn(const CString& column) {
  RequireSQLName(column, "date column");
  m_strDateColumn = column;
}

void CPIHistoryDataRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::param);
  if (m_nParams != 0) RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
  if (m_nParams == 2) RFX_Text(pFX, "zone_code_param", m_strZoneCodeParam);
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_DateTime(pFX, m_strDateColumn, m_Date);
  for (int i = 0; i < m_nValues; ++i) RFX_Double(pFX, m_ValueColumns[i], m_dValues[static_cast<std::size_t>(i)]);
}
