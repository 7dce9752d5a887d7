#include "sql_direct.h"

#include <string>

#include "engine/database_link.h"
#include "general/status_box.h"
#include "link_guard.h"
#include "odbc/db_exception.h"

namespace {

// The last of the diagnostic messages, one a line.
CString LastMessage(const CString& messages) {
  CString text = messages;
  text.TrimRight("\r\n");
  const std::string all = text.str();
  const std::size_t lineEnd = all.rfind('\n');
  return lineEnd == std::string::npos ? text : CString(all.substr(lineEnd + 1).c_str());
}

}  // namespace

int ExecuteSQLDirect(CDatabaseLink& link, const CString& statement, CString& messages, const CDBKeyID* id,
                     IStatusBox* status) {
  return link_guard::Guarded(link_guard::kWells, __LINE__, -10, [&] {
    if (status) {
      status->UpdateStatusLine("Executing Stored Procedure...", 1);
      status->UpdateStatusLine("Please Wait...", 2);
    }
    if (!id) return 0;
    CZebDb* db = link.GetDatabase(id->GetDatabaseNum());
    if (!db) AfxThrowInvalidArgException();
    try {
      db->ExecuteSQL(statement);
    } catch (CDBException* e) {
      // Every diagnostic record was read (the reading stops at the first that fails); the
      // caller sees the last one, as the statement's own answer.
      const CString last = LastMessage(e->m_strError);
      e->Delete();
      if (!last.IsEmpty()) messages += "   " + last;
    }
    return 0;
  });
}
