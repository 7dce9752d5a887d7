#include "ui/file_dialog.h"

#include <wx/filedlg.h>
#include <wx/filedlgcustomize.h>
#include <wx/filename.h>

#include <memory>

#include "text_convert.h"
#include "window_record.h"

namespace {

wxDialog* g_openFileDialog = nullptr;

// The toolkit's wildcard of the system's filter: pairs end with "||", "*.*" is every file.
wxString Wildcard(const CString& filter) {
  wxString wildcard = vorn::ui::ToWx(filter);
  while (wildcard.EndsWith("|")) wildcard.RemoveLast();
  wxString result;
  bool pattern = false;
  for (const wxString& part : wxSplit(wildcard, '|', '\0')) {
    if (!result.empty()) result += '|';
    wxString piece = part;
    if (pattern) piece.Replace("*.*", "*");
    result += piece;
    pattern = !pattern;
  }
  return result;
}

}  // namespace

// The text field under the chooser: filled from the dialog, read back on OK, and the dialog told
// of each selection.
class CFileDialog::TextFieldHook : public wxFileDialogCustomizeHook {
 public:
  TextFieldHook(CFileDialog& owner, wxFileDialog& chooser) : owner_(owner), chooser_(chooser) {}
  void AddCustomControls(wxFileDialogCustomize& customizer) override {
    field_ = customizer.AddTextCtrl(vorn::ui::ToWx(owner_.m_fieldLabel));
    field_->SetValue(vorn::ui::ToWx(owner_.m_fieldText));
    if (owner_.m_bFieldReadOnly) field_->Disable();
  }
  void UpdateCustomControls() override {
    owner_.OnFileSelected(vorn::ui::FromWx(chooser_.GetCurrentlySelectedFilename()));
  }
  void TransferDataFromCustomControls() override {
    if (field_) owner_.m_fieldText = vorn::ui::FromWx(field_->GetValue());
  }
  void Show(const CString& text) {
    if (field_) field_->SetValue(vorn::ui::ToWx(text));
  }

 private:
  CFileDialog& owner_;
  wxFileDialog& chooser_;
  wxFileDialogTextCtrl* field_ = nullptr;
};

void CFileDialog::AddTextField(const CString& label, const CString& text, BOOL readOnly) {
  m_fieldLabel = label.IsEmpty() ? CString(" ") : label;
  m_fieldText = text;
  m_bFieldReadOnly = readOnly;
}

void CFileDialog::SetTextField(const CString& text) {
  m_fieldText = text;
  if (m_pFieldHook) m_pFieldHook->Show(text);
}

void CFileDialog::OnFileSelected(const CString&) {}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_defaultExtension(lpszDefExt ? lpszDefExt : ""),
      m_fileName(lpszFileName ? lpszFileName : ""),
      m_filter(lpszFilter ? lpszFilter : ""),
      m_pParentWnd(pParentWnd) {
  m_ofn.lStructSize = sizeof m_ofn;
  m_ofn.Flags = dwFlags;
  m_ofn.lpstrDefExt = m_defaultExtension.GetString();
  m_ofn.lpstrFilter = m_filter.GetString();
}

INT_PTR CFileDialog::DoModal() {
  long style = m_bOpenFileDialog ? wxFD_OPEN : wxFD_SAVE;
  if (m_ofn.Flags & OFN_OVERWRITEPROMPT) style |= wxFD_OVERWRITE_PROMPT;
  if (m_ofn.Flags & OFN_FILEMUSTEXIST) style |= wxFD_FILE_MUST_EXIST;
  const bool pattern = m_fileName.FindOneOf("*?") >= 0;
  // The hook outlives the chooser it is given to.
  std::unique_ptr<TextFieldHook> hook;
  wxFileDialog dialog(vorn::ui::OwnerWindowOf(m_pParentWnd), vorn::ui::ToWx(m_ofn.lpstrTitle ? m_ofn.lpstrTitle : ""),
                      vorn::ui::ToWx(m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : ""),
                      pattern ? wxString() : vorn::ui::ToWx(m_fileName),
                      m_filter.IsEmpty() ? wxString(wxFileSelectorDefaultWildcardStr) : Wildcard(m_filter), style);
  if (!m_fieldLabel.IsEmpty()) {
    hook = std::make_unique<TextFieldHook>(*this, dialog);
    dialog.SetCustomizeHook(*hook);
  }
  m_pFieldHook = hook.get();
  wxDialog* outer = g_openFileDialog;
  g_openFileDialog = &dialog;
  const int answer = dialog.ShowModal();
  g_openFileDialog = outer;
  m_pFieldHook = nullptr;
  if (answer != wxID_OK) return IDCANCEL;
  wxFileName chosen(dialog.GetPath());
  if (!m_defaultExtension.IsEmpty() && !chosen.HasExt()) chosen.SetExt(vorn::ui::ToWx(m_defaultExtension));
  m_path = vorn::ui::FromWx(chosen.GetFullPath());
  return IDOK;
}

wxDialog* AfxGetOpenFileDialog() { return g_openFileDialog; }

CString CFileDialog::GetFileName() const {
  const int slash = m_path.ReverseFind('/');
  return m_path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}
