// What a permanent database answers besides the engine's operations: well locations,
// identifying texts, selections, filter codes and the well status and type codes in use.
#include "engine/permanent_db.h"

#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/sql_names.h"
#include "engine/well_info_records.h"
#include "engine/well_records.h"
#include "engine_support.h"
#include "general/status_box.h"

namespace {

constexpr const char* kDataPoolTable = "datapool:";

bool IsDataPoolTable(const CString& table) { return table.Find(kDataPoolTable) >= 0; }

void ShowLine(IStatusBox* status, const CString& text) {
  if (status) status->UpdateStatusLine(text, 2);
}

// The well-location record set over the well-information and well-location tables, joined.
void PrepareLocations(CWellLocationRec& rec, CDatabaseLink& link, CString& joined) {
  const CString& w = link.GetWellInfoTableName();
  const CString& l = link.GetWellLocationTableName();
  rec.SetTables(w, l);
  rec.m_strSort = w + ".completion_key";
  rec.SetLocalNames(link.AreLocalNamesInWellInfoPresent());
  joined = "(" + w + ".completion_key = " + l + ".completion_key) AND ";
}

// The codes of one kind: status or type.
struct CodeKind {
  const char* codeColumn;
  const char* table;
  bool sorted;
};
constexpr CodeKind kStatus{"well_status_code", "well_status", true};
constexpr CodeKind kType{"well_type_code", "well_type", false};

template <class Rec>
void CodesInUse(CPermanentDb& db, CDatabaseLink& link, const CodeKind& kind, CStringArray& codes) {
  Rec rec(&db, "");
  rec.SetFieldCount(1);
  rec.SetTableName(link.GetWellInfoTableName());
  rec.m_strFilter = link.BuildFilterList(rec);
  if (kind.sorted) rec.m_strSort = kind.codeColumn;
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  engine::RequireOpened(rec, "well codes");
  rec.AddCodes(codes);
}

template <class Rec>
void NamesInUse(CPermanentDb& db, CDatabaseLink& link, const CodeKind& kind, CStringArray& names) {
  CStringArray codes;
  CodesInUse<Rec>(db, link, kind, codes);
  Rec rec(link.GetDatapool(), "");
  rec.SetFieldCount(2);
  rec.SetTableName(kind.table);
  rec.m_strSort = kind.codeColumn;
  rec.m_strFilter = rec.BuildInClause(kind.codeColumn, codes);
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  engine::RequireOpened(rec, "well code names");
  rec.AddNames(names);
}

template <class Rec, class Item, class List>
void ListInUse(CPermanentDb& db, CDatabaseLink& link, const CodeKind& kind, List& list) {
  CStringArray codes;
  CodesInUse<Rec>(db, link, kind, codes);
  if (codes.IsEmpty()) return;
  Rec rec(link.GetDatapool(), "");
  rec.SetFieldCount(2);
  rec.SetParamCount(1);
  rec.SetTableName(kind.table);
  rec.m_strFilter = CString(kind.codeColumn) + " = ?";
  rec.m_strCodeParam = codes[0];
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  for (int i = 0; i < codes.GetSize(); ++i) {
    list.Add(rec.IsEOF() ? new Item(codes[i], "UNKNOWN") : new Item(rec));
    if (i + 1 < codes.GetSize()) {
      rec.m_strCodeParam = codes[i + 1];
      rec.Requery();
    }
  }
}

bool IsBlank(const CString& text) { return text.SpanIncluding(" ").GetLength() == text.GetLength(); }

}  // namespace

void CPermanentDb::GetWellLocations(CWellLocationArray& locations, CStringArray& filterCodes, CDBKeyIDArray& ids,
                                    IStatusBox* status) {
  CWellLocationRec rec(this, "");
  CString joined;
  PrepareLocations(rec, *m_pDatabaseLink, joined);
  const CString codes = rec.BuildInClause(
      m_pDatabaseLink->GetWellInfoTableName() + "." + m_pDatabaseLink->GetFilterColumnName(), filterCodes);
  // Without filter codes no well is selected.
  rec.m_strFilter = joined + (codes.IsEmpty() ? CString("1 = 0") : codes);
  ShowLine(status, "Opening Database for Well Locations...");
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  engine::RequireOpened(rec, "well locations");
  rec.MergeLocations(locations, ids, status);
}

void CPermanentDb::GetSelectedWellLocations(CWellLocationArray& locations, CDBKeyIDArray& ids, CStringArray&,
                                            IStatusBox* status) {
  if (ids.IsEmpty()) return;
  CWellLocationRec rec(this, "");
  CString joined;
  PrepareLocations(rec, *m_pDatabaseLink, joined);
  rec.m_strFilter = joined + m_pDatabaseLink->GetWellInfoTableName() + ".completion_key = ?";
  rec.SetParamCount(1);
  rec.SetCompletionKeyParam(ids[0]->GetCompletionKey());
  ShowLine(status, "Opening Database for Well Locations...");
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  engine::RequireOpened(rec, "well locations");
  rec.ReadLocationsPerKey(locations, ids, status);
}

int CPermanentDb::GetWellXRefInfoData(CDBKeyID& id, const CString& itemName, CString& text) {
  text.Empty();
  CXRefTableInfoArray* infos = m_pDatabaseLink->GetXRefTableInfoArray();
  const int found = infos->FindXRefInfo(itemName, 2);
  if (found < 0) return -1;
  const CXRefTableInfo& info = *infos->GetAt(found);
  const CString& c = info.GetColumnName();
  if (c.Find(':') > 0) {
    text = id.GetZoneCode();
    return 0;
  }
  const CString& w = m_pDatabaseLink->GetWellInfoTableName();
  const CString& t = info.GetTableName();
  RequireSQLName(w, "well-information table");
  RequireSQLName(c, "well-information column");
  CWellInfoRec rec(this, "");
  rec.m_strFrom = w;
  rec.SetColumnName(w + "." + m_pDatabaseLink->GetFilterColumnName());
  rec.m_strColumns[1] = w + "." + c;
  rec.m_nUseColumn[0] = 1;
  UINT fields = 3;
  rec.m_strFilter = "completion_key = ?";
  rec.SetParamCount(1);
  rec.SetCompletionKeyParam(id.GetCompletionKey());
  const bool joined = !t.IsEmpty() && !IsDataPoolTable(t);
  if (joined) {
    RequireSQLName(t, "identifier table");
    rec.m_strFrom = w + "," + t;
    rec.m_strColumns[2] = info.GetIdentColumn();
    rec.m_nUseColumn[1] = 1;
    ++fields;
    rec.m_strFilter += " AND (" + w + "." + c + " = " + t + "." + c + ")";
  }
  if (info.HasLocalName()) {
    rec.m_strColumns[3] = info.GetLocalNameColumn();
    rec.m_nUseColumn[2] = 1;
    ++fields;
  }
  rec.SetFieldCount(fields);
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  if (rec.IsEOF()) {
    text = ">>> UNKNOWN <<<";
  } else if (c == "completion_key") {
    text = rec.m_strWellKey;
  } else if (rec.m_nUseColumn[2] && !IsBlank(rec.m_strValues[3])) {
    text = rec.m_strValues[3];
  } else if (rec.m_nUseColumn[1] && !IsBlank(rec.m_strValues[2])) {
    text = rec.m_strValues[2];
  } else if (IsDataPoolTable(t)) {
    if (t.Find("well_status") >= 0) {
      CWellStatusArray statuses;
      m_pDatabaseLink->GetWellStatusList(statuses);
      text = statuses.GetStatusName(rec.m_strValues[1]);
    } else {
      CWellTypeArray types;
      m_pDatabaseLink->GetWellTypeList(types);
      text = types.GetTypeName(rec.m_strValues[1]);
    }
  } else {
    text = rec.m_strValues[1];
  }
  return 0;
}

int CPermanentDb::GetWellXRefInfoData(CDBKeyID&, CStringArray&, CStringArray&, int) { return 0; }

int CPermanentDb::GetWellXRefInfoData(const CString& itemName, CStringArray& values, CStringArray& names) {
  CXRefTableInfoArray* infos = m_pDatabaseLink->GetXRefTableInfoArray();
  const int found = infos->FindXRefInfo(itemName, 2);
  if (found < 0) return -1;
  const CXRefTableInfo& info = *infos->GetAt(found);
  const CString& t = info.GetTableName();
  if (IsDataPoolTable(t)) {
    // The codes of the Data Pool's code tables that the wells use, with their names.
    auto add = [&](const CWellCodeArray& codes) {
      for (int i = 0; i < codes.GetSize(); ++i) {
        values.Add(codes.GetAt(i)->GetCode());
        names.Add(codes.GetAt(i)->GetName().IsEmpty() ? CString("*UnKnown*") : codes.GetAt(i)->GetName());
      }
    };
    if (t.Find("well_status") >= 0) {
      CWellStatusArray statuses;
      GetWellStatusList(statuses);
      add(statuses);
    } else {
      CWellTypeArray types;
      GetWellTypeList(types);
      add(types);
    }
    return 0;
  }
  const bool withNames = !t.IsEmpty();
  CXRefInfoRec rec(this, "");
  rec.m_strValueColumn = info.GetColumnName();
  rec.m_strTable = withNames ? t : m_pDatabaseLink->GetWellInfoTableName();
  rec.m_strNameColumn = withNames ? info.GetIdentColumn() : CString();
  rec.m_strLocalNameColumn = info.GetLocalNameColumn();
  rec.m_nUseLocalNames = withNames && info.HasLocalName() ? 1 : 0;
  rec.m_nHasKeyList = info.GetFilterCodeFlag() ? 1 : 0;
  if (rec.m_nHasKeyList) {
    rec.m_KeyValues.Copy(m_pDatabaseLink->GetFilterCodeList());
    rec.m_strKeyColumn = m_pDatabaseLink->GetFilterColumnName();
  }
  rec.SetFieldCount(rec.m_strNameColumn.IsEmpty() ? 1 : 2);
  rec.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
  for (; !rec.IsEOF(); rec.MoveNext()) {
    values.Add(rec.m_strValue);
    if (withNames) names.Add(rec.m_strDisplayName.IsEmpty() ? CString("*UnKnown*") : rec.m_strDisplayName);
  }
  return 0;
}

void CPermanentDb::GetWellSelectionSQL(CStringArray& completionKeys, const CString& condition,
                                       const CStringArray& values, IStatusBox* status) {
  // The names a condition may use: the completion key, the well-information columns of the
  // identifier kinds, their local names and the filter column.
  const CString& w = m_pDatabaseLink->GetWellInfoTableName();
  CStringArray columns, tables;
  columns.Add("completion_key");
  columns.Add(m_pDatabaseLink->GetFilterColumnName());
  if (m_pDatabaseLink->AreLocalNamesInWellInfoPresent()) columns.Add("local_well_name");
  CXRefTableInfoArray* infos = m_pDatabaseLink->GetXRefTableInfoArray();
  for (int i = 0; i < infos->GetSize(); ++i) {
    const CString& column = infos->GetAt(i)->GetColumnName();
    columns.Add(column);
    // A column qualified by the well information table stands in the condition as written.
    const int dot = column.Find('.');
    if (dot > 0 && column.Left(dot).CompareNoCase(w) == 0) columns.Add(column.Mid(dot + 1));
    if (infos->GetAt(i)->HasLocalName()) columns.Add(infos->GetAt(i)->GetLocalNameColumn());
  }
  tables.Add(w);
  int markers = 0;
  if (!IsBoundCondition(condition, columns, tables, &markers) || markers != values.GetSize()) {
    AfxThrowDBException(AFX_SQL_ERROR, "42000",
                        "The selection condition is not one of configured columns and bound values.");
  }
  ShowLine(status, "Please Wait...Querying Database...");
  CWellSelectionCriteriaRec rec(this, "");
  rec.m_strFilter = condition;
  rec.SetTableName(w);
  rec.m_CriteriaValues.Copy(values);
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  long count = 0;
  for (; !rec.IsEOF(); rec.MoveNext()) {
    completionKeys.Add(rec.m_strSelectedKey);
    if (++count % 10 == 0) ShowLine(status, FormatString("Processed %ld Completions", count));
  }
}

void CPermanentDb::GetFilterCodeForDBKey(const CDBKeyID& id, CString& code) {
  code.Empty();
  CWellInfoRec rec(this, "");
  rec.m_strFrom = m_pDatabaseLink->GetWellInfoTableName();
  rec.SetColumnName(m_pDatabaseLink->GetFilterColumnName());
  rec.m_strFilter = "completion_key = ?";
  rec.SetParamCount(1);
  rec.SetCompletionKeyParam(id.GetCompletionKey());
  rec.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  if (!rec.IsEOF()) rec.GetValue(code);
}

void CPermanentDb::GetWellStatusCodes(CStringArray& codes) {
  CodesInUse<CWellStatusRec>(*this, *m_pDatabaseLink, kStatus, codes);
}

void CPermanentDb::GetWellTypeCodes(CStringArray& codes) {
  CodesInUse<CWellTypeRec>(*this, *m_pDatabaseLink, kType, codes);
}

void CPermanentDb::GetWellStatusNames(CStringArray& names) {
  NamesInUse<CWellStatusRec>(*this, *m_pDatabaseLink, kStatus, names);
}

void CPermanentDb::GetWellTypeNames(CStringArray& names) {
  NamesInUse<CWellTypeRec>(*this, *m_pDatabaseLink, kType, names);
}

void CPermanentDb::GetWellStatusList(CWellStatusArray& list) {
  ListInUse<CWellStatusRec, CWellStatus>(*this, *m_pDatabaseLink, kStatus, list);
}

void CPermanentDb::GetWellTypeList(CWellTypeArray& list) {
  ListInUse<CWellTypeRec, CWellType>(*this, *m_pDatabaseLink, kType, list);
}
