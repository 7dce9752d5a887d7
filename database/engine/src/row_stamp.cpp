#include "engine/row_stamp.h"

#include "engine/sql_names.h"

void CRowStamp::SetFilterColumn(const CString& column, const CString& value) {
  RequireSQLName(column, "filter column");
  m_strFilterColumn = column;
  m_strFilterValueToWrite = value;
}

void CRowStamp::SetUpdateInfo(const CString& source, const CDateTime& date) {
  m_strUpdateSourceToWrite = source;
  m_UpdateDateToWrite = date;
}

void CRowStamp::Exchange(CFieldExchange* pFX) {
  if (m_strFilterColumn.IsEmpty()) return;
  RFX_Text(pFX, m_strFilterColumn, m_strFilterValue);
  RFX_Text(pFX, "update_source", m_strUpdateSource);
  RFX_DateTime(pFX, "update_date", m_UpdateDate);
}

void CRowStamp::Fill() {
  if (m_strFilterColumn.IsEmpty()) return;
  m_strFilterValue = m_strFilterValueToWrite;
  m_strUpdateSource = m_strUpdateSourceToWrite;
  m_UpdateDate = m_UpdateDateToWrite;
}
