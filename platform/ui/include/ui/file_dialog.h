#pragma once
// The open and save dialogs: the desktop's file chooser. Filters are given the system's way,
// "Text (*.txt)|*.txt|All Files (*.*)|*.*||", where "*.*" means every file; an initial file
// name with wildcards is a pattern, not a name; the default extension is added to a chosen name
// that has none.
#include "core/cstring.h"
#include "ui/winuser.h"

class CWnd;
class wxDialog;

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAME {
  DWORD lStructSize;
  HWND hwndOwner;
  LPCSTR lpstrFilter;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  LPCSTR lpstrDefExt;
};

class CFileDialog {
 public:
  explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                       CWnd* pParentWnd = nullptr);
  virtual ~CFileDialog() = default;

  // IDOK with the chosen file, or IDCANCEL.
  virtual INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;
  CString GetFileExt() const;

  // The caller may set the title (lpstrTitle) and the starting folder (lpstrInitialDir).
  OPENFILENAME m_ofn{};

  // A labelled text field shown with the chooser, set up before DoModal; after IDOK it holds
  // what the field held. A read-only field shows what the dialog puts in it.
  void AddTextField(const CString& label, const CString& text, BOOL readOnly);
  CString GetTextField() const { return m_fieldText; }
  // While the chooser is open (from OnFileSelected): shows the text in the field.
  void SetTextField(const CString& text);

 protected:
  // Told when the user selects another file in the chooser (empty: no file).
  virtual void OnFileSelected(const CString& path);

 private:
  BOOL m_bOpenFileDialog;
  CString m_defaultExtension;
  CString m_fileName;
  CString m_filter;
  CWnd* m_pParentWnd;
  CString m_path;
  CString m_fieldLabel;
  CString m_fieldText;
  BOOL m_bFieldReadOnly = FALSE;
  class TextFieldHook;
  TextFieldHook* m_pFieldHook = nullptr;
};

// The desktop's file chooser while a CFileDialog shows it (nullptr otherwise), for code that
// drives it, such as the GUI tests: the toolkit does not count it among its top-level windows.
wxDialog* AfxGetOpenFileDialog();
