#pragma once
// Table and column names that go into statement text. Values never do (they are bound), but a
// name cannot be bound: one that comes from configuration, or from a curve name, must be a
// plain SQL name, or it is refused.
#include "core/collections.h"
#include "core/cstring.h"

// Letters, digits and underscores, not starting with a digit, with at most one "prefix."
// (a table or schema); at most 128 characters.
BOOL IsSQLName(const CString& name);
// A table name of the configuration: an SQL name, or "datapool:" and an SQL name, which names
// a code table of the Data Pool and is handled apart.
BOOL IsConfiguredTableName(const CString& name);
// Throws CDBException (AFX_SQL_ERROR_INVALID_NAME, SQLSTATE 42602) unless the name is an SQL
// name; `what` says what the name is for.
void RequireSQLName(const CString& name, const char* what);
// The same for each name of a comma-separated list.
void RequireSQLNameList(const CString& names, const char* what);

// A selection condition that is nothing but the given column names (alone or behind one of the
// given tables and "."), "?" markers, parentheses, commas, the comparisons = <> != < > <= >=
// and the words AND, OR, NOT, IN, IS, NULL, LIKE and BETWEEN (in any case): no literal, quote,
// comment or statement separator. Counts its markers.
BOOL IsBoundCondition(const CString& condition, const CStringArray& columns, const CStringArray& tables,
                      int* markers);
