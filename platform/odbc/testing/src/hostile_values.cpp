#include "odbc_testing/hostile_values.h"

#include "odbc/sql_text.h"

namespace vorn::odbc::testing {

const std::vector<CString>& HostileValues() {
  static const std::vector<CString> values = {
      "O'Brien",
      "'; DROP TABLE well_info; --",
      "x' OR '1'='1",
      "-- comment",
      "/* not a comment */",
      "\"quoted\"",
      "?",
      "%_*",
      "back\\slash",
      CString('A', 10000),
      CString("\xFF\xFE not UTF-8"),
      CString("a\0b", 3),
  };
  return values;
}

bool Sendable(const CString& value) { return IsValidText(value.str()); }

}  // namespace vorn::odbc::testing
