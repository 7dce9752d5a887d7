// Scans of a whole database: the identifiers that have data of a curve, the curves that have
// data for the active filter codes, and the dated texts of a text curve.
#include "dataobjects/date_text_obj.h"
#include "engine/database_link.h"
#include "engine/db_library.h"
#include "engine/lone_curve_rec.h"
#include "engine/pi_xref_records.h"
#include "engine/sql_names.h"
#include "engine/userdef_curve_records.h"
#include "engine/zeb_db.h"
#include "engine_support.h"

namespace {

bool CoveredByXRef(char type) {
  switch (type) {
    case 'I':
    case 'P':
    case 'Q':
    case 'T':
    case 'W':
    case 'X':
    case 'Z':
      return true;
    default:
      return false;
  }
}

}  // namespace

void CZebDb::GetDBKeyIDsForGivenCurve(CDBKeyIDArray& ids, const CString& curveName, int keyKind) {
  CPeriodicTableInfoArray* infos = m_pDatabaseLink->GetPeriodicTableInfoArray();
  const char type = infos->GetPeriodicDataType(curveName, keyKind);
  CDBKeyIDArray full;
  m_pDatabaseLink->GetDBKeyIDsFull(&full);
  const bool intervals = m_pDatabaseLink->AreIntervalTablesPresent();
  // A row's identifier: in a permanent database one of its own (keys of different databases may
  // be equal), in the Data Pool the first of any database.
  auto resolve = [&](const CString& key, const CString& zone) {
    for (int i = 0; i < full.GetSize(); ++i) {
      const CDBKeyID* id = full[i];
      if (id->GetCompletionKey() != key || id->GetZoneCode() != zone) continue;
      if (IsPermanent() && id->GetDatabaseNum() != m_nDatabaseNum) continue;
      ids.Add(new CDBKeyID(id));
      return;
    }
  };
  if (type == '*' || type == '?') {
    if (IsPermanent() && !m_pDatabaseLink->AreUserDefTablesPresent()) return;
    for (int kind = 0; kind <= (intervals ? 1 : 0); ++kind) {
      CDistinctDBKeysUserCurvesRec rec(this, "");
      rec.m_strSort = "completion_key ASC";
      rec.SetIntervalFlag(kind);
      rec.SetFieldCount(kind == 1 ? 2 : 1);
      rec.SetTableName(m_pDatabaseLink->GetUserDefinedTableName(kind, m_nDatabaseNum));
      rec.m_strFilter = "curve_name = ?";
      rec.m_strCurveNameParam = curveName;
      rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      for (; !rec.IsEOF(); rec.MoveNext()) resolve(rec.m_strCompletionKey, kind == 1 ? rec.m_strZoneCode : CString("N/A"));
    }
    return;
  }
  if (!CoveredByXRef(type)) return;
  if (IsPermanent() && !m_pDatabaseLink->ArePIXRefTablesPresent()) {
    // Without cross-references the database cannot tell: every identifier of its own may have it.
    for (int i = 0; i < full.GetSize(); ++i) {
      if (full[i]->GetDatabaseNum() == m_nDatabaseNum) ids.Add(new CDBKeyID(full[i]));
    }
    return;
  }
  for (int kind = 0; kind <= (intervals ? 1 : 0); ++kind) {
    if (!infos->HasCurve(curveName, kind)) continue;
    CPIXRefDBKeyRec rec(this, "");
    rec.m_strSort = "completion_key ASC";
    rec.SetIntervalFlag(kind);
    rec.SetFieldCount(kind == 1 ? 2 : 1);
    if (IsPermanent()) rec.m_strExtraCondition = m_pDatabaseLink->BuildFilterList(rec);
    rec.SetTableName(m_pDatabaseLink->GetPIDataXRefTableName(kind, m_nDatabaseNum));
    rec.SetFlagColumn(curveName + "_flag");
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    for (; !rec.IsEOF(); rec.MoveNext()) resolve(rec.m_strCompletionKey, kind == 1 ? rec.m_strZoneCode : CString("N/A"));
  }
}

void CZebDb::GetAvailableCurveNames(CCurveNameArray& names, CStringArray& filterCodes) {
  CPeriodicTableInfoArray* infos = m_pDatabaseLink->GetPeriodicTableInfoArray();
  // In a permanent database the rows of the given filter codes only (none: no row).
  auto filterOf = [&](CODBCRecordSet& rec) -> CString {
    if (!IsPermanent()) return CString();
    const CString clause = rec.BuildInClause(m_pDatabaseLink->GetFilterColumnName(), filterCodes);
    return clause.IsEmpty() ? CString("1 = 0") : clause;
  };
  const int kinds = m_pDatabaseLink->AreIntervalTablesPresent() ? 2 : 1;
  for (int kind = 0; kind < kinds; ++kind) {
    if (!IsPermanent() || m_pDatabaseLink->ArePIXRefTablesPresent()) {
      CSumXRefRec rec(&m_pDatabaseLink->GetPIXRefColumnNames(), infos, kind, this, "");
      rec.m_strFilter = filterOf(rec);
      rec.SetTableName(m_pDatabaseLink->GetPIDataXRefTableName(kind, m_nDatabaseNum));
      rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      rec.AddFlaggedCurves(names, m_nDatabaseNum);
    } else {
      for (int i = 0; i < infos->GetSize(); ++i) {
        const CPeriodicTableInfo* info = infos->GetAt(i);
        if (info->GetPeriodicTableKey() != kind || info->GetPeriodicDataType() == 'C') continue;
        names.Add(new CCurveName(info->GetDataColumnName(), info->GetPeriodicDataType(), info->GetCurveDescription(),
                                 kind, m_nDatabaseNum));
      }
    }
    if (!IsPermanent() || m_pDatabaseLink->AreUserDefTablesPresent()) {
      CDistinctUserCurvesRec rec(this, "");
      const CString filter = filterOf(rec);
      if (!filter.IsEmpty()) rec.m_strFilter = "(" + filter + ") ";
      rec.SetIntervalFlag(kind);
      rec.SetTableName(m_pDatabaseLink->GetUserDefinedTableName(kind, m_nDatabaseNum));
      rec.SetWithCompletionKey(0);
      rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
      rec.AddCurveNames(names, m_nDatabaseNum);
    }
  }
}

int CZebDb::GetDateTextData(CDBKeyID& id, CCurveName& curveName, CDateTextObj& object, IStatusBox*) {
  const char type = curveName.GetType();
  if (type != 'T' && type != 'X') return 0;
  try {
    const int keyKind = curveName.GetDBKeyType();
    char xType = 'J', yType = 'T';
    CString xIncrement, yIncrement;
    curveName.GetSystemCurveXYIncType(xType, yType, xIncrement, yIncrement);
    CPeriodicTableInfoArray* infos = m_pDatabaseLink->GetPeriodicTableInfoArray();
    const CString table = infos->GetPeriodicTableName(curveName.GetName(), keyKind, m_nDatabaseNum);
    const CString dateKey = infos->GetDateKeyColumnName(curveName.GetName(), keyKind, m_nDatabaseNum);
    if (table.IsEmpty() || dateKey.IsEmpty()) return 0;
    CLoneCurveRec rec(this, "");
    engine::SelectPeriodicRows(rec, table, dateKey, curveName, id);
    rec.m_strSort = dateKey;
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    if (rec.IsEOF()) return 0;
    return rec.ReadDateTextCurve(&id, &curveName, &object, xType, xIncrement) ? 1 : 0;
  } catch (CException* e) {
    ReportDBException(e, "CZEBDB2", 2638);
    e->Delete();
    return 0;
  }
}
