// The lookups a connected link answers: the cross-reference descriptions, the interval list,
// the map coordinate types, and the locations, status and type codes of the wells of the
// active filters in every permanent database.
#include <cstdlib>

#include "controls/stringex.h"
#include "core/messages.h"
#include "engine/config_records.h"
#include "engine/datapool.h"
#include "engine/key_records.h"
#include "link/lookup_objects.h"
#include "link_guard.h"

using link_guard::Guarded;
using link_guard::kConfig;

namespace {

// A selection over no filter code selects no well: rather than asking, say so.
bool NoFilterConnected(const CDatabaseLink& link) {
  if (!link.GetFilterCodeList().IsEmpty()) return false;
  AfxMessageBox("No filters are connected to the Data Pool: no wells can be selected.", MB_OK);
  return true;
}

// The pattern of the well lookups: every permanent database adds its part, in number order.
// `onFailure` runs after a reported exception.
template <class Add, class Failed>
int FromEveryPermanentDB(CDatabaseLink& link, UINT line, Add add, Failed onFailure) {
  if (!link.IsConnected()) return -40;
  if (NoFilterConnected(link)) return -1;
  const int result = Guarded(kConfig, line, -10, [&] {
    for (int n = 1; n <= link.GetNumberOfPermanentDB(); ++n) add(*link.GetPermanentDB(n));
    return 0;
  });
  if (result == -10) onFailure();
  return result;
}

CString DescriptionOfKind(const CXRefTableInfoArray& xrefs, int kind) {
  const int at = xrefs.FindXRefNameType(kind);
  return at < 0 ? CString("N/A") : xrefs.GetAt(at)->GetDescription();
}

}  // namespace

void CDatabaseLink::GetListXRefNameDesc(CStringArray& descriptions) const {
  descriptions.RemoveAll();
  for (int i = 0; i < m_XRefInfos.GetSize(); ++i) {
    if (m_XRefInfos.GetAt(i)->GetXRefNameFlag() == 1) descriptions.Add(m_XRefInfos.GetAt(i)->GetDescription());
  }
}

int CDatabaseLink::GetFilterCodeForDBKey(const CDBKeyID& id, CString& code) {
  if (!IsConnected()) return -40;
  CPermanentDb* db = GetPermanentDB(id.GetDatabaseNum());
  if (!db) return -1;
  return Guarded(kConfig, __LINE__, -10, [&] {
    db->GetFilterCodeForDBKey(id, code);
    return 0;
  });
}

CString CDatabaseLink::GetFilterXRefDesc() const { return DescriptionOfKind(m_XRefInfos, 2); }

CString CDatabaseLink::GetZoneXRefDesc() const { return DescriptionOfKind(m_XRefInfos, 3); }

void CDatabaseLink::LoadIntervalList() {
  m_IntervalZoneCodes.RemoveAll();
  if (!AreIntervalTablesPresent()) return;
  for (const char* table : {"perm_dbkeys", "datapool_dbkeys"}) {
    CZoneCodeRec rec(m_pDatapool, "");
    rec.SetTableName(table);
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    for (; !rec.IsEOF(); rec.MoveNext()) {
      const CString& zone = rec.m_strZoneCode;
      bool listed = zone == "N/A";
      for (int i = 0; i < m_IntervalZoneCodes.GetSize() && !listed; ++i) listed = m_IntervalZoneCodes[i] == zone;
      if (!listed) m_IntervalZoneCodes.Add(zone);
    }
  }
}

int CDatabaseLink::GetIntervalList(CIntervalList& list) const {
  list.CleanList();
  for (int i = 0; i < m_IntervalZoneCodes.GetSize(); ++i) list.AddZoneCode(m_IntervalZoneCodes[i], m_IntervalZoneCodes[i]);
  return 0;
}

void CDatabaseLink::LoadMapCoordinateInfo(CMapCoordinateTypeArray& types) {
  Guarded(kConfig, __LINE__, 0, [&] {
    if (!IsConnected()) return 0;
    CZEBInfoRec rec(m_pDatapool, "");
    rec.m_strSQL = "zeb_info";
    rec.m_strFilter = "info_id = ?";
    rec.SetParamCount(1);
    rec.m_strInfoIdParam = "map_coordinate_types";
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    if (rec.IsEOF()) {
      AfxMessageBox("No Map Coordinate Information Available..Call Morlin!:", MB_OK);
      return 0;
    }
    const CString value = rec.m_strInfoValue;
    CString piece;
    int position = CStringEx::csParseIt(&value, &piece, ";", 0, TRUE);
    const int count = std::atoi(piece.GetString());
    for (int n = 0; n < count; ++n) {
      CString parts[5];
      for (CString& part : parts) position = CStringEx::csParseIt(&value, &part, ",", position, TRUE);
      types.Add(new CMapCoordinateType(std::atoi(parts[0].GetString()), std::atoi(parts[1].GetString()), parts[2],
                                       parts[3], parts[4]));
    }
    return 0;
  });
}

int CDatabaseLink::GetWellLocations(CWellLocationArray& locations, CDBKeyIDArray& ids, IStatusBox* status) {
  return FromEveryPermanentDB(
      *this, __LINE__, [&](CPermanentDb& db) { db.GetWellLocations(locations, m_FilterCodes, ids, status); }, [] {});
}

int CDatabaseLink::GetSelectedWellLocations(CDBKeyIDArray& ids, CWellLocationArray& locations, IStatusBox* status) {
  if (IsConnected()) locations.Clean();
  return FromEveryPermanentDB(
      *this, __LINE__, [&](CPermanentDb& db) { db.GetSelectedWellLocations(locations, ids, m_FilterCodes, status); },
      [] {});
}

int CDatabaseLink::GetWellStatusCodes(CStringArray& codes) {
  return FromEveryPermanentDB(
      *this, __LINE__, [&](CPermanentDb& db) { db.GetWellStatusCodes(codes); }, [&] { codes.RemoveAll(); });
}

int CDatabaseLink::GetWellStatusNames(CStringArray& names) {
  return FromEveryPermanentDB(
      *this, __LINE__, [&](CPermanentDb& db) { db.GetWellStatusNames(names); }, [&] { names.RemoveAll(); });
}

int CDatabaseLink::GetWellStatusList(CWellStatusArray& list) {
  return FromEveryPermanentDB(*this, __LINE__, [&](CPermanentDb& db) { db.GetWellStatusList(list); }, [] {});
}

int CDatabaseLink::GetWellTypeCodes(CStringArray& codes) {
  return FromEveryPermanentDB(
      *this, __LINE__, [&](CPermanentDb& db) { db.GetWellTypeCodes(codes); }, [&] { codes.RemoveAll(); });
}

int CDatabaseLink::GetWellTypeNames(CStringArray& names) {
  return FromEveryPermanentDB(
      *this, __LINE__, [&](CPermanentDb& db) { db.GetWellTypeNames(names); }, [&] { names.RemoveAll(); });
}

int CDatabaseLink::GetWellTypeList(CWellTypeArray& list) {
  return FromEveryPermanentDB(*this, __LINE__, [&](CPermanentDb& db) { db.GetWellTypeList(list); }, [] {});
}

int CDatabaseLink::GetDBKeyIDsForGivenCurveAndDBKeyIDs(const CString& curveName, CDBKeyIDArray& in,
                                                      CDBKeyIDArray& out) {
  return Guarded(kConfig, __LINE__, -10, [&] {
    out.Clean();
    for (int i = 0; i < in.GetSize(); ++i) {
      if (IsCurveAvailable(in[i]->GetCompletionKey(), in[i]->GetZoneCode(), curveName)) out.Add(new CDBKeyID(in[i]));
    }
    return 0;
  });
}

int CDatabaseLink::GetConnectionInfo(CConnectionInfoArray& rows) {
  if (!IsConnected()) return -40;
  return Guarded(kConfig, __LINE__, -10, [&] { return m_pDatapool->LoadConnectionInfo(rows); });
}

int CDatabaseLink::SetConnectionInfo(CConnectionInfoArray& rows) {
  if (!IsConnected()) return -40;
  return Guarded(kConfig, __LINE__, -10, [&] { return m_pDatapool->SaveConnectionInfo(rows); });
}

int CDatabaseLink::GetIdentifierDescription(CIdentifierDescription& description) {
  if (!IsConnected()) return -40;
  return Guarded(kConfig, __LINE__, -10, [&] { return m_pDatapool->LoadIdentifierDescription(description); });
}

int CDatabaseLink::SetIdentifierDescription(CIdentifierDescription& description) {
  if (!IsConnected()) return -40;
  return Guarded(kConfig, __LINE__, -10, [&] { return m_pDatapool->SaveIdentifierDescription(description); });
}
