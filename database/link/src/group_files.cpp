// The link's group-file commands: the file chosen in the group-file dialog (opening in the
// family's group-file folder), the last file's name and description remembered.
#include "core/messages.h"
#include "core/profile.h"
#include "engine/database_link.h"
#include "link/db_messages.h"
#include "link/group_file.h"
#include "link/selection_dialogs.h"

namespace {

CString GroupFileFolder() {
  CString folder;
  GetPrivateProfileString("Paths", "Torvane Group File Path", "", folder, GetFamilyIniPath());
  return folder;
}

}  // namespace

void CDatabaseLink::SetGroupFileNameDesc(const CString& name, const CString& description) {
  m_strGroupFileName = name;
  m_strGroupFileDescription = description;
}

void CDatabaseLink::GetGroupFileNameDesc(CString& name, CString& description) const {
  name = m_strGroupFileName;
  description = m_strGroupFileDescription;
}

void CDatabaseLink::SaveGroupFile(CDBKeyIDArray& ids) {
  const GroupFileDialog dialog = GetGroupFileDialog();
  if (!dialog) return;
  CGroupFileRequest request;
  request.open = FALSE;
  request.folder = GroupFileFolder();
  request.path = m_strGroupFileName;
  request.description = m_strGroupFileDescription;
  if (dialog(request) != IDOK) return;
  m_strGroupFileName = GroupFileSaveName(request.path);
  m_strGroupFileDescription = request.description;
  CString reason;
  if (!WriteGroupFile(m_strGroupFileName, m_strGroupFileDescription, ids, reason)) {
    AfxMessageBox(reason, MB_OK | MB_ICONEXCLAMATION);
  }
}

int CDatabaseLink::ReadGroupFile(CDBKeyIDArray& ids) {
  const GroupFileDialog dialog = GetGroupFileDialog();
  if (!dialog) return 0;
  CGroupFileRequest request;
  request.open = TRUE;
  request.folder = GroupFileFolder();
  if (dialog(request) != IDOK) return 0;
  m_strGroupFileName = request.path;
  m_strGroupFileDescription = request.description;
  ids.Clean();
  CGroupFileContents contents;
  if (!ReadGroupFileContents(request.path, contents)) {
    ZEBMessageBeep();
    AfxMessageBox("Invalid Group File!", MB_OK);
    return 0;
  }
  if (CDBKeyIDArray* known = GetDBKeyIDArray()) AppendKnownIdentifiers(contents, *known, ids);
  return 1;
}
