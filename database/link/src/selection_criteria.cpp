#include "link/selection_criteria.h"

#include <algorithm>

#include "engine/database_link.h"
#include "engine/link_values.h"
#include "engine/sql_names.h"
#include "engine/well_objects.h"
#include "engine/xref_table_info.h"
#include "link/lookup_objects.h"

const char* const kCriteriaHeading = "    >---------  Must be one of the following... ---------<";
const char* const kCriteriaSeparator = "    >-----  ...and must be one of the following...  -----<";

bool IsCriteriaFrame(const CString& row) { return row == kCriteriaHeading || row == kCriteriaSeparator; }

void SplitCriterion(const CString& row, CString& name, CString& value) {
  int start = 0;
  while (start < row.GetLength() && row[start] == '=') ++start;
  const int equals = row.Find('=', start);
  name = equals < 0 ? row.Mid(start) : row.Mid(start, equals - start);
  value = equals < 0 ? CString() : row.Mid(equals + 1);
}

namespace {

CString NameOf(const CString& row) {
  CString name, value;
  SplitCriterion(row, name, value);
  return name;
}

}  // namespace

void CCriteriaList::Frame(std::vector<CString> criteria) {
  rows_.clear();
  if (criteria.empty()) return;
  rows_.push_back(kCriteriaHeading);
  for (size_t i = 0; i < criteria.size(); ++i) {
    if (i > 0 && NameOf(criteria[i]) != NameOf(criteria[i - 1])) rows_.push_back(kCriteriaSeparator);
    rows_.push_back(criteria[i]);
  }
}

void CCriteriaList::Load(const CStringArray& criteria) {
  std::vector<CString> rows;
  for (int i = 0; i < criteria.GetSize(); ++i) {
    if (!IsCriteriaFrame(criteria[i])) rows.push_back(criteria[i]);
  }
  Frame(std::move(rows));
}

void CCriteriaList::Select(const CString& name, const std::vector<CString>& values) {
  std::vector<CString> rows;
  for (const CString& row : rows_) {
    if (!IsCriteriaFrame(row)) rows.push_back(row);
  }
  const auto group = std::find_if(rows.begin(), rows.end(), [&](const CString& row) { return NameOf(row) == name; });
  const bool newGroup = group == rows.end();
  size_t at = static_cast<size_t>(group - rows.begin());
  for (const CString& value : values) {
    const CString row = name + "=" + value;
    if (std::find(rows.begin(), rows.end(), row) != rows.end()) continue;
    if (newGroup) {
      rows.push_back(row);
    } else {
      rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), row);
    }
  }
  Frame(std::move(rows));
}

void CCriteriaList::Remove(const std::vector<int>& indexes) {
  std::vector<CString> rows;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const bool removed = std::find(indexes.begin(), indexes.end(), static_cast<int>(i)) != indexes.end();
    if (!removed && !IsCriteriaFrame(rows_[i])) rows.push_back(rows_[i]);
  }
  Frame(std::move(rows));
}

CStringArray CCriteriaList::Criteria() const {
  CStringArray criteria;
  for (const CString& row : rows_) {
    if (!IsCriteriaFrame(row)) criteria.Add(row);
  }
  return criteria;
}

CString GetCriteriaSQLValue(const CString& value, const CString& column) {
  if (column == "well_name") return value;
  const int separator = value.Find(" - ");
  return separator < 0 ? value : value.Left(separator);
}

std::vector<CString> CriteriaCrossReferences(CDatabaseLink& link) {
  std::vector<CString> names;
  const CXRefTableInfoArray& xrefs = *link.GetXRefTableInfoArray();
  for (int i = 0; i < xrefs.GetSize(); ++i) {
    const CXRefTableInfo& xref = *xrefs.GetAt(i);
    const int offered = xref.GetXRefNameFlag();
    if (xref.GetDescription() != "Well Status Code" && xref.GetDescription() != "Well Type Code" &&
        (offered == 1 || offered == 2)) {
      names.push_back(xref.GetDescription());
    }
  }
  names.push_back("Well Name");
  return names;
}

namespace {

template <class CodeArray>
int ReadCodes(int (CDatabaseLink::*read)(CodeArray&), CDatabaseLink& link, CStringArray& codes, CStringArray& names) {
  CodeArray list;
  const int result = (link.*read)(list);
  for (int i = 0; i < list.GetSize(); ++i) {
    codes.Add(list.GetAt(i)->GetCode());
    names.Add(list.GetAt(i)->GetName());
  }
  return result;
}

int ReadCriteriaValues(CDatabaseLink& link, const CString& xrefName, CStringArray& codes, CStringArray& names) {
  if (xrefName == "Well Status Name") return ReadCodes(&CDatabaseLink::GetWellStatusList, link, codes, names);
  if (xrefName == "Well Type Name") return ReadCodes(&CDatabaseLink::GetWellTypeList, link, codes, names);
  if (xrefName == "Zone Name" && link.AreIntervalTablesPresent()) {
    CIntervalList zones;
    const int result = link.GetIntervalList(zones);
    for (int i = 0; i < zones.GetSize(); ++i) codes.Add(zones.GetZoneCode(i));
    return result;
  }
  return link.GetWellXRefInfoData(xrefName, codes, names);
}

}  // namespace

std::vector<CString> CriteriaValueRows(CDatabaseLink& link, const CString& xrefName) {
  CStringArray codes, names;
  if (ReadCriteriaValues(link, xrefName, codes, names) == -10) {
    codes.RemoveAll();
    names.RemoveAll();
    if (link.TryReconnectingMsg()) ReadCriteriaValues(link, xrefName, codes, names);
  }
  std::vector<CString> rows;
  for (int i = 0; i < codes.GetSize(); ++i) {
    rows.push_back(i < names.GetSize() ? codes[i] + " - " + names[i] : codes[i]);
  }
  return rows;
}

CSelectionClauseSettings SelectionClauseSettings(CDatabaseLink& link, int filterOption) {
  CSelectionClauseSettings settings;
  settings.xrefs = link.GetXRefTableInfoArray();
  settings.wellInfoTable = link.GetWellInfoTableName();
  settings.intervalInfoTable = link.GetIntervalInfoTableName();
  settings.intervalTables = link.AreIntervalTablesPresent();
  CIdentifierDescription description;
  link.GetIdentifierDescription(description);
  settings.localNames = description.m_nUseLocalNames != 0 && link.AreLocalNamesInWellInfoPresent();
  CIntervalList zones;
  link.GetIntervalList(zones);
  for (int i = 0; i < zones.GetSize(); ++i) settings.allZoneCodes.Add(zones.GetZoneCode(i));
  settings.filterOption = filterOption;
  return settings;
}

namespace {

// Letters, digits and underscores: a name that can stand in the statement as it is.
bool IsPlainColumnName(const CString& name) { return IsSQLName(name) && name.Find('.') < 0; }

bool HoldsZones(const CString& column, const CString& intervalInfoTable) {
  return !intervalInfoTable.IsEmpty() && column.Find(intervalInfoTable) >= 0;
}

// "?" markers for the count, comma separated.
CString Markers(size_t count) {
  CString markers;
  for (size_t i = 0; i < count; ++i) markers += i == 0 ? "?" : ",?";
  return markers;
}

struct Group {
  CString name, column;
  bool localNames = false;
  std::vector<CString> values;
};

}  // namespace

CString BuildSelectionWhereClause(const CSelectionClauseSettings& settings, const CStringArray& names,
                                  const CStringArray& values, const CStringArray& filterCodes,
                                  const CString& filterColumn, CStringArray& bound, CStringArray& intervalValues) {
  if (values.GetSize() == 0 || !settings.xrefs || !IsPlainColumnName(filterColumn)) return CString();
  std::vector<Group> groups;
  for (int i = 0; i < names.GetSize() && i < values.GetSize(); ++i) {
    const int at = settings.xrefs->FindXRefInfo(names[i], 2);
    if (at < 0) continue;
    const CString& column = settings.xrefs->GetAt(at)->GetColumnName();
    if (HoldsZones(column, settings.intervalInfoTable)) {
      intervalValues.Add(values[i]);
      continue;
    }
    if (!IsCriteriaColumn(column, settings.wellInfoTable, settings.intervalInfoTable)) continue;
    if (groups.empty() || groups.back().name != names[i]) {
      groups.push_back({names[i], column, names[i] == "Well Name" && settings.localNames, {}});
    }
    groups.back().values.push_back(GetCriteriaSQLValue(values[i], column));
  }

  CString condition;
  for (const Group& group : groups) {
    if (!condition.IsEmpty()) condition += " AND ";
    const CString list = Markers(group.values.size());
    if (group.localNames) {
      condition += "(local_well_name IN (" + list + ") OR (local_well_name IS NULL AND " + group.column + " IN (" +
                   list + ")))";
    } else {
      condition += group.column + " IN (" + list + ")";
    }
    for (int pass = 0; pass < (group.localNames ? 2 : 1); ++pass) {
      for (const CString& value : group.values) bound.Add(value);
    }
  }
  // No active filter code selects no well.
  const CString filter =
      filterColumn + " IN (" + (filterCodes.GetSize() ? Markers(static_cast<size_t>(filterCodes.GetSize())) : "NULL") + ")";
  for (int i = 0; i < filterCodes.GetSize(); ++i) bound.Add(filterCodes[i]);
  condition = condition.IsEmpty() ? filter : "(" + condition + ") AND (" + filter + ")";

  const bool intervals = settings.filterOption == IWellSelectionCriteria::kIntervalsOnly ||
                         settings.filterOption == IWellSelectionCriteria::kCompletionsAndIntervals;
  if (intervals && intervalValues.GetSize() == 0 && settings.intervalTables) intervalValues.Copy(settings.allZoneCodes);
  return condition;
}

bool IsCriteriaColumn(const CString& column, const CString& wellInfoTable, const CString& intervalInfoTable) {
  if (HoldsZones(column, intervalInfoTable) || IsPlainColumnName(column)) return true;
  const int dot = column.Find('.');
  return dot > 0 && !wellInfoTable.IsEmpty() && column.Left(dot).CompareNoCase(wellInfoTable) == 0 &&
         IsPlainColumnName(column.Mid(dot + 1));
}

bool FindUnusableCriteriaColumn(CDatabaseLink& link, CString& why) {
  const CXRefTableInfoArray& xrefs = *link.GetXRefTableInfoArray();
  const CString table = link.GetWellInfoTableName();
  for (int i = 0; i < xrefs.GetSize(); ++i) {
    const CXRefTableInfo& xref = *xrefs.GetAt(i);
    if (IsCriteriaColumn(xref.GetColumnName(), table, link.GetIntervalInfoTableName())) continue;
    why.Format("The cross reference \"%s\" names the column \"%s\", which is neither a column of the well "
               "information table nor one qualified by it (%s.column), so well selection criteria cannot use it.",
               xref.GetDescription().GetString(), xref.GetColumnName().GetString(), table.GetString());
    return true;
  }
  return false;
}

CWellSelectionCriteriaModel::CWellSelectionCriteriaModel(CDatabaseLink& link, const CStringArray& criteria)
    : m_Link(link) {
  m_Criteria.Copy(criteria);
}

CString CWellSelectionCriteriaModel::BuildSelectionWhereClause(const CStringArray& filterCodes,
                                                              const CString& filterColumn, CStringArray& values,
                                                              CStringArray& zoneCodes) {
  return ::BuildSelectionWhereClause(SelectionClauseSettings(m_Link, m_nFilterOption), m_XRefNames, m_XRefValues,
                                     filterCodes, filterColumn, values, zoneCodes);
}

void CWellSelectionCriteriaModel::Accept(const CCriteriaList& list) {
  m_Criteria = list.Criteria();
  m_XRefNames.RemoveAll();
  m_XRefValues.RemoveAll();
  for (int i = 0; i < m_Criteria.GetSize(); ++i) {
    CString name, value;
    SplitCriterion(m_Criteria[i], name, value);
    m_XRefNames.Add(name);
    m_XRefValues.Add(value);
  }
}
