// Earliest and latest dates: of one curve over the database, or of a periodic type over
// identifiers; both as day numbers of the first of their months.
#include <algorithm>

#include "engine/count_records.h"
#include "engine/database_link.h"
#include "engine/db_library.h"
#include "engine/zeb_db.h"
#include "engine_support.h"
#include "general/status_box.h"

namespace {

bool BothSet(const CMinMaxDateRec& rec) {
  return !rec.IsEOF() && !rec.m_MinDate.IsNull() && !rec.m_MaxDate.IsNull();
}

}  // namespace

BOOL CZebDb::GetMinMaxDate(const CString& curveName, int keyType, double& earliest, double& latest,
                           CStringArray& filterCodes) {
  CPeriodicTableInfoArray* infos = m_pDatabaseLink->GetPeriodicTableInfoArray();
  const CString table = infos->GetPeriodicTableName(curveName, keyType, m_nDatabaseNum);
  if (table.IsEmpty()) return FALSE;
  CMinMaxDateRec rec(this, "");
  rec.SetTableName(table);
  rec.SetDateColumn(infos->GetDateKeyColumnName(curveName, keyType, m_nDatabaseNum));
  rec.SetKeyMode(1);
  // The Data Pool in one query; a permanent database once for each filter code.
  const int queries = IsPermanent() ? filterCodes.GetSize() : 1;
  if (queries == 0) return FALSE;
  if (IsPermanent()) {
    rec.m_strFilter = m_pDatabaseLink->GetFilterColumnName() + " = ? ";
    rec.m_strFilterCodeParam = filterCodes[0];
  }
  BOOL result = FALSE;
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  for (int q = 0; q < queries; ++q) {
    if (BothSet(rec)) {
      earliest = std::min(earliest, engine::FirstOfMonth(rec.m_MinDate));
      latest = std::max(latest, engine::FirstOfMonth(rec.m_MaxDate));
    }
    if (earliest != 0 && latest != 0) result = TRUE;
    if (q + 1 < queries) {
      rec.m_strFilterCodeParam = filterCodes[q + 1];
      rec.Requery();
    }
  }
  return result;
}

BOOL CZebDb::GetMinMaxDate(CDBKeyIDArray& ids, int& keyType, char& typeLetter, double& earliest, double& latest,
                           int& databaseNum, int& processed, int& total, IStatusBox* status) {
  CString format;
  if (status) LoadDllString(format, 62);
  if (ids.IsEmpty()) return FALSE;
  if (typeLetter != 'I' && typeLetter != 'P' && typeLetter != 'W' && typeLetter != 'Z') return FALSE;
  // The periodic table of the type: that of the first curve of the type and key kind that this
  // database keeps.
  const int kind = keyType == 1 ? 1 : 0;
  CPeriodicTableInfoArray* infos = m_pDatabaseLink->GetPeriodicTableInfoArray();
  CString table, dateKey;
  for (int i = 0; i < infos->GetSize() && table.IsEmpty(); ++i) {
    const CPeriodicTableInfo* info = infos->GetAt(i);
    if (info->GetPeriodicDataType() != typeLetter || info->GetPeriodicTableKey() != kind) continue;
    table = infos->GetPeriodicTableName(info->GetDataColumnName(), kind, m_nDatabaseNum);
    dateKey = infos->GetDateKeyColumnName(info->GetDataColumnName(), kind, m_nDatabaseNum);
    if (dateKey.IsEmpty()) table.Empty();
  }
  if (table.IsEmpty()) return FALSE;
  CMinMaxDateRec rec(this, "");
  rec.SetTableName(table);
  rec.SetDateColumn(dateKey);
  rec.SetKeyMode(0);
  // An interval is its completion key and zone.
  auto select = [&](const CDBKeyID* id) {
    rec.SetCompletionKeyParam(id->GetCompletionKey());
    rec.m_strFilter = "completion_key = ?";
    if (kind == 1) rec.m_strFilter += " AND " + engine::BindEqual(rec, "zone_code", id->GetZoneCode());
  };
  select(ids[0]);
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  CDateTime first, last;
  first.SetDateTime(9999, 12, 1, 0, 0, 0, 0);
  BOOL result = FALSE;
  while (!ids.IsEmpty() && ids[0]->GetDatabaseNum() == databaseNum) {
    if (BothSet(rec)) {
      if (rec.m_MinDate < first) first = rec.m_MinDate;
      if (last.IsNull() || rec.m_MaxDate > last) last = rec.m_MaxDate;
      result = TRUE;
    }
    ids.RemoveAt(0);
    ++processed;
    if (status) {
      CString line;
      line.Format(format, processed, total);
      status->UpdateStatusLine(line, 2);
      if (status->IsCanceled(TRUE)) break;
    }
    if (!ids.IsEmpty() && ids[0]->GetDatabaseNum() == databaseNum) {
      select(ids[0]);
      rec.Requery();
    }
  }
  if (result) {
    earliest = engine::FirstOfMonth(first);
    latest = engine::FirstOfMonth(last);
  }
  return result;
}
