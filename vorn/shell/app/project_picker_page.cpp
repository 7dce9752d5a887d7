#include "shell/app/project_picker_page.h"

#include "controls/stringex.h"
#include "shell/app/vorn_app.h"
#include "ui/controls.h"

IMPLEMENT_DYNAMIC(CProjectPickerPage, CPropertyPage)

namespace {

// Posted at the page's start: handled once the sheet's modal loop runs, so with the sheet shown.
constexpr UINT kShownMessage = WM_APP + 1;

}  // namespace

BEGIN_MESSAGE_MAP(CProjectPickerPage, CPropertyPage)
  ON_BN_CLICKED(1064, OnCreateNew)
  ON_BN_CLICKED(1065, OnOpenExisting)
  ON_LBN_DBLCLK(1079, OnListDoubleClick)
  ON_MESSAGE(kShownMessage, OnShown)
END_MESSAGE_MAP()

namespace {

constexpr int kFileList = 1079;
constexpr UINT kOtherId = 2234;

}  // namespace

CProjectPickerPage::CProjectPickerPage() : CPropertyPage(IDD) {}

void CProjectPickerPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Radio(pDX, 1064, m_nChoice);
}

BOOL CProjectPickerPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  auto* list = static_cast<CListBox*>(GetDlgItem(kFileList));
  if (!list) return TRUE;
  list->AddString(CStringEx::LoadStringS(kOtherId));
  if (CVornApp* app = GetVornApp()) {
    CString name;
    for (int i = 0; app->GetRecentFileName(name, i); ++i) {
      if (!name.IsEmpty()) list->AddString(name);
    }
  }
  list->SetCurSel(0);
  list->EnableWindow(m_nChoice == kOpenExisting);
  PostMessage(kShownMessage);
  return TRUE;
}

void CProjectPickerPage::OnCreateNew() {
  if (CWnd* list = GetDlgItem(kFileList)) list->EnableWindow(FALSE);
}

void CProjectPickerPage::OnOpenExisting() {
  if (CWnd* list = GetDlgItem(kFileList)) list->EnableWindow(TRUE);
}

void CProjectPickerPage::OnListDoubleClick() {
  if (CPropertySheet* sheet = GetSheet()) sheet->PressButton(PSBTN_OK);
}

BOOL CProjectPickerPage::OnApply() {
  UpdateData(TRUE);
  m_strPath.Empty();
  const auto* list = static_cast<CListBox*>(GetDlgItem(kFileList));
  const int entry = list ? list->GetCurSel() : -1;
  if (m_nChoice == kOpenExisting && entry > 0) {
    if (CVornApp* app = GetVornApp()) m_strPath = app->GetRecentFilePath(entry - 1);
  }
  return CPropertyPage::OnApply();
}

LRESULT CProjectPickerPage::OnShown(WPARAM, LPARAM) {
  if (CWnd* top = GetTopLevelParent()) top->SetForegroundWindow();
  return 0;
}
