#include "engine/db_library.h"

#include <cstring>
#include <new>

#include "core/profile.h"
#include "core/resources.h"
#include "engine/exception_handler.h"

void LoadDllString(CString& text, UINT id) {
  const CResourceModule* module = FindResourceModule("dorvas32");
  const char* found = module ? module->FindString(id) : nullptr;
  if (!found) AfxThrowResourceException();
  text = found;
}

void ReportDBException(CException* e, const char* sourceUnit, UINT line) { ReportException(e, sourceUnit, line); }

double* ExpandDoubleVector(double* values, int* count, int extra) {
  if (!values) return nullptr;
  auto* grown = new (std::nothrow) double[static_cast<std::size_t>(*count + extra)]();
  if (!grown) return nullptr;
  std::memcpy(grown, values, sizeof(double) * static_cast<std::size_t>(*count));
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
