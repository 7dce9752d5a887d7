#include "engine/db_library.h"

#include <cstring>

#include "core/messages.h"
#include "core/profile.h"
#include "core/resources.h"
#include "odbc/db_exception.h"

void LoadDllString(CString& text, UINT id) {
  const CResourceModule* module = FindResourceModule("dorvas32");
  const char* found = module ? module->FindString(id) : nullptr;
  if (!found) AfxThrowResourceException();
  text = found;
}

void ReportDBException(CException* e, const char* sourceUnit, UINT line) {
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
  CString location;
  try {
    if (messageId) LoadDllString(text, messageId);
    CString format;
    LoadDllString(format, 20);
    location.Format(format, line, sourceUnit);
  } catch (CException* missing) {
    missing->Delete();
  }
  AfxMessageBox(text + location, MB_OK);
}

double* ExpandDoubleVector(double* values, int* count, int extra) {
  auto* grown = new double[*count + extra]();
  if (values) std::memcpy(grown, values, sizeof(double) * static_cast<std::size_t>(*count));
  delete[] values;
  *count += extra;
  return grown;
}

void GetUserIDFromZEBINI(CString& user, int databaseNum) {
  user.Empty();
  CString entry;
  GetPrivateProfileString("ODBC32 Info", FormatString("DB%dConnect", databaseNum), "", entry, GetFamilyIniPath());
  const int at = entry.Find("UID=");
  if (at <= 0) return;
  const int from = at + 4;
  const int end = entry.Find(';', from);
  user = end < 0 ? entry.Mid(from) : entry.Mid(from, end - from);
}
