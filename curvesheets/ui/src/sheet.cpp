#include <wx/sizer.h>
#include <wx/window.h>

#include "core/messages.h"
#include "curvesheets/sheet_pages.h"
#include "curvesheets/sheet_windows.h"
#include "engine/database_link.h"
#include "ui/app.h"
#include "ui/icons.h"

IMPLEMENT_DYNAMIC(CSkelmPPg, CPropertyPage)
IMPLEMENT_DYNAMIC(CSkelmPPSheet, CPropertySheet)

namespace {

constexpr UINT kAboutCommand = 16;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT kSysClose = 0xF060;
constexpr UINT kHostIcon = 2;

}  // namespace

// ---- Pages

CSkelmPPg::CSkelmPPg(std::unique_ptr<CSheetPageModel> model, UINT nIDTemplate)
    : CPropertyPage(nIDTemplate), m_model(std::move(model)), m_pDataPoolName(m_model->GetDataPoolName()) {}

void CSkelmPPg::OnUpdate(CSkelmPPg* sender, long hint, CObject*) {
  m_model->OnUpdate(sender ? &sender->Model() : nullptr, hint);
  if (m_hWnd && m_model->IsLoaded()) ShowModel();
}

CSkelmPPSheet* CSkelmPPg::GetParentSheet() const { return dynamic_cast<CSkelmPPSheet*>(GetSheet()); }

void CSkelmPPg::SetModified(BOOL bChanged) {
  if (bChanged == m_bModified) return;
  CPropertyPage::SetModified(bChanged);
  m_bModified = bChanged;
}

bool CSkelmPPg::GetCurrDataPoolDirectory(CString& folder) const {
  return m_pDataPoolName && GetDataPoolDirectory(*m_pDataPoolName, folder);
}

BOOL CSkelmPPg::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_model->Load();
  ShowModel();
  return TRUE;
}

BOOL CSkelmPPg::OnSetActive() { return CPropertyPage::OnSetActive() ? 1 : 0; }

// ---- Sheet

BEGIN_MESSAGE_MAP(CSkelmPPSheet, CPropertySheet)
  ON_WM_SYSCOMMAND()
  ON_WM_CLOSE()
  ON_COMMAND(IDCANCEL, OnExit)
END_MESSAGE_MAP()

CSkelmPPSheet::CSkelmPPSheet(LPCTSTR caption, SKELM_CNTL* control, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage), m_wndConnectBar(control) {
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  // Icon 2 is the host's.
  m_hIcon = LoadIcon(AfxFindResourceHandle(kHostIcon, RT_GROUP_ICON), MAKEINTRESOURCE(kHostIcon));
}

CSkelmPPSheet::~CSkelmPPSheet() {
  if (m_hIcon) DestroyIcon(m_hIcon);
}

void CSkelmPPSheet::AddSheetPage(CSkelmPPg* page) {
  page->Model().SetHintSender([this, page](CSheetPageModel*, long hint) { UpdateAllPages(page, hint, nullptr); });
  AddPage(page);
}

BOOL CSkelmPPSheet::OnInitDialog() {
  const BOOL result = CPropertySheet::OnInitDialog();
  // The sheet's own buttons give way to the bar's.
  for (int id : {IDOK, ID_APPLY_NOW, IDHELP, IDCANCEL}) {
    if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
  }
  if (m_wndConnectBar.CreateBar(this, m_bFullBar ? 103 : 137)) {
    wxWindow* sheet = GetWxWindow();
    if (sheet && sheet->GetSizer()) {
      sheet->GetSizer()->Add(m_wndConnectBar.GetWxWindow(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
      sheet->GetSizer()->Fit(sheet);
    }
    m_wndConnectBar.Fill();
  }
  if (m_hIcon) {
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
  }
  if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd) app->m_pMainWnd = this;
  CenterWindow();
  return result;
}

void CSkelmPPSheet::UpdateAllPages(CSkelmPPg* sender, long hint, CObject* hintObject) {
  m_wndConnectBar.OnUpdate(hint);
  for (int i = 0; i < GetPageCount(); ++i) {
    if (auto* page = dynamic_cast<CSkelmPPg*>(GetPage(i))) page->OnUpdate(sender, hint, hintObject);
  }
}

bool CSkelmPPSheet::MayClose() {
  int mayClose = 1;
  m_wndConnectBar.OnUpdate(kHintCloseQuery);
  for (int i = 0; i < GetPageCount(); ++i) {
    if (auto* page = dynamic_cast<CSkelmPPg*>(GetPage(i))) {
      page->OnUpdate(nullptr, kHintCloseQuery, reinterpret_cast<CObject*>(&mayClose));
    }
  }
  return mayClose != 0;
}

void CSkelmPPSheet::OnExit() {
  if (MayClose()) EndDialog(IDOK);
}

// The close box is Exit.
void CSkelmPPSheet::OnClose() { OnExit(); }

void CSkelmPPSheet::OnSysCommand(UINT nID, LPARAM) {
  if ((nID & 0xFFF0) == kAboutCommand) {
    SendMessage(WM_COMMAND, ID_APP_ABOUT);
  } else if ((nID & 0xFFF0) == kSysClose) {
    PostMessage(WM_COMMAND, IDCANCEL);
  } else {
    Default();
  }
}

// ---- Entry

int DoDatabaseDlg(int startPage, CDatabaseLink* link) {
  if (!link) return -1;
  CString dataPoolName, filterColumnDesc;
  CPermDbConnectInfoArray permanentDbs;
  SKELM_CNTL control;
  control.pDataPoolName = &dataPoolName;
  control.pFilterColumnDesc = &filterColumnDesc;
  control.pPermDbs = &permanentDbs;
  ConnectSheetControl(*link, control);

  // The pages outlive the sheet, which lets go of them when it goes.
  auto add = std::make_unique<CAddPPg>(link, &dataPoolName);
  auto edit = std::make_unique<CEditPPg>(link, &dataPoolName);
  auto view = std::make_unique<CViewPPg>(link, &dataPoolName);
  CSkelmPPSheet sheet("ZEB32 Datapool", &control, nullptr, static_cast<UINT>(startPage));
  for (CSkelmPPg* page : {static_cast<CSkelmPPg*>(add.get()), static_cast<CSkelmPPg*>(edit.get()),
                          static_cast<CSkelmPPg*>(view.get())}) {
    sheet.AddSheetPage(page);
  }
  const int result = static_cast<int>(sheet.DoModal());
  return result;
}
