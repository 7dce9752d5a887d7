#pragma once
// The example permanent database: the Tarn Valley wells, their monthly production and injection,
// well tests, locations, status and type codes, computed from decline curves and a simple
// pressure model, so that a new user can try every database command on it.
#include "core/cstring.h"
#include "odbc/database.h"

// Writes the rows into a permanent database whose tables are made and empty.
void WriteExampleDatabase(CDatabase& db);
// Makes the SQLite file (a new file beside it takes its place when complete). FALSE, with the
// reason, when that fails.
BOOL MakeExampleDatabase(const CString& path, CString* error);
