// The curve and date-text names of a database's identifiers, and whether one identifier has a
// curve.
#include "engine/database_link.h"
#include "engine/db_library.h"
#include "engine/pi_xref_records.h"
#include "engine/sql_names.h"
#include "engine/userdef_curve_records.h"
#include "engine/zeb_db.h"
#include "engine_support.h"

namespace {

// The identifiers of the list a database answers for: every one for the Data Pool, else those
// of its own number. FALSE when there are none.
BOOL IdentifierRange(const CDBKeyIDArray& ids, int databaseNum, int& first, int& last) {
  if (ids.IsEmpty()) return FALSE;
  if (databaseNum == 0) {
    first = 0;
    last = ids.GetSize() - 1;
    return TRUE;
  }
  first = ids.Find(databaseNum, 1);
  last = ids.Find(databaseNum, 0);
  return first >= 0;
}

// Copies of the identifiers from first to last.
void CopyRange(const CDBKeyIDArray& ids, int first, int last, CDBKeyIDArray& into) {
  for (int i = first; i <= last; ++i) into.Add(new CDBKeyID(ids[i]));
}

bool IsDateText(char type) { return type == 'T' || type == 'X'; }

}  // namespace

// The flagged periodic curves of the identifiers, of one key kind; without cross-reference
// tables in a permanent database, every curve of the kind that the available-curve list has.
static void AddFlaggedNames(CZebDb& db, CDatabaseLink& link, CDBKeyIDArray& ids, CCurveNameArray& names, int kind,
                            int databaseNum, int first, int last, bool dateTexts) {
  if (databaseNum == 0 || link.ArePIXRefTablesPresent()) {
    CPIDataXRefRec rec(&link.GetPIXRefColumnNames(), link.GetPeriodicTableInfoArray(), kind, &db, "");
    rec.m_strSort = "completion_key ASC";
    rec.m_strFilter = kind == 1 ? "completion_key = ? AND zone_code = ?" : "completion_key = ?";
    rec.SetCompletionKeyParam(ids[first]->GetCompletionKey());
    if (kind == 1) rec.SetZoneCodeParam(ids[first]->GetZoneCode());
    rec.SetTableName(link.GetPIDataXRefTableName(kind, databaseNum));
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    if (!dateTexts) {
      rec.AddFlaggedCurvesForKeys(names, ids, first, last);
      return;
    }
    CCurveNameArray flagged;
    rec.AddFlaggedCurvesForKeys(flagged, ids, first, last);
    for (int i = 0; i < flagged.GetSize(); ++i) {
      const CCurveName* n = flagged[i];
      // Date-text lists hold texts only.
      if (IsDateText(n->GetType())) {
        names.AddNewDistinctCurve(n->GetName(), n->GetType(), n->GetDBKeyType(), n->GetDescription(),
                                  n->GetDBNdxType());
      }
    }
  } else if (databaseNum > 0) {
    if (dateTexts) {
      link.GetAllDateTextNames(names, kind);
    } else {
      link.GetAllCurveNames(names, kind);
    }
  }
}

static void AddUserCurveNames(CZebDb& db, CDatabaseLink& link, CDBKeyIDArray& ids, CCurveNameArray& names, int kind,
                              int databaseNum, int first, int last) {
  if (databaseNum != 0 && !link.AreUserDefTablesPresent()) return;
  CDistinctUserCurvesRec rec(&db, "");
  rec.m_strSort = "completion_key ASC, curve_name ASC";
  rec.SetIntervalFlag(kind);
  rec.SetTableName(link.GetUserDefinedTableName(kind, databaseNum));
  rec.SetWithCompletionKey(1);
  rec.m_strFilter = kind == 1 ? "completion_key = ? AND zone_code = ?" : "completion_key = ?";
  rec.SetParamCount(kind == 1 ? 2 : 1);
  rec.SetCompletionKeyParam(ids[first]->GetCompletionKey());
  if (kind == 1) rec.SetZoneCodeParam(ids[first]->GetZoneCode());
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CDBKeyIDArray range;
  CopyRange(ids, first, last, range);
  rec.AddCurveNamesForKeys(names, range, databaseNum);
}

void CZebDb::GetCurveNamesSelected(CDBKeyIDArray& ids, CCurveNameArray& names, int keyKind, int databaseNum) {
  int first = 0, last = 0;
  if (!IdentifierRange(ids, databaseNum, first, last)) return;
  if (keyKind == 0 || keyKind == 2) {
    AddUserCurveNames(*this, *m_pDatabaseLink, ids, names, 0, databaseNum, first, last);
    AddFlaggedNames(*this, *m_pDatabaseLink, ids, names, 0, databaseNum, first, last, false);
  }
  if ((keyKind == 1 || keyKind == 2) && m_pDatabaseLink->AreIntervalTablesPresent()) {
    AddUserCurveNames(*this, *m_pDatabaseLink, ids, names, 1, databaseNum, first, last);
    AddFlaggedNames(*this, *m_pDatabaseLink, ids, names, 1, databaseNum, first, last, false);
  }
  m_pDatabaseLink->GetCalculatedCurveNamesSelected(names, keyKind);
}

void CZebDb::GetDateTextNamesSelected(CDBKeyIDArray& ids, CCurveNameArray& names, int keyKind, int databaseNum) {
  int first = 0, last = 0;
  if (!IdentifierRange(ids, databaseNum, first, last)) return;
  if (keyKind == 0 || keyKind == 2) AddFlaggedNames(*this, *m_pDatabaseLink, ids, names, 0, databaseNum, first, last, true);
  if ((keyKind == 1 || keyKind == 2) && m_pDatabaseLink->AreIntervalTablesPresent()) {
    AddFlaggedNames(*this, *m_pDatabaseLink, ids, names, 1, databaseNum, first, last, true);
  }
}

BOOL CZebDb::IsCurveAvailable(const CString& completionKey, const CString& zoneCode, const CString& curveName) {
  try {
    CDBKeyIDArray* ids = m_pDatabaseLink->GetDBKeyIDArray();
    const int found = ids ? ids->Find(completionKey, zoneCode) : -1;
    if (found < 0) return FALSE;
    const int keyType = ids->GetAt(found)->GetDBKeyType() == 1 ? 1 : 0;
    const char* keyFilter = keyType == 1 ? "completion_key = ? AND zone_code = ?" : "completion_key = ?";
    if (!m_pDatabaseLink->IsSystemCurveName(curveName)) {
      if (IsPermanent() && !m_pDatabaseLink->AreUserDefTablesPresent()) return FALSE;
      CUserDefCrvRec rec(this, "");
      rec.SetTableName(m_pDatabaseLink->GetUserDefinedTableName(keyType, m_nDatabaseNum));
      rec.m_strFilter = CString(keyFilter) + " AND " + engine::BindEqual(rec, "curve_name", curveName);
      rec.SetParamCount(keyType == 1 ? 2 : 1);
      rec.SetCompletionKeyParam(completionKey);
      rec.SetZoneCodeParam(zoneCode);
      rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      return !rec.IsEOF();
    }
    if (IsPermanent() && !m_pDatabaseLink->ArePIXRefTablesPresent()) return TRUE;
    const CString flag = curveName + "_flag";
    RequireSQLName(flag, "flag column");
    CPIDataXRefRec rec(&m_pDatabaseLink->GetPIXRefColumnNames(), m_pDatabaseLink->GetPeriodicTableInfoArray(), keyType,
                       this, "");
    rec.m_strFilter = CString(keyFilter) + " AND " + flag + " > 0";
    rec.SetCompletionKeyParam(completionKey);
    rec.SetZoneCodeParam(zoneCode);
    rec.SetTableName(m_pDatabaseLink->GetPIDataXRefTableName(keyType, m_nDatabaseNum));
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    return !rec.IsEOF();
  } catch (CException* e) {
    ReportDBException(e, "CZEBDB1", __LINE__);
    throw;
  }
}

BOOL CZebDb::IsUserDefinedCurveName(const CString& curveName) {
  if (IsPermanent() && !m_pDatabaseLink->AreUserDefTablesPresent()) return FALSE;
  auto holds = [&](int kind) {
    CUserDefCrvRec rec(this, "");
    rec.SetTableName(m_pDatabaseLink->GetUserDefinedTableName(kind, m_nDatabaseNum));
    rec.m_strFilter = engine::BindEqual(rec, "curve_name", curveName);
    rec.SetParamCount(0);
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    return !rec.IsEOF();
  };
  if (holds(0)) return TRUE;
  return m_pDatabaseLink->AreIntervalTablesPresent() && holds(1);
}
