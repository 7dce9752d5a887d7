#include "ui/dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include "colours.h"
#include "ids.h"
#include "message_context.h"
#include "ui/app.h"
#include "window_record.h"
#include "work_area.h"
#include "xrc_templates.h"

using vorn::ui::FromHwnd;
using vorn::ui::WindowRecord;

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kHasDefaultId = 0x534B;

void DiscardWindow(wxWindow* window) {
  if (window->GetHandle()) window->Destroy();
  else delete window;
}

}  // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

wxWindow* CDialog::CreateDialogWindow(wxWindow* parent, CString& error) {
  auto* dialog = new wxDialog();
  if (!vorn::ui::LoadDialogTemplate(m_nIDTemplate, dialog, parent, error)) {
    DiscardWindow(dialog);
    return nullptr;
  }
  vorn::ui::KeepInWorkAreaWhenMapped(dialog);
  return dialog;
}

BOOL CDialog::InitDialogWindow(wxWindow* window) {
  WindowRecord* record = vorn::ui::RecordOf(window);
  AttachCreated(record->Handle());
  const LRESULT focusFirst = vorn::ui::Deliver(this, WM_INITDIALOG, 0, 0);
  WindowRecord* still = FromHwnd(m_hWnd);
  if (!still) return FALSE;
  vorn::ui::RefreshColoursTree(still);
  if (focusFirst) {
    if (CWnd* first = GetNextDlgTabItem(nullptr)) first->SetFocus();
  }
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

INT_PTR CDialog::DoModal() {
  if (m_hWnd || !wxTheApp) return -1;
  CString error;
  wxWindow* window = CreateDialogWindow(vorn::ui::OwnerWindowOf(m_pParentWnd), error);
  if (!window) {
    vorn::ui::TraceUi(error);
    return -1;
  }
  m_bModal = true;
  m_bEnded = false;
  m_nModalResult = -1;
  if (vorn::ui::InitCentred(window, [&] { return InitDialogWindow(window); }) && !m_bEnded) {
    if (auto* dialog = dynamic_cast<wxDialog*>(window)) dialog->ShowModal();
  }
  const int result = m_nModalResult;
  m_bModal = false;
  if (m_hWnd) DestroyWindow();
  return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  if (m_hWnd || !wxTheApp) return FALSE;
  m_nIDTemplate = nIDTemplate;
  if (pParentWnd) m_pParentWnd = pParentWnd;
  CString error;
  wxWindow* window = CreateDialogWindow(vorn::ui::OwnerWindowOf(m_pParentWnd), error);
  if (!window) {
    vorn::ui::TraceUi(error);
    return FALSE;
  }
  m_bModal = false;
  m_bEnded = false;
  if (!vorn::ui::InitCentred(window, [&] { return InitDialogWindow(window); })) return FALSE;
  if (m_hWnd) window->Show();
  return m_hWnd != nullptr;
}

BOOL CDialog::CreateChild(UINT nIDTemplate, CWnd* pParentWnd) {
  if (m_hWnd || !wxTheApp || !pParentWnd || !pParentWnd->GetWxWindow()) return FALSE;
  m_nIDTemplate = nIDTemplate;
  m_pParentWnd = pParentWnd;
  CString caption, error;
  wxWindow* window = vorn::ui::LoadPageTemplate(nIDTemplate, pParentWnd->GetWxWindow(), caption, error);
  if (!window) {
    vorn::ui::TraceUi(error);
    return FALSE;
  }
  m_bModal = false;
  m_bEnded = false;
  return InitDialogWindow(window);
}

void CDialog::EndDialog(int nResult) {
  m_nModalResult = nResult;
  m_bEnded = true;
  auto* dialog = dynamic_cast<wxDialog*>(GetWxWindow());
  if (!dialog) return;
  if (m_bModal) {
    if (dialog->IsModal()) dialog->EndModal(nResult);
  } else {
    dialog->Hide();
  }
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // Control notifications and the system's own commands stop here.
  if ((nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) || !IS_COMMAND_ID(nID) || nID >= 0xF000) return FALSE;
  CWnd* owner = m_hWnd ? GetParent() : m_pParentWnd;
  if (owner && owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::PostNcDestroy() {}

void CDialog::NextDlgCtrl() const {
  if (CWnd* next = GetNextDlgTabItem(CWnd::GetFocus())) next->SetFocus();
}

void CDialog::PrevDlgCtrl() const {
  if (CWnd* previous = GetNextDlgTabItem(CWnd::GetFocus(), TRUE)) previous->SetFocus();
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (!pWndCtrl) return;
  pWndCtrl->SetFocus();
  if (pWndCtrl->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::SetDefID(UINT nID) {
  if (CWnd* item = GetDlgItem(static_cast<int>(nID))) item->SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

DWORD CDialog::GetDefID() const {
  auto* top = dynamic_cast<wxTopLevelWindow*>(GetWxWindow());
  wxWindow* item = top ? top->GetDefaultItem() : nullptr;
  if (!item) return 0;
  return MAKELONG(static_cast<WORD>(vorn::ui::WxToWinId(item->GetId())), static_cast<WORD>(kHasDefaultId));
}

void CDialog::MapDialogRect(LPRECT lpRect) const {
  if (!lpRect) return;
  const auto units = static_cast<std::uintptr_t>(GetDialogBaseUnits());
  const int x = LOWORD(units);
  const int y = HIWORD(units);
  lpRect->left = MulDiv(lpRect->left, x, 4);
  lpRect->right = MulDiv(lpRect->right, x, 4);
  lpRect->top = MulDiv(lpRect->top, y, 8);
  lpRect->bottom = MulDiv(lpRect->bottom, y, 8);
}
