#include "ui/filedlg.h"

#include <wx/filedlg.h>

#include "text_convert.h"
#include "ui/app.h"
#include "ui/wnd.h"
#include "window_record.h"

namespace {

CFileChooser& Chooser() {
  static CFileChooser chooser;
  return chooser;
}

BOOL ToolkitChooser(const CFileChoice& choice, CWnd* parent, CString& path) {
  long style = choice.open ? wxFD_OPEN : wxFD_SAVE;
  if (choice.open && (choice.flags & OFN_FILEMUSTEXIST)) style |= wxFD_FILE_MUST_EXIST;
  if (!choice.open && (choice.flags & OFN_OVERWRITEPROMPT)) style |= wxFD_OVERWRITE_PROMPT;
  wxFileDialog dialog(vorn::ui::OwnerWindowOf(parent), vorn::ui::ToWx(choice.title), vorn::ui::ToWx(choice.initialDir),
                      vorn::ui::ToWx(choice.fileName), vorn::ui::ToWx(choice.filter), style);
  if (dialog.ShowModal() != wxID_OK) return FALSE;
  path = vorn::ui::FromWx(dialog.GetPath());
  return TRUE;
}

// The part of the name after its folder.
CString NameOf(const CString& path) {
  const int slash = path.ReverseFind('/');
  return slash < 0 ? path : path.Mid(slash + 1);
}

}  // namespace

CFileChooser SetFileChooser(CFileChooser chooser) {
  CFileChooser previous = std::move(Chooser());
  Chooser() = std::move(chooser);
  return previous;
}

CString ToolkitFilter(const CString& filter) {
  CString result = filter;
  while (!result.IsEmpty() && result[result.GetLength() - 1] == '|') result = result.Left(result.GetLength() - 1);
  return result;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpen(bOpenFileDialog),
      m_defExt(lpszDefExt ? lpszDefExt : ""),
      m_fileName(lpszFileName ? lpszFileName : ""),
      m_filter(lpszFilter ? lpszFilter : ""),
      m_pParent(pParentWnd) {
  m_ofn.Flags = dwFlags;
}

INT_PTR CFileDialog::DoModal() {
  CFileChoice choice;
  choice.open = m_bOpen;
  choice.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : (m_bOpen ? "Open" : "Save As");
  choice.initialDir = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
  choice.fileName = m_fileName;
  choice.defaultExt = m_defExt;
  choice.filter = ToolkitFilter(m_filter);
  choice.flags = m_ofn.Flags;
  CString path;
  const BOOL chosen = Chooser() ? Chooser()(choice, path) : ToolkitChooser(choice, m_pParent, path);
  if (!chosen || path.IsEmpty()) return IDCANCEL;
  // A saved name without an extension takes the default one.
  if (!m_bOpen && !m_defExt.IsEmpty() && NameOf(path).Find('.') < 0) {
    path += m_defExt[0] == '.' ? m_defExt : "." + m_defExt;
  }
  m_path = path;
  return IDOK;
}

CString CFileDialog::GetFileName() const { return NameOf(m_path); }

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}
