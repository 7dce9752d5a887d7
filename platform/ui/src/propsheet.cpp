#include "ui/propsheet.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>

#include "colours.h"
#include "ids.h"
#include "message_context.h"
#include "text_convert.h"
#include "ui/app.h"
#include "widgets.h"
#include "window_record.h"
#include "work_area.h"
#include "xrc_templates.h"

using vorn::ui::FromHwnd;
using vorn::ui::WindowRecord;

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

namespace {

CString StringResource(UINT id) {
  CString text;
  if (id) text.LoadString(id);
  return text;
}

// The pages' book: tabs, or in a wizard a book without them.
wxBookCtrlBase* TabsOf(const CPropertySheet& sheet) {
  CWnd* tabs = sheet.GetTabControl();
  return tabs ? dynamic_cast<wxBookCtrlBase*>(tabs->GetWxWindow()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CPropertyPage

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CDialog(nIDTemplate), m_strCaption(StringResource(nIDCaption)) {
  if (!m_strCaption.IsEmpty()) m_psp.dwFlags |= PSP_USETITLE;
}

BOOL CPropertyPage::OnSetActive() {
  // The first time the page's OnInitDialog has filled it; later the members may have
  // changed on other pages.
  if (m_bFirstSetActive) m_bFirstSetActive = FALSE;
  else UpdateData(FALSE);
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
LRESULT CPropertyPage::OnWizardBack() { return 0; }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

void CPropertyPage::SetModified(BOOL bChanged) {
  m_bModified = bChanged;
  if (m_pSheet) m_pSheet->UpdateApplyButton();
}

// ---------------------------------------------------------------------------------------------
// CPropertySheet

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(StringResource(nIDCaption)) {
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(pszCaption ? pszCaption : "") {
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet() {
  if (m_hWnd) DestroyWindow();
  DetachPages();
}

void CPropertySheet::DetachPages() {
  for (CPropertyPage* page : m_pages) {
    if (page->m_pSheet == this) page->m_pSheet = nullptr;
  }
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  if (!pPage || GetPageIndex(pPage) >= 0) return;
  m_pages.push_back(pPage);
  pPage->m_pSheet = this;
  wxBookCtrlBase* tabs = TabsOf(*this);
  if (!tabs) return;
  // A page added to a shown sheet is named and measured from its template, as the first ones
  // were, and the sheet grows to hold it.
  auto* frame = new vorn::ui::VornPageFrame(tabs);
  CString caption, error;
  if (wxWindow* probe = vorn::ui::LoadPageTemplate(pPage->m_nIDTemplate, frame, caption, error)) {
    wxSize size = probe->GetBestSize();
    probe->Destroy();
    if (tabs->GetPageCount() > 0) size.IncTo(tabs->GetPage(0)->GetMinSize());
    frame->SetMinSize(size);
    if (pPage->m_strCaption.IsEmpty()) pPage->m_strCaption = caption;
  }
  tabs->AddPage(frame, vorn::ui::ToWx(pPage->m_strCaption));
  // The toolkit switches only to pages whose window is shown.
  frame->Show();
  if (wxWindow* dialog = tabs->GetParent()) {
    const wxSize now = dialog->GetSize();
    const wxSize best = dialog->GetBestSize();
    if (best.x > now.x || best.y > now.y) dialog->SetSize(std::max(now.x, best.x), std::max(now.y, best.y));
  }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

void CPropertySheet::RemovePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return;
  CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
  if (wxBookCtrlBase* tabs = TabsOf(*this)) {
    if (page->m_hWnd) page->DestroyWindow();
    tabs->DeletePage(static_cast<size_t>(nPage));
  }
  m_pages.erase(m_pages.begin() + nPage);
  page->m_pSheet = nullptr;
  if (m_nActive == nPage) m_nActive = -1;
  else if (m_nActive > nPage) --m_nActive;
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
  const auto found = std::find(m_pages.begin(), m_pages.end(), pPage);
  return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

int CPropertySheet::GetActiveIndex() const { return m_hWnd ? m_nActive : static_cast<int>(m_psh.nStartPage); }

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

BOOL CPropertySheet::SetActivePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
  if (!m_hWnd) {
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
  }
  if (nPage == m_nActive) return TRUE;
  if (!KillActivePage()) return FALSE;
  return ShowPage(nPage);
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT) {
  m_strCaption = lpszText ? lpszText : "";
  if (m_hWnd) SetWindowText(m_strCaption);
}

wxWindow* CPropertySheet::BuildWindow(wxWindow* owner) {
  auto* dialog = new wxDialog(owner, wxID_ANY, vorn::ui::ToWx(m_strCaption), wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE);
  wxBookCtrlBase* tabs = nullptr;
  if (IsWizard()) tabs = new wxSimplebook(dialog, vorn::ui::WinToWxId(AFX_IDC_TAB_CONTROL));
  else tabs = new wxNotebook(dialog, vorn::ui::WinToWxId(AFX_IDC_TAB_CONTROL));
  // Every page is measured from its template, so the sheet has room for the largest.
  wxSize largest(0, 0);
  for (CPropertyPage* page : m_pages) {
    auto* frame = new vorn::ui::VornPageFrame(tabs);
    CString caption, error;
    if (wxWindow* probe = vorn::ui::LoadPageTemplate(page->m_nIDTemplate, frame, caption, error)) {
      largest.IncTo(probe->GetBestSize());
      probe->Destroy();
    } else {
      vorn::ui::TraceUi(error);
      dialog->Destroy();
      return nullptr;
    }
    if (page->m_strCaption.IsEmpty()) page->m_strCaption = caption;
    tabs->AddPage(frame, vorn::ui::ToWx(page->m_strCaption));
  }
  for (size_t i = 0; i < tabs->GetPageCount(); ++i) tabs->GetPage(i)->SetMinSize(largest);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  auto addButton = [&](int winId, const char* label) {
    auto* button = new wxButton(dialog, vorn::ui::WinToWxId(winId), label);
    buttons->Add(button, 0, wxLEFT, 6);
    return button;
  };
  if (IsWizard()) {
    addButton(ID_WIZBACK, "< &Back")->Disable();
    addButton(ID_WIZNEXT, "&Next >")->SetDefault();
    addButton(ID_WIZFINISH, "&Finish")->Hide();
    addButton(IDCANCEL, "Cancel");
  } else {
    addButton(IDOK, "OK")->SetDefault();
    addButton(IDCANCEL, "Cancel");
  }
  if (!(m_psh.dwFlags & (PSH_NOAPPLYNOW | PSH_WIZARD))) addButton(ID_APPLY_NOW, "&Apply")->Disable();
  CWinApp* app = AfxGetApp();
  if ((m_psh.dwFlags & PSH_HASHELP) || (app && app->HasHelpBook())) addButton(IDHELP, "&Help");

  auto* layout = new wxBoxSizer(wxVERTICAL);
  layout->Add(tabs, 1, wxEXPAND | wxALL, 8);
  layout->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  dialog->SetSizerAndFit(layout);

  const HWND hWnd = vorn::ui::HandleOf(dialog);
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [hWnd](wxBookCtrlEvent& event) {
    auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(hWnd));
    if (sheet && !sheet->OnPageChanging(event.GetOldSelection(), event.GetSelection())) event.Veto();
  });
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [hWnd](wxBookCtrlEvent& event) {
    auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(hWnd));
    if (sheet && event.GetSelection() != sheet->m_nActive) sheet->ShowPage(event.GetSelection());
  });
  vorn::ui::RecordTree(dialog);
  vorn::ui::KeepInWorkAreaWhenMapped(dialog);
  return dialog;
}

BOOL CPropertySheet::OnPageChanging(int from, int to) {
  // The page the user leaves must let go; the new one is shown when the tab has changed.
  if (from == to || to < 0 || from != m_nActive) return TRUE;
  return KillActivePage();
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CPropertySheet::OnInitDialog() {
  const int start = std::clamp(static_cast<int>(m_psh.nStartPage), 0, std::max(0, GetPageCount() - 1));
  if (GetPageCount() > 0) {
    if (wxBookCtrlBase* tabs = TabsOf(*this)) tabs->ChangeSelection(static_cast<size_t>(start));
    ShowPage(start);
  }
  return TRUE;
}

BOOL CPropertySheet::CreatePageWindow(int nPage) {
  CPropertyPage* page = GetPage(nPage);
  wxBookCtrlBase* tabs = TabsOf(*this);
  if (!page || !tabs) return FALSE;
  wxWindow* frame = tabs->GetPage(static_cast<size_t>(nPage));
  CString caption, error;
  wxWindow* window = vorn::ui::LoadPageTemplate(page->m_nIDTemplate, frame, caption, error);
  if (!window) {
    vorn::ui::TraceUi(error);
    return FALSE;
  }
  frame->GetSizer()->Add(window, 1, wxEXPAND);
  // The start page is made before the notebook has sized its pages: laid out at the size the
  // sheet was fitted to, so that what it sizes to its window (a grid's columns) fits.
  const wxSize fitted = frame->GetMinSize();
  const wxSize now = frame->GetSize();
  if (now.x < fitted.x || now.y < fitted.y) frame->SetSize(wxSize(std::max(now.x, fitted.x), std::max(now.y, fitted.y)));
  frame->Layout();
  page->m_pSheet = this;
  page->m_bFirstSetActive = TRUE;
  return page->InitDialogWindow(window);
}

BOOL CPropertySheet::ShowPage(int nPage) {
  CPropertyPage* page = GetPage(nPage);
  if (!page) return FALSE;
  if (!page->m_hWnd && !CreatePageWindow(nPage)) return FALSE;
  const int previous = m_nActive;
  m_nActive = nPage;
  if (wxBookCtrlBase* tabs = TabsOf(*this); tabs && tabs->GetSelection() != nPage) {
    tabs->ChangeSelection(static_cast<size_t>(nPage));
  }
  if (!page->OnSetActive()) {
    // A page that refuses to become active sends the user back.
    m_nActive = previous;
    if (wxBookCtrlBase* tabs = TabsOf(*this); tabs && previous >= 0) tabs->ChangeSelection(static_cast<size_t>(previous));
    return FALSE;
  }
  return TRUE;
}

BOOL CPropertySheet::KillActivePage() {
  CPropertyPage* page = GetPage(m_nActive);
  return !page || !page->m_hWnd || page->OnKillActive();
}

BOOL CPropertySheet::ApplyAllPages() {
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = m_pages[static_cast<size_t>(i)];
    if (!page->m_hWnd) continue;
    if (!page->OnApply()) {
      ShowPage(i);
      return FALSE;
    }
  }
  for (CPropertyPage* page : m_pages) {
    if (page->m_hWnd) page->m_bModified = FALSE;
  }
  UpdateApplyButton();
  return TRUE;
}

void CPropertySheet::StandardOK() {
  if (KillActivePage() && ApplyAllPages()) EndDialog(IDOK);
}

void CPropertySheet::StandardCancel() {
  CPropertyPage* active = GetPage(m_nActive);
  if (active && active->m_hWnd && !active->OnQueryCancel()) return;
  for (CPropertyPage* page : m_pages) {
    if (page->m_hWnd) page->OnReset();
  }
  EndDialog(IDCANCEL);
}

BOOL CPropertySheet::StandardApply() { return KillActivePage() && ApplyAllPages(); }

void CPropertySheet::WizardStep(int delta) {
  CPropertyPage* page = GetActivePage();
  if (!page) return;
  if ((delta > 0 ? page->OnWizardNext() : page->OnWizardBack()) == -1) return;
  SetActivePage(GetActiveIndex() + delta);
}

void CPropertySheet::WizardFinish() {
  CPropertyPage* page = GetActivePage();
  if (page && !page->OnWizardFinish()) return;
  EndDialog(ID_WIZFINISH);
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
  if (!m_hWnd) return;
  const bool finish = (dwFlags & PSWIZB_FINISH) != 0;
  if (CWnd* back = GetDlgItem(ID_WIZBACK)) back->EnableWindow((dwFlags & PSWIZB_BACK) != 0);
  if (CWnd* next = GetDlgItem(ID_WIZNEXT)) {
    next->ShowWindow(finish ? SW_HIDE : SW_SHOW);
    next->EnableWindow((dwFlags & PSWIZB_NEXT) != 0);
  }
  if (CWnd* done = GetDlgItem(ID_WIZFINISH)) {
    done->ShowWindow(finish ? SW_SHOW : SW_HIDE);
    done->EnableWindow(finish);
  }
  // Enter presses the button that stands: Finish on the last page, Next before it.
  if (CWnd* standing = GetDlgItem(finish ? ID_WIZFINISH : ID_WIZNEXT)) {
    if (auto* button = dynamic_cast<wxButton*>(standing->GetWxWindow())) button->SetDefault();
  }
  if (wxWindow* window = GetWxWindow()) window->Layout();
}

void CPropertySheet::UpdateApplyButton() {
  CWnd* apply = m_hWnd ? GetDlgItem(ID_APPLY_NOW) : nullptr;
  if (!apply) return;
  const bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->m_bModified; });
  apply->EnableWindow(modified);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  switch (LOWORD(wParam)) {
    case IDOK:
      StandardOK();
      return TRUE;
    case IDCANCEL:
      StandardCancel();
      return TRUE;
    case ID_APPLY_NOW:
      StandardApply();
      return TRUE;
    case ID_WIZBACK:
      WizardStep(-1);
      return TRUE;
    case ID_WIZNEXT:
      WizardStep(1);
      return TRUE;
    case ID_WIZFINISH:
      WizardFinish();
      return TRUE;
    case IDHELP: {
      // A page with help of its own takes the command; any other page is shown in the book.
      CPropertyPage* page = GetActivePage();
      if (page && page->m_hWnd && page->OnCmdMsg(IDHELP, CN_COMMAND, nullptr, nullptr)) return TRUE;
      if (CWinApp* app = AfxGetApp()) app->ShowHelpFor(page && page->m_hWnd ? static_cast<CWnd*>(page) : this);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

BOOL CPropertySheet::PressButton(int nButton) {
  int id = 0;
  switch (nButton) {
    case PSBTN_OK:
      id = IDOK;
      break;
    case PSBTN_CANCEL:
      id = IDCANCEL;
      break;
    case PSBTN_APPLYNOW:
      id = ID_APPLY_NOW;
      break;
    case PSBTN_HELP:
      id = IDHELP;
      break;
    case PSBTN_BACK:
      id = ID_WIZBACK;
      break;
    case PSBTN_NEXT:
      id = ID_WIZNEXT;
      break;
    case PSBTN_FINISH:
      id = ID_WIZFINISH;
      break;
    default:
      return FALSE;
  }
  CWnd* button = GetDlgItem(id);
  if (button && !button->IsWindowEnabled()) return FALSE;
  SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
              reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
  return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
  if (m_hWnd || !wxTheApp) return -1;
  wxWindow* window = BuildWindow(vorn::ui::OwnerWindowOf(m_pParentWnd));
  if (!window) return -1;
  m_bModal = true;
  m_bEnded = false;
  m_nModalResult = -1;
  m_nActive = -1;
  AttachCreated(vorn::ui::RecordOf(window)->Handle());
  vorn::ui::InitCentred(window, [this] { return vorn::ui::Deliver(this, WM_INITDIALOG, 0, 0); });
  if (m_hWnd) vorn::ui::RefreshColoursTree(FromHwnd(m_hWnd));
  if (m_hWnd && !m_bEnded) static_cast<wxDialog*>(window)->ShowModal();
  const int result = m_nModalResult;
  m_bModal = false;
  if (m_hWnd) DestroyWindow();
  return result;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd) {
  if (m_hWnd || !wxTheApp) return FALSE;
  if (pParentWnd) m_pParentWnd = pParentWnd;
  wxWindow* window = BuildWindow(vorn::ui::OwnerWindowOf(m_pParentWnd));
  if (!window) return FALSE;
  m_bModal = false;
  m_bEnded = false;
  m_nActive = -1;
  AttachCreated(vorn::ui::RecordOf(window)->Handle());
  vorn::ui::InitCentred(window, [this] { return vorn::ui::Deliver(this, WM_INITDIALOG, 0, 0); });
  if (!m_hWnd) return FALSE;
  vorn::ui::RefreshColoursTree(FromHwnd(m_hWnd));
  window->Show();
  return TRUE;
}

void CPropertySheet::EndDialog(int nEndID) {
  m_nModalResult = nEndID;
  m_bEnded = true;
  auto* dialog = dynamic_cast<wxDialog*>(GetWxWindow());
  if (!dialog) return;
  if (m_bModal && dialog->IsModal()) dialog->EndModal(nEndID);
  else if (!m_bModal) DestroyWindow();
}
