#pragma once
// Functions of the database library that its record classes share.
#include "core/cstring.h"
#include "core/exceptions.h"

// The text of a string of the library's own string table; a missing string raises a resource
// exception.
void LoadDllString(CString& text, UINT id);
// Shows a caught exception: a text by its kind (a database exception's own text), followed by
// where it was caught. The exception stays the caller's.
void ReportDBException(CException* e, const char* sourceUnit, UINT line);
// A new array of count + extra doubles: the old values, then zeros. Deletes the old array and
// adds extra to the count. Null for a null array, and when the memory is not there (the old
// array and the count then stay).
double* ExpandDoubleVector(double* values, int* count, int extra);
// The user of a database's connect entry ("DB<n>Connect" of the family INI file's section
// "ODBC32 Info"): the value after "UID=" up to the next ";", empty when the entry has none.
void GetUserIDFromZEBINI(CString& user, int databaseNum);
