#pragma once
// The family's audit log: each call appends one line (event, user, site, date and time,
// database user id) to the month's log file in the "Audit Log Path" folder of ZEB32.INI,
// "AD<mm><yyyy>.LOG", when "LogFileActive" is on; then the system-update check runs.
#include <ctime>

#include "core/cstring.h"

extern "C" void AuditLogFileEntry(const char* text);

namespace general {

// The user id of a connect string: what follows "UID=" up to the next ';'. Only the id is ever
// written, never the rest of the connect string; "ddxxxx" when there is none, or when "UID="
// stands only at the very start.
CString AuditUserId(const CString& connect);

// The line, without its line end. Line breaks in a field become blanks and commas ';', so
// every line keeps its six fields.
CString AuditLogLine(const char* text, const CString& user, const CString& site, const std::tm& when,
                     const CString& userId);
CString AuditLogFileName(const CString& folder, const std::tm& when);

// Appends the line and CR LF. The file is opened for appending and made when missing, never
// truncated, and the line goes out in one write so that writers side by side lose nothing;
// an open that fails is tried again a moment later, ten times in all.
bool AppendAuditLine(const CString& path, const CString& line);

// The audit line of a call at that local time, when the log is on (the update check aside).
void WriteAuditLogEntry(const char* text, const std::tm& when);

}  // namespace general
