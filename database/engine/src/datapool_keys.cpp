// The identifier keys of the installation, kept in the Data Pool: perm_dbkeys for the
// permanent databases' completions and intervals, datapool_dbkeys for the Data Pool's own.
#include "core/messages.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/db_library.h"
#include "engine/key_records.h"

namespace {

// Reads zone_code only where the installation keeps intervals; else every zone is "N/A".
template <class Rec>
void SetZoneRule(Rec& rec, const CDatabaseLink* link, UINT fields) {
  const bool zones = link && link->AreIntervalTablesPresent();
  rec.m_nZoneFlag = zones ? 1 : 0;
  rec.SetFieldCount(zones ? fields + 1 : fields);
}

// A completion's zone is "N/A" whatever the caller gave.
CString ZoneOf(const CString& zoneCode, int keyType) {
  return keyType == 1 && !zoneCode.IsEmpty() ? zoneCode : CString("N/A");
}

}  // namespace

int CDatapool::GetAllDBKeyIDs(CDBKeyIDArray& ids) {
  if (!IsOpen()) {
    CString text;
    LoadDllString(text, 17);
    AfxMessageBox(text, MB_OK);
    return -1;
  }
  try {
    {
      CDBKeyIDRec rec(this, "");
      // Grouped by database: the readers over a list take each database's identifiers together.
      rec.m_strSort = "database_num, db_identifier, completion_key";
      SetZoneRule(rec, m_pDatabaseLink, 4);
      rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      for (; !rec.IsEOF(); rec.MoveNext()) ids.Add(rec.MakeDBKeyID());
    }
    CDataPoolDBKeyRec rec(this, "");
    rec.m_strSort = "db_identifier, completion_key";
    SetZoneRule(rec, m_pDatabaseLink, 3);
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    for (; !rec.IsEOF(); rec.MoveNext()) {
      ids.Add(new CDBKeyID(rec.m_strCompletionKey, rec.GetZoneCode(), rec.m_strIdentifier, rec.m_nKeyType, 0));
    }
  } catch (CException* e) {
    ids.Clean();
    ReportDBException(e, "CDATPOL1", __LINE__);
    e->Delete();
    return kCaughtException;
  }
  return 0;
}

int CDatapool::PermanentDatabaseOf(const CString& completionKey, const CString& zoneCode, int keyType) {
  CDBKeyIDRec rec(this, "");
  rec.m_strFilter = "completion_key = ?";
  rec.m_strSort = "completion_key";
  rec.m_strCompletionKeyParam = completionKey;
  rec.SetParamCount(1);
  // Any permanent row of the completion key makes a completion permanent; an interval is its
  // key and zone.
  if (keyType == 1) {
    rec.m_strFilter += " AND zone_code = ?";
    rec.SetParamCount(2);
    rec.m_strZoneCodeParam = zoneCode;
  }
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  return rec.IsEOF() ? 0 : rec.GetDatabaseNum();
}

BOOL CDatapool::RegisterKey(const CString& completionKey, const CString& zoneCode, const CString& identifier,
                            int keyType) {
  // A completion is its key with the zone "N/A": an interval of the same key is not it.
  CDataPoolDBKeyRec rec(this, "");
  rec.m_nZoneFlag = 1;
  rec.SetFieldCount(4);
  rec.m_strFilter = "completion_key = ? AND zone_code = ?";
  rec.SetParamCount(2);
  rec.m_strCompletionKeyParam = completionKey;
  rec.m_strZoneCodeParam = ZoneOf(zoneCode, keyType);
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  if (!rec.IsEOF()) return FALSE;
  rec.AddNew();
  rec.m_strCompletionKey = completionKey;
  rec.m_strZoneCode = ZoneOf(zoneCode, keyType);
  rec.m_strIdentifier = identifier;
  rec.m_nKeyType = keyType;
  rec.Update();
  return TRUE;
}

CDBKeyID* CDatapool::AddDBKeyID(const CString& completionKey, const CString& zoneCode, const CString& identifier,
                                int keyType, int* added) {
  if (added) *added = 0;
  const CString zone = ZoneOf(zoneCode, keyType);
  const int number = PermanentDatabaseOf(completionKey, zone, keyType);
  if (number > 0) return new CDBKeyID(completionKey, zone, identifier, keyType, number);
  const BOOL isNew = RegisterKey(completionKey, zone, identifier, keyType);
  if (added) *added = isNew ? 1 : 0;
  return new CDBKeyID(completionKey, zone, identifier, keyType, 0);
}
