#pragma once
// CZeb32UpdateInfoDlg: the "Update Information" notice, with the date of the update page in
// blue. The update check of the audit log shows it (through the notice it installs when this
// library is loaded).
#include "controls/typed_static.h"
#include "gdi/gdiobject.h"
#include "ui/controls.h"
#include "ui/dialog.h"

class CZeb32UpdateInfoDlg : public CDialog {
 public:
  enum { IDD = 336, IDC_UPDATE_DATE = 1013, IDC_UPDATE_PICTURE = 1014, IDB_UPDATE_PICTURE = 337 };

  explicit CZeb32UpdateInfoDlg(const CString& date, CWnd* pParent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  CString m_strDate;
  CStringStatic m_dateField;

 private:
  CStatic m_picture;
  CBitmap m_bitmap;
};
