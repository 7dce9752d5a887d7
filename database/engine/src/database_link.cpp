#include "engine/database_link.h"

#include "engine/exception_handler.h"

#include "engine/config_records.h"
#include "engine/datapool.h"
#include "engine/db_library.h"
#include "engine/key_records.h"
#include "engine/odbc_record_set.h"

CDatabaseLink::CDatabaseLink() = default;

CDatabaseLink::~CDatabaseLink() { DeleteDatabases(); }

void CDatabaseLink::SetDatapool(CDatapool* datapool) {
  delete m_pDatapool;
  m_pDatapool = datapool;
  if (!datapool) return;
  datapool->m_pDatabaseLink = this;
  datapool->SetDatabaseNum(0);
}

int CDatabaseLink::AddPermanentDB(CPermanentDb* database) {
  database->m_pDatabaseLink = this;
  const int index = m_PermanentDBs.Add(database);
  database->SetDatabaseNum(index + 1);
  return index + 1;
}

void CDatabaseLink::DeleteDatabases() {
  m_DBKeyIDs.Clean();
  m_PermanentDBs.Clean();
  delete m_pDatapool;
  m_pDatapool = nullptr;
}

CPermanentDb* CDatabaseLink::GetPermanentDB(int number) const {
  if (!IsConnected() || number < 1 || number > m_PermanentDBs.GetSize()) return nullptr;
  return m_PermanentDBs.GetAt(number - 1);
}

BOOL CDatabaseLink::IsConnected() const { return m_pDatapool && m_pDatapool->IsOpen(); }

void CDatabaseLink::LoadDescriptions() {
  m_PeriodicInfos.Clean();
  m_PIXRefColumns.RemoveAll();
  m_XRefInfos.Clean();
  if (!IsConnected()) return;
  CPeriodicTableInfoRec periodic(m_pDatapool, "");
  periodic.m_strSort = "data_col_name, periodic_table_key";
  periodic.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  for (; !periodic.IsEOF(); periodic.MoveNext()) AddPeriodicTableInfo(new CPeriodicTableInfo(periodic));
  periodic.Close();
  CWellIdentifierInfoRec identifiers(m_pDatapool, "");
  identifiers.m_strSort = "ident_description";
  identifiers.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  for (; !identifiers.IsEOF(); identifiers.MoveNext()) m_XRefInfos.Add(new CXRefTableInfo(identifiers));
}

void CDatabaseLink::AddPeriodicTableInfo(CPeriodicTableInfo* info) {
  m_PeriodicInfos.Add(info);
  m_PIXRefColumns.Add(info->GetDataColumnName() + "_flag");
}

CString CDatabaseLink::GetAnnotationTableName(int databaseNum) const {
  return databaseNum == 0 ? CString("annotation_text") : m_Config.annotationTable;
}

CString CDatabaseLink::GetUserDefinedTableName(int keyKind, int databaseNum) const {
  const bool completion = keyKind == 0 || keyKind == 2;
  if (databaseNum == 0) return completion ? "completion_userdef_curves" : "interval_userdef_curves";
  return completion ? m_Config.completionUserDefTable : m_Config.intervalUserDefTable;
}

CString CDatabaseLink::GetPIDataXRefTableName(int keyKind, int databaseNum) const {
  if (databaseNum == 0) return keyKind == 0 ? "completion_pidata_xref" : "interval_pidata_xref";
  return keyKind == 0 ? m_Config.completionPIXRefTable : m_Config.intervalPIXRefTable;
}

void CDatabaseLink::SetFilterCodeList(const CStringArray& codes) { m_FilterCodes.Copy(codes); }

CString CDatabaseLink::BuildFilterList(CODBCRecordSet& recordSet) const {
  if (m_FilterCodes.IsEmpty()) return "1 = 0";
  return recordSet.BuildInClause(m_Config.filterColumn, m_FilterCodes);
}

char CDatabaseLink::GetCurveType(const CString& name, int keyKind) const {
  return m_PeriodicInfos.FindDataColumnKey(name, keyKind) < 0 ? '*'
                                                                 : m_PeriodicInfos.GetPeriodicDataType(name, keyKind);
}

BOOL CDatabaseLink::IsSystemCurveName(const CString& name) const { return m_PeriodicInfos.FindDataColumn(name) >= 0; }

CDBKeyIDArray* CDatabaseLink::GetDBKeyIDArray() {
  if (!IsConnected()) return nullptr;
  if (m_DBKeyIDs.IsEmpty() && RefreshDBKeyIDList() != 0) return nullptr;
  return &m_DBKeyIDs;
}

int CDatabaseLink::RefreshDBKeyIDList() {
  m_DBKeyIDs.Clean();
  // A lost connection must not escape to the caller: the list stays empty and says so.
  try {
    return GetDBKeyIDsFull(&m_DBKeyIDs);
  } catch (CException* e) {
    ReportException(e, "CDBLINK", __LINE__);
    e->Delete();
    m_DBKeyIDs.Clean();
    return -10;
  }
}

int CDatabaseLink::GetDBKeyIDsFull(CDBKeyIDArray* ids) {
  if (!IsConnected()) return -40;
  CDBKeyIDRec permanent(m_pDatapool, "");
  permanent.m_nZoneFlag = 1;
  permanent.SetFieldCount(5);
  permanent.m_strSort = "database_num, completion_key, zone_code";
  permanent.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  for (; !permanent.IsEOF(); permanent.MoveNext()) ids->Add(permanent.MakeDBKeyID());
  permanent.Close();
  CDataPoolDBKeyRec own(m_pDatapool, "");
  own.m_nZoneFlag = 1;
  own.SetFieldCount(4);
  own.m_strSort = "completion_key, zone_code";
  own.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  for (; !own.IsEOF(); own.MoveNext()) {
    ids->Add(new CDBKeyID(own.m_strCompletionKey, own.GetZoneCode(), own.m_strIdentifier, own.m_nKeyType, 0));
  }
  return 0;
}
