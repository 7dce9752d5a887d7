// Reading curve data: one curve of one identifier, one curve of a list of identifiers, and
// several curves of one identifier.
#include "dataobjects/curve_obj.h"
#include "engine/database_link.h"
#include "engine/db_library.h"
#include "engine/lone_curve_rec.h"
#include "engine/userdef_curve_records.h"
#include "engine/zeb_db.h"
#include "engine_support.h"

namespace {

enum class RowOrder { DateKey, CompletionKey, None, Unread };

// How the rows of a periodic curve are ordered, by its type letter; a list of identifiers reads
// 'R' and the unknown letters in the order the database gives.
RowOrder OrderOf(char type, bool list) {
  switch (type) {
    case 'D':
    case 'I':
    case 'P':
    case 'W':
    case 'Z':
      return RowOrder::DateKey;
    case 'R':
      return list ? RowOrder::None : RowOrder::DateKey;
    case 'J':
    case 'Q':
      return RowOrder::CompletionKey;
    default:
      return list ? RowOrder::None : RowOrder::Unread;
  }
}

void SetOrder(CLoneCurveRec& rec, RowOrder order, const CString& dateKey) {
  if (order == RowOrder::DateKey) rec.m_strSort = dateKey;
  // Within a key by date: the gap filling walks the dates upwards.
  if (order == RowOrder::CompletionKey) rec.m_strSort = "completion_key ASC, " + dateKey + " ASC";
}

// The row of one user-defined curve of an identifier.
void SelectUserCurve(CUserDefCrvDataRec& rec, const CString& table, const CCurveName& name, const CDBKeyID& id) {
  const bool interval = name.GetDBKeyType() == 1;
  rec.SetTableName(table);
  rec.SetIntervalFlag(interval ? 1 : 0);
  rec.SetFieldCount(interval ? 13 : 12);
  rec.m_strFilter = "completion_key = ?";
  rec.SetCompletionKeyParam(id.GetCompletionKey());
  if (interval) {
    rec.m_strFilter += " AND zone_code = ?";
    rec.SetZoneCodeParam(id.GetZoneCode());
  }
  rec.m_strFilter += " AND curve_name = ?";
  rec.SetParamCount(interval ? 3 : 2);
  rec.SetCurveNameParam(name.GetName());
}

char FirstLetter(const CString& text) { return text.IsEmpty() ? ' ' : text[0]; }

}  // namespace

int CZebDb::GetCurveData(CDBKeyID& id, CCurveName& curveName, CCurveObj& curve) {
  if (curveName.GetName().IsEmpty()) return 0;
  const char type = curveName.GetType();
  const int keyType = curveName.GetDBKeyType();
  if (type == 'T' || type == 'X') return 0;
  if (type == 'C') return GetCalculatedCurveData(id, curveName, curve);
  if (type == '*') {
    if (IsPermanent() && !m_pDatabaseLink->AreUserDefTablesPresent()) return 0;
    CUserDefCrvDataRec rec(this, "");
    SelectUserCurve(rec, m_pDatabaseLink->GetUserDefinedTableName(keyType, m_nDatabaseNum), curveName, id);
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    if (rec.IsEOF()) return 0;
    char xType = FirstLetter(rec.m_strXType), yType = FirstLetter(rec.m_strYType);
    rec.ReadCurve(&id, &curve, &xType, &yType);
    curve.SetDBKeyType(keyType);
    curve.SetZoneCode(id.GetZoneCode());
    return 1;
  }
  char xType = 'J', yType = 'N';
  CString xIncrement, yIncrement;
  curveName.GetSystemCurveXYIncType(xType, yType, xIncrement, yIncrement);
  CPeriodicTableInfoArray* infos = m_pDatabaseLink->GetPeriodicTableInfoArray();
  const CString table = infos->GetPeriodicTableName(curveName.GetName(), keyType, m_nDatabaseNum);
  const CString dateKey = infos->GetDateKeyColumnName(curveName.GetName(), keyType, m_nDatabaseNum);
  const RowOrder order = OrderOf(type, false);
  if (table.IsEmpty() || dateKey.IsEmpty() || order == RowOrder::Unread) return 0;
  if (order == RowOrder::DateKey) curve.SetXIncrementText("N/A");
  CLoneCurveRec rec(this, "");
  engine::SelectPeriodicRows(rec, table, dateKey, curveName, id);
  SetOrder(rec, order, dateKey);
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  if (rec.IsEOF()) return 0;
  rec.ReadCurve(&id, &curveName, &curve, xType, yType, xIncrement, yIncrement);
  return 1;
}

int CZebDb::GetCurveData(CDBKeyIDArray& ids, CCurveName& curveName, CCurveObjectArray& curves, int& databaseNum,
                         int& processed, int& remaining, int& start, IStatusBox* status) {
  const char type = curveName.GetType();
  const int keyType = curveName.GetDBKeyType();
  if (type == 'T' || type == 'X') return 0;
  if (type == 'C') return GetCalculatedCurveData(ids, curveName, curves, status);
  if (start < 0 || start >= ids.GetSize()) return 0;
  if (type == '*') {
    if (IsPermanent() && !m_pDatabaseLink->AreUserDefTablesPresent()) return 0;
    // The Data Pool keeps user curves of every database's identifiers, a permanent database
    // only of its own.
    CDBKeyIDArray own;
    for (int i = start; i < ids.GetSize(); ++i) {
      if (!IsPermanent() || ids[i]->GetDatabaseNum() == m_nDatabaseNum) own.Add(new CDBKeyID(ids[i]));
    }
    if (own.IsEmpty()) return 0;
    CUserDefCrvDataRec rec(this, "");
    SelectUserCurve(rec, m_pDatabaseLink->GetUserDefinedTableName(keyType, m_nDatabaseNum), curveName, *own[0]);
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    return rec.ReadCurves(own, curves, &processed, &remaining, status);
  }
  CPeriodicTableInfoArray* infos = m_pDatabaseLink->GetPeriodicTableInfoArray();
  const CString table = infos->GetPeriodicTableName(curveName.GetName(), keyType, m_nDatabaseNum);
  const CString dateKey = infos->GetDateKeyColumnName(curveName.GetName(), keyType, m_nDatabaseNum);
  if (table.IsEmpty() || dateKey.IsEmpty()) return 0;
  CLoneCurveRec rec(this, "");
  engine::SelectPeriodicRows(rec, table, dateKey, curveName, *ids[start]);
  SetOrder(rec, OrderOf(type, true), dateKey);
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  return rec.ReadCurves(ids, &curveName, &curves, &databaseNum, &processed, &start, 0, status);
}

int CZebDb::GetCurveData(CDBKeyID& id, CCurveNameArray& names, CCurveObjectArray& curves, IStatusBox*) {
  if (names.IsEmpty() || id.GetCompletionKey().IsEmpty()) return -2;
  try {
    CCurveNameArray own;
    for (int i = 0; i < names.GetSize(); ++i) {
      const CCurveName* n = names[i];
      own.Add(new CCurveName(n->GetName(), n->GetType(), n->GetDescription(), n->GetDBKeyType(), n->GetDBNdxType()));
    }
    const CCurveName& first = *own[0];
    // Only curves of the periodic tables are read together.
    if (first.GetType() == '*' || first.GetType() == 'C') return 0;
    CPeriodicTableInfoArray* infos = m_pDatabaseLink->GetPeriodicTableInfoArray();
    const int keyType = first.GetDBKeyType();
    const CString table = infos->GetPeriodicTableName(first.GetName(), keyType, m_nDatabaseNum);
    const CString dateKey = infos->GetDateKeyColumnName(first.GetName(), keyType, m_nDatabaseNum);
    if (table.IsEmpty() || dateKey.IsEmpty()) return 0;
    CLoneCurveRec rec(this, "");
    engine::SelectPeriodicRows(rec, table, dateKey, first, id);
    if (keyType == 1) {
      rec.SetIntervalFlag(1);
      rec.SetFieldCount(4);
    }
    const char type = first.GetType();
    const CString xIncrement = type == 'W' ? "N/A" : type == 'Z' ? "DAY" : "MONTH";
    const RowOrder order = OrderOf(type, false);
    SetOrder(rec, order, dateKey);
    rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    rec.ReadCurvesByName(own, curves, &id, 0, 0, 'J', 'N', xIncrement, "N/A");
  } catch (CException* e) {
    ReportDBException(e, "CZEBDB1", __LINE__);
    e->Delete();
  }
  return 0;
}
