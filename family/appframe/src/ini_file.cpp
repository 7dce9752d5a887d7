#include "appframe/ini_file.h"

#include <cctype>
#include <cstdlib>

#include "core/profile.h"

CIniFile::CIniFile(LPCTSTR lpszPath) : m_strPath(lpszPath ? lpszPath : "") {}

int CIniFile::GetProfile(LPCTSTR lpszSection, LPCTSTR lpszKey, char* lpBuffer, int nSize) const {
  if (!lpBuffer || nSize <= 0 || !lpszSection || !lpszKey) return 0;
  return static_cast<int>(
      GetPrivateProfileString(lpszSection, lpszKey, "", lpBuffer, static_cast<DWORD>(nSize), m_strPath));
}

int CIniFile::GetProfile(LPCTSTR lpszSection, LPCTSTR lpszKey, CString& rValue) const {
  rValue.Empty();
  if (!lpszSection || !lpszKey) return 0;
  return static_cast<int>(GetPrivateProfileString(lpszSection, lpszKey, "", rValue, m_strPath));
}

int CIniFile::GetProfile(LPCTSTR lpszSection, LPCTSTR lpszKey, int* pValue) const {
  CString text;
  if (!pValue || GetProfile(lpszSection, lpszKey, text) == 0) return 0;
  const char* start = text.GetString();
  char* end = nullptr;
  const long value = std::strtol(start, &end, 10);
  if (end == start) return 0;
  *pValue = static_cast<int>(value);
  return 1;
}
