// The link's writes to the Data Pool and its reads of what only the Data Pool keeps (its own
// curve names, single values); the annotations that go to a permanent database; the refresh of
// the Data Pool's copy of the permanent identifiers; adding an identifier.
#include "dataobjects/annotation.h"
#include "engine/datapool.h"
#include "engine/link_values.h"
#include "general/status_box.h"
#include "link_guard.h"

using link_guard::Guarded;
using link_guard::kCurves;

int CDatabaseLink::GetAllDataPoolCurveNames(CCurveNameArray& names, int keyKind) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    if (IsConnected()) m_pDatapool->GetAllDataPoolCurveNames(names, keyKind);
    return 0;
  });
}

int CDatabaseLink::GetAllSingleValueNames(CStringArray& names, int keyKind) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    if (IsConnected()) m_pDatapool->GetAllSingleValueNames(names, keyKind);
    return 0;
  });
}

int CDatabaseLink::GetSingleValueNamesSelected(CDBKeyIDArray& ids, CStringArray& names, int keyKind) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    if (IsConnected()) m_pDatapool->GetSingleValueNamesSelected(ids, names, keyKind);
    return 0;
  });
}

int CDatabaseLink::GetSingleValueData(const CString& completionKey, const CString& zoneCode, const CString& valueName,
                                      double& value, int keyKind) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    if (!IsConnected()) return -1;
    return m_pDatapool->GetSingleValueData(completionKey, zoneCode, valueName, value, keyKind) ? 0 : -1;
  });
}

int CDatabaseLink::WriteCurveDataToDP(CCurveObjectArray& curves, IStatusBox* status) {
  if (!IsConnected()) return -40;
  const int result = Guarded(kCurves, __LINE__, -10, [&] { return m_pDatapool->WriteCurveDataToDP(curves, status); });
  // The identifiers the write registered are listed whether it succeeded or not.
  if (status) status->UpdateStatusLine("Reloading Identifier List...", 1);
  Guarded(kCurves, __LINE__, -10, [&] { return RefreshDBKeyIDList(); });
  return result;
}

int CDatabaseLink::DeleteCurveDataInDP(CDBKeyID& id, CString& curveName, IStatusBox* status) {
  if (!IsConnected()) return -40;
  return Guarded(kCurves, __LINE__, -10, [&] { return m_pDatapool->DeleteCurveDataInDP(id, curveName, status); });
}

int CDatabaseLink::DeleteAllCurvesInDP(CString& curveName, IStatusBox* status) {
  if (!IsConnected()) return -40;
  return Guarded(kCurves, __LINE__, -10, [&] {
    int result = m_pDatapool->DeleteAllCurvesInDP(curveName, 0, status);
    if (AreIntervalTablesPresent()) result = m_pDatapool->DeleteAllCurvesInDP(curveName, 1, status);
    return result;
  });
}

int CDatabaseLink::WriteSingleValueToDP(CSingleValue& value) {
  if (!IsConnected()) return -40;
  return Guarded(kCurves, __LINE__, -10, [&] { return m_pDatapool->WriteSingleValueToDP(value) ? 0 : -1; });
}

int CDatabaseLink::WriteAnnotationToDatabase(CAnnotation& annotation) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    const CDBKeyID* id = GetDBKeyIDObj(annotation.GetCompletionKey(), annotation.GetZoneCode());
    if (!IsConnected()) return -40;
    const int number = id ? id->GetDatabaseNum() : 0;
    if (number > 0 && AreAnnotationTablesPresent()) {
      if (!AreAnnotationTablesUpdatable()) return -2;
      CZebDb* db = GetDatabase(number);
      if (!db) AfxThrowInvalidArgException();
      return db->WriteAnnotationToDatabase(annotation);
    }
    return m_pDatapool->WriteAnnotationToDP(annotation);
  });
}

int CDatabaseLink::RefreshDatapool(CStringArray& filterCodes, CString* connect, IStatusBox* status) {
  m_DBKeyIDs.Clean();
  Disconnect();
  // The rebuild needs the Data Pool and every permanent database open.
  m_bRefreshing = true;
  const int connected = Connect(connect);
  m_bRefreshing = false;
  if (connected != 0) return connected;
  return Guarded(kCurves, __LINE__, -10, [&] {
    CString filterColumn = GetFilterColumnName();
    return m_pDatapool->RefreshDBKeyID(&m_PermanentDBs, &filterColumn, filterCodes, status);
  });
}

CDBKeyID* CDatabaseLink::AddDBKeyID(const CString& completionKey, const CString& zoneCode, const CString& identifier,
                                    int keyType) {
  return Guarded(kCurves, __LINE__, static_cast<CDBKeyID*>(nullptr), [&]() -> CDBKeyID* {
    if (!IsConnected()) return nullptr;
    int added = 0;
    CDBKeyID* id = m_pDatapool->AddDBKeyID(completionKey, zoneCode, identifier, keyType, &added);
    if (!id) return nullptr;
    // The list keeps every identifier it hands out, so each is deleted once, by the list.
    if (!added) {
      if (CDBKeyID* listed = GetDBKeyIDObj(id->GetCompletionKey(), id->GetZoneCode())) {
        delete id;
        return listed;
      }
    }
    m_DBKeyIDs.Add(id);
    return id;
  });
}
