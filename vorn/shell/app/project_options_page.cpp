#include "shell/app/project_options_page.h"

#include "model/case/vorn_doc.h"
#include "shell/app/project_options_commit.h"

using namespace vorn::shell;

IMPLEMENT_DYNAMIC(CProjectOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CProjectOptionsPage, CPropertyPage)
  ON_CBN_SELCHANGE(1005, OnTimeChange)
  ON_CBN_SELCHANGE(1004, OnTypeChange)
  ON_EN_CHANGE(1000, OnModified)
  ON_EN_CHANGE(1001, OnModified)
  ON_EN_CHANGE(1006, OnModified)
  ON_CBN_SELCHANGE(1007, OnModified)
  ON_BN_CLICKED(1015, OnModified)
END_MESSAGE_MAP()

namespace {

constexpr int kStartDateEdit = 1006;
constexpr int kTypeCombo = 1004;
constexpr int kTimeCombo = 1005;
constexpr int kGasCapCheck = 1015;

}  // namespace

CProjectOptionsPage::CProjectOptionsPage(CVornDoc* pProject) : CPropertyPage(IDD), m_pProject(pProject) {}

void CProjectOptionsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kStartDateEdit, m_dateEdit);
  DDX_Text(pDX, 1001, m_strEngineer);
  DDX_Text(pDX, 1000, m_strReservoir);
  DDX_Check(pDX, kGasCapCheck, m_nGasCap);
  DDX_CBIndex(pDX, 1007, m_nVolumeType);
  DDX_CBIndex(pDX, kTypeCombo, m_nReservoirType);
  DDX_CBIndex(pDX, kTimeCombo, m_nTimeType);
}

BOOL CProjectOptionsPage::OnInitDialog() {
  if (!m_pProject) m_pProject = GetProjectDoc();
  if (m_pProject) {
    const CProjectOptionValues values = ProjectOptionValuesOf(*m_pProject);
    m_nGasCap = values.gasCap;
    m_nReservoirType = values.reservoirType;
    m_nVolumeType = values.volumeType;
    m_nTimeType = values.timeType;
    m_strEngineer = values.engineer;
    m_strReservoir = values.reservoirName;
  }
  CPropertyPage::OnInitDialog();
  // A date that was never set shows nothing.
  if (m_pProject && m_nTimeType == CVornDoc::kDates && m_pProject->GetStartDate()->JulianValue() != CDate(1).JulianValue()) {
    m_dateEdit.SetWindowText(m_pProject->GetStartDate()->JulianValue());
  }
  ApplyTypeRule();
  ApplyTimeRule();
  if (CPropertySheet* sheet = GetSheet(); sheet && sheet->IsWizard()) sheet->SetWizardButtons(PSWIZB_NEXT);
  return TRUE;
}

void CProjectOptionsPage::ApplyTypeRule() {
  // Only black oil has a primary gas cap.
  const CComboBox* type = static_cast<CComboBox*>(GetDlgItem(kTypeCombo));
  const bool blackOil = type && type->GetCurSel() == CVornDoc::kBlackOil;
  if (CWnd* check = GetDlgItem(kGasCapCheck)) {
    check->EnableWindow(blackOil);
    if (!blackOil) CheckDlgButton(kGasCapCheck, 0);
  }
}

void CProjectOptionsPage::ApplyTimeRule() {
  const CComboBox* time = static_cast<CComboBox*>(GetDlgItem(kTimeCombo));
  if (CWnd* date = GetDlgItem(kStartDateEdit)) date->EnableWindow(time && time->GetCurSel() == CVornDoc::kDates);
}

void CProjectOptionsPage::OnTypeChange() {
  ApplyTypeRule();
  SetModified(TRUE);
}

void CProjectOptionsPage::OnTimeChange() {
  ApplyTimeRule();
  SetModified(TRUE);
}

void CProjectOptionsPage::OnModified() { SetModified(TRUE); }

BOOL CProjectOptionsPage::Commit() {
  if (!m_pProject || !UpdateData(TRUE)) return FALSE;
  CProjectOptionValues values;
  values.reservoirName = m_strReservoir;
  values.engineer = m_strEngineer;
  values.gasCap = m_nGasCap;
  values.reservoirType = m_nReservoirType;
  values.volumeType = m_nVolumeType;
  values.timeType = m_nTimeType;
  values.startDate = *m_pProject->GetStartDate();
  if (m_nTimeType == CVornDoc::kDates) {
    CDate date(1);
    if (!m_dateEdit.GetValue(date)) {
      m_dateEdit.SetFocus();
      return FALSE;
    }
    values.startDate = date;
  }
  if (CommitProjectOptions(*m_pProject, values) != EOptionsCommit::kCommitted) {
    m_dateEdit.SetFocus();
    return FALSE;
  }
  SetModified(FALSE);
  return TRUE;
}

BOOL CProjectOptionsPage::OnApply() { return Commit() ? CPropertyPage::OnApply() : FALSE; }

LRESULT CProjectOptionsPage::OnWizardNext() { return Commit() ? 0 : -1; }
