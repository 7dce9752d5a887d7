#include "ui/recentfiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/profile.h"
#include "ui/menu.h"

namespace {

// The popup holding an item of the range and that item's position; nullptr when none does.
CMenu* FindRangeItem(CMenu* menu, UINT first, UINT last, int& position) {
  if (!menu) return nullptr;
  const int count = menu->GetMenuItemCount();
  for (int i = 0; i < count; ++i) {
    if (CMenu* sub = menu->GetSubMenu(i)) {
      if (CMenu* found = FindRangeItem(sub, first, last, position)) return found;
      continue;
    }
    const UINT id = menu->GetMenuItemID(i);
    if (id >= first && id <= last && menu->GetMenuItemID(i) != static_cast<UINT>(-1)) {
      if (menu->GetWxMenuBar()) return nullptr;
      position = i;
      return menu;
    }
  }
  return nullptr;
}

CString CurrentFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? CString() : CString(folder.string().c_str());
}

CString DoubledAmpersands(const CString& text) {
  CString out;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] == '&') out += '&';
    out += text[i];
  }
  return out;
}

}  // namespace

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize)
    : m_nStart(nStart),
      m_strSection(lpszSection ? lpszSection : "Recent File List"),
      m_strEntryFormat(lpszEntryFormat ? lpszEntryFormat : "File%d"),
      m_nSize(std::max(1, nSize)) {}

CString CRecentFileList::operator[](int index) const {
  return index >= 0 && index < GetCount() ? m_paths[static_cast<size_t>(index)] : CString();
}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
  if (!lpszPathName || !*lpszPathName) return;
  const CString path(lpszPathName);
  m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
  m_paths.insert(m_paths.begin(), path);
  if (GetCount() > m_nSize) m_paths.resize(static_cast<size_t>(m_nSize));
}

void CRecentFileList::Remove(int index) {
  if (index >= 0 && index < GetCount()) m_paths.erase(m_paths.begin() + index);
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir) const {
  strName.Empty();
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  const CString& path = m_paths[static_cast<size_t>(nIndex)];
  CString folder(lpszCurDir ? lpszCurDir : "");
  if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/') folder += '/';
  strName = !folder.IsEmpty() && path.GetLength() > folder.GetLength() && path.Left(folder.GetLength()) == folder
                ? path.Mid(folder.GetLength())
                : path;
  return !strName.IsEmpty();
}

void CRecentFileList::ReadList() {
  m_paths.clear();
  for (int i = 0; i < m_nSize; ++i) {
    CString key;
    key.Format(m_strEntryFormat.GetString(), i + 1);
    const CString path = GetProfileString(m_strSection, key, "");
    if (!path.IsEmpty() && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end()) m_paths.push_back(path);
  }
}

void CRecentFileList::WriteList() const {
  for (int i = 0; i < m_nSize; ++i) {
    CString key;
    key.Format(m_strEntryFormat.GetString(), i + 1);
    // Empty entries are taken out of the profile.
    WriteProfileString(m_strSection, key, i < GetCount() ? m_paths[static_cast<size_t>(i)].GetString() : nullptr);
  }
}

void CRecentFileList::UpdateMenu(CMenu* pMenu) const {
  int position = 0;
  const UINT last = m_nStart + static_cast<UINT>(m_nSize) - 1;
  CMenu* popup = FindRangeItem(pMenu, m_nStart, last, position);
  if (!popup) return;
  for (UINT id = m_nStart; id <= last; ++id) popup->DeleteMenu(id, MF_BYCOMMAND);
  if (GetCount() == 0) {
    popup->InsertMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_STRING | MF_GRAYED, m_nStart, "Recent File");
    return;
  }
  const CString folder = CurrentFolder();
  for (int i = 0; i < GetCount(); ++i) {
    CString name;
    GetDisplayName(name, i, folder);
    CString text;
    text.Format("&%d %s", i + 1, DoubledAmpersands(name).GetString());
    popup->InsertMenu(static_cast<UINT>(position + i), MF_BYPOSITION | MF_STRING, m_nStart + static_cast<UINT>(i), text);
  }
}
