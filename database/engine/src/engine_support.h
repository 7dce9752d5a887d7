#pragma once
// What the engine's operations share: checks of the record sets they open, bound single
// values, and the time written rows are stamped with.
#include "core/collections.h"
#include "core/cstring.h"
#include "engine/date_time.h"
#include "engine/curve_name.h"
#include "engine/db_key_id.h"
#include "engine/odbc_record_set.h"

class CLoneCurveRec;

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

// The rows of one periodic curve of an identifier with a value: the table, its columns and the
// identifier's key (and zone for an interval curve) as parameters.
void SelectPeriodicRows(CLoneCurveRec& rec, const CString& table, const CString& dateKey, const CCurveName& name,
                        const CDBKeyID& id);

// A text the identifiers' zones are compared with when the installation keeps intervals: the
// zone of a completion.
inline const char* kCompletionZone = "N/A";

}  // namespace engine
