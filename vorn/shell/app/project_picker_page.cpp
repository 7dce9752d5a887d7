#include "shell/app/project_picker_page.h"

#include "controls/stringex.h"
#include "shell/app/vorn_app.h"
#include "ui/controls.h"

IMPLEMENT_DYNAMIC(CProjectPickerPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CProjectPickerPage, CPropertyPage)
  ON_BN_CLICKED(1064, OnCreateNew)
  ON_BN_CLICKED(1065, OnOpenExisting)
  ON_LBN_DBLCLK(1079, OnListDoubleClick)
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
