#pragma once
// CZeb32UpdateInfoDlg: the "Update Information" notice, with the date of the update page in
// blue. The update check of the audit log shows it, once InstallUpdateNotice has made it the
// check's notice (the program calls it at start-up; loading the library also does).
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

// Makes the dialog the update check's notice; calling it again changes nothing.
void InstallUpdateNotice();
