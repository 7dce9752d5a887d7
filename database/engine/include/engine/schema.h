#pragma once
// The tables of the Data Pool and of a permanent database, for SQLite and PostgreSQL: the DDL of
// database/schema compiled into the library, and the configuration rows a new database starts with.
#include "core/cstring.h"
#include "odbc/database.h"

enum class DatabaseRole { DataPool, Permanent };

// The schema script and the rows script of the role in the dialect of a database product
// ("SQLite" or "PostgreSQL" as the drivers name them); empty for another product.
CString SchemaScript(const CString& dbmsName, DatabaseRole role);
CString SchemaRowsScript(DatabaseRole role);
// The rows a first run's Data Pool has beyond a new one's.
CString FirstRunRowsScript();

// Creates the role's tables and rows in an empty database, in one transaction. A database of
// another product is refused; a failure leaves the database as it was. Throws CDBException.
void CreateSchema(CDatabase& db, DatabaseRole role);
