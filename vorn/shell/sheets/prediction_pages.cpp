#include "shell/sheets/prediction_pages.h"

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/checks/project_kind.h"
#include "model/engine/engine.h"
#include "shell/sheets/data_page_support.h"
#include "ui/ddx.h"
#include "vorn_data_entry_resources.h"

using namespace vorn::model;

namespace {

constexpr int kAnalysisChoice = 1307;
constexpr int kAbandonmentPressure = 1326;
constexpr int kWaterInfluxCheck = 1329;
constexpr int kCompleteButton = 1339;
constexpr int kLastGpg = 1338, kLastGp = 1337, kLastDate = 1336;

void Enable(CWnd& page, int id, bool enable) {
  if (CWnd* control = page.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

bool AquiferActive(const CVornCase* c) { return c && c->GetAquiferData().GetActive() != 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CPredictionAquiferDataPage, CPropertyPage)
  ON_BN_CLICKED(1306, OnChoice)
  ON_BN_CLICKED(1307, OnChoice)
END_MESSAGE_MAP()

void CPredictionAquiferDataPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Radio(pDX, 1306, m_values.choice);
}

BOOL CPredictionAquiferDataPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // Rows of the table: the label, the value from the aquifer data and from the analysis.
  struct Row {
    int label, theory, analysis;
    const CAquiferConstantTexts* texts;
  };
  const Row rows[] = {{0, 1308, 1311, &m_inputs.u},
                      {1321, 1309, 1312, m_inputs.a ? &*m_inputs.a : nullptr},
                      {1320, 1310, 1313, m_inputs.rD ? &*m_inputs.rD : nullptr}};
  for (const Row& row : rows) {
    const bool shown = row.texts != nullptr;
    if (row.label) SetDlgItemText(row.label, shown ? CStringEx::LoadStringS(row.texts->labelId) : CString());
    SetDlgItemText(row.theory, shown ? row.texts->fromData : CString());
    SetDlgItemText(row.analysis, shown ? row.texts->fromAnalysis : CString());
  }
  Enable(*this, kAnalysisChoice, m_pCase && HasPredictionAquiferValues(*m_pCase));
  SetModified(FALSE);
  return TRUE;
}

void CPredictionAquiferDataPage::OnChoice() {
  SetModified(TRUE);
  UpdateData(TRUE);
}

BEGIN_MESSAGE_MAP(CPredictionWORPage, CPropertyPage)
  ON_EN_CHANGE(1323, OnEdited)
  ON_BN_CLICKED(1328, OnEdited)
  ON_BN_CLICKED(1327, OnEdited)
END_MESSAGE_MAP()

void CPredictionWORPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, 1323, m_values.worLimit);
  DDV_MinMaxDouble(pDX, m_values.worLimit, CWOREdit::kMinimum, CWOREdit::kMaximum);
  DDX_Radio(pDX, 1328, m_values.xAxis);
}

void CPredictionWORPage::OnEdited() { SetModified(TRUE); }

BEGIN_MESSAGE_MAP(CPredictionRPVsRPage, CPropertyPage)
  ON_EN_CHANGE(1326, OnEdited)
  ON_BN_CLICKED(1328, OnEdited)
  ON_BN_CLICKED(1327, OnEdited)
  ON_BN_CLICKED(1325, OnRegression)
  ON_BN_CLICKED(1324, OnRegression)
END_MESSAGE_MAP()

void CPredictionRPVsRPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, 1326, m_values.abandonmentPressure);
  DDX_Radio(pDX, 1325, m_values.regression);
  DDX_Radio(pDX, 1328, m_values.xAxis);
}

BOOL CPredictionRPVsRPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  ApplyEnabling();
  return TRUE;
}

void CPredictionRPVsRPage::ApplyEnabling() { Enable(*this, kAbandonmentPressure, m_values.AbandonmentPressureEnabled()); }

void CPredictionRPVsRPage::OnEdited() { SetModified(TRUE); }

void CPredictionRPVsRPage::OnRegression() {
  SetModified(TRUE);
  UpdateData(TRUE);
  ApplyEnabling();
}

BEGIN_MESSAGE_MAP(CPredictionRVsIIPage, CPropertyPage)
  ON_EN_CHANGE(1326, OnEdited)
  ON_EN_CHANGE(1328, OnEdited)
  ON_EN_CHANGE(1327, OnEdited)
  ON_BN_CLICKED(1329, OnEdited)
END_MESSAGE_MAP()

void CPredictionRVsIIPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Check(pDX, kWaterInfluxCheck, m_values.waterInflux);
  DDX_Text(pDX, 1326, m_values.abandonmentPressure);
  DDX_Text(pDX, 1328, m_values.sgAbandonment);
  DDX_Text(pDX, 1327, m_values.sorw);
}

BOOL CPredictionRVsIIPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  Enable(*this, kWaterInfluxCheck, AquiferActive(m_pCase));
  return TRUE;
}

void CPredictionRVsIIPage::OnEdited() { SetModified(TRUE); }

BEGIN_MESSAGE_MAP(CPredictionAGCSVsTPage, CPropertyPage)
  ON_EN_CHANGE(1328, OnEdited)
  ON_EN_CHANGE(1090, OnEdited)
  ON_EN_CHANGE(1327, OnEdited)
  ON_EN_CHANGE(1331, OnEdited)
END_MESSAGE_MAP()

void CPredictionAGCSVsTPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, 1328, m_values.sgows);
  DDX_Text(pDX, 1090, m_values.sgt);
  DDX_Text(pDX, 1327, m_values.sorw);
  DDX_Text(pDX, 1331, m_values.sorg);
}

BOOL CPredictionAGCSVsTPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  const CSweepEnabling e = SweepEnabling(IsBlackOilProject(), AquiferActive(m_pCase), HasGasCapProject());
  Enable(*this, 1328, e.sgows);
  Enable(*this, 1090, e.sgt);
  Enable(*this, 1327, e.sorw);
  Enable(*this, 1331, e.sorg);
  return TRUE;
}

void CPredictionAGCSVsTPage::OnEdited() { SetModified(TRUE); }

BEGIN_MESSAGE_MAP(CPredictionGasCapProdPage, CPropertyPage)
  ON_BN_CLICKED(1340, OnReset)
  ON_BN_CLICKED(1339, OnComplete)
  ON_BN_CLICKED(1174, OnAppendRow)
  ON_BN_CLICKED(1173, OnInsertRow)
  ON_BN_CLICKED(1175, OnDeleteRow)
END_MESSAGE_MAP()

CPredictionGasCapProdPage::CPredictionGasCapProdPage(CVornCase* pCase) : CPropertyPage(IDD), m_pCase(pCase) {
  if (m_pCase) m_pCase->GetPredictionData().GetGasCapProduction(m_schedule.series);
}

BOOL CPredictionGasCapProdPage::OnInitDialog() {
  if (m_pCase) m_schedule.Load(*m_pCase);
  CPropertyPage::OnInitDialog();
  m_grid.SubclassDlgItem(kGridId, this);
  if (m_pCase) {
    const CVornDoc* project = GetProjectDoc();
    const CString unit = project ? project->GetVolumeUnit(CVornDoc::kGasVolume, TRUE) : CString();
    m_grid.Attach(GasCapTable(m_schedule.series, m_pCase->GetProductionArray(), vorn::shell::ProjectTimeAxis(), unit, this));
  }
  ShowSummary();
  SetModified(FALSE);
  return TRUE;
}

BOOL CPredictionGasCapProdPage::ReadPage() {
  if (m_grid.GetSafeHwnd()) m_grid.TransferCurrentCell(TRUE);
  return TRUE;
}

void CPredictionGasCapProdPage::ShowSummary() {
  if (!m_pCase) return;
  const CTimeAxis axis = vorn::shell::ProjectTimeAxis();
  const CGasCapSummary summary = GasCapSummary(m_schedule.series, m_pCase->GetProductionArray(),
                                               axis.dates ? CVornDoc::kDates : CVornDoc::kElapsedDays,
                                               axis.startJulian);
  SetDlgItemText(kLastDate, summary.lastDate);
  SetDlgItemText(kLastGp, summary.lastGp);
  SetDlgItemText(kLastGpg, summary.lastGpg);
  Enable(*this, kCompleteButton, summary.canComplete);
}

void CPredictionGasCapProdPage::Redraw() {
  if (m_grid.GetSafeHwnd()) m_grid.Refresh();
  ShowSummary();
}

void CPredictionGasCapProdPage::OnDataChanged() {
  ShowSummary();
  SetModified(m_pCase && !m_pCase->GetPredictionData().GasCapProductionEquals(m_schedule.series));
}

void CPredictionGasCapProdPage::OnReset() {
  if (!m_pCase) return;
  if (AfxMessageBox(CStringEx::LoadStringS(IDS_GAS_CAP_RESET), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  ResetGasCapSchedule(m_schedule.series, m_pCase->GetProductionArray());
  Redraw();
  SetModified(TRUE);
}

void CPredictionGasCapProdPage::OnComplete() {
  if (!m_pCase || !CompleteGasCapSchedule(m_schedule.series, m_pCase->GetProductionArray())) return;
  Redraw();
  SetModified(TRUE);
}
