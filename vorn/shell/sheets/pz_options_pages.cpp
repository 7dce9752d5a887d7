#include "shell/sheets/pz_options_pages.h"

#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/pz_options_model.h"
#include "model/engine/gas_in_place.h"
#include "model/pvt/pvt_data.h"
#include "controls/stringex.h"
#include "shell/sheets/data_page_support.h"
#include "shell/app/window_registry.h"
#include "ui/app.h"

using vorn::shell::ReadValue;
using vorn::shell::ReadTypedValue;
using vorn::shell::ShowValue;

namespace {

// The p/z page.
constexpr int kCalculateOGIPRadio = 1082;
constexpr int kCalculatePiRadio = 1083;
constexpr int kForceCheck = 1351;
constexpr int kDisplayCheck = 1086;
constexpr int kPressureEdit = 1081;
constexpr int kZLabel = 1087;
constexpr int kZStatic = 1084;
constexpr int kPzLabel = 1088;
constexpr int kPzStatic = 1085;
constexpr int kUncorrectedCheck = 1330;

// The water-out page.
constexpr int kEvEdit = 1089;
constexpr int kSgtEdit = 1090;
constexpr int kUseEstimateCheck = 1092;
constexpr int kEstimateLabel = 1095;
constexpr int kEstimateEdit = 1034;
constexpr int kEstimateUnit = 1093;
constexpr int kMinimumLabel = 1096;
constexpr int kMinimumStatic = 1097;
constexpr int kMinimumUnit = 1094;

constexpr int kDisplayDecimals = 4;

void EnableItems(CWnd& page, std::initializer_list<int> ids, BOOL enable) {
  for (int id : ids) {
    if (CWnd* item = page.GetDlgItem(id)) item->EnableWindow(enable);
  }
}

}  // namespace

// ---- p/z

IMPLEMENT_DYNAMIC(CPoverZOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPoverZOptionsPage, CPropertyPage)
  ON_EN_CHANGE(kPressureEdit, OnPressureChanged)
  ON_BN_CLICKED(kDisplayCheck, OnDisplayClicked)
  ON_BN_CLICKED(kCalculateOGIPRadio, OnRegressionClicked)
  ON_BN_CLICKED(kCalculatePiRadio, OnRegressionClicked)
  ON_BN_CLICKED(kUncorrectedCheck, OnCheckClicked)
  ON_BN_CLICKED(kForceCheck, OnCheckClicked)
END_MESSAGE_MAP()

CPoverZOptionsPage::CPoverZOptionsPage(CVornCase* pCase) : CPropertyPage(IDD), m_pCase(pCase) {
  if (m_pCase) {
    m_nDisplay = m_pCase->GetShowAbandonmentLine();
    m_nUncorrected = m_pCase->GetShowUncorrectedPZ();
  }
}

void CPoverZOptionsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kForceCheck, m_forceButton);
  DDX_Control(pDX, kPressureEdit, m_pressureEdit);
  DDX_Control(pDX, kZStatic, m_zStatic);
  DDX_Control(pDX, kPzStatic, m_pzStatic);
  DDX_Radio(pDX, kCalculateOGIPRadio, m_nRegression);
  DDX_Check(pDX, kDisplayCheck, m_nDisplay);
  DDX_Check(pDX, kUncorrectedCheck, m_nUncorrected);
  DDX_Check(pDX, kForceCheck, m_nForce);
}

BOOL CPoverZOptionsPage::OnInitDialog() {
  if (m_pCase) {
    const vorn::model::CPoverZRegressionChoice choice = vorn::model::RegressionChoiceOf(m_pCase->GetPiOption());
    m_nRegression = choice.radio;
    m_nForce = choice.force;
  }
  CPropertyPage::OnInitDialog();
  m_zStatic.SetDecimalPlaces(kDisplayDecimals);
  m_pzStatic.SetDecimalPlaces(kDisplayDecimals);
  if (m_pCase) ShowValue(m_pressureEdit, m_pCase->GetAbandonmentPressure());
  EnableAbandonment();
  m_forceButton.EnableWindow(IsDlgButtonChecked(kCalculateOGIPRadio) ? TRUE : FALSE);
  ShowZ();
  SetModified(FALSE);
  return TRUE;
}

void CPoverZOptionsPage::ShowZ() {
  const double p = ReadTypedValue(m_pressureEdit);
  if (!m_pCase || !vorn::HasValue(p)) {
    ShowValue(m_zStatic, vorn::kNoValue);
    ShowValue(m_pzStatic, vorn::kNoValue);
    return;
  }
  const double z = m_pCase->GetPVTData().GetZ(p);
  ShowValue(m_zStatic, z);
  ShowValue(m_pzStatic, vorn::Quotient(p, z));
}

void CPoverZOptionsPage::EnableAbandonment() {
  EnableItems(*this, {kPressureEdit, kZLabel, kZStatic, kPzLabel, kPzStatic}, m_nDisplay ? TRUE : FALSE);
}

void CPoverZOptionsPage::OnPressureChanged() {
  ShowZ();
  SetModified(TRUE);
}

void CPoverZOptionsPage::OnDisplayClicked() {
  SetModified(TRUE);
  UpdateData(TRUE);
  EnableAbandonment();
}

void CPoverZOptionsPage::OnRegressionClicked() {
  SetModified(TRUE);
  m_forceButton.EnableWindow(IsDlgButtonChecked(kCalculateOGIPRadio) ? TRUE : FALSE);
}

void CPoverZOptionsPage::OnCheckClicked() { SetModified(TRUE); }

BOOL CPoverZOptionsPage::OnApply() {
  if (!m_pCase) return FALSE;
  UpdateData(TRUE);
  vorn::model::CPoverZOptions options;
  options.regression = {m_nRegression, m_nForce};
  const double p = ReadValue(m_pressureEdit);
  // A pressure that is not asked for (its line not shown) and left blank keeps the stored one.
  options.abandonmentPressure = vorn::HasValue(p) || m_nDisplay ? p : m_pCase->GetAbandonmentPressure();
  options.showAbandonmentLine = m_nDisplay;
  options.showUncorrected = m_nUncorrected;
  if (const vorn::model::CPageCommit result = vorn::model::ApplyPoverZOptions(*m_pCase, options); !result.committed) {
    return vorn::shell::ShowRefusal(*this, result);
  }
  ShowZ();
  return CPropertyPage::OnApply();
}

// ---- p/z water-out

IMPLEMENT_DYNAMIC(CPoverZWaterOutOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPoverZWaterOutOptionsPage, CPropertyPage)
  ON_EN_CHANGE(kEstimateEdit, OnEditChanged)
  ON_EN_CHANGE(kEvEdit, OnEditChanged)
  ON_EN_CHANGE(kSgtEdit, OnEditChanged)
  ON_BN_CLICKED(kUseEstimateCheck, OnUseClicked)
  ON_BN_CLICKED(kUncorrectedCheck, OnCheckClicked)
END_MESSAGE_MAP()

CPoverZWaterOutOptionsPage::CPoverZWaterOutOptionsPage(CVornCase* pCase) : CPropertyPage(IDD), m_pCase(pCase) {
  if (m_pCase) {
    m_nUseEstimate = m_pCase->GetUseOGIPEstimate();
    m_nUncorrected = m_pCase->GetShowUncorrectedPZ();
  }
}

void CPoverZWaterOutOptionsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kMinimumUnit, m_minimumUnit);
  DDX_Control(pDX, kEstimateUnit, m_estimateUnit);
  DDX_Control(pDX, kMinimumStatic, m_minimumStatic);
  DDX_Control(pDX, kSgtEdit, m_sgtEdit);
  DDX_Control(pDX, kEstimateEdit, m_estimateEdit);
  DDX_Control(pDX, kEvEdit, m_evEdit);
  DDX_Check(pDX, kUseEstimateCheck, m_nUseEstimate);
  DDX_Check(pDX, kUncorrectedCheck, m_nUncorrected);
}

BOOL CPoverZWaterOutOptionsPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_minimumStatic.SetDecimalPlaces(3);
  if (m_pCase) {
    ShowValue(m_sgtEdit, m_pCase->GetSgt());
    ShowValue(m_evEdit, m_pCase->GetEv());
    ShowValue(m_estimateEdit, vorn::model::GetOGIPEstimate(*m_pCase, 1));
    if (const CVornDoc* doc = GetProjectDoc()) {
      const CString unit = doc->GetVolumeUnit(CVornDoc::kGasVolume, 1);
      m_minimumUnit.SetWindowText(unit);
      m_estimateUnit.SetWindowText(unit);
    }
    ShowValue(m_minimumStatic, vorn::model::CalcOGIPEstimate(*m_pCase));
  }
  EnableEstimate();
  UpdateData(TRUE);
  SetModified(FALSE);
  return TRUE;
}

void CPoverZWaterOutOptionsPage::EnableEstimate() {
  const BOOL use = m_nUseEstimate ? TRUE : FALSE;
  EnableItems(*this, {kEstimateLabel, kEstimateEdit, kEstimateUnit}, !use);
  EnableItems(*this, {kMinimumLabel, kMinimumStatic, kMinimumUnit}, use);
}

void CPoverZWaterOutOptionsPage::OnEditChanged() {
  // The minimum comes from the case's stored values, not from what is being typed.
  if (m_pCase) ShowValue(m_minimumStatic, vorn::model::CalcOGIPEstimate(*m_pCase));
  SetModified(TRUE);
}

void CPoverZWaterOutOptionsPage::OnUseClicked() {
  UpdateData(TRUE);
  EnableEstimate();
  SetModified(TRUE);
}

void CPoverZWaterOutOptionsPage::OnCheckClicked() { SetModified(TRUE); }

BOOL CPoverZWaterOutOptionsPage::OnApply() {
  if (!m_pCase) return FALSE;
  UpdateData(TRUE);
  vorn::model::CPoverZWaterOutOptions options;
  options.sgt = ReadValue(m_sgtEdit);
  options.ev = ReadValue(m_evEdit);
  // The estimate is typed only while the minimum is not used; a blank one then keeps the stored.
  const double estimate = ReadValue(m_estimateEdit);
  options.ogipEstimate = vorn::HasValue(estimate) || !m_nUseEstimate ? estimate : m_pCase->GetStoredOGIPEstimate();
  options.useOGIPEstimate = m_nUseEstimate;
  options.showUncorrected = m_nUncorrected;
  if (const vorn::model::CPageCommit result = vorn::model::ApplyPoverZWaterOutOptions(*m_pCase, options);
      !result.committed) {
    return vorn::shell::ShowRefusal(*this, result);
  }
  return CPropertyPage::OnApply();
}

namespace {

constexpr UINT kPoverZPropertiesTitle = 2292;

// The "p/z Properties" sheet with the page the request's argument names (0 p/z, 1 water-out).
int RunPoverZSheet(CVornCase& vornCase, int page) {
  CPoverZOptionsPage poverZ(&vornCase);
  CPoverZWaterOutOptionsPage waterOut(&vornCase);
  CPropertySheet sheet(CStringEx::LoadStringS(kPoverZPropertiesTitle), AfxGetMainWnd());
  if (page == 0) {
    sheet.AddPage(&poverZ);
  } else {
    sheet.AddPage(&waterOut);
  }
  return sheet.DoModal() == IDOK ? IDOK : IDCANCEL;
}

const bool registered = [] {
  vorn::shell::RegisterWindowOpener(vorn::shell::EWindowKind::kPoverZOptionsSheet,
                                    [](const vorn::shell::CWindowRequest& r) {
                                      return r.vornCase ? RunPoverZSheet(*r.vornCase, r.argument) : IDCANCEL;
                                    });
  return true;
}();

}  // namespace
