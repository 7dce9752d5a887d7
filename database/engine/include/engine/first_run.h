#pragma once
// The databases of a first run: an empty Data Pool and an empty permanent database, as SQLite
// files in the settings folder, made with the schema, and the ZEB32.INI entries ("ODBC32 Info":
// "DB0Connect", "NumPermanentDBs", "DB1Connect") that point to them.
#include "core/cstring.h"

// The connect string of an SQLite file (DSN-less).
CString SQLiteConnectString(const CString& path);

// Does nothing when ZEB32.INI names a Data Pool already. Otherwise makes the files that are
// missing (an existing file is kept as it is) and writes the entries; permanent databases the
// file names already are kept, and only the Data Pool is made. FALSE, with the reason, when
// that fails; nothing half-made is left behind.
BOOL EnsureDefaultDatabases(CString* error = nullptr);
