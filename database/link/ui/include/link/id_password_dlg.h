#pragma once
// Asks for the password again when a permanent database refused the login. The data source is
// shown as given (the link gives it with its password masked); the user ID cannot be changed
// here.
#include "ui/dialog.h"

class CIDandPasswordDlg : public CDialog {
 public:
  enum { IDD = 106 };
  explicit CIDandPasswordDlg(const char* dataSourceName, CWnd* parent = nullptr);

  CString m_strPassword;
  CString m_strUserID{"xxxx"};
  CString m_strDataSource;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};
