#pragma once
// Connect strings of the family INI file and of the driver: parts "keyword=value" ended by ";",
// a value in braces when it holds a ";" or a brace ("}" doubled inside), and the data source
// name alone as the first part of an INI entry ("Pool;UID=bob;"). A password is never shown:
// a connect string for the eyes goes through MaskConnectPassword first.
#include <vector>

#include "core/cstring.h"

struct CConnectPart {
  CString keyword;  // empty for a bare data source name
  CString value;    // unquoted
  CString text;     // the part as it stood, without its ";"
};

std::vector<CConnectPart> ParseConnectString(const CString& connect);
// "keyword=value;", the value in braces when it needs them; a password always is.
CString FormatConnectPart(const CString& keyword, const CString& value);

// Puts "DSN=" in front of an entry that names a data source alone; an entry that is a connect
// string already ("DSN=...", "DRIVER=...", any "keyword=" first) is left as it is.
void PrefixDSN(CString& connect);
// Replaces the stored form of the first "PWD=" value by the password, quoted; an empty value,
// or none, changes nothing.
void DecodeConnectPassword(CString& connect);
// Removes every "UID=" and "PWD=" part (keywords in any case).
void StripUserAndPassword(CString& connect);
// Appends "UID=" and the user and, when there is a password, "PWD=" and the password; nothing
// without a user.
void AppendLogin(CString& connect, const CString& user, const CString& password);
// The value of the first part of that keyword (case ignored), empty when there is none.
CString GetConnectValue(const CString& connect, const char* keyword);
// The connect string with every password shown as "****", for messages and dialogs: every
// "PWD=" in any case, braced or plain, however often, also inside a value whose brace is never
// closed.
CString MaskConnectPassword(const CString& connect);
// What identifies the database of an entry, for the eyes: its "Description", else its data
// source name ("DSN=" or a bare first part), else its database file ("name in folder") or
// database name with the server ("name on server:port"), else the entry with its user and password left out. Never a
// password; an entry whose brace is never closed shows as far as the brace.
CString ConnectionDisplayName(const CString& entry);
// Whether a value opens a brace that nothing closes: the rest of the string would be taken into
// it (a user or password put behind it included), so such an entry is refused.
bool HasUnclosedBrace(const CString& connect);
// The text with every occurrence of the password replaced by "****" (a driver's message).
CString MaskPassword(const CString& text, const CString& password);

// The stored form of a password, as entries of the family INI file carry it: printable, one
// character longer than the password, with no blank, quote, ";", "=" or brace. Passwords of up to 30
// printable characters other than those can be stored; EncodeString gives FALSE (and an empty
// form) for any other. The form only hides the password from a glance: it is not encryption,
// and the system itself never writes one.
BOOL EncodeString(const CString& password, CString& stored);
void DeEncodeString(const CString& stored, CString& password);
