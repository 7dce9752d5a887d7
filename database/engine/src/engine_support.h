#pragma once
// What the engine's operations share: checks of the record sets they open, bound single
// values, and the time written rows are stamped with.
#include "core/collections.h"
#include "core/cstring.h"
#include "engine/date_time.h"
#include "engine/odbc_record_set.h"

namespace engine {

// A record set that did not open raises a database exception (code 1001).
void RequireOpened(const CODBCRecordSet& recordSet, const char* what);

// "column IN (?)" with the value bound at the record set: a value the record class has no
// parameter of its own for.
CString BindEqual(CODBCRecordSet& recordSet, const CString& column, const CString& value);

CStringArray One(const CString& value);

// Now, to the minute: seconds and fraction 0.
CDateTime CurrentMinute();

// The first of the date's month as a day number.
double FirstOfMonth(const CDateTime& date);

// A text the identifiers' zones are compared with when the installation keeps intervals: the
// zone of a completion.
inline const char* kCompletionZone = "N/A";

}  // namespace engine
