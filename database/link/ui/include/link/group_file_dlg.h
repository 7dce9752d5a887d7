#pragma once
// The open and save dialog of group files: the desktop's chooser with a description field. A
// file selected in the chooser is checked to be a group file and its description shown; when
// saving, the user types the description that goes into the new file.
#include "ui/file_dialog.h"

class CGroupFileDialog : public CFileDialog {
 public:
  CGroupFileDialog(BOOL bOpenFileDialog, const CString& description, const char* defaultExtension,
                   const char* fileName, DWORD flags, const char* filter, CWnd* parent);

  INT_PTR DoModal() override;
  // After DoModal: the description typed (saving), or the chosen file's (opening).
  CString& GetDescription() { return m_strDescription; }

 protected:
  void OnFileSelected(const CString& path) override;

 private:
  BOOL m_bOpenMode;
  CString m_strFileName;
  CString m_strDescription;
};
