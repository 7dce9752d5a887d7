#include "engine/key_records.h"

#include "engine/sql_names.h"

IMPLEMENT_DYNAMIC(CDBKeyIDRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CDataPoolDBKeyRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CZoneCodeRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CIntervalInfoRec, CBaseWell)

CDBKeyIDRec::CDBKeyIDRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 4;
  m_nParams = 1;
}

void CDBKeyIDRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Int(pFX, "dbkey_type", m_nKeyType);
  RFX_Text(pFX, "completion_key", m_strCompletionKey);
  if (m_nZoneFlag) RFX_Text(pFX, "zone_code", m_strZoneCode);
  RFX_Text(pFX, "db_identifier", m_strIdentifier);
  RFX_Int(pFX, "database_num", m_nDatabaseNum);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
  if (m_nParams == 2) RFX_Text(pFX, "zone_code_param", m_strZoneCodeParam);
}

void CDBKeyIDRec::GetRowKey(CStringArray& columns) const {
  columns.Add("database_num");
  columns.Add("completion_key");
  columns.Add("zone_code");
}

CDBKeyID* CDBKeyIDRec::MakeDBKeyID() const {
  return new CDBKeyID(m_strCompletionKey, m_strZoneCode, m_strIdentifier, m_nKeyType, m_nDatabaseNum);
}

CDataPoolDBKeyRec::CDataPoolDBKeyRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 3;
  m_nParams = 1;
}

void CDataPoolDBKeyRec::DoFieldExchange(CFieldExchange* pFX) {
  if (!m_nZoneFlag) m_strZoneCode = "N/A";
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strCompletionKey);
  if (m_nZoneFlag) RFX_Text(pFX, "zone_code", m_strZoneCode);
  RFX_Text(pFX, "db_identifier", m_strIdentifier);
  RFX_Int(pFX, "dbkey_type", m_nKeyType);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
  if (m_nParams == 2) RFX_Text(pFX, "zone_code_param", m_strZoneCodeParam);
}

void CDataPoolDBKeyRec::GetRowKey(CStringArray& columns) const {
  columns.Add("completion_key");
  columns.Add("zone_code");
}

CZoneCodeRec::CZoneCodeRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 1;
  m_nParams = 0;
}

void CZoneCodeRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "DISTINCT zone_code", m_strZoneCode);
}

CIntervalInfoRec::CIntervalInfoRec(CDatabase* database, LPCTSTR connect) : CBaseWell(database, connect) {
  m_nFields = 2;
  m_nParams = 0;
}

CString CIntervalInfoRec::GetDefaultSQL() {
  m_strStatement.Empty();
  RequireSQLName(m_strTableName, "interval table");
  const CString list = BuildInClause(m_strColumnName, m_Values);
  m_strStatement = "SELECT completion_key, zone_code FROM " + m_strTableName + " WHERE " +
                   (list.IsEmpty() ? CString("1 = 0") : list);
  return m_strStatement;
}

void CIntervalInfoRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strIntervalKey);
  RFX_Text(pFX, "zone_code", m_strIntervalZone);
}
