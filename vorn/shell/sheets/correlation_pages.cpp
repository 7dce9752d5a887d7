#include "shell/sheets/correlation_pages.h"

#include "model/case/vorn_case.h"
#include "model/dataentry/correlation_pages_model.h"
#include "model/dataentry/missing_value.h"
#include "model/dataentry/reservoir_page_model.h"
#include "model/pvt/pvt_data.h"
#include "rockdata/reservoir_data.h"
#include "shell/sheets/cf_pressure_page.h"
#include "shell/sheets/data_page_support.h"
#include "ui/app.h"

using namespace vorn::model;
using vorn::shell::ReadValue;
using vorn::shell::ReadTypedValue;
using vorn::shell::ShowRefusal;
using vorn::shell::ShowValue;

namespace {

constexpr int kCfStatic = 1271;
constexpr int kCwStatic = 1269;
constexpr int kGasSaturatedCheck = 1037;
constexpr int kViscosityEdit = 1263;

}  // namespace

// ---- Cf from porosity.

IMPLEMENT_DYNAMIC(CCfCorrelationPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCfCorrelationPage, CPropertyPage)
  ON_EN_CHANGE(1270, OnPorosity)
END_MESSAGE_MAP()

CCfCorrelationPage::CCfCorrelationPage(const CVornCase* pCase, int correlation, const CCorrelationInputs& inputs)
    : CPropertyPage(IDD), m_dCf(vorn::kNoValue), m_pCase(pCase), m_nCorrelation(correlation), m_inputs(inputs) {}

void CCfCorrelationPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kCfStatic, m_cfStatic);
  DDX_Control(pDX, kCfCorrelationPorosityEdit, m_porosityEdit);
}

BOOL CCfCorrelationPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_cfStatic.SetDecimalPlaces(3);
  if (m_pCase) ShowValue(m_porosityEdit, ShownValue(PorosityWith(*m_pCase, m_inputs)));
  OnPorosity();
  SetModified(FALSE);
  return TRUE;
}

void CCfCorrelationPage::OnPorosity() {
  const double porosity = ReadValue(m_porosityEdit);
  m_dCf = porosity > 1.0 ? vorn::kNoValue : CorrelatedCf(porosity, m_nCorrelation);
  ShowValue(m_cfStatic, m_dCf);
  SetModified(TRUE);
}

BOOL CCfCorrelationPage::OnApply() {
  if (!m_pCase) return FALSE;
  if (const CPageCommit result = CheckCfCorrelation(ReadValue(m_porosityEdit), m_nCorrelation, m_dCf, m_inputs);
      !result.committed) {
    return ShowRefusal(*this, result);
  }
  return CPropertyPage::OnApply();
}

// ---- Cw by Dodson-Standing.

IMPLEMENT_DYNAMIC(CCwDodsonStanding, CPropertyPage)

BEGIN_MESSAGE_MAP(CCwDodsonStanding, CPropertyPage)
  ON_EN_CHANGE(1038, OnChanged)
  ON_EN_CHANGE(1293, OnChanged)
  ON_BN_CLICKED(1037, OnChanged)
END_MESSAGE_MAP()

CCwDodsonStanding::CCwDodsonStanding(const CVornCase* pCase, double pi, const CCorrelationInputs& inputs)
    : CPropertyPage(IDD), m_dCw(vorn::kNoValue), m_dPi(pi), m_pCase(pCase), m_inputs(inputs) {
  if (m_pCase) {
    const double cw = m_pCase->GetReservoirData().GetCw();
    m_dCw = IsMissing(cw) ? vorn::kNoValue : cw * 1000000.0;
    m_nGasSaturated = BrineDataWith(*m_pCase, m_inputs).GetRSWCalc();
  }
}

void CCwDodsonStanding::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kCwStatic, m_cwStatic);
  DDX_Control(pDX, kCwSalinityEdit, m_salinityEdit);
  DDX_Control(pDX, kCorrelationTemperatureEdit, m_temperatureEdit);
  DDX_Check(pDX, kGasSaturatedCheck, m_nGasSaturated);
}

BOOL CCwDodsonStanding::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_cwStatic.SetDecimalPlaces(3);
  if (m_pCase) {
    const CPVTData pvt = BrineDataWith(*m_pCase, m_inputs);
    ShowValue(m_salinityEdit, ShownValue(pvt.GetNaCl()));
    ShowValue(m_temperatureEdit, IsMissingOrZero(pvt.GetTempF()) ? vorn::kNoValue : pvt.GetTempF());
  }
  m_bLoading = false;
  OnChanged();
  SetModified(FALSE);
  return TRUE;
}

void CCwDodsonStanding::OnChanged() {
  if (m_bLoading) return;
  m_nGasSaturated = IsDlgButtonChecked(kGasSaturatedCheck) ? 1 : 0;
  m_dCw = CorrelatedCw(ReadTypedValue(m_salinityEdit), ReadTypedValue(m_temperatureEdit), m_dPi, m_nGasSaturated);
  ShowValue(m_cwStatic, m_dCw);
  SetModified(TRUE);
}

BOOL CCwDodsonStanding::OnApply() {
  if (!m_pCase) return FALSE;
  const CCwCorrelationEntry entry{ReadValue(m_salinityEdit), ReadValue(m_temperatureEdit),
                                  IsDlgButtonChecked(kGasSaturatedCheck) ? 1 : 0};
  if (const CPageCommit result = CheckCwCorrelation(entry, m_dPi, m_dCw, m_inputs); !result.committed) {
    return ShowRefusal(*this, result);
  }
  return CPropertyPage::OnApply();
}

// ---- The brine viscosity.

IMPLEMENT_DYNAMIC(CAqfrDataViscBrinePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CAqfrDataViscBrinePage, CPropertyPage)
  ON_EN_CHANGE(1264, OnChanged)
  ON_EN_CHANGE(1293, OnChanged)
END_MESSAGE_MAP()

CAqfrDataViscBrinePage::CAqfrDataViscBrinePage(const CVornCase* pCase, int mode, const CCorrelationInputs& inputs)
    : CPropertyPage(IDD), m_pCase(pCase), m_nMode(mode), m_inputs(inputs) {}

void CAqfrDataViscBrinePage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kBrineSalinityEdit, m_salinityEdit);
  DDX_Control(pDX, kCorrelationTemperatureEdit, m_temperatureEdit);
  DDX_Control(pDX, kViscosityEdit, m_viscosityEdit);
}

BOOL CAqfrDataViscBrinePage::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  if (m_pCase) {
    const CPVTData pvt = BrineDataWith(*m_pCase, m_inputs);
    ShowValue(m_salinityEdit, ShownValue(pvt.GetNaCl()));
    ShowValue(m_temperatureEdit, IsMissingOrZero(pvt.GetTempF()) ? vorn::kNoValue : pvt.GetTempF());
  }
  m_viscosityEdit.SetDecimalPlaces(4);
  m_bLoading = false;
  Calculate();
  if (m_nMode == 0 || m_nMode == 1) {
    m_salinityEdit.EnableWindow(m_nMode == 1);
    m_temperatureEdit.EnableWindow(m_nMode == 1);
  }
  SetModified(FALSE);
  return TRUE;
}

void CAqfrDataViscBrinePage::Calculate() {
  if (m_nMode != 1 || !m_pCase) return;
  const double visc = CorrelatedBrineViscosity(ReadTypedValue(m_salinityEdit), ReadTypedValue(m_temperatureEdit),
                                               m_pCase->GetReservoirData().GetInitialPressure());
  ShowValue(m_viscosityEdit, visc, 4);
}

void CAqfrDataViscBrinePage::OnChanged() {
  if (m_bLoading) return;
  Calculate();
  SetModified(TRUE);
}

BOOL CAqfrDataViscBrinePage::OnApply() {
  if (!m_pCase) return FALSE;
  // A specified viscosity leaves the brine's data as they are.
  if (m_nMode != 1) return CPropertyPage::OnApply();
  if (const CPageCommit result = CheckBrineCorrelation(ReadValue(m_salinityEdit), ReadValue(m_temperatureEdit), m_inputs);
      !result.committed) {
    return ShowRefusal(*this, result);
  }
  return CPropertyPage::OnApply();
}

// ---- The sheets.

namespace vorn::shell {

namespace {

int RunPageSheet(const char* title, CPropertyPage& page) {
  CPropertySheet sheet(title, AfxGetMainWnd());
  // The page is checked on OK alone.
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  sheet.AddPage(&page);
  return sheet.DoModal() == IDOK ? IDOK : IDCANCEL;
}

}  // namespace

int RunCfCorrelationSheet(const CVornCase& vornCase, int correlation, CCorrelationInputs& inputs, double& cf) {
  CCfCorrelationPage page(&vornCase, correlation, inputs);
  const int result = RunPageSheet("Cf Correlation", page);
  if (result == IDOK) {
    cf = page.CalculatedCf();
    inputs = page.Inputs();
  }
  return result;
}

int RunCwCorrelationSheet(const CVornCase& vornCase, double pi, CCorrelationInputs& inputs, double& cw) {
  CCwDodsonStanding page(&vornCase, pi, inputs);
  const int result = RunPageSheet("Cw - Dodson Standing Correlation", page);
  if (result == IDOK) {
    cw = page.CalculatedCw();
    inputs = page.Inputs();
  }
  return result;
}

int RunCfTableSheet(const CVornCase& vornCase, double pi, std::optional<CCfTableEntry>& table) {
  CCfvsPressurePage page(table ? *table : CfTableEntryOf(vornCase.GetReservoirData()), pi);
  const int result = RunPageSheet("Variable Cf Data", page);
  if (result == IDOK) table = page.Entry();
  return result;
}

int RunBrineViscositySheet(const CVornCase& vornCase, int mode, CCorrelationInputs& inputs) {
  CAqfrDataViscBrinePage page(&vornCase, mode, inputs);
  const int result = RunPageSheet("Visc Brine Correlation", page);
  if (result == IDOK) inputs = page.Inputs();
  return result;
}

}  // namespace vorn::shell
