#pragma once
// The file dialog: open or save, with the system's filter strings ("Vorn Files (*.vrn)|*.vrn|
// All Files (*.*)|*.*||"). What the user picks comes from a replaceable chooser: the toolkit's
// file dialog, or in tests a scripted answer.
#include <functional>

#include "core/cstring.h"
#include "ui/winuser.h"

class CWnd;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAME {
  DWORD Flags = 0;
  LPCTSTR lpstrInitialDir = nullptr;
  LPCTSTR lpstrTitle = nullptr;
};

// What a chooser is asked: the kind, the title, the start folder and name, the filter.
struct CFileChoice {
  BOOL open = TRUE;
  CString title;
  CString initialDir;
  CString fileName;
  CString defaultExt;
  CString filter;  // the toolkit's form: "text|pattern|text|pattern"
  DWORD flags = 0;
};

// Returns TRUE with the full path chosen, FALSE when cancelled.
using CFileChooser = std::function<BOOL(const CFileChoice& choice, CString& path)>;
// Installs a chooser; returns the one before. An empty chooser restores the toolkit's dialog.
CFileChooser SetFileChooser(CFileChooser chooser);

class CFileDialog {
 public:
  CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
              DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
              CWnd* pParentWnd = nullptr);
  virtual ~CFileDialog() = default;

  // IDOK with a path, or IDCANCEL.
  virtual INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;

  OPENFILENAME m_ofn;

 private:
  BOOL m_bOpen;
  CString m_defExt;
  CString m_fileName;
  CString m_filter;
  CWnd* m_pParent;
  CString m_path;
};

// The toolkit's form of a filter string: the pairs without the closing bars.
CString ToolkitFilter(const CString& filter);
