// Writing curves: user-defined curves into their tables, periodic curves merged into their
// periodic tables, the cross-reference flags of the periodic curves written, and the Data
// Pool's available-curve list rebuilt. One call is one transaction per connection: a curve that
// cannot be written leaves every stored curve of the call as it was.
#include <new>

#include "dataobjects/curve_obj.h"
#include "engine/curve_avail.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/db_library.h"
#include "engine/lone_curve_rec.h"
#include "engine/pi_xref_records.h"
#include "engine/userdef_curve_records.h"
#include "engine/write_transaction.h"
#include "engine/zeb_db.h"
#include "engine_support.h"

namespace {

bool IsPeriodicType(char type) {
  switch (type) {
    case 'D':
    case 'I':
    case 'J':
    case 'P':
    case 'Q':
    case 'R':
    case 'W':
    case 'Z':
      return true;
    default:
      return false;
  }
}

// Calculated curves and date texts are not stored: a write passes them over.
bool IsStored(char type) { return type == '*' || IsPeriodicType(type); }

int KeyKindOf(const CCurveObj& curve) { return curve.GetDBKeyType() == 1 ? 1 : 0; }

}  // namespace

// Writes one curve into its table; FALSE when it could not be written.
static BOOL WriteOneCurve(CZebDb& db, CDatabaseLink& link, CCurveObj& curve, char type, IStatusBox* status) {
  const int keyKind = KeyKindOf(curve);
  const int number = db.GetDatabaseNum();
  const bool permanent = number > 0;
  if (type == '*') {
    CUserDefCrvDataRec rec(&db, "");
    rec.m_strSort = "completion_key ASC, curve_name ASC";
    rec.SetTableName(link.GetUserDefinedTableName(keyKind, permanent && link.AreUserDefTablesPresent() ? number : 0));
    UINT fields = 12;
    if (permanent) {
      CString user;
      GetUserIDFromZEBINI(user, number);
      rec.SetUpdateInfo(user, engine::CurrentMinute());
      CString code;
      link.GetFilterCodeForDBKey(CDBKeyID(curve.GetCompletionKey(), curve.GetZoneCode(), CString(), keyKind, number),
                                 code);
      rec.SetFilterColumn(link.GetFilterColumnName(), code);
      fields += 3;
    }
    rec.m_strFilter = "completion_key = ?";
    if (keyKind == 1) {
      rec.m_strFilter += " AND zone_code = ?";
      rec.SetIntervalFlag(1);
      ++fields;
    }
    rec.m_strFilter += " AND curve_name = ?";
    rec.SetParamCount(keyKind == 1 ? 3 : 2);
    rec.SetFieldCount(fields);
    rec.SetCurveNameParam(curve.GetName());
    rec.SetCompletionKeyParam(curve.GetCompletionKey());
    rec.SetZoneCodeParam(curve.GetZoneCode());
    rec.m_cCurveType = type;
    rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
    return rec.WriteCurve(&curve, status);
  }
  CPeriodicTableInfoArray* infos = link.GetPeriodicTableInfoArray();
  const CString table = infos->GetPeriodicTableName(curve.GetName(), keyKind, number);
  const CString dateKey = infos->GetDateKeyColumnName(curve.GetName(), keyKind, number);
  // A curve this database keeps no table of cannot be written.
  if (table.IsEmpty() || dateKey.IsEmpty()) return FALSE;
  CLoneCurveRec rec(&db, "");
  rec.SetTableName(table);
  rec.SetYColumn(curve.GetName());
  rec.SetXColumn(dateKey);
  // The merge walks the rows in date order.
  rec.m_strSort = "completion_key ASC, " + dateKey + " ASC";
  rec.m_strFilter = keyKind == 1 ? "completion_key = ? AND zone_code = ?" : "completion_key = ?";
  rec.SetParamCount(keyKind == 1 ? 2 : 1);
  rec.SetIntervalFlag(keyKind);
  rec.SetFieldCount(keyKind == 1 ? 4 : 3);
  rec.SetCompletionKeyParam(curve.GetCompletionKey());
  rec.SetZoneCodeParam(curve.GetZoneCode());
  rec.m_cCurveType = type;
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  return rec.WriteCurve(&curve, status);
}

int CZebDb::WriteUserDefinedDataToDatabase(CCurveObjectArray& curves, IStatusBox* status) {
  CWriteTransaction transaction(*this);
  std::vector<CCurveObj*> periodic[2];
  for (int i = 0; i < curves.GetSize(); ++i) {
    CCurveObj& curve = *curves[i];
    const char type = m_pDatabaseLink->GetCurveType(curve.GetName(), KeyKindOf(curve));
    if (!IsStored(type)) continue;
    if (!WriteOneCurve(*this, *m_pDatabaseLink, curve, type, status)) return 0;
    if (type != '*') periodic[KeyKindOf(curve)].push_back(&curve);
  }
  if (!IsPermanent() || m_pDatabaseLink->ArePIXRefTablesPresent()) {
    WritePIXRefFlags(periodic[0], 0);
    if (m_pDatabaseLink->AreIntervalTablesPresent()) WritePIXRefFlags(periodic[1], 1);
  }
  RebuildAvailableCurves(curves);
  transaction.Commit();
  return 1;
}

int CZebDb::WriteCurveToDatabase(CCurveObj& curve, int) {
  const char type = m_pDatabaseLink->GetCurveType(curve.GetName(), KeyKindOf(curve));
  if (!IsStored(type)) return 1;
  CWriteTransaction transaction(*this);
  if (!WriteOneCurve(*this, *m_pDatabaseLink, curve, type, nullptr)) return 0;
  if (type != '*' && (!IsPermanent() || m_pDatabaseLink->ArePIXRefTablesPresent())) {
    std::vector<CCurveObj*> one{&curve};
    WritePIXRefFlags(one, KeyKindOf(curve));
  }
  transaction.Commit();
  return 1;
}

void CZebDb::WritePIXRefFlags(std::vector<CCurveObj*>& curves, int keyKind) {
  if (curves.empty()) return;
  CPIDataXRefRec rec(&m_pDatabaseLink->GetPIXRefColumnNames(), m_pDatabaseLink->GetPeriodicTableInfoArray(), keyKind,
                     this, "");
  rec.SetTableName(m_pDatabaseLink->GetPIDataXRefTableName(keyKind, m_nDatabaseNum));
  rec.m_strSort = "completion_key ASC";
  rec.m_strFilter = keyKind == 1 ? "completion_key = ? AND zone_code = ?" : "completion_key = ?";
  auto select = [&](const CCurveObj* curve) {
    rec.SetCompletionKeyParam(curve->GetCompletionKey());
    rec.SetZoneCodeParam(curve->GetZoneCode());
  };
  auto sameOwner = [keyKind](const CCurveObj* a, const CCurveObj* b) {
    return a->GetCompletionKey() == b->GetCompletionKey() && (keyKind == 0 || a->GetZoneCode() == b->GetZoneCode());
  };
  select(curves[0]);
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  for (std::size_t i = 0; i < curves.size();) {
    const CCurveObj* curve = curves[i];
    if (!rec.IsEOF()) {
      rec.Edit();
    } else {
      rec.AddNew();
      rec.ClearFlags();
      rec.SetCompletionKey(curve->GetCompletionKey());
      if (keyKind == 1) rec.SetZoneCode(curve->GetZoneCode());
    }
    rec.SetCurveFlag(curve->GetName(), 1);
    while (i + 1 < curves.size() && sameOwner(curves[i + 1], curve)) rec.SetCurveFlag(curves[++i]->GetName(), 1);
    rec.Update();
    if (++i < curves.size()) {
      select(curves[i]);
      rec.Requery();
    }
  }
}

void CZebDb::RebuildAvailableCurves(const CCurveObjectArray& curves) {
  CDatapool* datapool = m_pDatabaseLink->GetDatapool();
  if (!datapool || !datapool->IsOpen()) return;
  // The list as it stands, with the curves written and the calculated curves that it lacks.
  CCurveNameArray list;
  CCurveAvail reader(datapool, "");
  reader.m_strSort = "curve_name, dbkey_type, dbndx_type";
  reader.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  reader.GetCurveNames(list);
  reader.Close();
  for (int i = 0; i < curves.GetSize(); ++i) {
    const CCurveObj& curve = *curves[i];
    const int keyKind = KeyKindOf(curve);
    const char type = m_pDatabaseLink->GetCurveType(curve.GetName(), keyKind);
    if (!IsStored(type)) continue;
    list.AddNewDistinctCurve(curve.GetName(), type, keyKind, "User-Defined", m_nDatabaseNum);
  }
  // The calculated curves the listed curves make available.
  m_pDatabaseLink->GetCalculatedCurveNamesSelected(list, 0);
  if (m_pDatabaseLink->AreIntervalTablesPresent()) m_pDatabaseLink->GetCalculatedCurveNamesSelected(list, 1);
  // Deleted and rebuilt in one transaction on the Data Pool: the old list stays unless the new one is whole.
  CWriteTransaction transaction(*datapool);
  datapool->ExecuteSQL("DELETE FROM avail_curve_list");
  CCurveAvail writer(datapool, "");
  writer.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  if (writer.WriteCurveNames(list) != 0) {
    AfxThrowDBException(AFX_SQL_ERROR, "HY000", "The list of available curves could not be rebuilt.");
  }
  writer.Close();
  transaction.Commit();
}

void CZebDb::SortCurvesByKey(CCurveObjectArray& source, CCurveObjectArray& target, char mode, char skipType) {
  // The target refers to the source's curves; it must never delete them.
  target.RemoveAll();
  auto keyOf = [&](const CCurveObj* curve) {
    const CString key = curve->GetCompletionKey();
    if (mode != 3) return key;
    return CString(m_pDatabaseLink->GetCurveType(curve->GetName(), KeyKindOf(*curve))) + key;
  };
  auto position = [&](const CString& key) {
    int lo = 0, hi = target.GetSize();
    while (true) {
      if (hi <= lo) return hi;
      if (key.Compare(keyOf(target[lo])) <= 0) return lo;
      if (key.Compare(keyOf(target[hi - 1])) >= 0) return hi;
      const int mid = hi - (hi - lo) / 2;
      const int order = key.Compare(keyOf(target[mid]));
      if (order == 0) return mid;
      if (order > 0) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
  };
  try {
    for (int i = 0; i < source.GetSize(); ++i) {
      CCurveObj* curve = source[i];
      if (m_pDatabaseLink->GetCurveType(curve->GetName(), KeyKindOf(*curve)) == skipType) continue;
      target.InsertAt(position(keyOf(curve)), curve);
    }
  } catch (CMemoryException*) {
    target.RemoveAll();
    throw;
  } catch (const std::bad_alloc&) {
    target.RemoveAll();
    AfxThrowMemoryException();
  }
}
