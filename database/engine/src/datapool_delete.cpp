// Deleting Data Pool curves, for one identifier or for all, with what the Data Pool keeps about
// them: the cross-reference flags, the available-curve list and the key rows of identifiers
// left without a curve. Each delete is one transaction: a failure deletes nothing.
#include <cstring>

#include "core/messages.h"
#include "engine/curve_avail.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/key_records.h"
#include "engine/lone_curve_rec.h"
#include "engine/pi_xref_records.h"
#include "engine/userdef_curve_records.h"
#include "engine/write_transaction.h"
#include "general/status_box.h"
#include "engine_support.h"

namespace {

// The letters of the curves that are one column of a periodic table.
bool IsPeriodicLetter(char type) { return type != 0 && std::strchr("DIJPQTWXZ", type) != nullptr; }

// The type letter of the curve in the available-curve list for the key kind, the Data Pool's
// own entry first; FALSE when the list does not have it.
BOOL FindCurveType(CDatapool& db, const CString& name, int keyKind, char& type) {
  CCurveAvail rec(&db, "");
  rec.m_strFilter = engine::BindEqual(rec, "curve_name", name);
  rec.m_strSort = "dbndx_type";
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  for (; !rec.IsEOF(); rec.MoveNext()) {
    if (rec.GetDBKeyType() != keyKind || rec.GetCurveType().IsEmpty()) continue;
    type = rec.GetCurveType()[0];
    return TRUE;
  }
  return FALSE;
}

// Where one curve of the key kind lives in the Data Pool.
struct CurvePlace {
  CString name;
  char type = 0;
  int keyKind = 0;
  CString table;    // user-defined: the user-defined table; else the periodic table
  CString dateKey;  // periodic curves
  bool periodic = false;
};

// FALSE for a curve the Data Pool keeps no table of (a calculated curve, an unknown letter).
bool LocateCurve(CDatabaseLink& link, const CString& name, char type, int keyKind, CurvePlace& place) {
  place.name = name;
  place.type = type;
  place.keyKind = keyKind;
  if (type == '*') {
    place.table = link.GetUserDefinedTableName(keyKind, 0);
    return true;
  }
  if (type != '?' && !IsPeriodicLetter(type)) return false;
  // A curve listed without a known type is looked for in the periodic table of its name.
  CPeriodicTableInfoArray* infos = link.GetPeriodicTableInfoArray();
  place.table = infos->GetPeriodicTableName(name, keyKind, 0);
  place.dateKey = infos->GetDateKeyColumnName(name, keyKind, 0);
  place.periodic = true;
  return !place.table.IsEmpty() && !place.dateKey.IsEmpty();
}

// "completion_key = ?" and, for an interval, " AND zone_code = ?", with the identifier's keys.
template <class Rec>
void SelectIdentifier(Rec& rec, const CDBKeyID& id, int keyKind) {
  rec.m_strFilter = keyKind == 1 ? "completion_key = ? AND zone_code = ?" : "completion_key = ?";
  rec.SetCompletionKeyParam(id.GetCompletionKey());
  rec.SetZoneCodeParam(id.GetZoneCode());
}

// Deletes the curve's data: of the one identifier, or of every identifier when there is none.
void DeleteCurveRows(CDatapool& db, const CurvePlace& place, const CDBKeyID* one, IStatusBox* status) {
  const int kind = place.keyKind;
  if (!place.periodic) {
    CUserDefCrvDataRec rec(&db, "");
    rec.SetTableName(place.table);
    rec.SetIntervalFlag(kind);
    rec.SetFieldCount(kind == 1 ? 13 : 12);
    rec.m_strSort = "completion_key ASC";
    rec.m_cCurveType = place.type;
    if (one) {
      SelectIdentifier(rec, *one, kind);
      rec.m_strFilter += " AND curve_name = ?";
      rec.SetParamCount(kind == 1 ? 3 : 2);
      rec.SetCurveNameParam(place.name);
    } else {
      rec.SetParamCount(0);
      rec.m_strFilter = engine::BindEqual(rec, "curve_name", place.name);
    }
    rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
    rec.DeleteCurves(status);
    return;
  }
  // A periodic curve is one column of dated rows: its values go, the rows stay.
  CLoneCurveRec rec(&db, "");
  rec.SetTableName(place.table);
  rec.SetYColumn(place.name);
  rec.SetXColumn(place.dateKey);
  rec.SetIntervalFlag(kind);
  rec.SetFieldCount(kind == 1 ? 4 : 3);
  rec.m_cCurveType = place.type;
  rec.m_strSort = "completion_key ASC, " + place.dateKey + " ASC";
  if (one) {
    SelectIdentifier(rec, *one, kind);
    rec.SetParamCount(kind == 1 ? 2 : 1);
    rec.m_strFilter += " AND " + place.name + " IS NOT NULL";
  } else {
    rec.SetParamCount(0);
    rec.m_strFilter = place.name + " IS NOT NULL";
  }
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  rec.DeleteCurves(status);
}

// Sets the curve's cross-reference flag to 0: of the one identifier, or of every identifier.
void ClearXRefFlags(CDatapool& db, CDatabaseLink& link, const CurvePlace& place, const CDBKeyID* one) {
  const int kind = place.keyKind;
  CPIDataXRefOneCurveRec rec(place.name, &db, "");
  rec.SetTableName(link.GetPIDataXRefTableName(kind, 0));
  rec.SetIntervalFlag(kind);
  rec.m_strSort = "completion_key ASC";
  if (one) {
    SelectIdentifier(rec, *one, kind);
    rec.SetParamCount(kind == 1 ? 2 : 1);
  } else {
    rec.SetParamCount(0);
    rec.m_strFilter = rec.m_strFlagColumn + " <> 0";
  }
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  for (; !rec.IsEOF(); rec.MoveNext()) {
    rec.Edit();
    rec.SetFlagValue(0);
    rec.Update();
  }
}

void ShowStatus(IStatusBox* status, const CString& text, int line) {
  if (status) status->UpdateStatusLine(text, line);
}

// Shows why a delete failed: nothing of it was kept.
int ReportDeleteFailure(CException* e, const char* operation) {
  CString text = "Error DELETING Curves from the Data Pool.\n::";
  text += operation;
  text += "()";
  if (auto* db = dynamic_cast<CDBException*>(e)) text += "\n" + db->m_strError;
  AfxMessageBox(text, MB_OK);
  e->Delete();
  return -1;
}

}  // namespace

void CDatapool::RebuildAvailableCurveList() {
  const BOOL intervals = m_pDatabaseLink->AreIntervalTablesPresent();
  auto kept = [&](const CCurveName& name) { return name.GetDBKeyType() == 0 || (intervals && name.GetDBKeyType() == 1); };
  CCurveNameArray found;
  {
    // The permanent databases' entries stay as the last refresh made them.
    CCurveAvail rec(this, "");
    rec.m_strSort = "dbndx_type, curve_name, dbkey_type";
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    CCurveNameArray all;
    rec.GetCurveNames(all);
    const int last = m_pDatabaseLink->GetNumberOfPermanentDB();
    for (int i = 0; i < all.GetSize(); ++i) {
      const CCurveName& name = *all[i];
      if (name.GetDBNdxType() >= 1 && name.GetDBNdxType() <= last && kept(name)) found.Add(new CCurveName(name));
    }
  }
  GetAllDataPoolCurveNames(found, 0);
  if (intervals) GetAllDataPoolCurveNames(found, 1);
  m_pDatabaseLink->GetCalculatedCurveNamesSelected(found, 0);
  if (intervals) m_pDatabaseLink->GetCalculatedCurveNamesSelected(found, 1);
  if (ReplaceAvailableCurveList(found) != 0) {
    AfxThrowDBException(AFX_SQL_ERROR, "HY000", "The list of available curves could not be rebuilt.");
  }
}

int CDatapool::ReplaceAvailableCurveList(const CCurveNameArray& names) {
  // One row per name, key kind and index type: the table's key.
  CCurveNameArray list;
  for (int i = 0; i < names.GetSize(); ++i) {
    const CCurveName& n = *names[i];
    list.AddNewDistinctCurve(n.GetName(), n.GetType(), n.GetDBKeyType(), n.GetDescription(), n.GetDBNdxType());
  }
  ExecuteSQL("DELETE FROM avail_curve_list");
  CCurveAvail writer(this, "");
  writer.m_strFilter = "1 = 0";
  writer.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  return writer.WriteCurveNames(list);
}

BOOL CDatapool::DeleteKeyIfNoCurveLeft(const CDBKeyID& identifier) {
  const int kind = identifier.GetDBKeyType() == 1 ? 1 : 0;
  CDBKeyIDArray one;
  one.Add(new CDBKeyID(identifier));
  CCurveNameArray names;
  GetCurveNamesSelected(one, names, kind, 0);
  // Calculated curves are offered to every identifier: they are no data of its own.
  for (int i = 0; i < names.GetSize(); ++i) {
    if (names[i]->GetType() != 'C') return FALSE;
  }
  CDataPoolDBKeyRec rec(this, "");
  rec.m_nZoneFlag = 1;
  rec.SetFieldCount(4);
  rec.m_strFilter = "completion_key = ?";
  rec.SetParamCount(1);
  rec.m_strCompletionKeyParam = identifier.GetCompletionKey();
  if (m_pDatabaseLink->AreIntervalTablesPresent()) {
    rec.m_strFilter += " AND zone_code = ?";
    rec.SetParamCount(2);
    rec.m_strZoneCodeParam = identifier.GetZoneCode();
  }
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::none);
  if (rec.IsEOF()) return FALSE;
  rec.DeleteAll();
  return TRUE;
}

int CDatapool::DeleteCurveDataInDP(CDBKeyID& identifier, CString& curveName, IStatusBox* status) {
  // The identifier may be one of the link's list, which a reload deletes.
  const CDBKeyID id(identifier);
  const CString name = curveName;
  const int kind = id.GetDBKeyType() == 1 ? 1 : 0;
  BOOL keyGone = FALSE;
  try {
    char type = 0;
    CurvePlace place;
    if (!FindCurveType(*this, name, kind, type) || !LocateCurve(*m_pDatabaseLink, name, type, kind, place)) return 0;
    CWriteTransaction transaction(*this);
    DeleteCurveRows(*this, place, &id, status);
    if (type != '*') ClearXRefFlags(*this, *m_pDatabaseLink, place, &id);
    RebuildAvailableCurveList();
    if (id.GetDatabaseNum() == 0 && id.GetIdentifier() != "SINGLE") {
      ShowStatus(status, "Checking for Remaining Data...", 1);
      keyGone = DeleteKeyIfNoCurveLeft(id);
      if (keyGone) ShowStatus(status, "Deleting the Identifier...", 2);
    }
    transaction.Commit();
  } catch (CDBException* e) {
    return ReportDeleteFailure(e, "DeleteCurveDataInDP");
  }
  if (keyGone) m_pDatabaseLink->RefreshDBKeyIDList();
  return 0;
}

int CDatapool::DeleteAllCurvesInDP(CString& curveName, int keyKind, IStatusBox* status) {
  const CString name = curveName;
  const int kind = keyKind == 1 ? 1 : 0;
  BOOL keyGone = FALSE;
  try {
    char type = 0;
    CurvePlace place;
    if (!FindCurveType(*this, name, kind, type) || !LocateCurve(*m_pDatabaseLink, name, type, kind, place)) return 0;
    // Copies: the link's list is reloaded after the transaction.
    CDBKeyIDArray ids;
    if (CDBKeyIDArray* list = m_pDatabaseLink->GetDBKeyIDArray()) ids = *list;
    CWriteTransaction transaction(*this);
    DeleteCurveRows(*this, place, nullptr, status);
    if (type != '*') ClearXRefFlags(*this, *m_pDatabaseLink, place, nullptr);
    CCurveAvail list(this, "");
    list.DeleteCurveName(name, kind, 0, type);
    ShowStatus(status, "Checking for Remaining Data...", 1);
    for (int i = 0; i < ids.GetSize(); ++i) {
      if (i % 10 == 0) ShowStatus(status, FormatString("Scaned %d out of %d Identifiers...", i, ids.GetSize()), 2);
      const CDBKeyID& id = *ids[i];
      if (id.GetDatabaseNum() != 0 || id.GetDBKeyType() != kind) continue;
      if (DeleteKeyIfNoCurveLeft(id)) {
        ShowStatus(status, "Deleting the Identifier...", 2);
        keyGone = TRUE;
      }
    }
    transaction.Commit();
  } catch (CDBException* e) {
    return ReportDeleteFailure(e, "DeleteAllCurvesInDP");
  }
  if (keyGone) m_pDatabaseLink->RefreshDBKeyIDList();
  return 0;
}
