#include "general/ui/update_info_dlg.h"

#include "general/update_notice.h"
#include "ploska_resources.h"
#include "ui/app.h"
#include "ui/ddx.h"

CZeb32UpdateInfoDlg::CZeb32UpdateInfoDlg(const CString& date, CWnd* pParent) : CDialog(IDD, pParent), m_strDate(date) {}

void CZeb32UpdateInfoDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_UPDATE_DATE, m_dateField);
  DDX_Control(pDX, IDC_UPDATE_PICTURE, m_picture);
}

BOOL CZeb32UpdateInfoDlg::OnInitDialog() {
  CenterWindow();
  CDialog::OnInitDialog();
  m_dateField.SetTextColor(RGB(0, 0, 255));
  m_dateField = m_strDate;
  if (m_bitmap.GetSafeHandle() || m_bitmap.LoadBitmap(IDB_UPDATE_PICTURE)) m_picture.SetBitmap(m_bitmap);
  return TRUE;
}

namespace {

general::UpdateNoticeShower g_boxNotice = nullptr;

// The update check's notice: this library's dialog, or its message box where no toolkit runs.
void ShowUpdateNotice(const CString& date) {
  if (!AfxIsUiRunning()) {
    if (g_boxNotice) g_boxNotice(date);
    return;
  }
  CResourceModuleScope resources(general::PloskaResources());
  CZeb32UpdateInfoDlg notice(date);
  notice.DoModal();
}

}  // namespace

void InstallUpdateNotice() {
  // Once: the shower it replaces is the message box it falls back to.
  static const bool installed = (g_boxNotice = general::SetUpdateNoticeShower(&ShowUpdateNotice), true);
  (void)installed;
}

namespace {

const bool kNoticeInstalled = (InstallUpdateNotice(), true);

}  // namespace
