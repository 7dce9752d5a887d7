#include "shell/sheets/well_data_pages.h"

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/sheet_preconditions.h"
#include "rockdata/reservoir_data.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/history_sheets.h"
#include "shell/app/window_registry.h"
#include "ui/app.h"

using namespace vorn::model;

namespace {

constexpr unsigned kWellDataCaption = 2479;
constexpr unsigned kOilRateLabel = 2489;
constexpr unsigned kGasRateLabel = 2490;
constexpr unsigned kOilPIUnit = 2487;
constexpr unsigned kGasPIUnit = 2488;
constexpr int kRateEdit = 1344, kRespEdit = 1345, kFbhpEdit = 1341, kPIEdit = 1342;
constexpr int kRateLabel = 1348, kRateUnit = 1346, kPIUnit = 1347;
constexpr int kDecimals = 3;

}  // namespace

BOOL CWellDataPage::OnApply() {
  // OK or Apply commits once, whichever page is showing.
  if (m_pData && m_pData->vornCase && GetSheet() && GetSheet()->GetActivePage() == this) {
    CommitWellData(*m_pData->vornCase, m_pData->workingCopy);
  }
  return CPropertyPage::OnApply();
}

BEGIN_MESSAGE_MAP(CWellDataOptionsPage, CPropertyPage)
  ON_CBN_SELENDOK(1000, OnModified)
  ON_CBN_SELENDOK(1001, OnModified)
  ON_CBN_SELENDOK(1002, OnModified)
  ON_CBN_SELENDOK(1003, OnModified)
END_MESSAGE_MAP()

void CWellDataOptionsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  CWellData& data = m_pData->workingCopy;
  int source = data.GetPISource(), type = data.GetCalculationType();
  int relPerm = data.GetRelPermOption(), viscosity = data.GetViscosityOption();
  DDX_CBIndex(pDX, 1000, source);
  DDX_CBIndex(pDX, 1001, type);
  DDX_CBIndex(pDX, 1002, relPerm);
  DDX_CBIndex(pDX, 1003, viscosity);
  if (pDX->m_bSaveAndValidate) {
    data.SetPISource(source);
    data.SetCalculationType(type);
    data.SetRelPermOption(relPerm);
    data.SetViscosityOption(viscosity);
  }
}

BOOL CWellDataOptionsPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  if (m_pData->reservoirType != CVornDoc::kBlackOil) {
    for (const int id : {1004, 1005, 1006, 1002, 1003}) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
  }
  return TRUE;
}

BEGIN_MESSAGE_MAP(CPIDataPage, CPropertyPage)
  ON_EN_CHANGE(1344, OnRate)
  ON_EN_CHANGE(1345, OnReservoirPressure)
  ON_EN_CHANGE(1341, OnFlowingPressure)
END_MESSAGE_MAP()

void CPIDataPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kRateEdit, m_rateEdit);
  DDX_Control(pDX, kRespEdit, m_respEdit);
  DDX_Control(pDX, kFbhpEdit, m_fbhpEdit);
  DDX_Control(pDX, kPIEdit, m_piEdit);
  const bool oil = m_pData->reservoirType == CVornDoc::kBlackOil;
  SetDlgItemText(kRateLabel, CStringEx::LoadStringS(oil ? kOilRateLabel : kGasRateLabel));
  SetDlgItemText(kPIUnit, CStringEx::LoadStringS(oil ? kOilPIUnit : kGasPIUnit));
  if (const CVornDoc* project = GetProjectDoc()) {
    SetDlgItemText(kRateUnit, project->GetRateUnit(oil ? CVornDoc::kOilVolume : CVornDoc::kGasVolume, TRUE));
  }
}

BOOL CPIDataPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  const CWellData& data = m_pData->workingCopy;
  m_bShowing = true;
  vorn::shell::ShowValue(m_rateEdit, ShownFluidRate(data.GetQf()), kDecimals);
  vorn::shell::ShowValue(m_respEdit, data.GetRESP(), kDecimals);
  vorn::shell::ShowValue(m_fbhpEdit, data.GetFBHP(), kDecimals);
  m_bShowing = false;
  ShowPI();
  SetModified(FALSE);
  return TRUE;
}

void CPIDataPage::ShowPI() {
  vorn::shell::ShowValue(m_piEdit, ShownPI(m_pData->workingCopy.GetPI(), m_pData->volumeType), kDecimals);
}

void CPIDataPage::OnRate() {
  if (m_bShowing) return;
  const double shown = vorn::shell::ReadValue(m_rateEdit);
  if (vorn::HasValue(shown)) m_pData->workingCopy.SetQf(StoredFluidRate(shown));
  SetModified(TRUE);
  ShowPI();
}

void CPIDataPage::OnReservoirPressure() {
  if (m_bShowing) return;
  const double value = vorn::shell::ReadValue(m_respEdit);
  if (vorn::HasValue(value)) m_pData->workingCopy.SetRESP(value);
  SetModified(TRUE);
  ShowPI();
}

void CPIDataPage::OnFlowingPressure() {
  if (m_bShowing) return;
  const double value = vorn::shell::ReadValue(m_fbhpEdit);
  if (vorn::HasValue(value)) m_pData->workingCopy.SetFBHP(value);
  SetModified(TRUE);
  ShowPI();
}

BEGIN_MESSAGE_MAP(CWellGridPage, CPropertyPage)
  ON_BN_CLICKED(1173, OnInsertRow)
  ON_BN_CLICKED(1174, OnAppendRow)
  ON_BN_CLICKED(1175, OnDeleteRow)
  ON_COMMAND(ID_ZEBGRID_INSERTROW, OnInsertRow)
  ON_COMMAND(ID_ZEBGRID_APPENDROW, OnAppendRow)
  ON_COMMAND(ID_ZEBGRID_DELETEROW, OnDeleteRow)
END_MESSAGE_MAP()

BOOL CWellGridPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_grid.SubclassDlgItem(kGridId, this);
  CWellData& data = m_pData->workingCopy;
  switch (m_table) {
    case EWellTable::kWellCount: m_grid.Attach(WellCountTable(data, vorn::shell::ProjectTimeAxis(), this)); break;
    case EWellTable::kFBHP: m_grid.Attach(FBHPTable(data, vorn::shell::ProjectTimeAxis(), this)); break;
    case EWellTable::kRelPerm: m_grid.Attach(RelPermTable(data, this)); break;
    case EWellTable::kViscosity: m_grid.Attach(ViscosityTable(data, this)); break;
  }
  SetModified(FALSE);
  return TRUE;
}

BOOL CWellGridPage::CheckTable() {
  if (m_grid.GetSafeHwnd()) m_grid.TransferCurrentCell(TRUE);
  const CPageCommit check = CheckWellTable(m_pData->workingCopy, m_table, m_pData->swo);
  m_grid.Refresh();
  if (check.committed) return TRUE;
  AfxMessageBox(check.message, MB_OK | MB_ICONERROR);
  return FALSE;
}

BOOL CWellGridPage::OnKillActive() { return CheckTable() ? CPropertyPage::OnKillActive() : FALSE; }

BOOL CWellGridPage::OnApply() {
  if (GetSheet() && GetSheet()->GetActivePage() == this && !CheckTable()) return FALSE;
  return CWellDataPage::OnApply();
}

namespace vorn::shell {

int EditWellData(CVornCase& vornCase) {
  const CVornDoc* project = GetProjectDoc();
  const int reservoirType = project ? project->GetReservoirType() : CVornDoc::kDryGas;
  if (const unsigned missing = WellDataSheetPrecondition(vornCase, reservoirType)) {
    AfxMessageBox(missing, MB_OK | MB_ICONERROR);
    return IDCANCEL;
  }
  RegisterHistoryGridClasses();
  CPropPageDataWellData data{&vornCase, vornCase.GetWellData(), reservoirType, project ? project->GetVolumeType() : 0,
                             vornCase.GetReservoirData().GetSwo()};
  CWellDataOptionsPage options(&data);
  CPIDataPage pi(&data);
  CWellGridPage wellCount(221, &data, EWellTable::kWellCount);
  CWellGridPage fbhp(225, &data, EWellTable::kFBHP);
  CWellGridPage relPerm(222, &data, EWellTable::kRelPerm);
  CWellGridPage viscosity(224, &data, EWellTable::kViscosity);
  CPropertySheet sheet(DataSheetTitle(kWellDataCaption, vornCase), AfxGetMainWnd());
  for (CPropertyPage* page : {static_cast<CPropertyPage*>(&options), static_cast<CPropertyPage*>(&pi),
                              static_cast<CPropertyPage*>(&wellCount), static_cast<CPropertyPage*>(&fbhp)}) {
    sheet.AddPage(page);
  }
  if (reservoirType == CVornDoc::kBlackOil) {
    sheet.AddPage(&relPerm);
    sheet.AddPage(&viscosity);
  }
  return sheet.DoModal() == IDOK ? IDOK : IDCANCEL;
}

}  // namespace vorn::shell

namespace {

const bool registered = [] {
  vorn::shell::RegisterWindowOpener(vorn::shell::EWindowKind::kWellData, [](const vorn::shell::CWindowRequest& request) {
    return request.vornCase ? vorn::shell::EditWellData(*request.vornCase) : IDCANCEL;
  });
  return true;
}();

}  // namespace
