#include "link/db_messages.h"

#include "core/messages.h"
#include "engine/db_library.h"
#include "engine/exception_handler.h"

CResourceMessage::CResourceMessage(UINT id, UINT type, BOOL show, const CString& detail) : m_nMessageId(id) {
  if (show) Show(id, type, detail);
}

int CResourceMessage::Show(UINT id, UINT type, const CString& detail) {
  if (id != 0) m_nMessageId = id;
  try {
    CString text;
    LoadDllString(text, m_nMessageId);
    return AfxMessageBox(text + detail, type);
  } catch (CException* e) {
    ReportException(e, "CMSG", __LINE__);
    e->Delete();
    return IDCANCEL;
  }
}

void ZEBMessageBeep() { MessageBeep(0xFFFFFFFF); }
