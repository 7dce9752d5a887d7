#include "engine/config_records.h"

#include "engine/sql_names.h"

IMPLEMENT_DYNAMIC(CZEBInfoRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CPeriodicTableInfoRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CWellIdentifierInfoRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CDPConnectInfoRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CFilterInfoRec, CODBCRecordSet)

CZEBInfoRec::CZEBInfoRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 2;
  m_nParams = 0;
}

void CZEBInfoRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "info_id", m_strInfoId);
  RFX_Text(pFX, "info_value", m_strInfoValue);
  if (m_nParams != 0) {
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Text(pFX, "info_id_param", m_strInfoIdParam);
  }
}

CPeriodicTableInfoRec::CPeriodicTableInfoRec(CDatabase* database, LPCTSTR connect)
    : CODBCRecordSet(database, connect) {
  m_nFields = 9;
  m_nParams = 0;
}

void CPeriodicTableInfoRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "data_col_name", m_strDataColumn);
  RFX_Text(pFX, "db_date_key_col_name", m_strDbDateKeyColumn);
  RFX_Text(pFX, "db_periodic_table_name", m_strDbTable);
  RFX_Text(pFX, "dp_date_key_col_name", m_strDpDateKeyColumn);
  RFX_Text(pFX, "dp_periodic_table_name", m_strDpTable);
  RFX_Text(pFX, "periodic_data_type", m_strDataType);
  RFX_Text(pFX, "periodic_table_key", m_strTableKey);
  RFX_Text(pFX, "calculation_definition", m_strCalculation);
  RFX_Text(pFX, "curve_description", m_strDescription);
}

CWellIdentifierInfoRec::CWellIdentifierInfoRec(CDatabase* database, LPCTSTR connect)
    : CODBCRecordSet(database, connect) {
  m_nFields = 7;
  m_nParams = 0;
}

void CWellIdentifierInfoRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "ident_description", m_strDescription);
  RFX_Text(pFX, "well_info_column_name", m_strWellInfoColumn);
  RFX_Text(pFX, "ident_table_name", m_strTableName);
  RFX_Text(pFX, "ident_column_name", m_strColumnName);
  RFX_Text(pFX, "local_name_column", m_strLocalNameColumn);
  RFX_Int(pFX, "filter_code_flag", m_nFilterCodeFlag);
  RFX_Int(pFX, "ident_xref_name_flag", m_nXRefNameFlag);
}

CDPConnectInfoRec::CDPConnectInfoRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 4;
  m_nParams = 0;
}

void CDPConnectInfoRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "filter_code", m_strFilterCode);
  RFX_Text(pFX, "filter_name", m_strFilterName);
  RFX_Int(pFX, "entity_count", m_nEntityCount);
  RFX_Text(pFX, "connect_datetime", m_strConnectDateTime);
}

CFilterInfoRec::CFilterInfoRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 10;
  m_nParams = 0;
}

void CFilterInfoRec::SetTableColumns(const CString& table, const CString& codeColumn, const CString& nameColumn,
                                     const CString& localNameColumn) {
  RequireSQLName(table, "filter table");
  RequireSQLName(codeColumn, "filter code column");
  RequireSQLName(nameColumn, "filter name column");
  if (m_nLocalNames) RequireSQLName(localNameColumn, "filter local-name column");
  m_strTable = table;
  m_strCodeColumn = codeColumn;
  m_strNameColumn = nameColumn;
  m_strLocalNameColumn = localNameColumn;
}

void CFilterInfoRec::SetColumnOptions(int localNames, int dates) {
  m_nLocalNames = localNames;
  m_nDates = dates;
  if (!localNames) m_nFields -= 1;
  if (!dates) m_nFields -= kDates;
}

void CFilterInfoRec::DoFieldExchange(CFieldExchange* pFX) {
  static const char* const kDateColumns[kDates] = {"init_load_date_prod", "update_date_prod",
                                                   "init_load_date_inj",  "update_date_inj",
                                                   "init_load_date_wtest", "update_date_wtest"};
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, m_strCodeColumn, m_strCode);
  RFX_Text(pFX, m_strNameColumn, m_strName);
  if (m_nLocalNames) RFX_Text(pFX, m_strLocalNameColumn, m_strLocalName);
  RFX_Long(pFX, "well_count", m_lWellCount);
  if (m_nDates) {
    for (int i = 0; i < kDates; ++i) RFX_DateTime(pFX, kDateColumns[i], m_Dates[i]);
  }
}
