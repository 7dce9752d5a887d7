#pragma once
// The recent-file list: the paths opened last, newest first, kept in the application profile
// (section "Recent File List", keys "File1" ...), and shown in a menu as the items of the
// commands from ID_FILE_MRU_FILE1 on ("&1 name" ...) in place of the first one.
#include <vector>

#include "core/cstring.h"
#include "ui/winuser.h"

class CMenu;

constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;
constexpr UINT ID_FILE_MRU_LAST = 0xE11F;

class CRecentFileList {
 public:
  CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize);

  int GetSize() const { return m_nSize; }
  // The entries that are not empty, newest first.
  int GetCount() const { return static_cast<int>(m_paths.size()); }
  CString operator[](int index) const;
  // Puts the path first (moving it up when it is on the list already); the oldest entry drops out.
  void Add(LPCTSTR lpszPathName);
  void Remove(int index);
  // The name to show for an entry: the path relative to the current folder when it is inside
  // it, else the whole path; FALSE and empty past the list.
  BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir) const;
  void ReadList();
  void WriteList() const;
  // Replaces the menu's recent-file items by the list (or the first item, greyed, named
  // "Recent File" when the list is empty). Nothing happens in a menu without them.
  void UpdateMenu(CMenu* pMenu) const;

 private:
  UINT m_nStart;
  CString m_strSection;
  CString m_strEntryFormat;
  int m_nSize;
  std::vector<CString> m_paths;
};
