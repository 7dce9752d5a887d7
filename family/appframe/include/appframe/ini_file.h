#pragma once
// CIniFile: reads keys of one INI file (section and key names without regard to case, values
// without their surrounding blanks).
#include "core/cstring.h"

class CIniFile {
 public:
  explicit CIniFile(LPCTSTR lpszPath);

  const CString& GetPath() const { return m_strPath; }
  // The value into the buffer (at most size - 1 characters and the terminator); the number of
  // characters copied, 0 when the key is missing or empty.
  int GetProfile(LPCTSTR lpszSection, LPCTSTR lpszKey, char* lpBuffer, int nSize) const;
  // The value's length; the value is empty when the key is missing.
  int GetProfile(LPCTSTR lpszSection, LPCTSTR lpszKey, CString& rValue) const;
  // 1 with the number when the key holds one; 0, the number unchanged, otherwise.
  int GetProfile(LPCTSTR lpszSection, LPCTSTR lpszKey, int* pValue) const;

 private:
  CString m_strPath;
};
