#pragma once
// CZebAboutDlg: the family's about box: the application's icon, name and version, the
// installation date of ZEB32.INI, a list of contacts ("name<TAB>telephone" lines) and a
// button that opens the update page. It is a dialog of this library whatever module runs it.
#include "ui/controls.h"
#include "ui/dialog.h"

class CZebAboutDlg : public CDialog {
 public:
  enum {
    IDD = 330,
    IDC_ABOUT_ICON = 1001,
    IDC_INSTALLATION_DATE = 1002,
    IDC_APPLICATION_NAME = 1003,
    IDC_VERSION = 1004,
    IDC_BUILD_DATE = 1005,
    IDC_SYSTEM_UPDATES = 1008,
    IDC_CONTACTS = 1015,
  };

  CZebAboutDlg(const CString& name, const CString& version, const CString& contacts, HICON icon,
               CWnd* pParent = nullptr);
  ~CZebAboutDlg() override;

  INT_PTR DoModal() override;

  // Shows the box, without a parent, until it is closed.
  static void ZebAboutDlg(const CString& name, const CString& version, const CString& contacts, HICON icon);
  static void ZebAboutDlg(const char* name, const char* version, const char* contacts, HICON icon);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnViewSystemUpdateInfo();
  DECLARE_MESSAGE_MAP()

  CListCtrl m_contacts;
  CString m_strName;
  CString m_strVersion;
  CString m_strContacts;
  HICON m_hIcon;
};
