#include "link/installation_config.h"

#include "controls/stringex.h"
#include "engine/sql_names.h"

namespace {

// The non-empty runs between commas; one empty text when there is none.
CStringArray Tokens(const CString& text) {
  CStringArray tokens;
  CStringEx::Tokenize(text, tokens, ",");
  return tokens;
}

BOOL IsYes(const CString& value) { return value.CompareNoCase("YES") == 0; }

}  // namespace

BOOL ReadInstallationConfig(const CZEBInfoTable& table, CInstallationConfig& config, CString* why) {
  config = CInstallationConfig();
  CInstallationConfig c;
  const auto value = [&](const char* id) { return table.GetValue(id); };
  c.installationName = value("installation");
  c.filterColumn = value("std_filter");
  c.filterColumnDesc = value("std_filter_desc");
  c.intervalInfoTable = value("interval_info_table_name");
  c.zebInfoTable = value("perm_zeb_info_table_name");
  c.intervalTables = value("installation_type").CompareNoCase("INTERVAL TABLES") == 0;
  c.piXRefTables = IsYes(value("pi_xref_tables"));
  c.userDefTables = IsYes(value("userdef_tables"));
  c.annotationTables = IsYes(value("annotation_tables"));
  if (value("annotation_tables_updatable").CompareNoCase("NO") == 0) c.annotationTablesUpdatable = FALSE;
  c.localNamesInWellInfo = IsYes(value("local_names_in_well_info"));
  c.updateDates = IsYes(value("db_update_date_cols"));

  const CStringArray base = Tokens(value("base_table_names"));
  if (base[0].IsEmpty()) {
    c.wellInfoTable = "well_info";
    c.wellLocationTable = "well_location";
  } else if (base.GetSize() == 1) {
    if (why) *why = "\"base_table_names\" names the well information table but not the well location table.";
    return FALSE;
  } else {
    c.wellInfoTable = base[0];
    c.wellLocationTable = base[1];
  }
  const auto pair = [&](const char* id, CString& completion, CString& interval) {
    const CStringArray names = Tokens(value(id));
    completion = names[0];
    if (names.GetSize() > 1) interval = names[1];
  };
  pair("userdef_table_names", c.completionUserDefTable, c.intervalUserDefTable);
  c.annotationTable = value("annotation_table_name");
  pair("pi_xref_table_names", c.completionPIXRefTable, c.intervalPIXRefTable);

  const struct {
    const CString* name;
    const char* what;
  } names[] = {
      {&c.filterColumn, "std_filter"},
      {&c.intervalInfoTable, "interval_info_table_name"},
      {&c.zebInfoTable, "perm_zeb_info_table_name"},
      {&c.wellInfoTable, "base_table_names"},
      {&c.wellLocationTable, "base_table_names"},
      {&c.completionUserDefTable, "userdef_table_names"},
      {&c.intervalUserDefTable, "userdef_table_names"},
      {&c.annotationTable, "annotation_table_name"},
      {&c.completionPIXRefTable, "pi_xref_table_names"},
      {&c.intervalPIXRefTable, "pi_xref_table_names"},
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
