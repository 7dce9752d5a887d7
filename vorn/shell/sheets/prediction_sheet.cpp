#include "shell/sheets/prediction_sheet.h"

#include <vector>

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/checks/project_kind.h"
#include "model/prediction/prediction_data.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/history_sheets.h"
#include "shell/app/window_registry.h"
#include "ui/app.h"
#include "ui/ddx.h"
#include "vorn_data_entry_resources.h"

using namespace vorn::model;

namespace {

constexpr int kHistoryCheck = 1300;
constexpr int kPredictionsCheck = 1301;
constexpr int kStartEdit = 1302;
constexpr int kDurationEdit = 1303;
constexpr int kIncrementEdit = 1304;
constexpr int kSummary = 1305;
constexpr int kStartUnit = 1314, kDurationUnit = 1315, kIncrementUnit = 1316;

}  // namespace

IMPLEMENT_DYNAMIC(CPredictionSheet, CPropertySheet)

CPredictionSheet::CPredictionSheet(CVornCase* pCase, UINT nIDCaption, int kind, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_pCase(pCase), m_nKind(kind) {}

CPredictionSheet::CPredictionSheet(CVornCase* pCase, LPCTSTR pszCaption, int kind, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_pCase(pCase), m_nKind(kind) {}

BOOL CPredictionSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  const WORD id = LOWORD(wParam);
  if (id != IDOK && id != ID_APPLY_NOW) return CPropertySheet::OnCommand(wParam, lParam);
  switch (Commit()) {
    case ECommit::kDone:
      if (id == IDOK) {
        EndDialog(IDOK);
      } else {
        for (int i = 0; i < GetPageCount(); ++i) GetPage(i)->SetModified(FALSE);
      }
      break;
    case ECommit::kStay: break;
    // The case's data cannot serve the plot: the sheet ends as cancelled, the case untouched.
    case ECommit::kCancelled: EndDialog(IDCANCEL); break;
  }
  return TRUE;
}

CPredictionSheet::ECommit CPredictionSheet::Commit() {
  if (!m_pCase || !KillActivePage()) return ECommit::kStay;
  std::vector<const IPredictionPageEdit*> edits;
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = GetPage(i);
    auto* sheetPage = dynamic_cast<IPredictionSheetPage*>(page);
    // Pages never shown keep the case's values; the options page always counts.
    if (!sheetPage || (i > 0 && !page->m_hWnd)) continue;
    if (!sheetPage->ReadPage()) {
      SetActivePage(i);
      return ECommit::kStay;
    }
    const CPageCommit check = sheetPage->Edit().Check(*m_pCase);
    if (!check.committed) {
      SetActivePage(i);
      vorn::shell::ShowRefusal(*page, check);
      return ECommit::kStay;
    }
    edits.push_back(&sheetPage->Edit());
  }
  return CommitPredictionSheet(*m_pCase, m_nKind, edits).committed ? ECommit::kDone : ECommit::kCancelled;
}

IMPLEMENT_DYNAMIC(CPredictionOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPredictionOptionsPage, CPropertyPage)
  ON_BN_CLICKED(1300, OnHistory)
  ON_BN_CLICKED(1301, OnPredictions)
  ON_EN_CHANGE(1302, OnEdited)
  ON_EN_CHANGE(1303, OnEdited)
  ON_EN_CHANGE(1304, OnEdited)
END_MESSAGE_MAP()

CPredictionOptionsPage::CPredictionOptionsPage(CVornCase* pCase, CPropertySheet* pSheet, const CPredictionAnalysisPages& pages,
                                               int kind)
    : CPropertyPage(IDD), m_pCase(pCase), m_pSheet(pSheet), m_pages(pages), m_nKind(kind) {
  if (m_pCase) m_period = PredictionPeriodShown(*m_pCase);
  m_edit = CPredictionPeriodEdit(m_period);
}

void CPredictionOptionsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  int history = m_period.history != 0;
  int predictions = m_period.predictions != 0;
  DDX_Check(pDX, kHistoryCheck, history);
  DDX_Check(pDX, kPredictionsCheck, predictions);
  if (!pDX->m_bSaveAndValidate) {
    SetDlgItemText(kStartEdit, StartDateText(m_period.startDate, m_inputs.timeType, m_inputs.startDate));
    long increment = static_cast<long>(m_period.increment);
    SetDlgItemText(kDurationEdit, DurationText(DurationYears(m_period.startDate, m_period.endDate)));
    DDX_Text(pDX, kIncrementEdit, increment);
    GetDlgItemText(kDurationEdit, m_strShownDuration);
    return;
  }
  CPredictionPeriod read = m_period;
  read.history = history;
  read.predictions = predictions;
  if (predictions) {
    pDX->PrepareEditCtrl(kStartEdit);
    CString text;
    GetDlgItemText(kStartEdit, text);
    CString message;
    double start = 0.0;
    if (!ParseStartDate(text, m_inputs.timeType, m_inputs.startDate, start, message)) {
      AfxMessageBox(message, MB_OK);
      pDX->Fail();
    }
    double years = 0.0;
    long increment = 0;
    DDX_Text(pDX, kDurationEdit, years);
    DDX_Text(pDX, kIncrementEdit, increment);
    CString duration;
    GetDlgItemText(kDurationEdit, duration);
    read.startDate = start;
    read.endDate = EndDateRead(m_period, start, years, duration != m_strShownDuration);
    read.increment = static_cast<double>(increment);
  }
  m_period = read;
  m_edit = CPredictionPeriodEdit(m_period);
}

BOOL CPredictionOptionsPage::OnInitDialog() {
  SetDlgItemText(kStartUnit, StartUnitText(m_inputs.timeType));
  SetDlgItemText(kDurationUnit, CStringEx::LoadStringS(IDS_YEARS_UNIT));
  SetDlgItemText(kIncrementUnit, StartUnitText(CVornDoc::kElapsedDays));
  CPropertyPage::OnInitDialog();
  SetDlgItemText(kSummary, m_inputs.inPlaceText);
  ApplyEnabling();
  ApplyPageSet();
  SetModified(FALSE);
  return TRUE;
}

BOOL CPredictionOptionsPage::ReadPage() { return !m_hWnd || UpdateData(TRUE); }

void CPredictionOptionsPage::ApplyEnabling() {
  for (const int id : {kStartEdit, kDurationEdit, kIncrementEdit}) {
    if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(m_period.predictions ? TRUE : FALSE);
  }
}

void CPredictionOptionsPage::ApplyPageSet() {
  CPropertySheet* sheet = m_pSheet ? m_pSheet : GetSheet();
  if (!sheet || !m_pCase) return;
  const CPredictionPageChoice choice{m_pCase->GetAquiferData().GetActive() != 0, m_period.history != 0,
                                     m_period.predictions != 0, HasGasCapProject(), IsBlackOilProject()};
  if (!choice.aquiferActive) return;
  const PredictionSheetPages pages = PredictionPagesFor(m_nKind, choice, {});
  const std::pair<bool, CPropertyPage*> wanted[] = {
      {pages.aquiferData, m_pages.aquiferData}, {pages.gasCapProduction, m_pages.gasCap},
      {pages.wor, m_pages.wor},                 {pages.recoveryVsPressure, m_pages.pressure},
      {pages.recoveryVsInflux, m_pages.dhpvi},  {pages.gasCapSaturation, m_pages.sweep}};
  std::vector<CPropertyPage*> shown;
  for (const auto& [want, page] : wanted) {
    if (want && page) shown.push_back(page);
  }
  bool same = sheet->GetPageCount() == static_cast<int>(shown.size()) + 1;
  for (std::size_t i = 0; same && i < shown.size(); ++i) same = sheet->GetPage(static_cast<int>(i) + 1) == shown[i];
  if (same) return;
  while (sheet->GetPageCount() > 1) sheet->RemovePage(1);
  for (CPropertyPage* page : shown) sheet->AddPage(page);
}

void CPredictionOptionsPage::OnHistory() {
  SetModified(TRUE);
  m_period.history = IsDlgButtonChecked(kHistoryCheck) ? 1 : 0;
  m_edit = CPredictionPeriodEdit(m_period);
  ApplyPageSet();
}

void CPredictionOptionsPage::OnPredictions() {
  const bool checking = IsDlgButtonChecked(kPredictionsCheck) != 0;
  CString message;
  if (checking && m_pCase && !CanPredict(*m_pCase, message)) {
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    CheckDlgButton(kPredictionsCheck, 0);
    return;
  }
  SetModified(TRUE);
  m_period.predictions = checking ? 1 : 0;
  m_edit = CPredictionPeriodEdit(m_period);
  ApplyEnabling();
  ApplyPageSet();
}

void CPredictionOptionsPage::OnEdited() { SetModified(TRUE); }

namespace vorn::shell {

int RunPredictionSheet(CVornCase& vornCase, const CPredictionSheetRequest& request) {
  RegisterHistoryGridClasses();
  CPredictionAquiferDataPage aquiferData(&vornCase);
  CPredictionGasCapProdPage gasCap(&vornCase);
  CPredictionWORPage wor(&vornCase);
  CPredictionRPVsRPage pressure(&vornCase);
  CPredictionRVsIIPage dhpvi(&vornCase);
  CPredictionAGCSVsTPage sweep(&vornCase);
  const CPredictionData& data = vornCase.GetPredictionData();
  aquiferData.GetValues().Load(data);
  aquiferData.SetConstants(request.options);
  wor.GetValues().Load(data);
  pressure.GetValues().Load(data);
  dhpvi.GetValues().Load(data);
  sweep.GetValues().Load(data);

  // The pages outlive the sheet, which lets them go when it ends; the options page finds the
  // sheet it was added to.
  CPredictionOptionsPage options(&vornCase, nullptr, {&aquiferData, &gasCap, &wor, &pressure, &dhpvi, &sweep},
                                 request.kind);
  options.SetInputs(request.options);
  CPredictionSheet sheet(&vornCase, request.titleId, request.kind, AfxGetMainWnd(), static_cast<UINT>(request.page));
  sheet.AddPage(&options);
  const PredictionSheetPages& pages = request.pages;
  const std::pair<bool, CPropertyPage*> openerPages[] = {
      {pages.aquiferData, &aquiferData}, {pages.gasCapProduction, &gasCap}, {pages.wor, &wor},
      {pages.recoveryVsPressure, &pressure}, {pages.recoveryVsInflux, &dhpvi}, {pages.gasCapSaturation, &sweep}};
  for (const auto& [shown, page] : openerPages) {
    if (shown) sheet.AddPage(page);
  }
  return sheet.DoModal() == IDOK ? IDOK : IDCANCEL;
}

}  // namespace vorn::shell

namespace {

const bool registered = [] {
  vorn::shell::RegisterWindowOpener(vorn::shell::EWindowKind::kPredictionSheet,
                                    [](const vorn::shell::CWindowRequest& request) {
                                      if (!request.vornCase || !request.predictionSheet) return IDCANCEL;
                                      return vorn::shell::RunPredictionSheet(*request.vornCase,
                                                                             *request.predictionSheet);
                                    });
  return true;
}();

}  // namespace
