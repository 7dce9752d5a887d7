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

namespace {

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

bool Holds(const CStringArray& names, const CString& name) {
  for (int i = 0; i < names.GetSize(); ++i) {
    if (names[i].CompareNoCase(name) == 0) return true;
  }
  return false;
}

bool IsConditionWord(const CString& word) {
  for (const char* w : {"AND", "OR", "NOT", "IN", "IS", "NULL", "LIKE", "BETWEEN"}) {
    if (word.CompareNoCase(w) == 0) return true;
  }
  return false;
}

}  // namespace

BOOL IsBoundCondition(const CString& condition, const CStringArray& columns, const CStringArray& tables,
                      int* markers) {
  int count = 0;
  const char* c = condition.GetString();
  const char* end = c + condition.GetLength();
  while (c < end) {
    if (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\r') {
      ++c;
    } else if (*c == '?' || *c == '(' || *c == ')' || *c == ',' || *c == '=') {
      count += *c == '?';
      ++c;
    } else if (*c == '<' || *c == '>' || *c == '!') {
      const char first = *c++;
      if (c < end && (*c == '=' || (first == '<' && *c == '>'))) {
        ++c;
      } else if (first == '!') {
        return FALSE;
      }
    } else if (IsNameStart(*c)) {
      const char* begin = c;
      while (c < end && IsNameChar(*c)) ++c;
      CString word(begin, static_cast<int>(c - begin));
      if (c < end && *c == '.') {
        if (!Holds(tables, word)) return FALSE;
        const char* column = ++c;
        while (c < end && IsNameChar(*c)) ++c;
        if (!Holds(columns, CString(column, static_cast<int>(c - column)))) return FALSE;
      } else if (!IsConditionWord(word) && !Holds(columns, word)) {
        return FALSE;
      }
    } else {
      return FALSE;
    }
  }
  if (markers) *markers = count;
  return TRUE;
}
