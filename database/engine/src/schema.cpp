#include "engine/schema.h"

#include <string_view>

#include "core/resources.h"
#include "dorvas32_schema_resources.h"
#include "odbc/sql_text.h"

namespace {

// Custom resource type of the SQL scripts.
constexpr UINT kScriptResource = 260;

CString Script(UINT id) {
  std::string_view text;
  if (!LoadCustomResource(kScriptResource, id, text)) return CString();
  return CString(text);
}

}  // namespace

CString SchemaScript(const CString& dbmsName, DatabaseRole role) {
  const bool dataPool = role == DatabaseRole::DataPool;
  if (dbmsName.CompareNoCase("SQLite") == 0) return Script(dataPool ? IDR_SQLITE_DATAPOOL : IDR_SQLITE_PERMANENT);
  if (dbmsName.CompareNoCase("PostgreSQL") == 0) {
    return Script(dataPool ? IDR_POSTGRESQL_DATAPOOL : IDR_POSTGRESQL_PERMANENT);
  }
  return CString();
}

CString SchemaRowsScript(DatabaseRole role) {
  return Script(role == DatabaseRole::DataPool ? IDR_DATAPOOL_ROWS : IDR_PERMANENT_ROWS);
}

CString FirstRunRowsScript() { return Script(IDR_FIRST_RUN_ROWS); }

void CreateSchema(CDatabase& db, DatabaseRole role) {
  const CString dbms = db.GetDBMSName();
  const CString script = SchemaScript(dbms, role);
  if (script.IsEmpty()) {
    AfxThrowDBException(AFX_SQL_ERROR, "HYC00",
                        FormatString("There is no schema for databases of %s.", dbms.GetString()));
  }
  const BOOL transaction = db.BeginTrans();
  try {
    for (const CString& text : {script, SchemaRowsScript(role)}) {
      for (const CString& statement : vorn::odbc::SplitStatements(text.str())) db.ExecuteSQL(statement);
    }
  } catch (CException*) {
    if (transaction) db.Rollback();
    throw;
  }
  if (transaction) db.CommitTrans();
}
