#include "engine/exception_handler.h"

#include "core/messages.h"
#include "engine/db_library.h"
#include "odbc/db_exception.h"

CExceptionHandler::CExceptionHandler(CException* e, const char* location) {
  CString text;
  UINT messageId = 0;
  if (e->IsKindOf(RUNTIME_CLASS(CMemoryException))) {
    messageId = 3;
  } else if (auto* db = DYNAMIC_DOWNCAST(CDBException, e)) {
    text = db->m_strError;
  } else if (e->IsKindOf(RUNTIME_CLASS(CFileException))) {
    AfxMessageBox("File exception occurred-CEXHAND", MB_OK);
  } else if (e->IsKindOf(RUNTIME_CLASS(CResourceException))) {
    messageId = 5;
  } else if (e->IsKindOf(RUNTIME_CLASS(CArchiveException))) {
    AfxMessageBox("Archive exception occurred.-CEXHAND", MB_OK);
  } else if (e->IsKindOf(RUNTIME_CLASS(CNotSupportedException))) {
    messageId = 6;
  }
  if (messageId) {
    try {
      LoadDllString(text, messageId);
    } catch (CException* missing) {
      missing->Delete();
    }
  }
  if (location) text += location;
  AfxMessageBox(text, MB_OK);
}

void ReportException(CException* e, const char* sourceUnit, UINT line) {
  CString location;
  try {
    CString format;
    LoadDllString(format, 20);
    location.Format(format, line, sourceUnit);
  } catch (CException* missing) {
    missing->Delete();
  }
  CExceptionHandler(e, location);
}
