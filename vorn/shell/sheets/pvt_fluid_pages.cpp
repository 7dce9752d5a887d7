#include "shell/sheets/pvt_fluid_pages.h"

#include "controls/stringex.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/gas_critical_model.h"
#include "model/dataentry/missing_value.h"
#include "model/dataentry/oil_correlation_model.h"
#include "model/pvt/pvt_data.h"
#include "shell/sheets/data_page_support.h"

using namespace vorn::model;
using vorn::shell::ReadValue;
using vorn::shell::ShowRefusal;
using vorn::shell::ShowValue;

namespace {

constexpr int kGasTypeCombo = 1294;
constexpr int kGravityGroup = 1272;
constexpr unsigned kResidueGasGroupText = 2418;
constexpr unsigned kGasGroupText = 2419;
constexpr int kComponentIds[15] = {1141, 1142, 1143, 1149, 1150, 1151, 1152, 1153,
                                   1154, 1155, 1156, 1157, 1274, 1275, 1276};
constexpr int kSeparatorControls[] = {1133, 1134, 1135, 1131, 1132, 1136, 1137};
constexpr int kFlashGrid = 1128;

void ShowStatic(CDoubleStatic& text, double value) {
  text.SetDecimalPlaces(-1);
  if (vorn::HasValue(value)) {
    text = value;
  } else {
    text.SetWindowText("");
  }
}

// The value of an edit, 0 when blank (a contaminant left empty is none).
double ReadPercent(CDoubleEdit& edit) {
  const double value = ReadValue(edit);
  return vorn::HasValue(value) ? value : 0.0;
}

}  // namespace

// ---- Gas gravity and contaminants.

IMPLEMENT_DYNAMIC(CTpcPpcGasGravityPage, CPVTSheetPage)

BEGIN_MESSAGE_MAP(CTpcPpcGasGravityPage, CPVTSheetPage)
  ON_EN_CHANGE(1141, OnChange)
  ON_EN_CHANGE(1142, OnChange)
  ON_EN_CHANGE(1143, OnChange)
  ON_EN_CHANGE(1165, OnChange)
  ON_CBN_SELCHANGE(1294, OnGasType)
END_MESSAGE_MAP()

void CTpcPpcGasGravityPage::DoDataExchange(CDataExchange* pDX) {
  CPVTSheetPage::DoDataExchange(pDX);
  DDX_Control(pDX, 1144, m_tpcStatic);
  DDX_Control(pDX, 1145, m_ppcStatic);
  DDX_Control(pDX, 1165, m_gravityEdit);
  DDX_Control(pDX, 1141, m_n2Edit);
  DDX_Control(pDX, 1142, m_h2sEdit);
  DDX_Control(pDX, 1143, m_co2Edit);
  DDX_CBIndex(pDX, kGasTypeCombo, m_nGasType);
}

void CTpcPpcGasGravityPage::Refresh() {
  if (!m_pWork) return;
  const CGasGravityEntry shown = GasGravityOf(*m_pWork);
  m_nGasType = shown.gasType >= 0 && shown.gasType <= 3 ? shown.gasType : 0;
  if (CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(kGasTypeCombo))) combo->SetCurSel(m_nGasType);
  m_n2Edit.SetMinMaxValues(0.0, kContaminantLimits.n2);
  m_h2sEdit.SetMinMaxValues(0.0, kContaminantLimits.h2s);
  m_co2Edit.SetMinMaxValues(0.0, kContaminantLimits.co2);
  ShowValue(m_gravityEdit, shown.gravity);
  ShowValue(m_n2Edit, shown.n2);
  ShowValue(m_h2sEdit, shown.h2s);
  ShowValue(m_co2Edit, shown.co2);
  Recalculate();
}

BOOL CTpcPpcGasGravityPage::OnInitDialog() {
  CPVTSheetPage::OnInitDialog();
  Refresh();
  const CVornDoc* project = GetProjectDoc();
  const bool wet = project && project->GetReservoirType() == CVornDoc::kWetGas;
  SetDlgItemText(kGravityGroup, CStringEx::LoadStringS(wet ? kResidueGasGroupText : kGasGroupText));
  m_bInitialized = true;
  KeepFilled();
  return TRUE;
}

BOOL CTpcPpcGasGravityPage::OnSetActive() {
  Refresh();
  return CPVTSheetPage::OnSetActive();
}

void CTpcPpcGasGravityPage::Recalculate() {
  if (!m_pWork) return;
  const CGasGravityEntry typed{m_nGasType, ReadValue(m_gravityEdit), ReadPercent(m_n2Edit), ReadPercent(m_h2sEdit),
                               ReadPercent(m_co2Edit)};
  const CTpcPpc critical = GravityTpcPpc(m_pWork->GetTempF(), typed);
  ShowStatic(m_tpcStatic, critical.tpc);
  ShowStatic(m_ppcStatic, critical.ppc);
}

void CTpcPpcGasGravityPage::OnChange() {
  if (!m_bInitialized) return;
  MarkEdited();
  Recalculate();
}

void CTpcPpcGasGravityPage::OnGasType() {
  UpdateData(TRUE);
  MarkEdited();
  Recalculate();
}

BOOL CTpcPpcGasGravityPage::StoreWork() {
  if (!m_pWork) return TRUE;
  const CGasGravityEntry typed{m_nGasType, ReadValue(m_gravityEdit), ReadPercent(m_n2Edit), ReadPercent(m_h2sEdit),
                               ReadPercent(m_co2Edit)};
  if (const CPageCommit result = StoreGasGravity(*m_pWork, typed); !result.committed) {
    return ShowRefusal(*this, result);
  }
  return TRUE;
}

// ---- Composition.

IMPLEMENT_DYNAMIC(CTpcPpcCompositionPage, CPVTSheetPage)

BEGIN_MESSAGE_MAP(CTpcPpcCompositionPage, CPVTSheetPage)
  ON_CONTROL_RANGE(EN_CHANGE, 1141, 1143, OnComponentChange)
  ON_CONTROL_RANGE(EN_CHANGE, 1149, 1157, OnComponentChange)
  ON_CONTROL_RANGE(EN_CHANGE, 1274, 1276, OnComponentChange)
END_MESSAGE_MAP()

void CTpcPpcCompositionPage::DoDataExchange(CDataExchange* pDX) {
  CPVTSheetPage::DoDataExchange(pDX);
  for (size_t i = 0; i < m_componentEdits.size(); ++i) DDX_Control(pDX, kComponentIds[i], m_componentEdits[i]);
  DDX_Control(pDX, 1144, m_tpcStatic);
  DDX_Control(pDX, 1145, m_ppcStatic);
  DDX_Control(pDX, 1164, m_totalStatic);
}

std::array<double, 15> CTpcPpcCompositionPage::Typed() {
  std::array<double, 15> percent{};
  for (size_t i = 0; i < percent.size(); ++i) percent[i] = ReadPercent(m_componentEdits[i]);
  return percent;
}

void CTpcPpcCompositionPage::Refresh() {
  if (!m_pWork) return;
  m_bInitialized = false;
  const CGasComposition shown = CompositionOf(*m_pWork);
  m_componentEdits[0].SetMinMaxValues(0.0, kContaminantLimits.n2);
  m_componentEdits[1].SetMinMaxValues(0.0, kContaminantLimits.h2s);
  m_componentEdits[2].SetMinMaxValues(0.0, kContaminantLimits.co2);
  for (size_t i = 0; i < shown.size(); ++i) ShowValue(m_componentEdits[i], shown[i]);
  m_bInitialized = true;
  OnChange();
}

BOOL CTpcPpcCompositionPage::OnInitDialog() {
  CPVTSheetPage::OnInitDialog();
  Refresh();
  KeepFilled();
  return TRUE;
}

BOOL CTpcPpcCompositionPage::OnSetActive() {
  Refresh();
  return CPVTSheetPage::OnSetActive();
}

void CTpcPpcCompositionPage::OnChange() {
  if (!m_bInitialized) return;
  MarkEdited();
  const CGasComposition percent = Typed();
  ShowStatic(m_totalStatic, CompositionTotal(percent));
  const CTpcPpc critical = CompositionTpcPpc(percent);
  ShowStatic(m_tpcStatic, critical.tpc);
  ShowStatic(m_ppcStatic, critical.ppc);
}

BOOL CTpcPpcCompositionPage::StoreWork() {
  if (!m_pWork) return TRUE;
  if (const CPageCommit result = StoreComposition(*m_pWork, Typed()); !result.committed) {
    return ShowRefusal(*this, result);
  }
  return TRUE;
}

// ---- Specified Tpc and Ppc.

IMPLEMENT_DYNAMIC(CTpcPpcSpecifyPage, CPVTSheetPage)

void CTpcPpcSpecifyPage::DoDataExchange(CDataExchange* pDX) {
  CPVTSheetPage::DoDataExchange(pDX);
  DDX_Control(pDX, 1182, m_tpcEdit);
  DDX_Control(pDX, 1183, m_ppcEdit);
}

BOOL CTpcPpcSpecifyPage::OnInitDialog() {
  CPVTSheetPage::OnInitDialog();
  OnSetActive();
  KeepFilled();
  return TRUE;
}

BOOL CTpcPpcSpecifyPage::OnSetActive() {
  if (m_pWork) {
    ShowValue(m_ppcEdit, ShownValue(m_pWork->GetPc()));
    ShowValue(m_tpcEdit, ShownValue(m_pWork->GetTc()));
  }
  return CPVTSheetPage::OnSetActive();
}

BOOL CTpcPpcSpecifyPage::StoreWork() {
  if (m_pWork) StoreSpecifiedTpcPpc(*m_pWork, ReadValue(m_tpcEdit), ReadValue(m_ppcEdit));
  return TRUE;
}

// ---- Standing and Vasquez & Beggs.

IMPLEMENT_DYNAMIC(CStandingVasquezBeggsPage, CPVTSheetPage)

BEGIN_MESSAGE_MAP(CStandingVasquezBeggsPage, CPVTSheetPage)
  ON_EN_CHANGE(1129, OnModified)
  ON_EN_CHANGE(1130, OnModified)
  ON_EN_CHANGE(1131, OnModified)
  ON_EN_CHANGE(1132, OnModified)
END_MESSAGE_MAP()

void CStandingVasquezBeggsPage::DoDataExchange(CDataExchange* pDX) {
  CPVTSheetPage::DoDataExchange(pDX);
  DDX_Control(pDX, 1132, m_sepTempEdit);
  DDX_Control(pDX, 1131, m_sepPresEdit);
  DDX_Control(pDX, 1129, m_oilGravityEdit);
  DDX_Control(pDX, 1130, m_gasGravityEdit);
}

void CStandingVasquezBeggsPage::Refresh() {
  for (const int id : kSeparatorControls) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(m_bSeparator ? SW_SHOW : SW_HIDE);
  }
  m_oilGravityEdit.SetMinMaxValues(5.0, 50.0);
  m_gasGravityEdit.SetMinMaxValues(0.55, 1.3);
  m_sepPresEdit.SetMinMaxValues(0.0, 2000.0);
  m_sepTempEdit.SetMinMaxValues(50.0, 200.0);
  if (!m_pWork) return;
  const COilCorrelationEntry shown = OilCorrelationOf(*m_pWork);
  ShowValue(m_gasGravityEdit, shown.gasGravity);
  ShowValue(m_oilGravityEdit, shown.oilAPI);
  if (m_bSeparator) {
    ShowValue(m_sepTempEdit, shown.separatorTemperature);
    ShowValue(m_sepPresEdit, shown.separatorPsig);
  }
}

BOOL CStandingVasquezBeggsPage::OnInitDialog() {
  CPVTSheetPage::OnInitDialog();
  Refresh();
  KeepFilled();
  return TRUE;
}

BOOL CStandingVasquezBeggsPage::OnSetActive() {
  Refresh();
  return CPVTSheetPage::OnSetActive();
}

BOOL CStandingVasquezBeggsPage::StoreWork() {
  if (!m_pWork) return TRUE;
  const COilCorrelationEntry typed{ReadValue(m_oilGravityEdit), ReadValue(m_gasGravityEdit), ReadValue(m_sepPresEdit),
                                   ReadValue(m_sepTempEdit)};
  StoreOilCorrelation(*m_pWork, typed, m_bSeparator != 0);
  return TRUE;
}

// ---- Flash values and the differential table.

IMPLEMENT_DYNAMIC(CBoFlashDiffCorrelationPage, CPVTGridPage)

BEGIN_MESSAGE_MAP(CBoFlashDiffCorrelationPage, CPVTGridPage)
  ON_EN_CHANGE(1124, OnModified)
  ON_EN_CHANGE(1125, OnModified)
END_MESSAGE_MAP()

void CBoFlashDiffCorrelationPage::DoDataExchange(CDataExchange* pDX) {
  CPVTGridPage::DoDataExchange(pDX);
  DDX_Control(pDX, kRsfEdit, m_rsfEdit);
  DDX_Control(pDX, kBofEdit, m_bofEdit);
}

BOOL CBoFlashDiffCorrelationPage::OnInitDialog() {
  CPVTGridPage::OnInitDialog();
  m_rsfEdit.SetMinMaxValues(0.0, 4.0);
  m_bofEdit.SetMinMaxValues(1.0, 3.0);
  if (m_pWork) {
    ShowValue(m_rsfEdit, ShownValue(m_pWork->GetFlashRsb()));
    ShowValue(m_bofEdit, ShownValue(m_pWork->GetFlashBob()));
  }
  m_pGrid = std::make_unique<CPVTTableGrid>();
  if (m_pGrid->SubclassDlgItem(kFlashGrid, this)) {
    m_pGrid->Initialize(m_pWork, EPVTGrid::kFlashDiff, false);
  } else {
    m_pGrid.reset();
  }
  KeepFilled();
  return TRUE;
}

BOOL CBoFlashDiffCorrelationPage::StoreWork() {
  if (!m_pWork) return TRUE;
  if (const CPageCommit result = StoreFlashValues(*m_pWork, ReadValue(m_bofEdit), ReadValue(m_rsfEdit));
      !result.committed) {
    return ShowRefusal(*this, result);
  }
  return CPVTGridPage::StoreWork();
}
