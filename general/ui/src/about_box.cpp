#include "general/ui/about_box.h"

#include <wx/utils.h>

#include "general/about_box_texts.h"
#include "general/update_notice.h"
#include "ploska_resources.h"
#include "ui/ddx.h"
#include "ui/msgmap.h"

BEGIN_MESSAGE_MAP(CZebAboutDlg, CDialog)
  ON_BN_CLICKED(IDC_SYSTEM_UPDATES, OnViewSystemUpdateInfo)
END_MESSAGE_MAP()

CZebAboutDlg::CZebAboutDlg(const CString& name, const CString& version, const CString& contacts, HICON icon,
                           CWnd* pParent)
    : CDialog(IDD, pParent), m_strName(name), m_strVersion(version), m_strContacts(contacts), m_hIcon(icon) {}

CZebAboutDlg::~CZebAboutDlg() = default;

INT_PTR CZebAboutDlg::DoModal() {
  CResourceModuleScope resources(general::PloskaResources());
  return CDialog::DoModal();
}

void CZebAboutDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CONTACTS, m_contacts);
}

BOOL CZebAboutDlg::OnInitDialog() {
  CenterWindow();
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_APPLICATION_NAME, m_strName);
  SetDlgItemText(IDC_VERSION, "Version: " + m_strVersion);
  SetDlgItemText(IDC_INSTALLATION_DATE, general::InstallationDateText());
  SendDlgItemMessage(IDC_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(m_hIcon));

  CRect list;
  m_contacts.GetClientRect(&list);
  m_contacts.InsertColumn(0, "Contact", LVCFMT_LEFT, list.Width() / 2);
  m_contacts.InsertColumn(1, "Phone", LVCFMT_LEFT, list.Width() / 2);
  int row = 0;
  for (const general::ContactRow& contact : general::ContactRows(m_strContacts)) {
    m_contacts.InsertItem(row, contact.contact);
    m_contacts.SetItemText(row, 1, contact.phone);
    ++row;
  }
  return TRUE;
}

void CZebAboutDlg::OnViewSystemUpdateInfo() {
  // The update page is a web page: the desktop's viewer shows it.
  general::ViewSystemUpdateInfo([](const CString& path) { wxLaunchDefaultBrowser("file://" + wxString::FromUTF8(path)); });
}

void CZebAboutDlg::ZebAboutDlg(const CString& name, const CString& version, const CString& contacts, HICON icon) {
  CZebAboutDlg box(name, version, contacts, icon);
  box.DoModal();
}

void CZebAboutDlg::ZebAboutDlg(const char* name, const char* version, const char* contacts, HICON icon) {
  ZebAboutDlg(CString(name), CString(version), CString(contacts), icon);
}
