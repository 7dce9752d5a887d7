#include "ui/find_dialog.h"

#include <map>
#include <string>

#include <wx/dialog.h>

#include "platform_ui_resources.h"
#include "ui/controls.h"

IMPLEMENT_DYNAMIC(CFindReplaceDialog, CDialog)

BEGIN_MESSAGE_MAP(CFindReplaceDialog, CDialog)
  ON_EN_CHANGE(1152, OnChangeText)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

constexpr int IDC_FIND_TEXT = 1152;
constexpr int IDC_WHOLE_WORD = 1040;
constexpr int IDC_MATCH_CASE = 1041;
constexpr int IDC_UP = 1056;
constexpr int IDC_DOWN = 1057;
constexpr int IDC_DIRECTION = 1072;

}  // namespace

UINT RegisterWindowMessage(LPCTSTR lpString) {
  static std::map<std::string, UINT> messages;
  if (!lpString || !*lpString) return 0;
  const auto [entry, added] = messages.emplace(lpString, 0xC000 + static_cast<UINT>(messages.size()));
  return entry->second;
}

HINSTANCE AfxGetLayerResources() { return platform_ui_resources(); }

CFindReplaceDialog::CFindReplaceDialog() : CDialog(IDD) {
  m_fr.lStructSize = sizeof m_fr;
  m_fr.lCustData = reinterpret_cast<LPARAM>(this);
}

BOOL CFindReplaceDialog::Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR, DWORD dwFlags, CWnd* pParentWnd) {
  if (!bFindDialogOnly) return FALSE;
  m_strFindWhat = lpszFindWhat ? lpszFindWhat : "";
  m_fr.lpstrFindWhat = m_strFindWhat.GetString();
  m_fr.Flags = dwFlags;
  m_fr.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
  return CDialog::Create(IDD, pParentWnd);
}

CFindReplaceDialog* CFindReplaceDialog::GetNotifier(LPARAM lParam) {
  const auto* fr = reinterpret_cast<const FINDREPLACE*>(lParam);
  return fr ? reinterpret_cast<CFindReplaceDialog*>(fr->lCustData) : nullptr;
}

wxWindow* CFindReplaceDialog::CreateDialogWindow(wxWindow* parent, CString& error) {
  CResourceModuleScope scope(AfxGetLayerResources());
  return CDialog::CreateDialogWindow(parent, error);
}

BOOL CFindReplaceDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_FIND_TEXT, m_strFindWhat);
  CheckDlgButton(IDC_WHOLE_WORD, (m_fr.Flags & FR_WHOLEWORD) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MATCH_CASE, (m_fr.Flags & FR_MATCHCASE) ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(IDC_UP, IDC_DOWN, (m_fr.Flags & FR_DOWN) ? IDC_DOWN : IDC_UP);
  const auto hideOrDisable = [this](DWORD hide, DWORD disable, std::initializer_list<int> ids) {
    for (int id : ids) {
      CWnd* item = GetDlgItem(id);
      if (!item) continue;
      if (m_fr.Flags & hide) item->ShowWindow(SW_HIDE);
      if (m_fr.Flags & disable) item->EnableWindow(FALSE);
    }
  };
  hideOrDisable(FR_HIDEUPDOWN, FR_NOUPDOWN, {IDC_UP, IDC_DOWN, IDC_DIRECTION});
  hideOrDisable(FR_HIDEWHOLEWORD, FR_NOWHOLEWORD, {IDC_WHOLE_WORD});
  hideOrDisable(FR_HIDEMATCHCASE, FR_NOMATCHCASE, {IDC_MATCH_CASE});
  if (auto* dialog = dynamic_cast<wxDialog*>(GetWxWindow())) {
    dialog->Layout();
    dialog->Fit();
  }
  OnChangeText();
  return TRUE;
}

void CFindReplaceDialog::OnChangeText() {
  if (CWnd* findNext = GetDlgItem(IDOK)) findNext->EnableWindow(GetDlgItemText(IDC_FIND_TEXT, m_strFindWhat) > 0);
  m_fr.lpstrFindWhat = m_strFindWhat.GetString();
}

void CFindReplaceDialog::OnOK() {
  GetDlgItemText(IDC_FIND_TEXT, m_strFindWhat);
  if (m_strFindWhat.IsEmpty()) return;
  m_fr.lpstrFindWhat = m_strFindWhat.GetString();
  DWORD flags = FR_FINDNEXT | (m_fr.Flags & ~(FR_FINDNEXT | FR_DIALOGTERM | FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE));
  if (IsDlgButtonChecked(IDC_WHOLE_WORD)) flags |= FR_WHOLEWORD;
  if (IsDlgButtonChecked(IDC_MATCH_CASE)) flags |= FR_MATCHCASE;
  if (GetCheckedRadioButton(IDC_UP, IDC_DOWN) != IDC_UP) flags |= FR_DOWN;
  m_fr.Flags = flags;
  Notify();
}

void CFindReplaceDialog::OnCancel() {
  m_fr.Flags = (m_fr.Flags & ~FR_FINDNEXT) | FR_DIALOGTERM;
  Notify();
  DestroyWindow();
}

void CFindReplaceDialog::OnClose() { OnCancel(); }

void CFindReplaceDialog::Notify() {
  static const UINT message = RegisterWindowMessage(FINDMSGSTRING);
  if (::IsWindow(m_fr.hwndOwner)) ::SendMessage(m_fr.hwndOwner, message, 0, reinterpret_cast<LPARAM>(&m_fr));
}

void CFindReplaceDialog::PostNcDestroy() { delete this; }
