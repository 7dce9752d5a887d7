#pragma once
// CAboutBox, "About Vorn": the picture, the version and the build date; the box grows to fit
// the picture.
#include "shell/app/bitmap_static.h"
#include "ui/dialog.h"

class CAboutBox : public CDialog {
 public:
  enum { IDD = 100 };
  explicit CAboutBox(CWnd* pParent = nullptr);

  CBitmapStatic m_picture;
  CString m_strBuildDate;
  CString m_strVersion;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
};
