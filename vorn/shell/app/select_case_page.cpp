#include "shell/app/select_case_page.h"

#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "ui/controls.h"

IMPLEMENT_DYNAMIC(CSelectCasePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSelectCasePage, CPropertyPage)
  ON_LBN_DBLCLK(1279, OnListDoubleClick)
END_MESSAGE_MAP()

namespace {

constexpr int kCaseList = 1279;

}  // namespace

CSelectCasePage::CSelectCasePage(CVornCase* pCase) : CPropertyPage(IDD), m_pCase(pCase) {}

BOOL CSelectCasePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  auto* list = static_cast<CListBox*>(GetDlgItem(kCaseList));
  const CVornDoc* project = GetProjectDoc();
  if (!list || !project) return TRUE;
  int selected = 0;
  for (int i = 0; i < project->GetCaseCount(); ++i) {
    list->AddString(project->GetCase(i)->GetName());
    if (project->GetCase(i) == m_pCase) selected = i;
  }
  list->SetCurSel(selected);
  return TRUE;
}

void CSelectCasePage::OnListDoubleClick() {
  if (CPropertySheet* sheet = GetSheet()) sheet->PressButton(PSBTN_OK);
}

BOOL CSelectCasePage::OnApply() {
  const auto* list = static_cast<CListBox*>(GetDlgItem(kCaseList));
  CVornDoc* project = GetProjectDoc();
  if (list && project) {
    if (CVornCase* vornCase = project->GetCase(list->GetCurSel())) project->UpdateAllViews(kHintCurrentCase, vornCase);
  }
  return CPropertyPage::OnApply();
}
