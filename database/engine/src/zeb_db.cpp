#include "engine/zeb_db.h"

#include "engine/config_records.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/permanent_db.h"
#include "engine/sql_names.h"

IMPLEMENT_DYNAMIC(CZebDb, CDatabase)
IMPLEMENT_DYNAMIC(CDatapool, CZebDb)
IMPLEMENT_DYNAMIC(CPermanentDb, CZebDb)
IMPLEMENT_DYNAMIC(CPermDbArray, CGeneralObArray)

CZebDb::~CZebDb() {
  if (IsOpen()) Close();
}

BOOL CZebDb::HasInstallationInfo() {
  if (m_nDatabaseNum >= 1 && !m_pDatabaseLink) return FALSE;
  try {
    const CString table = m_nDatabaseNum < 1 ? CString("zeb_info") : m_pDatabaseLink->GetZEBInfoTableName();
    RequireSQLName(table, "configuration table");
    CZEBInfoRec rec(this, "");
    rec.m_strSQL = "SELECT info_id, info_value FROM " + table +
                   " WHERE info_id = 'installation' OR info_id = 'INSTALLATION'";
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    return !rec.IsEOF();
  } catch (CException* e) {
    // A data source without the table is simply not one of this system's databases.
    e->Delete();
    return FALSE;
  }
}
