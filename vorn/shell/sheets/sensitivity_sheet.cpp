#include "shell/sheets/sensitivity_sheet.h"

#include <cstdlib>
#include <memory>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "controls/double.h"
#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/case_analysis.h"
#include "model/case/case_modified.h"
#include "model/case/project_views.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "plots/sensitivity_edit.h"
#include "plots/sensitivity_page_model.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/points_grid.h"
#include "shell/app/window_registry.h"
#include "ui/app.h"
#include "ui/ddx.h"

using namespace vorn::plots;

namespace {

constexpr UINT kSheetTitle = 2421;
constexpr int kFirstCombo = 1285, kSecondCombo = 1286;
constexpr int kFirstPointsEdit = 1282, kSecondPointsEdit = 1283;
constexpr int kFirstSpin = 1281, kSecondSpin = 1284;
constexpr int kSecondDefaults = 1291;
constexpr int kDescription = 1289;
constexpr int kEnableCheck = 1280;
constexpr int kNoStudyReason = 1281;
constexpr int kFirstMinimumPoints = 10, kFirstMaximumPoints = 500;
constexpr int kSecondMaximumPoints = 6;

CComboBox* ComboOf(CWnd& page, int id) { return static_cast<CComboBox*>(page.GetDlgItem(id)); }

bool IsParameterA(const CString& name) {
  return vorn::analyses::AquiferParameterOf(name.GetString()) == vorn::analyses::EAquiferParameter::kA;
}

}  // namespace

IMPLEMENT_DYNAMIC(CSensitivityPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSensitivityPage, CPropertyPage)
  ON_CBN_SELCHANGE(1285, OnFirstParameter)
  ON_CBN_SELCHANGE(1286, OnSecondParameter)
  ON_EN_UPDATE(1287, OnEdited)
  ON_EN_UPDATE(1288, OnEdited)
  ON_EN_UPDATE(1282, OnEdited)
  ON_EN_UPDATE(1283, OnSecondPoints)
  ON_NOTIFY(UDN_DELTAPOS, 1284, OnSecondSpin)
  ON_BN_CLICKED(1291, OnSecondDefaults)
  ON_BN_CLICKED(1292, OnFirstDefaults)
END_MESSAGE_MAP()

CSensitivityPage::CSensitivityPage(CVornCase* pCase) : CPropertyPage(IDD), m_pCase(pCase) {}

void CSensitivityPage::Bind(CSensitivityData* pStudy) {
  m_pStudy = pStudy;
  if (!m_pStudy) return;
  m_csFirst = m_pStudy->GetParameter1();
  m_csSecond = m_pStudy->GetParameter2();
  m_nFirstPoints = m_pStudy->GetPoints();
  m_nSecondPoints = m_pStudy->GetCurves();
  m_dMin = m_pStudy->GetMin();
  m_dMax = m_pStudy->GetMax();
  if (m_pCase) m_csDescription = DescribeAquiferConstants(*m_pCase);
}

CPointsGrid* CSensitivityPage::PointsGrid() const { return dynamic_cast<CPointsGrid*>(GetDlgItem(kPointsGrid)); }

void CSensitivityPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_CBString(pDX, kFirstCombo, m_csFirst);
  DDX_CBString(pDX, kSecondCombo, m_csSecond);
  DDX_Text(pDX, kDescription, m_csDescription);
  DDX_Text(pDX, kFirstPointsEdit, m_nFirstPoints);
  DDV_MinMaxInt(pDX, m_nFirstPoints, kFirstMinimumPoints, kFirstMaximumPoints);
  // "<none>" needs no count of its own.
  if (!pDX->m_bSaveAndValidate || SecondGroupState(m_csSecond).enabled) {
    DDX_Text(pDX, kSecondPointsEdit, m_nSecondPoints);
    DDV_MinMaxInt(pDX, m_nSecondPoints, 1, kSecondMaximumPoints);
  }
  DDX_Text(pDX, kMaximumEdit, m_dMax);
  DDX_Text(pDX, kMinimumEdit, m_dMin);
}

BOOL CSensitivityPage::OnInitDialog() {
  m_bLoading = true;
  CPropertyPage::OnInitDialog();
  m_firstSpin.SubclassDlgItem(kFirstSpin, this);
  m_secondSpin.SubclassDlgItem(kSecondSpin, this);
  m_firstSpin.SetBuddy(GetDlgItem(kFirstPointsEdit));
  m_secondSpin.SetBuddy(GetDlgItem(kSecondPointsEdit));
  m_firstSpin.SetRange32(kFirstMinimumPoints, kFirstMaximumPoints);
  m_secondSpin.SetRange32(1, kSecondMaximumPoints);
  m_firstSpin.SetPos32(m_nFirstPoints);
  m_secondSpin.SetPos32(m_nSecondPoints);
  if (CPointsGrid* grid = PointsGrid()) grid->Initialize();
  if (CComboBox* first = ComboOf(*this, kFirstCombo); first && m_pStudy) {
    first->ResetContent();
    const CStringArray& names = m_pStudy->GetParameterNames();
    for (int i = 0; i < names.GetSize(); ++i) first->AddString(names[i]);
    if (first->SelectString(-1, m_csFirst) < 0 && first->GetCount() > 0) first->SetCurSel(0);
  }
  FillSecondList(m_csSecond);
  m_bLoading = false;
  ApplyGridRows();
  ApplyEnabling();
  SetModified(FALSE);
  return TRUE;
}

void CSensitivityPage::FillSecondList(const CString& select) {
  CComboBox* first = ComboOf(*this, kFirstCombo);
  CComboBox* second = ComboOf(*this, kSecondCombo);
  if (!first || !second || !m_pStudy) return;
  CString chosen;
  if (first->GetCurSel() >= 0) first->GetLBText(first->GetCurSel(), chosen);
  second->ResetContent();
  for (const CString& name : SecondParameterNames(m_pStudy->GetParameterNames(), chosen)) second->AddString(name);
  const int at = second->FindStringExact(-1, select);
  second->SetCurSel(at >= 0 ? at : 0);
}

void CSensitivityPage::ApplyEnabling() {
  if (CComboBox* second = ComboOf(*this, kSecondCombo); second && second->GetCurSel() >= 0) {
    second->GetLBText(second->GetCurSel(), m_csSecond);
  }
  const CSecondGroupState state = SecondGroupState(m_csSecond);
  for (const int id : {kSecondSpin, kSecondPointsEdit, kSecondDefaults}) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(state.enabled ? TRUE : FALSE);
  }
  if (CPointsGrid* grid = PointsGrid()) grid->EnableColumn(1, state.enabled ? TRUE : FALSE, TRUE);
  m_secondSpin.SetRange32(state.spinMinimum, state.spinMaximum);
  if (auto* edit = static_cast<CEdit*>(GetDlgItem(kSecondPointsEdit))) edit->SetReadOnly(state.pointsReadOnly ? TRUE : FALSE);
}

void CSensitivityPage::OnFirstParameter() {
  FillSecondList(CString());
  ApplyEnabling();
  SetModified(TRUE);
}

void CSensitivityPage::OnSecondParameter() {
  ApplyEnabling();
  SetModified(TRUE);
}

void CSensitivityPage::OnEdited() {
  if (!m_bLoading) SetModified(TRUE);
}

// The count as typed so far; a text that is no count yet changes nothing.
void CSensitivityPage::OnSecondPoints() {
  if (m_bLoading) return;
  CString text;
  GetDlgItemText(kSecondPointsEdit, text);
  char* end = nullptr;
  const long count = std::strtol(text.GetString(), &end, 10);
  if (end == text.GetString() || *end != '\0' || count < 1 || count > kSecondMaximumPoints) return;
  m_nSecondPoints = static_cast<int>(count);
  ApplyGridRows();
}

void CSensitivityPage::ApplyGridRows() {
  CPointsGrid* grid = PointsGrid();
  if (!grid || !m_pStudy) return;
  grid->SetRowCount(static_cast<ROWCOL>(std::max(m_nSecondPoints, 0)));
  for (int row = 1; row <= m_nSecondPoints; ++row) {
    grid->SetValueRange(CGXRange(static_cast<ROWCOL>(row), 1), CDouble::Format(m_pStudy->GetCurveValue(row)));
  }
}

void CSensitivityPage::OnSecondSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  if (!IsParameterA(m_csSecond) || !m_pStudy || !m_pCase) return;
  auto* change = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  change->iDelta = change->iDelta > 0 ? 2 : -2;
  m_nSecondPoints = SpinAroundCount(change->iPos, change->iDelta);
  SecondParameterDefaults(*m_pCase, m_csSecond, m_nSecondPoints, *m_pStudy);
  SetModified(TRUE);
}

void CSensitivityPage::OnSecondDefaults() {
  if (!UpdateData(TRUE) || !m_pStudy || !m_pCase) return;
  SecondParameterDefaults(*m_pCase, m_csSecond, m_nSecondPoints, *m_pStudy);
  ApplyGridRows();
  SetModified(TRUE);
}

void CSensitivityPage::OnFirstDefaults() {
  if (!UpdateData(TRUE) || !m_pCase) return;
  const CRange range = FirstParameterDefaults(m_csFirst, m_pCase->GetAquiferData().GetGeometry());
  m_dMin = range.minimum;
  m_dMax = range.maximum;
  UpdateData(FALSE);
  SetModified(TRUE);
}

std::vector<double> CSensitivityPage::GridValues() const {
  std::vector<double> values;
  CPointsGrid* grid = PointsGrid();
  if (!grid) return values;
  for (ROWCOL row = 1; row <= grid->GetRowCount(); ++row) {
    double value = 0.0;
    CDouble::ValidateAndGet(grid->GetValueRowCol(row, 1), value);
    values.push_back(value);
  }
  return values;
}

BOOL CSensitivityPage::OnApply() {
  if (!m_pStudy || !m_pCase) return CPropertyPage::OnApply();
  if (m_hWnd && !UpdateData(TRUE)) return FALSE;
  CSensitivityPageValues values{m_csFirst, m_csSecond, m_nFirstPoints, m_nSecondPoints, m_dMin, m_dMax, {}};
  if (SecondGroupState(m_csSecond).enabled) {
    CPointsGrid* grid = PointsGrid();
    if (grid && !grid->ValidateGrid()) return FALSE;
    values.secondValues = GridValues();
  }
  if (const vorn::model::CPageCommit check = CheckSensitivityPage(*m_pCase, values); !check.committed) {
    return vorn::shell::ShowRefusal(*this, check);
  }
  StoreSensitivityPage(*m_pCase, values, *m_pStudy);
  vorn::model::MarkCaseModified(*m_pCase, 1);
  return CPropertyPage::OnApply();
}

IMPLEMENT_DYNAMIC(CSensitivityOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CSensitivityOptionsPage, CPropertyPage)
  ON_BN_CLICKED(1280, OnEnable)
END_MESSAGE_MAP()

CSensitivityOptionsPage::CSensitivityOptionsPage(CPropertySheet* pSheet, CSensitivityPage* pPage, CVornCase* pCase)
    : CPropertyPage(IDD), m_pCase(pCase), m_pPage(pPage), m_pSheet(pSheet) {}

void CSensitivityOptionsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Check(pDX, kEnableCheck, m_nEnable);
}

BOOL CSensitivityOptionsPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  const CAquiferData* aquifer = m_pCase ? &m_pCase->GetAquiferData() : nullptr;
  if (aquifer && !CanEnableSensitivity(aquifer->GetGeometry(), aquifer->GetFlowModel())) {
    if (CWnd* check = GetDlgItem(kEnableCheck)) check->EnableWindow(FALSE);
    // Greyed, the box says why.
    if (CWnd* reason = GetDlgItem(kNoStudyReason)) reason->ShowWindow(SW_SHOW);
    return TRUE;
  }
  ApplyEnableRule();
  // Opening changed nothing: Apply waits for the user.
  SetModified(FALSE);
  return TRUE;
}

void CSensitivityOptionsPage::OnEnable() {
  ApplyEnableRule();
  SetModified(TRUE);
}

void CSensitivityOptionsPage::ApplyEnableRule() {
  UpdateData(TRUE);
  CPropertySheet* sheet = m_pSheet ? m_pSheet : GetSheet();
  if (sheet) {
    const bool shown = sheet->GetPageCount() == 2 && sheet->GetPage(1) == m_pPage;
    if (shown != (m_nEnable != 0)) {
      while (sheet->GetPageCount() > 1) sheet->RemovePage(1);
      if (m_nEnable && m_pPage) sheet->AddPage(m_pPage);
    }
  }
}

BOOL CSensitivityOptionsPage::OnApply() {
  if (m_pCase) vorn::model::MarkCaseModified(*m_pCase, 1);
  return CPropertyPage::OnApply();
}

namespace vorn::shell {

int EditSensitivity(CVornCase& vornCase, int folder) {
  constexpr int kNotConfirmed = 0;
  constexpr int kConfirmed = 1;
  if (!vornCase.GetAquiferData().GetActive()) return kNotConfirmed;
  const int kind = SensitivityKindOfFolder(folder);
  if (!kind) return kNotConfirmed;
  // An analysis not made yet is made only by OK: a cancelled sheet leaves the case as it was.
  CSensitivityData edited;
  if (auto* kept = dynamic_cast<CApparentOHIP*>(vornCase.GetAnalysis(kind))) {
    edited = kept->GetSensitivityData();
  } else {
    const std::unique_ptr<CApparentOHIP> scratch = vorn::analyses::MakeAnalysis(vornCase, kind);
    if (!scratch) return kNotConfirmed;
    edited = scratch->GetSensitivityData();
    if (auto* stored = dynamic_cast<CStoredSensitivity*>(vornCase.GetAnalysis(kind))) edited = stored->GetSensitivityData();
  }
  CPointsGrid::RegisterClass();
  // The pages outlive the sheet, which lets them go when it ends.
  CSensitivityPage page(&vornCase);
  page.Bind(&edited);
  CSensitivityOptionsPage options(nullptr, &page, &vornCase);
  options.m_nEnable = edited.GetActive();
  CPropertySheet sheet(CStringEx::LoadStringS(kSheetTitle), AfxGetMainWnd());
  sheet.AddPage(&options);
  if (sheet.DoModal() != IDOK) return kNotConfirmed;
  edited.SetActive(options.m_nEnable);
  CApparentOHIP* analysis = vorn::analyses::GetOrCreateAnalysis(vornCase, kind);
  if (!analysis) return kNotConfirmed;
  CommitSensitivityEdit(*analysis, edited);
  vorn::model::MarkCaseModified(vornCase, 1);
  CWindowRequest request;
  request.vornCase = &vornCase;
  // The analysis' window is the item after its folder.
  request.argument = folder + 1;
  OpenCaseWindow(EWindowKind::kPlot, request);
  // The refit is news to every open window of the case: its analysis window, plots, reports.
  if (CVornDoc* project = GetProjectDoc()) project->UpdateAllViews(kHintAnalysisWindows, &vornCase);
  vorn::model::UpdateCaseWindows(vornCase);
  return kConfirmed;
}

}  // namespace vorn::shell

namespace {

const bool registered = [] {
  vorn::shell::RegisterWindowOpener(vorn::shell::EWindowKind::kSensitivitySheet,
                                    [](const vorn::shell::CWindowRequest& request) {
                                      return request.vornCase ? vorn::shell::EditSensitivity(*request.vornCase,
                                                                                             request.argument)
                                                              : IDCANCEL;
                                    });
  return true;
}();

}  // namespace
