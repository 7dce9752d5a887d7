#include "shell/sheets/pvt_options_page.h"

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/missing_value.h"
#include "rockdata/reservoir_data.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/pvt_data_pages.h"
#include "shell/sheets/pvt_fluid_pages.h"

using namespace vorn::model;
using vorn::shell::ReadValue;
using vorn::shell::ShowRefusal;
using vorn::shell::ShowValue;

namespace {

constexpr int kInitialConditionsCombo = 1161;
constexpr int kOilCombo = 1015;
constexpr int kBgZCombo = 1016;
constexpr int kTpcPpcCombo = 1181;
constexpr int kOilLabel = 1123;
constexpr int kCalcBoCheck = 1220;
constexpr int kCoControls[] = {1222, 1219, 1223};
constexpr int kCondensateControls[] = {1075, 1074, 1167};
constexpr int kBubblePointControls[] = {1225, 1224, 1226};
constexpr int kGORControls[] = {1179, 1162, 1169};
constexpr int kSaturationStatic = 1171;
constexpr int kRemarkStatic = 1172;
constexpr unsigned kProducingGORItem = 3102;
constexpr unsigned kTemperatureLabel = 2047;
constexpr unsigned kStandardPressureLabel = 2048;
constexpr const char* kTwoPhaseItem = "Specify 2-Phase Values vs Pressure";
constexpr const char* kDewPointLabel = "Initial Dew Point:";
constexpr double kPerMMpsi = 1000000.0;

// The page of each choice, in the order of EPVTPage.
CPVTSheetPage* MakePage(EPVTPage page, CPVTData* work, int type) {
  switch (page) {
    case EPVTPage::kGasTable: return new CPVTGasDataPage(work, type);
    case EPVTPage::kGasSpecify: return new CTpcPpcSpecifyPage(work, type);
    case EPVTPage::kGasGravity: return new CTpcPpcGasGravityPage(work, type);
    case EPVTPage::kGasComposition: return new CTpcPpcCompositionPage(work, type);
    case EPVTPage::kOilCorrelation: return new CStandingVasquezBeggsPage(work, type);
    case EPVTPage::kOilFlashDiff: return new CBoFlashDiffCorrelationPage(work, type);
    case EPVTPage::kOilTable: return new CPVTOilDataPage(work, type);
    case EPVTPage::kWaterTable: return new CPVTWaterDataPage(work, type);
    case EPVTPage::kWaterCorrelation: return new CPVTWaterNumberePage(work, type);
  }
  return nullptr;
}

bool Given(double v) { return !IsMissingOrZero(v); }

}  // namespace

IMPLEMENT_DYNAMIC(CPVTOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPVTOptionsPage, CPropertyPage)
  ON_EN_CHANGE(1025, OnModified)
  ON_EN_CHANGE(1026, OnModified)
  ON_EN_CHANGE(1074, OnModified)
  ON_EN_CHANGE(1219, OnModified)
  ON_CBN_SELCHANGE(1181, OnTpcPpcChoice)
  ON_CBN_SELCHANGE(1016, OnPageChoice)
  ON_CBN_SELCHANGE(1001, OnPageChoice)
  ON_CBN_SELCHANGE(1015, OnOilChoice)
  ON_CBN_SELCHANGE(1161, OnInitialConditions)
  ON_BN_CLICKED(1220, OnCalcBo)
  ON_EN_CHANGE(1224, OnBubblePointChange)
  ON_EN_CHANGE(1162, OnGORChange)
END_MESSAGE_MAP()

CPVTOptionsPage::CPVTOptionsPage(CPropertySheet* sheet, CVornCase* vornCase)
    : CPropertyPage(IDD), m_pSheet(sheet), m_pCase(vornCase) {
  if (m_pCase) m_work = m_pCase->GetPVTData();
  m_nCalcBo = m_work.GetCalcBo();
  const int type = ReservoirType();
  for (int page = 0; page <= static_cast<int>(EPVTPage::kWaterCorrelation); ++page) {
    m_pages.emplace_back(MakePage(static_cast<EPVTPage>(page), &m_work, type));
  }
  m_pOilCorrelation = static_cast<CStandingVasquezBeggsPage*>(m_pages[size_t(EPVTPage::kOilCorrelation)].get());
}

CPVTOptionsPage::~CPVTOptionsPage() = default;

int CPVTOptionsPage::ReservoirType() const {
  const CVornDoc* project = GetProjectDoc();
  return project ? project->GetReservoirType() : CVornDoc::kBlackOil;
}

double CPVTOptionsPage::Pi() const { return m_pCase ? m_pCase->GetReservoirData().GetInitialPressure() : vorn::kNoValue; }

void CPVTOptionsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, 1224, m_bubblePointEdit);
  DDX_Control(pDX, 1219, m_coEdit);
  DDX_Control(pDX, 1171, m_saturationStatic);
  DDX_Control(pDX, 1172, m_remarkStatic);
  DDX_Control(pDX, 1162, m_gorEdit);
  DDX_Control(pDX, 1074, m_condensateEdit);
  DDX_Control(pDX, 1025, m_temperatureEdit);
  DDX_Control(pDX, 1026, m_stdPressureEdit);
  DDX_CBIndex(pDX, kOilCombo, m_nOilIndex);
  DDX_CBIndex(pDX, kBgZCombo, m_nBgZIndex);
  DDX_CBIndex(pDX, 1001, m_nBwIndex);
  DDX_CBIndex(pDX, kTpcPpcCombo, m_nTpcPpcIndex);
  DDX_Check(pDX, kCalcBoCheck, m_nCalcBo);
}

void CPVTOptionsPage::Enable(int id, bool on) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

void CPVTOptionsPage::Show(int id, bool on) {
  if (CWnd* control = GetDlgItem(id)) control->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

CComboBox* CPVTOptionsPage::InitialConditionsCombo() {
  return static_cast<CComboBox*>(GetDlgItem(kInitialConditionsCombo));
}

bool CPVTOptionsPage::BubblePointGiven() {
  CComboBox* combo = InitialConditionsCombo();
  return !combo || combo->GetCurSel() != 1;
}

BOOL CPVTOptionsPage::OnInitDialog() {
  const int type = ReservoirType();
  m_nOilIndex = OilChoiceIndex(m_work.GetOilFVFCor());
  m_nBwIndex = WtrFVFChoiceIndex(m_work.GetWtrFVFCor());
  m_nTpcPpcIndex = GasTypeIndex(m_work.GetGasType());
  m_nBgZIndex = type == CVornDoc::kRetrogradeGas ? 0 : ZFacChoiceIndex(m_work.GetZFacCor());
  m_bUpdating = true;
  CPropertyPage::OnInitDialog();
  ShowValue(m_bubblePointEdit, ShownValue(type == CVornDoc::kRetrogradeGas ? m_work.GetPd() : m_work.GetPb()), 0);
  m_gorEdit.SetDecimalPlaces(4);
  if (m_nOilIndex == 2 || m_nOilIndex == 3) ShowValue(m_gorEdit, ShownValue(m_work.GetGOR()), 4);
  if (type == CVornDoc::kRetrogradeGas) {
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kBgZCombo))) {
      combo->ResetContent();
      combo->AddString(kTwoPhaseItem);
      combo->SetCurSel(0);
    }
  }
  ShowValue(m_coEdit, m_work.GetSpecifiedCo() * kPerMMpsi);
  if (type != CVornDoc::kBlackOil) {
    Enable(kOilLabel, false);
    Enable(kOilCombo, false);
  }
  m_temperatureEdit.SetControlName(CStringEx::LoadStringS(kTemperatureLabel));
  m_temperatureEdit.SetRound(FALSE);
  m_stdPressureEdit.SetControlName(CStringEx::LoadStringS(kStandardPressureLabel));
  m_stdPressureEdit.SetRound(FALSE);
  ShowValue(m_temperatureEdit, ShownValue(m_work.GetTempF()));
  ShowValue(m_stdPressureEdit, m_work.GetStdPressure());
  const bool condensate = type == CVornDoc::kWetGas || type == CVornDoc::kRetrogradeGas;
  if (condensate) ShowValue(m_condensateEdit, ShownValue(m_work.GetCondensateGravity()));
  for (const int id : kCondensateControls) Enable(id, condensate);
  m_bUpdating = false;
  RebuildPages();
  UpdateCoControls();
  RefreshInitialConditions(true);
  m_filled.Keep(*this);
  SetModified(FALSE);
  return TRUE;
}

CPropertyPage* CPVTOptionsPage::PageOf(const CPVTPageChoice& choice) {
  return m_pages[static_cast<size_t>(choice.page)].get();
}

void CPVTOptionsPage::RebuildPages() {
  const int type = ReservoirType();
  const std::vector<CPVTPageChoice> choices = PVTPageSet(type, m_nOilIndex, m_nBgZIndex, m_nTpcPpcIndex, m_nBwIndex);
  // Tpc and Ppc matter only to the Z-factor correlation.
  Enable(kTpcPpcCombo, choices.front().page != EPVTPage::kGasTable);
  // The initial-conditions combo offers the GOR only with a correlation.
  if (CComboBox* combo = InitialConditionsCombo()) {
    if (OilFVFCorOfIndex(m_nOilIndex) < 0) {
      if (combo->GetCount() > 1) combo->DeleteString(1);
      combo->SetCurSel(0);
    } else if (combo->GetCount() <= 1) {
      combo->AddString(CStringEx::LoadStringS(kProducingGORItem));
    }
  }
  if (!m_pSheet) return;
  bool same = m_pSheet->GetPageCount() == static_cast<int>(choices.size()) + 1;
  for (size_t i = 0; same && i < choices.size(); ++i) {
    same = m_pSheet->GetPage(static_cast<int>(i) + 1) == PageOf(choices[i]);
    if (same && choices[i].page == EPVTPage::kOilCorrelation) same = (m_pOilCorrelation->m_bSeparator != 0) == choices[i].separator;
  }
  if (same) return;
  while (m_pSheet->GetPageCount() > 1) m_pSheet->RemovePage(1);
  for (const CPVTPageChoice& choice : choices) {
    if (choice.page == EPVTPage::kOilCorrelation) m_pOilCorrelation->m_bSeparator = choice.separator ? 1 : 0;
    m_pSheet->AddPage(PageOf(choice));
  }
}

void CPVTOptionsPage::UpdateCoControls() {
  const bool table = ReservoirType() == CVornDoc::kBlackOil && OilFVFCorOfIndex(m_nOilIndex) < 0;
  Enable(kCalcBoCheck, table);
  const bool co = table && IsDlgButtonChecked(kCalcBoCheck);
  for (const int id : kCoControls) Enable(id, co);
}

void CPVTOptionsPage::RefreshInitialConditions(bool stored) {
  const int type = ReservoirType();
  if (type == CVornDoc::kBlackOil) {
    CComboBox* combo = InitialConditionsCombo();
    if (combo && stored) combo->SetCurSel(InitialConditionsSelection(m_work.GetSpecOilCond(), combo->GetCount()));
    const bool bubblePoint = BubblePointGiven();
    m_bubblePointEdit.SetReadOnly(!bubblePoint);
    m_gorEdit.SetReadOnly(bubblePoint);
  } else {
    if (type == CVornDoc::kRetrogradeGas) ShowValue(m_gorEdit, ShownValue(m_work.GetGOR()), 4);
    if (type == CVornDoc::kWetGas || type == CVornDoc::kRetrogradeGas) SetDlgItemText(1225, kDewPointLabel);
    // A gas has no choice of initial conditions; only the retrograde gas shows its dew point
    // and the saturation state; a dry gas has no producing GOR either. What means nothing for
    // the gas is not shown, rather than shown empty and greyed.
    const bool retrograde = type == CVornDoc::kRetrogradeGas;
    for (const int id : kBubblePointControls) {
      Enable(id, false);
      Show(id, retrograde);
    }
    const bool gor = type == CVornDoc::kWetGas || retrograde;
    for (const int id : kGORControls) {
      Enable(id, gor);
      Show(id, gor);
    }
    Enable(kSaturationStatic, false);
    Show(kSaturationStatic, retrograde);
    Show(kRemarkStatic, retrograde);
    Enable(kInitialConditionsCombo, false);
    Show(kInitialConditionsCombo, false);
  }
  OnBubblePointChange();
  OnGORChange();
}

void CPVTOptionsPage::ShowSaturation(double saturation, double solutionGOR, double producingGOR) {
  const bool table = OilFVFCorOfIndex(m_nOilIndex) < 0;
  const CSaturationTexts texts = SaturationTexts(ReservoirType(), table, Pi(), saturation, solutionGOR, producingGOR);
  if (texts.unchanged) return;
  m_saturationStatic = texts.state;
  m_remarkStatic = texts.remark;
}

void CPVTOptionsPage::OnBubblePointChange() {
  if (m_bUpdating) return;
  m_bUpdating = true;
  OnModified();
  const int type = ReservoirType();
  const double pb = ReadValue(m_bubblePointEdit);
  const int oilFVFCor = OilFVFCorOfIndex(m_nOilIndex);
  if (type == CVornDoc::kBlackOil && oilFVFCor < 0) {
    m_gorEdit.SetWindowText("");
    ShowSaturation(pb, vorn::kNoValue, vorn::kNoValue);
  } else if (type == CVornDoc::kBlackOil) {
    const double rs = Given(pb) ? SolutionGORAt(m_work, oilFVFCor, pb) : vorn::kNoValue;
    double producing = rs;
    if (BubblePointGiven()) {
      if (!Given(rs) || pb > Pi()) {
        m_gorEdit.SetWindowText("");
        producing = vorn::kNoValue;
      } else {
        ShowValue(m_gorEdit, rs, 4);
      }
    }
    ShowSaturation(pb, rs, producing);
  } else if (type == CVornDoc::kRetrogradeGas) {
    ShowSaturation(pb, vorn::kNoValue, vorn::kNoValue);
  } else {
    ShowSaturation(vorn::kNoValue, vorn::kNoValue, vorn::kNoValue);
  }
  m_bUpdating = false;
}

void CPVTOptionsPage::OnGORChange() {
  if (m_bUpdating) return;
  m_bUpdating = true;
  OnModified();
  const int oilFVFCor = OilFVFCorOfIndex(m_nOilIndex);
  if (ReservoirType() == CVornDoc::kBlackOil) {
    const double gor = ReadValue(m_gorEdit);
    double solution = vorn::kNoValue;
    if (oilFVFCor >= 0) {
      solution = SolutionGORAt(m_work, oilFVFCor, Pi());
      const double pb = BubblePointForGOR(m_work, oilFVFCor, gor, Pi());
      if (Given(gor) && !(vorn::HasValue(solution) && gor > solution)) solution = gor;
      if (!BubblePointGiven() && vorn::HasValue(pb)) ShowValue(m_bubblePointEdit, pb, 0);
    }
    ShowSaturation(ReadValue(m_bubblePointEdit), solution, gor);
  }
  m_bUpdating = false;
}

void CPVTOptionsPage::OnModified() {
  if (m_filled.Changed(*this)) SetModified(TRUE);
}

void CPVTOptionsPage::OnTpcPpcChoice() {
  SetModified(TRUE);
  UpdateData(TRUE);
  // The gas page follows at once, so the tabs never change while the user leaves this page.
  RebuildPages();
}

void CPVTOptionsPage::OnPageChoice() {
  SetModified(TRUE);
  UpdateData(TRUE);
  RebuildPages();
}

void CPVTOptionsPage::OnOilChoice() {
  OnPageChoice();
  UpdateCoControls();
  RefreshInitialConditions(true);
}

void CPVTOptionsPage::OnInitialConditions() {
  SetModified(TRUE);
  RefreshInitialConditions(false);
}

void CPVTOptionsPage::OnCalcBo() {
  UpdateData(TRUE);
  SetModified(TRUE);
  UpdateCoControls();
}

CPVTOptionsEntry CPVTOptionsPage::Entry() {
  CPVTOptionsEntry entry;
  entry.oilIndex = m_nOilIndex;
  entry.bgZIndex = m_nBgZIndex;
  entry.tpcPpcIndex = m_nTpcPpcIndex;
  entry.bwIndex = m_nBwIndex;
  CComboBox* combo = InitialConditionsCombo();
  entry.initialConditions = combo ? combo->GetCurSel() : 0;
  entry.calcBo = m_nCalcBo;
  entry.bubblePoint = ReadValue(m_bubblePointEdit);
  entry.producingGOR = ReadValue(m_gorEdit);
  entry.condensateAPI = ReadValue(m_condensateEdit);
  entry.temperature = ReadValue(m_temperatureEdit);
  entry.standardPressure = ReadValue(m_stdPressureEdit);
  entry.coPerMMpsi = ReadValue(m_coEdit);
  return entry;
}

BOOL CPVTOptionsPage::Store(bool leaving) {
  if (!UpdateData(TRUE)) return FALSE;
  if (const CPageCommit result = StoreOptions(m_work, ReservoirType(), Entry(), Pi(), leaving); !result.committed) {
    return ShowRefusal(*this, result);
  }
  return TRUE;
}

BOOL CPVTOptionsPage::OnSetActive() {
  const BOOL active = CPropertyPage::OnSetActive();
  if (m_hWnd) RefreshInitialConditions(true);
  return active;
}

BOOL CPVTOptionsPage::OnKillActive() {
  if (!Store(true)) return FALSE;
  RebuildPages();
  return TRUE;
}

BOOL CPVTOptionsPage::OnApply() {
  if (!m_pCase || !Store(false)) return FALSE;
  // Every page shown stores its part first; one refusal keeps the case as it was.
  if (m_pSheet) {
    for (int i = 1; i < m_pSheet->GetPageCount(); ++i) {
      auto* page = dynamic_cast<CPVTSheetPage*>(m_pSheet->GetPage(i));
      if (page && page->m_hWnd && !page->StoreFromControls()) return FALSE;
    }
  }
  CommitPVTData(*m_pCase, m_work);
  return CPropertyPage::OnApply();
}
