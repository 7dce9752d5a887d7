#include "shell/sheets/case_page.h"

#include "model/case/vorn_case.h"
#include "model/dataentry/case_page_model.h"
#include "model/dataentry/page_commit.h"
#include "shell/sheets/data_page_support.h"

IMPLEMENT_DYNAMIC(CCasePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCasePage, CPropertyPage)
  ON_EN_CHANGE(1040, OnModified)
  ON_EN_CHANGE(1039, OnModified)
END_MESSAGE_MAP()

CCasePage::CCasePage(CVornCase* pCase) : CPropertyPage(IDD), m_pCase(pCase) {}

void CCasePage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, 1040, m_strDescription);
  DDX_Text(pDX, 1039, m_strName);
}

BOOL CCasePage::OnInitDialog() {
  if (m_pCase) {
    const vorn::model::CCaseValues values = vorn::model::CaseValuesOf(*m_pCase);
    m_strName = values.name;
    m_strDescription = values.description;
  }
  return CPropertyPage::OnInitDialog();
}

void CCasePage::OnModified() { SetModified(TRUE); }

BOOL CCasePage::OnApply() {
  if (!m_pCase || !UpdateData(TRUE)) return FALSE;
  if (const auto check = vorn::model::CheckCaseValues({m_strName, m_strDescription}); !check.committed) {
    return vorn::shell::ShowRefusal(*this, check);
  }
  vorn::model::StoreCaseValues(*m_pCase, {m_strName, m_strDescription});
  vorn::model::NoteCaseEdited(*m_pCase);
  return CPropertyPage::OnApply();
}

BOOL CCasePage::OnSetActive() {
  // In the wizard the case comes last.
  if (CPropertySheet* sheet = GetSheet(); sheet && sheet->GetPageCount() > 1) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
  return CPropertyPage::OnSetActive();
}

BOOL CCasePage::OnWizardFinish() {
  if (!m_pCase || !UpdateData(TRUE)) return FALSE;
  if (const auto check = vorn::model::CheckCaseValues({m_strName, m_strDescription}); !check.committed) {
    return vorn::shell::ShowRefusal(*this, check);
  }
  vorn::model::StoreCaseValues(*m_pCase, {m_strName, m_strDescription});
  return CPropertyPage::OnWizardFinish();
}
