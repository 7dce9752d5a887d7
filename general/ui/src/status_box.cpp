#include "general/ui/status_box.h"

#include <wx/utils.h>

#include "ploska_resources.h"
#include "ui/app.h"
#include "ui/ddx.h"
#include "ui/msgmap.h"

namespace {

// Enough for any burst of waiting messages, and an end to one that never stops.
constexpr int kMessagesPerCall = 1000;

}  // namespace

BEGIN_MESSAGE_MAP(CStatusBoxDlg, CDialog)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CStatusBoxDlg::CStatusBoxDlg(BOOL bCreate, CWnd* pParent, BOOL bCancelable)
    : CDialog(IDD, pParent), m_bCancelable(bCancelable) {
  if (bCreate) Create(pParent);
}

CStatusBoxDlg::~CStatusBoxDlg() { CloseStatusBox(); }

BOOL CStatusBoxDlg::Create(CWnd* pParent) {
  if (!m_bCreated) {
    CResourceModuleScope resources(general::PloskaResources());
    m_bCreated = CDialog::Create(IDD, pParent);
  }
  return m_bCreated;
}

void CStatusBoxDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BAR_PLACE, m_barPlace);
}

BOOL CStatusBoxDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_STATUS_LINE2, "Initializing...");
  if (!m_bCancelable) {
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->ShowWindow(SW_HIDE);
  }
  CenterWindow();
  CRect place;
  m_barPlace.GetWindowRect(&place);
  ScreenToClient(&place);
  m_progress.Create(WS_CHILD | WS_VISIBLE, place, this, IDC_PROGRESS);
  m_progress.SetPos(0);
  m_progress.SetStep(5);
  m_otherWindowsOff = std::make_unique<wxWindowDisabler>(GetWxWindow());
  return TRUE;
}

void CStatusBoxDlg::OnCancel() {
  m_bCanceled = TRUE;
  m_otherWindowsOff.reset();
  DestroyWindow();
}

// A box whose window goes by any road (the forced shutdown destroys it) is closed: cancelled.
void CStatusBoxDlg::OnDestroy() {
  m_bCanceled = TRUE;
  m_otherWindowsOff.reset();
  CDialog::OnDestroy();
}

void CStatusBoxDlg::UpdateStatusLine(const CString& text, int line) {
  if (m_bCanceled) return;
  switch (line) {
    case 0:
      SetWindowText(text);
      break;
    case 1:
      SetDlgItemText(IDC_STATUS_LINE1, text);
      break;
    case 2:
      SetDlgItemText(IDC_STATUS_LINE2, text);
      break;
    default:
      break;
  }
}

void CStatusBoxDlg::SetRange(int low, int high) {
  if (!m_bCanceled) m_progress.SetRange(static_cast<short>(low), static_cast<short>(high));
}

int CStatusBoxDlg::SetPos(int position) { return m_bCanceled ? 0 : m_progress.SetPos(position); }
int CStatusBoxDlg::OffsetPos(int amount) { return m_bCanceled ? 0 : m_progress.OffsetPos(amount); }
int CStatusBoxDlg::SetStep(int step) { return m_bCanceled ? 0 : m_progress.SetStep(step); }
int CStatusBoxDlg::StepIt() { return m_bCanceled ? 0 : m_progress.StepIt(); }

BOOL CStatusBoxDlg::IsCanceled(BOOL pump) {
  if (pump && m_bCancelable && !m_bCanceled) {
    for (int handled = 0; !m_bCanceled && handled < kMessagesPerCall && AfxMessagePending(); ++handled) {
      if (!AfxPumpMessage()) m_bCanceled = TRUE;  // the program is quitting
    }
  }
  return m_bCanceled;
}

void CStatusBoxDlg::CloseStatusBox() {
  if (!m_bCreated || m_bCanceled) return;
  m_bCreated = FALSE;
  SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}
