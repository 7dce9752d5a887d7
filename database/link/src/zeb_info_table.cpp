#include "link/zeb_info_table.h"

#include <memory>

#include "engine/config_records.h"
#include "engine/sql_names.h"

namespace {

// The non-empty runs between commas.
CStringArray Tokens(const CString& text) {
  CStringArray tokens;
  for (int start = 0; start < text.GetLength();) {
    int comma = text.Find(',', start);
    if (comma < 0) comma = text.GetLength();
    if (comma > start) tokens.Add(text.Mid(start, comma - start));
    start = comma + 1;
  }
  return tokens;
}

BOOL IsYes(const CString& value) { return value.CompareNoCase("YES") == 0; }

}  // namespace

void CZEBInfoTable::Add(const CString& id, const CString& value) {
  m_Ids.Add(id);
  m_Values.Add(value);
}

void CZEBInfoTable::GetAt(int index, CString& id, CString& value) const {
  id = m_Ids.GetAt(index);
  value = m_Values.GetAt(index);
}

CString CZEBInfoTable::GetValue(const CString& id) const {
  for (int i = 0; i < m_Ids.GetSize(); ++i) {
    if (m_Ids[i] == id) return m_Values[i];
  }
  return CString();
}

void CZEBInfoTable::RemoveAll() {
  m_Ids.RemoveAll();
  m_Values.RemoveAll();
}

void CZEBInfoTable::Load(CDatabase& database, const CString& table) {
  RemoveAll();
  try {
    CZEBInfoRec rows(&database, nullptr);
    rows.SetTableName(table);
    rows.m_strSQL = table;
    rows.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly);
    for (; !rows.IsEOF(); rows.MoveNext()) Add(rows.m_strInfoId, rows.m_strInfoValue);
    rows.Close();
  } catch (CException*) {
    RemoveAll();
    throw;
  }
}

BOOL CZEBConfiguration::FromTable(const CZEBInfoTable& table, CZEBConfiguration& config, CString* why) {
  CZEBConfiguration c;
  const auto value = [&](const char* id) { return table.GetValue(id); };
  c.installationName = value("installation");
  c.filterColumnName = value("std_filter");
  c.filterColumnDesc = value("std_filter_desc");
  c.intervalInfoTableName = value("interval_info_table_name");
  c.zebInfoTableName = value("perm_zeb_info_table_name");
  c.intervalTables = value("installation_type").CompareNoCase("INTERVAL TABLES") == 0;
  c.piXRefTables = IsYes(value("pi_xref_tables"));
  c.userDefTables = IsYes(value("userdef_tables"));
  c.annotationTables = IsYes(value("annotation_tables"));
  if (value("annotation_tables_updatable").CompareNoCase("NO") == 0) c.annotationTablesUpdatable = FALSE;
  c.localNamesInWellInfo = IsYes(value("local_names_in_well_info"));
  c.updateDates = IsYes(value("db_update_date_cols"));

  const CStringArray base = Tokens(value("base_table_names"));
  if (base.GetSize() == 0) {
    c.wellInfoTableName = "well_info";
    c.wellLocationTableName = "well_location";
  } else if (base.GetSize() == 1) {
    if (why) *why = "\"base_table_names\" names the well information table but not the well location table.";
    return FALSE;
  } else {
    c.wellInfoTableName = base[0];
    c.wellLocationTableName = base[1];
  }
  const auto pair = [&](const char* id, CString& completion, CString& interval) {
    const CStringArray names = Tokens(value(id));
    if (names.GetSize() > 0) completion = names[0];
    if (names.GetSize() > 1) interval = names[1];
  };
  pair("userdef_table_names", c.completionUserDefTableName, c.intervalUserDefTableName);
  c.annotationTableName = value("annotation_table_name");
  pair("pi_xref_table_names", c.completionPIXRefTableName, c.intervalPIXRefTableName);

  const struct {
    const CString* name;
    const char* what;
  } names[] = {
      {&c.filterColumnName, "std_filter"},
      {&c.intervalInfoTableName, "interval_info_table_name"},
      {&c.zebInfoTableName, "perm_zeb_info_table_name"},
      {&c.wellInfoTableName, "base_table_names"},
      {&c.wellLocationTableName, "base_table_names"},
      {&c.completionUserDefTableName, "userdef_table_names"},
      {&c.intervalUserDefTableName, "userdef_table_names"},
      {&c.annotationTableName, "annotation_table_name"},
      {&c.completionPIXRefTableName, "pi_xref_table_names"},
      {&c.intervalPIXRefTableName, "pi_xref_table_names"},
  };
  for (const auto& n : names) {
    if (!n.name->IsEmpty() && !IsSQLName(*n.name)) {
      if (why) *why = CString("\"") + n.what + "\" holds a name that is not a plain SQL name.";
      return FALSE;
    }
  }
  config = c;
  return TRUE;
}
