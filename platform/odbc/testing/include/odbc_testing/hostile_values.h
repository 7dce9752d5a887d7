#pragma once
// The injection corpus of the database tests: values that would change a statement they were
// spliced into, or that the database layer must refuse.
#include <vector>

#include "core/cstring.h"

namespace vorn::odbc::testing {

// Quotes, statement and comment text, markers, wildcards, a 10,000-character text, bytes that
// are not UTF-8 and a NUL.
const std::vector<CString>& HostileValues();
// Text the database layer sends (valid UTF-8 without NUL).
bool Sendable(const CString& value);

}  // namespace vorn::odbc::testing
