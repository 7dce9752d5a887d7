// The link's configuration: the Data Pool's configuration table, the filters connected to it,
// and the checks a host makes of the data sources it manages.
#include <memory>

#include "core/messages.h"
#include "engine/config_records.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/link_values.h"
#include "engine/sql_names.h"
#include "link/connect_string.h"
#include "link/db_messages.h"
#include "link/installation_config.h"
#include "odbc/db_exception.h"

int CDatabaseLink::LoadZEBInfoTable() {
  // Every field starts from its default: a load that fails leaves no mix of two configurations.
  m_Config = CInstallationConfig();
  try {
    m_ZEBInfoTable.Load(*m_pDatapool, "zeb_info");
  } catch (CException* e) {
    e->Delete();
    return -1;
  }
  CString why;
  if (!ReadInstallationConfig(m_ZEBInfoTable, m_Config, &why)) {
    AfxMessageBox("The configuration of the Data Pool (table zeb_info) cannot be used:\n" + why, MB_OK);
    return -1;
  }
  return 0;
}

void CDatabaseLink::LoadConnectedFilterCodes() {
  m_FilterCodes.RemoveAll();
  CConnectionInfoArray rows;
  m_pDatapool->LoadConnectionInfo(rows);
  for (int i = 0; i < rows.GetSize(); ++i) m_FilterCodes.Add(rows.GetAt(i)->m_strFilterCode);
}

void CDatabaseLink::GetZEBInfoTableInformation(CStringArray& ids, CStringArray& values) const {
  for (int i = 0; i < m_ZEBInfoTable.GetSize(); ++i) {
    CString id, value;
    m_ZEBInfoTable.GetAt(i, id, value);
    ids.Add(id);
    values.Add(value);
  }
}

int CDatabaseLink::CheckForDBInstallationType() {
  int result = 0;
  const CString table = m_Config.zebInfoTable;
  if (table.IsEmpty()) return 0;
  try {
    RequireSQLName(table, "configuration table of the permanent databases");
    for (int i = 0; i < m_PermanentDBs.GetSize(); ++i) {
      CZEBInfoRec rec(m_PermanentDBs.GetAt(i), "");
      rec.m_strSQL = "SELECT info_id, info_value FROM " + table + " WHERE info_id = 'installation'";
      rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      if (rec.IsEOF()) {
        ZEBMessageBeep();
        AfxMessageBox("Cannot Open ZEB_INFO table in the Permanent Database!", MB_OK);
        result = -40;
      } else if (rec.m_strInfoValue != m_Config.installationName) {
        ZEBMessageBeep();
        AfxMessageBox("Data Pool and Permanent Database Models ARE NOT THE SAME !!!", MB_OK);
        result = -64;
      }
    }
  } catch (CException* e) {
    e->Delete();
    return -1;
  }
  return result;
}

int CDatabaseLink::CheckForValidDataPoolDSN(const char* dataSource) {
  CString connect(dataSource);
  DecodeConnectPassword(connect);
  PrefixDSN(connect);
  auto trial = std::make_unique<CDatapool>();
  try {
    trial->OpenEx(connect, CDatabase::useCursorLib | CDatabase::noOdbcDialog);
  } catch (CDBException* e) {
    e->Delete();
    AfxMessageBox("Error opening the selected ZEB32 Data Pool Data Source.", MB_OK);
    return -20;
  }
  if (!trial->HasInstallationInfo()) {
    AfxMessageBox("Not a valid ZEB32 Data Pool Data Source.", MB_OK);
    return -20;
  }
  return 0;
}
