#include "engine/sql_names.h"

#include "odbc/db_exception.h"

namespace {

bool IsPlainName(const char* begin, const char* end) {
  if (begin == end) return false;
  if (*begin >= '0' && *begin <= '9') return false;
  for (const char* c = begin; c != end; ++c) {
    const bool ok = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

BOOL IsSQLName(const CString& name) {
  if (name.GetLength() > 128) return FALSE;
  const char* text = name.GetString();
  const int dot = name.Find('.');
  if (dot < 0) return IsPlainName(text, text + name.GetLength());
  return IsPlainName(text, text + dot) && IsPlainName(text + dot + 1, text + name.GetLength());
}

BOOL IsConfiguredTableName(const CString& name) {
  static const char kDataPool[] = "datapool:";
  if (name.Left(9).CompareNoCase(kDataPool) == 0) return IsSQLName(name.Mid(9)) && name.Find('.') < 0;
  return IsSQLName(name);
}

void RequireSQLName(const CString& name, const char* what) {
  if (!IsSQLName(name)) {
    AfxThrowDBException(AFX_SQL_ERROR_INVALID_NAME, "42602",
                        FormatString("The %s \"%s\" is not a valid table or column name.", what, name.GetString()));
  }
}

void RequireSQLNameList(const CString& names, const char* what) {
  int start = 0;
  for (;;) {
    const int comma = names.Find(',', start);
    CString piece = comma < 0 ? names.Mid(start) : names.Mid(start, comma - start);
    RequireSQLName(piece.Trim(), what);
    if (comma < 0) break;
    start = comma + 1;
  }
}
