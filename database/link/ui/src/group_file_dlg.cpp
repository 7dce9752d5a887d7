#include "link/group_file_dlg.h"

#include <filesystem>
#include <system_error>

#include "core/messages.h"
#include "link/db_messages.h"
#include "link/group_file.h"
#include "link/selection_dialogs.h"
#include "link_dialogs_install.h"

namespace {

constexpr const char* kFilter = "Group file (*.grp)|*.grp|All Files (*.*)|*.*||";

bool IsFile(const CString& path) {
  std::error_code ignored;
  return !path.IsEmpty() && std::filesystem::is_regular_file(path.str(), ignored);
}

}  // namespace

CGroupFileDialog::CGroupFileDialog(BOOL bOpenFileDialog, const CString& description, const char* defaultExtension,
                                   const char* fileName, DWORD flags, const char* filter, CWnd* parent)
    : CFileDialog(bOpenFileDialog, defaultExtension, fileName, flags, filter, parent),
      m_bOpenMode(bOpenFileDialog),
      m_strDescription(description) {
  m_ofn.lpstrTitle = bOpenFileDialog ? "Open" : "Save As";
  AddTextField("Description:", m_strDescription, bOpenFileDialog);
}

void CGroupFileDialog::OnFileSelected(const CString& path) {
  if (!IsFile(path) || path == m_strFileName) return;
  m_strFileName = path;
  CString description;
  if (!ReadGroupFileDescription(path, description)) {
    ZEBMessageBeep();
    AfxMessageBox("This file is NOT a ZEB Group File", MB_OK);
    description = " ";
  }
  m_strDescription = description;
  SetTextField(description);
}

INT_PTR CGroupFileDialog::DoModal() {
  const INT_PTR answer = CFileDialog::DoModal();
  if (answer != IDOK) return answer;
  if (!m_bOpenMode) {
    m_strDescription = GetTextField();
  } else if (!ReadGroupFileDescription(GetPathName(), m_strDescription)) {
    // The chooser may not have told of the last selection: the chosen file decides.
    m_strDescription = " ";
  }
  return answer;
}

namespace {

// The link's group-file dialog. Saving must let a new name be typed, so the file need not exist.
int AskGroupFile(CGroupFileRequest& request) {
  const DWORD flags = request.open ? OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST
                                   : OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  CGroupFileDialog dialog(request.open, request.open ? CString() : request.description, nullptr,
                          request.open ? nullptr : request.path.GetString(), flags, kFilter, nullptr);
  dialog.m_ofn.lpstrInitialDir = request.folder.IsEmpty() ? nullptr : request.folder.GetString();
  if (dialog.DoModal() != IDOK) return IDCANCEL;
  request.path = dialog.GetPathName();
  request.description = dialog.GetDescription();
  return IDOK;
}

}  // namespace

void link_dialogs::InstallGroupFileDialog() { SetGroupFileDialog(AskGroupFile); }
