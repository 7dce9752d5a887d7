// The link's curve, annotation and date-text queries: which databases are asked, in which
// order, and how their answers are merged. The SQL and the reading of rows are the databases'.
#include <algorithm>
#include <cfloat>
#include <cstring>

#include "dataobjects/annotation.h"
#include "dataobjects/curve_obj.h"
#include "dataobjects/date_text_obj.h"
#include "engine/curve_avail.h"
#include "engine/datapool.h"
#include "engine/db_library.h"
#include "engine/userdef_curve_records.h"
#include "general/status_box.h"
#include "link_guard.h"

using link_guard::ForEachDatabase;
using link_guard::Guarded;
using link_guard::kCurves;

namespace {

constexpr UINT kRecordsProcessed = 62;

bool IsDateTextType(char type) { return type == 'T' || type == 'X'; }

// Runs the take on the open available-curve list.
template <class Take>
void ReadAvailableCurves(CDatabaseLink& link, Take take) {
  if (!link.IsConnected()) return;
  CCurveAvail list(link.GetDatapool(), "");
  list.m_strSort = "curve_name, dbkey_type, dbndx_type";
  list.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  take(list);
}

// The first row of the name for the key kind (2 any): its type letter, or 0 when not listed.
char ListedType(CDatabaseLink& link, const CString& name, int keyKind) {
  char type = 0;
  ReadAvailableCurves(link, [&](CCurveAvail& list) {
    for (; !list.IsEOF() && type == 0; list.MoveNext()) {
      if (list.GetCurveName() != name || (keyKind != 2 && list.GetDBKeyType() != keyKind)) continue;
      const CString letters = list.GetCurveType();
      type = letters.IsEmpty() ? ' ' : letters[0];
    }
  });
  return type;
}

// Copies of the identifiers of the key type, in their order.
void CopyOfKind(const CDBKeyIDArray& ids, int keyType, CDBKeyIDArray& copy) {
  for (int i = 0; i < ids.GetSize(); ++i) {
    if (ids[i]->GetDBKeyType() == keyType) copy.Add(new CDBKeyID(ids[i]));
  }
}

}  // namespace

int CDatabaseLink::GetAllCurveNames(CCurveNameArray& names, int keyKind) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    ReadAvailableCurves(*this, [&](CCurveAvail& list) { list.GetNumericCurveNames(names, keyKind); });
    return 0;
  });
}

int CDatabaseLink::GetAllDateTextNames(CCurveNameArray& names, int keyKind) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    ReadAvailableCurves(*this, [&](CCurveAvail& list) { list.GetTextCurveNames(names, keyKind); });
    return 0;
  });
}

int CDatabaseLink::GetAllAnnotationNames(CStringArray& names, int keyKind) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    ForEachDatabase(*this, 2, [&](CZebDb& db) { db.GetAllAnnotationNames(names, keyKind); });
    return 0;
  });
}

int CDatabaseLink::GetCurveNamesSelected(CCurveNameArray& names, CDBKeyIDArray& ids, int keyKind) {
  if (ids.IsEmpty()) return -30;
  return Guarded(kCurves, __LINE__, -10, [&] {
    ids.SortArray(0);
    ForEachDatabase(*this, 2, [&](CZebDb& db) { db.GetCurveNamesSelected(ids, names, keyKind, db.GetDatabaseNum()); });
    return 0;
  });
}

int CDatabaseLink::GetCurveNamesSelected(CCurveNameArray& names, CDBKeyID& id, int keyKind, int scope) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    CDBKeyIDArray one;
    one.Add(new CDBKeyID(id));
    ForEachDatabase(*this, scope, [&](CZebDb& db) { db.GetCurveNamesSelected(one, names, keyKind, db.GetDatabaseNum()); });
    return 0;
  });
}

int CDatabaseLink::GetDateTextNamesSelected(CCurveNameArray& names, CDBKeyID& id, int keyKind, int scope) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    CDBKeyIDArray one;
    one.Add(new CDBKeyID(id));
    ForEachDatabase(*this, scope,
                    [&](CZebDb& db) { db.GetDateTextNamesSelected(one, names, keyKind, db.GetDatabaseNum()); });
    return 0;
  });
}

int CDatabaseLink::GetAnnotationNamesSelected(CStringArray& names, CDBKeyIDArray& ids, int keyKind) {
  if (ids.IsEmpty()) return -2;
  return Guarded(kCurves, __LINE__, -10, [&] {
    ids.SortArray(0);
    int result = 0;
    ForEachDatabase(*this, 2, [&](CZebDb& db) { result = db.GetAnnotationNamesSelected(names, ids, keyKind); });
    return result;
  });
}

int CDatabaseLink::GetDBKeyIDsForGivenCurve(CDBKeyIDArray& ids, const CString& curveName, int keyKind, int scope) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    ForEachDatabase(*this, scope, [&](CZebDb& db) { db.GetDBKeyIDsForGivenCurve(ids, curveName, keyKind); });
    return 0;
  });
}

int CDatabaseLink::GetCurveData(CDBKeyID& id, const CString& curveName, CCurveObj& curve) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    if (!IsConnected()) return -1;
    const int keyType = id.GetDBKeyType();
    const char type = GetCurveType(curveName, keyType);
    CCurveName name(curveName, type, GetAvailableCurveDescription(curveName, keyType), keyType, 0);
    const int number = id.GetDatabaseNum();
    CZebDb* own = GetDatabase(number);
    if (!own) AfxThrowInvalidArgException();
    const bool userCurve = type == '*' || type == '?';
    if (number == 0) return m_pDatapool->GetCurveData(id, name, curve) ? 0 : -1;
    // A permanent identifier's user curves may stand in the Data Pool.
    if (userCurve && m_pDatapool->GetCurveData(id, name, curve)) return 0;
    if (userCurve && !AreUserDefTablesPresent()) return -1;
    return own->GetCurveData(id, name, curve) ? 0 : -1;
  });
}

int CDatabaseLink::GetCurveData(CDBKeyIDArray& ids, const CString& curveName, CCurveObjectArray& curves,
                                IStatusBox* status) {
  if (ids.IsEmpty()) return -1;
  return Guarded(kCurves, __LINE__, -10, [&] {
    if (!IsConnected()) return -1;
    CString format;
    if (status) LoadDllString(format, kRecordsProcessed);
    curves.Clean();
    curves.SetSize(0, 50);
    const int total = ids.GetSize();
    int processed = 0;
    int result = -1;
    bool cancelled = false;
    for (int keyType = 0; keyType <= 1 && !cancelled; ++keyType) {
      // Asked here, not through IsCurveAvailable: a lost connection is this read's failure,
      // not a curve that is missing.
      const char type = ListedType(*this, curveName, keyType);
      if (type == 0) continue;
      CCurveName name(curveName, type, GetAvailableCurveDescription(curveName, keyType), keyType, 0);
      CDBKeyIDArray left;
      CopyOfKind(ids, keyType, left);
      for (int d = 0; d <= GetNumberOfPermanentDB() && !left.IsEmpty() && !cancelled; ++d) {
        // The Data Pool reads user curves of every identifier in key order; periodic curves
        // only of its own identifiers, which key order would scatter among the others.
        const bool everyIdentifier = d == 0 && (type == '*' || type == '?');
        left.SortArray(everyIdentifier ? 1 : 0);
        int start = everyIdentifier ? 0 : std::max(0, left.Find(d, 1));
        int databaseNum = d;
        int remaining = left.GetSize();
        const int before = curves.GetSize();
        const int read =
            GetDatabase(d)->GetCurveData(left, name, curves, databaseNum, processed, remaining, start, status);
        if (curves.GetSize() > before) result = 0;
        cancelled = read == CZebDb::kCancelled;
        if (status && !cancelled) {
          CString line;
          line.Format(format, processed, total);
          status->UpdateStatusLine(line, 2);
          cancelled = status->IsCanceled(TRUE);
        }
      }
    }
    return result;
  });
}

int CDatabaseLink::GetCurveData(CDBKeyID& id, const CStringArray& curveNames, CCurveObjectArray& curves,
                                IStatusBox* status) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    curves.Clean();
    curves.SetSize(0, 50);
    if (!IsConnected()) return -1;
    // The databases read named curves of the identifier's key type, each with its type letter.
    const int keyType = id.GetDBKeyType();
    CCurveNameArray names;
    for (int i = 0; i < curveNames.GetSize(); ++i) {
      const CString& n = curveNames[i];
      names.Add(new CCurveName(n, GetCurveType(n, keyType), GetAvailableCurveDescription(n, keyType), keyType, 0));
    }
    int result = -1;
    ForEachDatabase(*this, 2, [&](CZebDb& db) { result = db.GetCurveData(id, names, curves, status); });
    return curves.IsEmpty() ? -1 : result;
  });
}

int CDatabaseLink::GetCurveInfo(const CString& curveName, int keyKind, char& xType, char& yType, CString& xIncrement,
                                CString& yIncrement) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    const char type = ListedType(*this, curveName, keyKind);
    if (type == 0) return -10;
    struct Axes {
      const char* types;
      char x, y;
      const char* xIncrement;
    };
    static const Axes kAxes[] = {
        {"CIJPQR", 'J', 'N', "MONTH"}, {"T", 'J', 'T', "MONTH"}, {"W", 'J', 'N', "N/A"},
        {"X", 'J', 'T', "DAY"},        {"Z", 'J', 'N', "DAY"},
    };
    for (const Axes& a : kAxes) {
      if (type != '\0' && std::strchr(a.types, type)) {
        xType = a.x, yType = a.y, xIncrement = a.xIncrement, yIncrement = "N/A";
        return 0;
      }
    }
    if (type != '*') return 0;
    // A user curve: the axes stored with its first row in the first database that has one.
    for (int d = 0; d <= GetNumberOfPermanentDB(); ++d) {
      if (d > 0 && !AreUserDefTablesPresent()) break;
      CUserDefCrvRec rec(GetDatabase(d), "");
      rec.SetTableName(GetUserDefinedTableName(keyKind, d));
      CStringArray name;
      name.Add(curveName);
      rec.m_strFilter = rec.BuildInClause("curve_name", name);
      rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      if (rec.IsEOF()) continue;
      xType = rec.m_strXType.IsEmpty() ? '\0' : rec.m_strXType[0];
      yType = rec.m_strYType.IsEmpty() ? '\0' : rec.m_strYType[0];
      xIncrement = rec.m_strXIncrement;
      yIncrement = rec.m_strYIncrement;
      break;
    }
    return 0;
  });
}

BOOL CDatabaseLink::IsCurveAvailable(const CString& completionKey, const CString& zoneCode, const CString& curveName) {
  return Guarded(kCurves, __LINE__, FALSE, [&]() -> BOOL {
    if (!IsConnected()) return FALSE;
    const int keyType = zoneCode == "N/A" ? 0 : 1;
    if (GetCurveType(curveName, keyType) != 'C') {
      BOOL found = FALSE;
      ForEachDatabase(*this, 2, [&](CZebDb& db) {
        if (!found) found = db.IsCurveAvailable(completionKey, zoneCode, curveName);
      });
      return found;
    }
    CDBKeyID* id = GetDBKeyIDObj(completionKey, zoneCode);
    if (!id) return FALSE;
    CCurveNameArray names;
    GetCurveNamesSelected(names, *id, keyType, 2);
    return names.FindCurveName(curveName, 2) >= 0;
  });
}

BOOL CDatabaseLink::IsCurveAvailable(const CString& curveName, int keyKind, char& type) {
  return Guarded(kCurves, __LINE__, FALSE, [&]() -> BOOL {
    const char listed = ListedType(*this, curveName, keyKind);
    type = listed == 0 ? '?' : listed;
    return listed != 0;
  });
}

BOOL CDatabaseLink::IsAnnotationAvailable(const CString& completionKey, const CString& zoneCode,
                                          const CString& annotationName) {
  return Guarded(kCurves, __LINE__, FALSE, [&]() -> BOOL {
    BOOL found = FALSE;
    ForEachDatabase(*this, 2, [&](CZebDb& db) {
      if (!found) found = db.IsAnnotationAvailable(completionKey, zoneCode, annotationName);
    });
    return found;
  });
}

int CDatabaseLink::GetAnnotationData(CDBKeyID& id, const CString& annotationName, CAnnotation& annotation) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    if (!IsConnected()) return -1;
    CZebDb* db = GetDatabase(std::max(0, id.GetDatabaseNum()));
    if (!db) AfxThrowInvalidArgException();
    CString name = annotationName;
    return db->GetAnnotationData(id, name, annotation) ? 0 : -1;
  });
}

int CDatabaseLink::GetDateTextData(CDBKeyID& id, const char* name, CDateTextObj& object, IStatusBox* status) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    if (!IsConnected() || !name) return -1;
    const int keyType = id.GetDBKeyType();
    const char type = GetCurveType(name, keyType);
    if (!IsDateTextType(type)) return -1;
    CCurveName curveName(name, type, GetAvailableCurveDescription(name, keyType), keyType, 0);
    if (id.GetDatabaseNum() == 0) return m_pDatapool->GetDateTextData(id, curveName, object, status) ? 0 : -1;
    int found = 0;
    ForEachDatabase(*this, 2, [&](CZebDb& db) {
      if (!found) found = db.GetDateTextData(id, curveName, object, status);
    });
    return found ? 0 : -1;
  });
}

int CDatabaseLink::GetMinMaxDate(const CString& curveName, double& first, double& last, int keyKind) {
  return Guarded(kCurves, __LINE__, -10, [&] {
    first = DBL_MAX;
    last = 0;
    bool any = false;
    ForEachDatabase(*this, 2, [&](CZebDb& db) {
      double earliest = DBL_MAX, latest = 0;
      if (!db.GetMinMaxDate(curveName, keyKind, earliest, latest, m_FilterCodes)) return;
      first = std::min(first, earliest);
      last = std::max(last, latest);
      any = true;
    });
    return any ? 0 : -1;
  });
}

int CDatabaseLink::GetMinMaxDate(CDBKeyIDArray& ids, char& typeLetter, double& first, double& last, int& keyKind,
                                 IStatusBox* status) {
  if (ids.IsEmpty()) return -1;
  return Guarded(kCurves, __LINE__, -10, [&] {
    first = DBL_MAX;
    last = 0;
    if (!IsConnected()) return -1;
    CString format;
    if (status) LoadDllString(format, kRecordsProcessed);
    int total = ids.GetSize();
    int processed = 0;
    // Each database reads the identifiers that carry its number, wherever they stand.
    CDBKeyIDArray left;
    for (int i = 0; i < ids.GetSize(); ++i) left.Add(new CDBKeyID(ids[i]));
    bool any = false;
    for (int d = 0; d <= GetNumberOfPermanentDB(); ++d) {
      CDBKeyIDArray own;
      for (int i = 0; i < left.GetSize(); ++i) {
        if (left[i]->GetDatabaseNum() == d) own.Add(new CDBKeyID(left[i]));
      }
      if (own.IsEmpty()) continue;
      if (status) {
        CString line;
        line.Format(format, processed, total);
        status->UpdateStatusLine(line, 2);
        if (status->IsCanceled(TRUE)) break;
      }
      double earliest = DBL_MAX, latest = 0;
      int databaseNum = d;
      if (GetDatabase(d)->GetMinMaxDate(own, keyKind, typeLetter, earliest, latest, databaseNum, processed, total,
                                        status)) {
        first = std::min(first, earliest);
        last = std::max(last, latest);
        any = true;
      }
      if (!own.IsEmpty()) break;  // cancelled within the database
    }
    return any ? 1 : -1;
  });
}
