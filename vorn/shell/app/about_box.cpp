#include "shell/app/about_box.h"

#include "controls/double.h"
#include "model/case/program_version.h"
#include "shell/app/about_geometry.h"
#include "shell/app/shell_ids.h"
#include "shell/app/vorn_app.h"

using namespace vorn::shell;

namespace {

constexpr int kPicture = 1335;
constexpr const char* kBuildDate = "Jun  9 2022";

// A child's rectangle in the dialog's client coordinates.
CRect ChildRect(const CWnd& dialog, const CWnd& child) {
  CRect rect;
  child.GetWindowRect(&rect);
  dialog.ScreenToClient(&rect);
  return rect;
}

}  // namespace

CAboutBox::CAboutBox(CWnd* pParent) : CDialog(IDD, pParent), m_strBuildDate(kBuildDate) {
  m_strVersion = kProgramVersion;
}

void CAboutBox::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPicture, m_picture);
  DDX_Text(pDX, 1333, m_strBuildDate);
  DDX_Text(pDX, 1332, m_strVersion);
}

BOOL CAboutBox::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_picture.SetBitmap(IDB_ABOUT)) return TRUE;
  const CRect picture = ChildRect(*this, m_picture);
  const CSize growth = AboutBoxGrowth(picture, m_picture.GetBitmapSize());
  // The other controls move first, measured against the picture's former place.
  for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    if (child->GetSafeHwnd() == m_picture.GetSafeHwnd()) continue;
    child->MoveWindow(MovedAboutBoxControl(ChildRect(*this, *child), picture, growth));
  }
  m_picture.MoveWindow(picture.left, picture.top, picture.Width() + growth.cx, picture.Height() + growth.cy);
  CRect window;
  GetWindowRect(&window);
  SetWindowPos(nullptr, 0, 0, window.Width() + growth.cx, window.Height() + growth.cy, SWP_NOMOVE | SWP_NOZORDER);
  CenterWindow();
  return TRUE;
}
