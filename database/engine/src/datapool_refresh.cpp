// The Data Pool's copy of what the selection lists need from the permanent databases: every
// completion and interval of the chosen filter codes with the identifier text the user sees
// (perm_dbkeys), and the available curves of every database (avail_curve_list). The
// permanent databases are read first; the two tables are then replaced in one transaction, so
// a refresh that fails half way leaves the copy of the last one.
#include <map>
#include <string>
#include <vector>

#include "core/messages.h"
#include "engine/count_records.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/db_library.h"
#include "engine/key_records.h"
#include "engine/link_values.h"
#include "engine/sql_names.h"
#include "engine/well_info_records.h"
#include "engine/write_transaction.h"
#include "general/status_box.h"

namespace {

struct RememberedCompletion {
  int databaseNum;
  CString completionKey;
  CString identifier;
};

struct RememberedInterval {
  int databaseNum;
  CString completionKey;
  CString zoneCode;
};

// The status lines of the refresh; nothing without a status box.
class CRefreshProgress {
 public:
  explicit CRefreshProgress(IStatusBox* status) : status_(status) {}
  void Show(const CString& text, int line) const {
    if (status_) status_->UpdateStatusLine(text, line);
  }
  void ShowString(UINT id, int line) const {
    if (!status_) return;
    CString text;
    LoadDllString(text, id);
    status_->UpdateStatusLine(text, line);
  }
  // String 35: "Processed %ld records out of %ld...".
  void Processed(long done, long total) const {
    if (!status_) return;
    CString format;
    LoadDllString(format, 35);
    status_->UpdateStatusLine(FormatString(format.GetString(), done, total), 2);
  }
  bool Shown() const { return status_ != nullptr; }

 private:
  IStatusBox* status_;
};

// Walks the rows of a scan of a permanent database's table, showing the progress against the
// rows the filter codes select there (counted only for a status box).
template <class Rec, class Take>
void ScanRows(Rec& rec, CPermanentDb& db, const CString& table, const CString& filterColumn, const CStringArray& codes,
              const CRefreshProgress& progress, Take take) {
  long total = 0;
  if (progress.Shown()) {
    CCountRec count(&db, "");
    const CString column = "completion_key";
    total = count.CountInList(&table, &column, filterColumn, codes);
    progress.Processed(0, total);
  }
  rec.m_strSort = table + ".completion_key ASC";
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  for (long done = 0; !rec.IsEOF(); rec.MoveNext()) {
    take();
    if (++done % 10 == 0) progress.Processed(done, total);
  }
}

// Stores the remembered identifiers in perm_dbkeys, inside the caller's transaction: the
// completions, then the intervals with their completion's text.
void StoreIdentifiers(CDatapool& pool, const std::vector<RememberedCompletion>& completions,
                      const std::vector<RememberedInterval>& intervals, BOOL zones, const CRefreshProgress& progress) {
  progress.Show("Adding Completion Records to the Data Pool...", 1);
  CDBKeyIDRec rec(&pool, "");
  rec.m_nZoneFlag = zones ? 1 : 0;
  rec.SetFieldCount(zones ? 5 : 4);
  rec.m_strFilter = "1 = 0";
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::appendOnly);
  long failed = 0;
  auto store = [&](int number, const CString& key, const CString& zone, const CString& text, int type, long at,
                   long of) {
    rec.AddNew();
    rec.m_nDatabaseNum = number;
    rec.m_strCompletionKey = key;
    rec.m_strZoneCode = zone;
    rec.m_strIdentifier = text;
    rec.m_nKeyType = type;
    if (!rec.Update()) {
      ++failed;
    } else if (at % 10 == 0) {
      progress.Processed(at, of);
    }
  };
  const long completionCount = static_cast<long>(completions.size());
  for (long i = 0; i < completionCount; ++i) {
    const RememberedCompletion& c = completions[static_cast<std::size_t>(i)];
    store(c.databaseNum, c.completionKey, "N/A", c.identifier, 0, i + 1, completionCount);
  }
  if (!intervals.empty()) {
    progress.Show("Adding Interval Records to the Data Pool...", 1);
    const long intervalCount = static_cast<long>(intervals.size());
    // The text of an interval's completion, of whichever database first has its key.
    std::map<std::string, CString> textOfKey;
    for (const RememberedCompletion& c : completions) textOfKey.emplace(c.completionKey.str(), c.identifier);
    for (long i = 0; i < intervalCount; ++i) {
      const RememberedInterval& z = intervals[static_cast<std::size_t>(i)];
      const auto known = textOfKey.find(z.completionKey.str());
      const CString text = known != textOfKey.end() ? known->second : CString(">> UNKNOW COMPLETION_KEY <<");
      store(z.databaseNum, z.completionKey, z.zoneCode, text + " :: " + z.zoneCode, 1, i + 1, intervalCount);
    }
  }
  rec.Close();
  if (failed > 0) {
    CString text;
    LoadDllString(text, 9);
    text.AppendFormat("%ld", failed);
    AfxMessageBox(text, MB_OK);
  }
}

}  // namespace

int CDatapool::LoadIdentifierConstructionInfo(CString& selectList, CString& fromList, CString& joinConditions,
                                              CWordArray& partKinds, CWordArray& localFlags, int* useLocalNames) {
  struct Part {
    CString column, table, identColumn, localColumn;
    int kind, local, filter;
  };
  std::vector<Part> parts;
  CIdentifierDescription rule;
  LoadIdentifierDescription(rule);
  const CXRefTableInfoArray& xrefs = *m_pDatabaseLink->GetXRefTableInfoArray();
  for (const CString* name : {&rule.m_strFirstPart, &rule.m_strSecondPart, &rule.m_strThirdPart}) {
    if (name->IsEmpty()) continue;
    const int found = xrefs.FindXRefInfo(*name, 2);
    if (found < 0) continue;
    const CXRefTableInfo& x = *xrefs.GetAt(found);
    // Local names come from a part's table: a plain column reads no local-name column.
    parts.push_back({x.GetColumnName(), x.GetTableName(), x.GetIdentColumn(), x.GetLocalNameColumn(),
                     x.HasTable() ? 1 : 0, x.HasTable() && x.HasLocalName() ? 1 : 0, x.GetFilterCodeFlag()});
  }
  if (useLocalNames) *useLocalNames = rule.m_nUseLocalNames ? 1 : 0;
  const CString& w = m_pDatabaseLink->GetWellInfoTableName();
  const CString& f = m_pDatabaseLink->GetFilterColumnName();
  RequireSQLName(w, "well-information table");
  selectList.Empty();
  joinConditions.Empty();
  fromList = w;
  partKinds.RemoveAll();
  localFlags.RemoveAll();
  auto addSelect = [&](const CString& item) {
    if (!selectList.IsEmpty()) selectList += ", ";
    selectList += item;
  };
  auto addJoin = [&](const CString& condition) {
    if (!joinConditions.IsEmpty()) joinConditions += " AND ";
    joinConditions += condition;
  };
  for (Part& part : parts) {
    const int at = partKinds.Add(static_cast<WORD>(part.kind));
    localFlags.Add(static_cast<WORD>(part.local));
    if (part.column == "well_name") {
      partKinds[at] = 2;
      continue;
    }
    addSelect(w + "." + part.column);
    if (part.table == "datapool:well_status" || part.table == "datapool:well_type") {
      partKinds[at] = part.table == "datapool:well_status" ? 3 : 4;
      continue;
    }
    if (part.table.IsEmpty()) continue;
    addSelect(part.table + "." + part.identColumn);
    if (part.local) addSelect(part.table + "." + part.localColumn);
    if (fromList.Find(part.table) < 0) fromList += ", " + part.table;
    addJoin("(" + w + "." + part.column + "=" + part.table + "." + part.column + ")");
    if (part.filter) addJoin("(" + w + "." + f + "=" + part.table + "." + f + ")");
  }
  return 0;
}

int CDatapool::RefreshDBKeyID(CPermDbArray* databases, CString* filterColumn, CStringArray& filterCodes,
                              IStatusBox* status) {
  if (!IsOpen()) {
    CString text;
    LoadDllString(text, 17);
    AfxMessageBox(text, MB_OK);
    return -1;
  }
  if (filterCodes.IsEmpty()) {
    AfxMessageBox("Filter List is Empty-RefreshDBKeyID()", MB_OK);
    return -21;
  }
  const CRefreshProgress progress(status);
  CWellStatusArray statuses;
  CWellTypeArray types;
  std::vector<RememberedCompletion> completions;
  std::vector<RememberedInterval> intervals;
  CCurveNameArray curves;
  const BOOL zones = m_pDatabaseLink->AreIntervalTablesPresent();
  try {
    const CString f = filterColumn && !filterColumn->IsEmpty() ? *filterColumn : m_pDatabaseLink->GetFilterColumnName();
    RequireSQLName(f, "filter column");
    m_pDatabaseLink->SetFilterCodeList(filterCodes);
    CString selectList, fromList, joins;
    CWordArray kinds, locals;
    int useLocal = 0;
    LoadIdentifierConstructionInfo(selectList, fromList, joins, kinds, locals, &useLocal);
    const CString& w = m_pDatabaseLink->GetWellInfoTableName();
    for (int i = 0; i < kinds.GetSize(); ++i) {
      if (kinds[i] == 3 && statuses.IsEmpty()) m_pDatabaseLink->GetWellStatusList(statuses);
      if (kinds[i] == 4 && types.IsEmpty()) m_pDatabaseLink->GetWellTypeList(types);
    }
    // Everything the new rows are made of is read before a row is changed.
    const int count = databases ? databases->GetSize() : 0;
    for (int i = 0; i < count; ++i) {
      CPermanentDb* db = databases->GetAt(i);
      if (!db || !db->IsOpen()) continue;
      const int number = i + 1;
      {
        CCompletionKeyIdentifierRec rec(db, "");
        rec.SetTableName(w);
        rec.m_strKeyColumn = f;
        rec.m_KeyValues.Copy(filterCodes);
        rec.m_strExtraColumns = selectList;
        rec.m_strFrom = fromList;
        rec.m_strExtraCondition = joins;
        rec.PrepareColumns(m_pDatabaseLink->AreLocalNamesInWellInfoPresent() ? 1 : 0);
        ScanRows(rec, *db, w, f, filterCodes, progress, [&] {
          CString text;
          rec.BuildIdentifierText(text, kinds, locals, &useLocal, statuses, types);
          completions.push_back({number, rec.m_strWellKey, text});
        });
      }
      if (!zones) continue;
      const CString& table = m_pDatabaseLink->GetIntervalInfoTableName();
      CIntervalInfoRec rec(db, "");
      rec.SetTableName(table);
      rec.m_strColumnName = f;
      rec.m_Values.Copy(filterCodes);
      ScanRows(rec, *db, table, f, filterCodes, progress,
               [&] { intervals.push_back({number, rec.m_strIntervalKey, rec.m_strIntervalZone}); });
    }
    statuses.Clean();
    types.Clean();
    progress.ShowString(36, 2);
    // The Data Pool's own curves, each permanent database's of the filter codes, the calculated.
    GetAvailableCurveNames(curves, filterCodes);
    for (int i = 0; i < count; ++i) {
      CPermanentDb* db = databases->GetAt(i);
      if (db && db->IsOpen()) db->GetAvailableCurveNames(curves, filterCodes);
    }
    m_pDatabaseLink->GetCalculatedCurveNamesSelected(curves, 0);
    if (zones) m_pDatabaseLink->GetCalculatedCurveNamesSelected(curves, 1);

    CWriteTransaction transaction(*this);
    progress.ShowString(37, 2);
    try {
      ExecuteSQL("DELETE FROM perm_dbkeys");
    } catch (CDBException* e) {
      e->Delete();
      AfxMessageBox("Could Not Delete the DataPool Table:perm_dbkeys - RefreshDBKeyID()", MB_OK);
      return -21;
    }
    StoreIdentifiers(*this, completions, intervals, zones, progress);
    const int result = ReplaceAvailableCurveList(curves);
    // A list that is not whole is not kept, and neither are the keys that go with it.
    if (result != 0) return result;
    transaction.Commit();
    return result;
  } catch (CException* e) {
    statuses.Clean();
    types.Clean();
    ReportDBException(e, "CDATPOL1", __LINE__);
    e->Delete();
    return kCaughtException;
  }
}
