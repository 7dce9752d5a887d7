#include "link/id_password_dlg.h"

#include "link/login_prompt.h"
#include "link_dialogs_install.h"
#include "ui/controls.h"

CIDandPasswordDlg::CIDandPasswordDlg(const char* dataSourceName, CWnd* parent)
    : CDialog(IDD, parent), m_strDataSource(dataSourceName) {}

void CIDandPasswordDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, 1051, m_strPassword);
  DDX_Text(pDX, 1050, m_strUserID);
  DDX_Text(pDX, 1052, m_strDataSource);
}

BOOL CIDandPasswordDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  if (CWnd* password = GetDlgItem(1051)) password->SetFocus();
  return FALSE;
}

namespace {

int AskWithDialog(const CString& dataSource, const CString& userID, CString& password) {
  CIDandPasswordDlg dialog(dataSource);
  dialog.m_strUserID = userID;
  const int answer = static_cast<int>(dialog.DoModal());
  if (answer == IDOK) password = dialog.m_strPassword;
  return answer == IDOK ? IDOK : IDCANCEL;
}

}  // namespace

void link_dialogs::InstallLoginPrompt() { SetLoginPrompt(AskWithDialog); }
