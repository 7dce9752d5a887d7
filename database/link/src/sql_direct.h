#pragma once
// Running one statement as it stands (a stored procedure's call, say) on the database an
// identifier belongs to. The library keeps it to itself: it is not exported, and no text a user
// typed may reach it, since the statement cannot bind values.
#include "core/cstring.h"

class CDatabaseLink;
class CDBKeyID;
class IStatusBox;

// Runs the statement on the identifier's database (nothing without an identifier). When it
// fails, three blanks and the last diagnostic message are appended to `messages`; the result
// is 0 either way, or -10 after a reported exception (a number that names no database).
__attribute__((visibility("hidden"))) int ExecuteSQLDirect(CDatabaseLink& link, const CString& statement,
                                                           CString& messages, const CDBKeyID* id, IStatusBox* status);
