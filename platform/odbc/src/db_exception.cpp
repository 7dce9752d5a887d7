#include "odbc/db_exception.h"

#include "driver_api.h"

IMPLEMENT_DYNAMIC(CDBException, CException)

CDBException::CDBException(int retCode, const CString& sqlState, LONG nativeError, const CString& error)
    : m_nRetCode(retCode), m_strError(error), m_strSQLState(sqlState), m_nNativeError(nativeError) {
  m_strStateNativeOrigin.Format("State:%s,Native:%ld,Origin:[VORN]", sqlState.GetString(),
                                static_cast<long>(nativeError));
}

void AfxThrowDBException(int retCode, const char* sqlState, const CString& error) {
  throw new CDBException(retCode, sqlState, 0, error);
}

namespace vorn::odbc::api {

// Drivers put where a message comes from in front of it: "[unixODBC][Driver]text".
static void SplitOrigin(const std::string& message, CString& origin, CString& text) {
  std::size_t i = 0;
  while (i < message.size() && message[i] == '[') {
    const std::size_t close = message.find(']', i);
    if (close == std::string::npos) break;
    i = close + 1;
  }
  origin = CString(message.substr(0, i));
  text = CString(message.substr(i));
}

void ThrowDriverError(int returnCode, const std::vector<Diagnostic>& records) {
  if (records.empty()) {
    AfxThrowDBException(returnCode, "HY000", FormatString("The ODBC call failed (return code %d).", returnCode));
  }
  auto* e = new CDBException(returnCode, records[0].state.c_str(), static_cast<LONG>(records[0].native), "");
  e->m_strStateNativeOrigin.Empty();
  for (const Diagnostic& d : records) {
    CString origin, text;
    SplitOrigin(d.message, origin, text);
    if (!e->m_strError.IsEmpty()) {
      e->m_strError += "\n";
      e->m_strStateNativeOrigin += "\n";
    }
    e->m_strError += text;
    e->m_strStateNativeOrigin.AppendFormat("State:%s,Native:%ld,Origin:%s", d.state.c_str(), d.native,
                                           origin.GetString());
  }
  throw e;
}

}  // namespace vorn::odbc::api
