#include "shell/sheets/aquifer_pages.h"

#include <wx/window.h>

#include "controls/double.h"
#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/dataentry/aquifer_page_model.h"
#include "model/dataentry/correlation_pages_model.h"
#include "model/dataentry/missing_value.h"
#include "model/pvt/pvt_data.h"
#include "rockdata/reservoir_data.h"
#include "shell/sheets/correlation_pages.h"
#include "shell/sheets/data_page_support.h"

using namespace vorn::model;
using vorn::shell::ReadValue;
using vorn::shell::ShowRefusal;
using vorn::shell::ShowValue;

namespace {

using Q = EAquiferQuantity;

// The Data page's statics: a label before and a unit after each edit, a label and a unit
// around each constant.
constexpr int kSlotLabel = 1500;
constexpr int kSlotUnit = 1510;
constexpr int kViscLabel = 1520;
constexpr int kPermLabel = 1522;
constexpr int kKvKhLabel = 1524;
constexpr int kConstantLabel = 1530;
constexpr int kConstantUnit = 1540;
constexpr int kViscEdit = 1263;
constexpr int kPermEdit = 1240;
constexpr int kKvKhEdit = 1241;
constexpr int kViscModeCombo = 1262;
constexpr int kViscCorrelationButton = 1261;
constexpr int kFlowDataGroup = 1260;
constexpr int kUStatic = 1256;
constexpr int kActiveCheck = 1041;
constexpr int kGeometryCombo = 1042;
constexpr int kFlowModelCombo = 1044;
constexpr int kBoundaryCombo = 1227;
constexpr int kBoundaryStatic = 1228;
constexpr unsigned kViscosityDataRequired = 2463;


CString Formatted(double value, int decimals, bool scientific) {
  return CDouble::Format(value, decimals, 1, scientific ? 1 : 0);
}

}  // namespace

IMPLEMENT_DYNAMIC(CAqfrDataPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CAqfrDataPage, CPropertyPage)
  ON_EN_CHANGE(1229, OnEdited)
  ON_EN_CHANGE(1230, OnEdited)
  ON_EN_CHANGE(1231, OnEdited)
  ON_EN_CHANGE(1232, OnEdited)
  ON_EN_CHANGE(1233, OnEdited)
  ON_EN_CHANGE(1234, OnEdited)
  ON_EN_CHANGE(1240, OnEdited)
  ON_EN_CHANGE(1241, OnEdited)
  ON_EN_CHANGE(1263, OnEdited)
  ON_CBN_SELCHANGE(1262, OnViscosityMode)
  ON_BN_CLICKED(1261, OnViscosityCorrelation)
END_MESSAGE_MAP()

CAqfrDataPage::CAqfrDataPage(CVornCase* pCase) : CPropertyPage(IDD), m_pCase(pCase) {}

void CAqfrDataPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  for (int i = 0; i < kVolumetricSlots; ++i) DDX_Control(pDX, kFirstVolumetricSlot + i, m_slots[static_cast<size_t>(i)]);
  DDX_Control(pDX, kViscEdit, m_viscEdit);
  DDX_Control(pDX, kPermEdit, m_permEdit);
  DDX_Control(pDX, kKvKhEdit, m_kvKhEdit);
}

BOOL CAqfrDataPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  if (m_pCase) {
    m_nViscMode = m_pCase->GetPVTData().GetWtrVisCor() != static_cast<WTR_VIS_COR>(-1) ? 1 : 0;
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kViscModeCombo))) combo->SetCurSel(m_nViscMode);
  }
  Layout();
  ApplyViscosityMode();
  SetModified(FALSE);
  return TRUE;
}

CDoubleEdit* CAqfrDataPage::EditOf(int quantity) { return m_shownIn[static_cast<size_t>(quantity)]; }

void CAqfrDataPage::Layout() {
  if (!m_pWorking || !m_hWnd) return;
  m_bLoading = true;
  m_shownIn.fill(nullptr);
  const CAquiferLayout layout = AquiferLayout(m_pWorking->GetFlowModel(), m_pWorking->GetGeometry());
  const auto place = [&](CDoubleEdit& edit, Q q, int labelId, int unitId, bool shown) {
    vorn::shell::ShowControl(*this, edit.GetDlgCtrlID(), shown);
    vorn::shell::ShowControl(*this, labelId, shown);
    vorn::shell::ShowControl(*this, unitId, shown);
    if (!shown) return;
    const CQuantityText text = QuantityText(q);
    SetDlgItemText(labelId, text.label);
    SetDlgItemText(unitId, text.unit);
    m_shownIn[static_cast<size_t>(q)] = &edit;
    const double value = QuantityOf(*m_pWorking, q);
    // The flow angle always shows (its default is 360).
    ShowValue(edit, q != Q::kFlowAngle && IsMissing(value) ? vorn::kNoValue : value, text.decimals);
  };
  for (int i = 0; i < kVolumetricSlots; ++i) {
    const auto s = static_cast<size_t>(i);
    place(m_slots[s], layout.slots[s], kSlotLabel + i, kSlotUnit + i, layout.shown[s]);
  }
  place(m_viscEdit, Q::kViscBrine, kViscLabel, kViscLabel + 1, layout.flowData);
  place(m_permEdit, Q::kPermBrine, kPermLabel, kPermLabel + 1, layout.flowData);
  place(m_kvKhEdit, Q::kKvKh, kKvKhLabel, kKvKhLabel + 1, layout.kvKh);
  vorn::shell::ShowControl(*this, kFlowDataGroup, layout.flowData);
  vorn::shell::ShowControl(*this, kViscModeCombo, layout.flowData);
  vorn::shell::ShowControl(*this, kViscCorrelationButton, layout.flowData);
  // The constants: U always, a or J, rD, zD.
  SetDlgItemText(kConstantUnit, m_pWorking->GetConstantUnits());
  SetDlgItemText(kConstantLabel + 1, layout.a ? "a" : "J");
  SetDlgItemText(kConstantUnit + 1, layout.a ? CString("1/days") : m_pWorking->GetProductivityIndexUnits());
  const bool shown[] = {true, layout.a || layout.j, layout.rD, layout.zD};
  for (int i = 0; i < 4; ++i) {
    vorn::shell::ShowControl(*this, kUStatic + i, shown[i]);
    vorn::shell::ShowControl(*this, kConstantLabel + i, shown[i]);
    vorn::shell::ShowControl(*this, kConstantUnit + i, shown[i]);
  }
  m_bLoading = false;
  ShowConstants();
}

void CAqfrDataPage::ShowConstants() {
  if (!m_pWorking || !m_pCase) return;
  CAquiferData values = *m_pWorking;
  for (int i = 0; i < kAquiferQuantityCount; ++i) {
    if (CDoubleEdit* edit = EditOf(i)) SetQuantity(values, static_cast<Q>(i), ReadValue(*edit));
  }
  const CAquiferConstants c = AquiferConstants(*m_pCase, values);
  const struct {
    int id;
    double value;
    bool scientific;
  } statics[] = {{kUStatic, c.u, true}, {kUStatic + 1, vorn::HasValue(c.a) ? c.a : c.j, true}, {kUStatic + 2, c.rD, false},
                 {kUStatic + 3, c.zD, true}};
  for (const auto& s : statics) {
    // A constant that cannot be computed keeps its text.
    if (vorn::HasValue(s.value)) SetDlgItemText(s.id, Formatted(s.value, 3, s.scientific));
  }
}

void CAqfrDataPage::OnEdited() {
  if (m_bLoading) return;
  SetModified(TRUE);
  ShowConstants();
}

void CAqfrDataPage::ApplyViscosityMode() {
  const bool correlated = m_nViscMode == 1;
  m_viscEdit.SetReadOnly(correlated);
  m_viscEdit.SetDecimalPlaces(4);
  if (CWnd* button = GetDlgItem(kViscCorrelationButton)) button->EnableWindow(correlated);
  if (!correlated || !m_pCase || !m_pWorking) return;
  const CPVTData pvt = BrineDataWith(*m_pCase, m_inputs);
  if (IsMissingOrZero(pvt.GetTempF()) || IsMissing(pvt.GetNaCl())) {
    AfxMessageBox(kViscosityDataRequired, MB_OK);
    OnViscosityCorrelation();
    return;
  }
  ShowCorrelatedViscosity();
}

void CAqfrDataPage::ShowCorrelatedViscosity() {
  if (m_nViscMode != 1 || !m_pCase) return;
  // Shown, and so kept in the working copy; the case takes it on a valid commit.
  const double visc = CorrelatedBrineViscosity(*m_pCase, m_inputs);
  if (vorn::HasValue(visc)) ShowValue(m_viscEdit, visc, 4);
}

void CAqfrDataPage::OnViscosityCorrelation() {
  if (!m_pCase) return;
  vorn::shell::RunBrineViscositySheet(*m_pCase, m_nViscMode, m_inputs);
  ShowCorrelatedViscosity();
  ShowConstants();
}

void CAqfrDataPage::OnViscosityMode() {
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kViscModeCombo))) m_nViscMode = combo->GetCurSel();
  ApplyViscosityMode();
  SetModified(TRUE);
}

void CAqfrDataPage::Store() {
  if (!m_pWorking || !m_hWnd) return;
  for (int i = 0; i < kAquiferQuantityCount; ++i) {
    CDoubleEdit* edit = EditOf(i);
    if (!edit) continue;
    // An emptied edit is a missing value, which the check then reports.
    const double value = ReadValue(*edit);
    SetQuantity(*m_pWorking, static_cast<Q>(i), vorn::HasValue(value) ? value : -1.0);
  }
}

BOOL CAqfrDataPage::OnSetActive() {
  Layout();
  return CPropertyPage::OnSetActive();
}

BOOL CAqfrDataPage::OnKillActive() {
  Store();
  return CPropertyPage::OnKillActive();
}

IMPLEMENT_DYNAMIC(CAquiferOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CAquiferOptionsPage, CPropertyPage)
  ON_BN_CLICKED(1041, OnActive)
  ON_CBN_SELCHANGE(1042, OnGeometry)
  ON_CBN_SELCHANGE(1044, OnFlowModel)
END_MESSAGE_MAP()

CAquiferOptionsPage::CAquiferOptionsPage(CPropertySheet* pSheet, CVornCase* pCase, CAqfrDataPage* pDataPage)
    : CPropertyPage(IDD), m_pCase(pCase), m_pDataPage(pDataPage), m_pSheet(pSheet) {
  if (m_pCase) m_working = m_pCase->GetAquiferData();
  if (m_pDataPage) m_pDataPage->Bind(&m_working);
}

BOOL CAquiferOptionsPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  CheckDlgButton(kActiveCheck, m_working.GetActive() ? 1 : 0);
  if (auto* geometry = static_cast<CComboBox*>(GetDlgItem(kGeometryCombo))) geometry->SetCurSel(m_working.GetGeometry());
  FillFlowModels(0);
  if (auto* models = static_cast<CComboBox*>(GetDlgItem(kFlowModelCombo))) {
    for (int i = 0; i < models->GetCount(); ++i) {
      if (static_cast<int>(models->GetItemData(i)) == m_working.GetFlowModel()) models->SetCurSel(i);
    }
  }
  if (auto* boundary = static_cast<CComboBox*>(GetDlgItem(kBoundaryCombo))) boundary->SetCurSel(m_working.GetBoundaryCondition());
  ApplyBoundaryRule();
  ApplyActiveRule(false);
  SetModified(FALSE);
  return TRUE;
}

void CAquiferOptionsPage::FillFlowModels(int index) {
  auto* models = static_cast<CComboBox*>(GetDlgItem(kFlowModelCombo));
  if (!models) return;
  models->ResetContent();
  for (const CFlowModelItem& item : FlowModelList(m_working.GetGeometry())) {
    const int at = models->AddString(CStringEx::LoadStringS(item.textId));
    models->SetItemData(at, static_cast<DWORD_PTR>(item.model));
  }
  models->SetCurSel(index);
}

void CAquiferOptionsPage::StoreCombos() {
  const auto* geometry = static_cast<CComboBox*>(GetDlgItem(kGeometryCombo));
  const auto* models = static_cast<CComboBox*>(GetDlgItem(kFlowModelCombo));
  const auto* boundary = static_cast<CComboBox*>(GetDlgItem(kBoundaryCombo));
  if (geometry && geometry->GetCurSel() >= 0) m_working.SetGeometry(geometry->GetCurSel());
  if (models && models->GetCurSel() >= 0) m_working.SetFlowModel(static_cast<int>(models->GetItemData(models->GetCurSel())));
  if (boundary && boundary->GetCurSel() >= 0) m_working.SetBoundaryCondition(boundary->GetCurSel());
}

void CAquiferOptionsPage::ApplyBoundaryRule() {
  const int implied = ImpliedBoundary(m_working.GetFlowModel(), m_working.GetGeometry());
  auto* boundary = static_cast<CComboBox*>(GetDlgItem(kBoundaryCombo));
  vorn::shell::ShowControl(*this, kBoundaryCombo, implied < 0);
  vorn::shell::ShowControl(*this, kBoundaryStatic, implied >= 0);
  // The two share the place beside "Boundary:": the one shown takes it.
  if (wxWindow* page = GetWxWindow()) page->Layout();
  if (implied < 0) return;
  // Unsteady state keeps the user's choice for when the geometry is linear again.
  if (boundary && m_working.GetFlowModel() != CAquiferData::kUnsteadyState) {
    boundary->SetCurSel(implied);
    m_working.SetBoundaryCondition(implied);
  }
  SetDlgItemText(kBoundaryStatic,
                 implied == CAquiferData::kConstantPressure ? "Constant Pressure Outer Boundary" : "No Flow Outer Boundary");
}

void CAquiferOptionsPage::ApplyActiveRule(bool repage) {
  const bool active = IsDlgButtonChecked(kActiveCheck) != 0;
  for (const int id : {kFlowModelCombo, kGeometryCombo, kBoundaryCombo, kBoundaryStatic}) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(active);
  }
  if (!repage || !m_pSheet || !m_pDataPage) return;
  while (m_pSheet->GetPageCount() > 1) m_pSheet->RemovePage(1);
  if (active) m_pSheet->AddPage(m_pDataPage);
}

void CAquiferOptionsPage::OnActive() {
  ApplyActiveRule(true);
  SetModified(TRUE);
}

void CAquiferOptionsPage::OnGeometry() {
  const int oldGeometry = m_working.GetGeometry();
  const auto* models = static_cast<CComboBox*>(GetDlgItem(kFlowModelCombo));
  const int previous = models ? models->GetCurSel() : 0;
  if (const auto* geometry = static_cast<CComboBox*>(GetDlgItem(kGeometryCombo))) m_working.SetGeometry(geometry->GetCurSel());
  FillFlowModels(FlowModelIndexAfterGeometryChange(previous, oldGeometry, m_working.GetGeometry()));
  StoreCombos();
  ApplyBoundaryRule();
  SetModified(TRUE);
}

void CAquiferOptionsPage::OnFlowModel() {
  StoreCombos();
  ApplyBoundaryRule();
  SetModified(TRUE);
}

BOOL CAquiferOptionsPage::OnKillActive() {
  StoreCombos();
  return CPropertyPage::OnKillActive();
}

BOOL CAquiferOptionsPage::OnApply() {
  if (!m_pCase) return FALSE;
  StoreCombos();
  // The Data page's typed values, when it was shown; else the working copy's own values.
  if (m_pDataPage) m_pDataPage->Store();
  const int mode = m_pDataPage ? m_pDataPage->BrineViscosityMode() : -1;
  const CCorrelationInputs inputs = m_pDataPage ? m_pDataPage->CorrelationInputs() : CCorrelationInputs{};
  if (const CPageCommit result = CommitAquifer(*m_pCase, m_working, IsDlgButtonChecked(kActiveCheck), mode, inputs);
      !result.committed) {
    if (m_pDataPage && m_pSheet && m_pSheet->GetPageIndex(m_pDataPage) > 0) m_pSheet->SetActivePage(m_pDataPage);
    return ShowRefusal(*this, result);
  }
  m_working = m_pCase->GetAquiferData();
  if (m_pDataPage) m_pDataPage->CorrelationInputsCommitted();
  return CPropertyPage::OnApply();
}
