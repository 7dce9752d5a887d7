#include "shell/sheets/pvt_data_pages.h"

#include "model/case/vorn_doc.h"
#include "model/dataentry/missing_value.h"
#include "model/pvt/pvt_data.h"
#include "shell/sheets/data_page_support.h"

using vorn::model::EPVTGrid;

namespace {

constexpr int kBgRadio = 1023;
constexpr int kZRadio = 1024;
constexpr int kGasGrid = 1014;
constexpr int kOilGrid = 1021;
constexpr int kWaterGrid = 1022;
constexpr int kSalinityEdit = 1038;
constexpr int kGasSaturatedCheck = 1037;

bool Retrograde(int reservoirType) { return reservoirType == CVornDoc::kRetrogradeGas; }

}  // namespace

IMPLEMENT_DYNAMIC(CPVTSheetPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CPVTGridPage, CPVTSheetPage)

BEGIN_MESSAGE_MAP(CPVTGridPage, CPVTSheetPage)
  ON_BN_CLICKED(1173, OnInsertRow)
  ON_BN_CLICKED(1174, OnAppendRow)
  ON_BN_CLICKED(1175, OnDeleteRow)
END_MESSAGE_MAP()

void CPVTGridPage::OnInsertRow() {
  if (Grid()) Grid()->OnInsertRow();
}

void CPVTGridPage::OnAppendRow() {
  if (Grid()) Grid()->OnAppendRow();
}

void CPVTGridPage::OnDeleteRow() {
  if (Grid()) Grid()->OnDeleteRow();
}

IMPLEMENT_DYNAMIC(CPVTGasDataPage, CPVTGridPage)

BEGIN_MESSAGE_MAP(CPVTGasDataPage, CPVTGridPage)
  ON_BN_CLICKED(1023, OnInputChoice)
  ON_BN_CLICKED(1024, OnInputChoice)
END_MESSAGE_MAP()

BOOL CPVTGasDataPage::OnInitDialog() {
  CPVTGridPage::OnInitDialog();
  // A page shown again has a new window: the grid goes with the old one.
  m_pGrid = std::make_unique<CPVTGasGrid>();
  if (m_pGrid->SubclassDlgItem(kGasGrid, this)) {
    m_pGrid->Initialize(m_pWork, EPVTGrid::kGas, Retrograde(m_nReservoirType));
  } else {
    m_pGrid.reset();
  }
  if (m_pWork) CheckRadioButton(kBgRadio, kZRadio, m_pWork->GetCalculateZ() ? kBgRadio : kZRadio);
  return TRUE;
}

void CPVTGasDataPage::OnInputChoice() {
  if (!m_pWork) return;
  const int calculateZ = IsDlgButtonChecked(kBgRadio) ? 1 : 0;
  if (calculateZ == m_pWork->GetCalculateZ()) return;
  m_pWork->SetCalculateZ(calculateZ);
  if (m_pGrid) m_pGrid->ApplyInputStyles();
  SetModified(TRUE);
}

BOOL CPVTGasDataPage::OnSetActive() {
  if (m_pGrid) m_pGrid->RecalculateAll();
  return CPVTGridPage::OnSetActive();
}

IMPLEMENT_DYNAMIC(CPVTOilDataPage, CPVTGridPage)

CPVTTableGrid* CPVTOilDataPage::Grid() { return m_hWnd ? dynamic_cast<CPVTOilGrid*>(GetDlgItem(kOilGrid)) : nullptr; }

BOOL CPVTOilDataPage::OnInitDialog() {
  CPVTGridPage::OnInitDialog();
  if (CPVTTableGrid* grid = Grid()) grid->Initialize(m_pWork, EPVTGrid::kOil, false);
  return TRUE;
}

IMPLEMENT_DYNAMIC(CPVTWaterDataPage, CPVTGridPage)

CPVTTableGrid* CPVTWaterDataPage::Grid() {
  return m_hWnd ? dynamic_cast<CPVTWaterGrid*>(GetDlgItem(kWaterGrid)) : nullptr;
}

BOOL CPVTWaterDataPage::OnInitDialog() {
  CPVTGridPage::OnInitDialog();
  if (CPVTTableGrid* grid = Grid()) grid->Initialize(m_pWork, EPVTGrid::kWater, false);
  return TRUE;
}

IMPLEMENT_DYNAMIC(CPVTWaterNumberePage, CPVTSheetPage)

BEGIN_MESSAGE_MAP(CPVTWaterNumberePage, CPVTSheetPage)
  ON_BN_CLICKED(1037, OnModified)
  ON_EN_CHANGE(1038, OnModified)
END_MESSAGE_MAP()

CPVTWaterNumberePage::CPVTWaterNumberePage(CPVTData* work, int reservoirType)
    : CPVTSheetPage(IDD, work, reservoirType), m_nGasSaturated(work ? work->GetRSWCalc() : 0) {}

void CPVTWaterNumberePage::DoDataExchange(CDataExchange* pDX) {
  CPVTSheetPage::DoDataExchange(pDX);
  DDX_Control(pDX, kSalinityEdit, m_salinityEdit);
  DDX_Check(pDX, kGasSaturatedCheck, m_nGasSaturated);
}

void CPVTWaterNumberePage::Refresh() {
  m_salinityEdit.SetMinMaxValues(0.0, 40.0);
  if (m_pWork) vorn::shell::ShowValue(m_salinityEdit, vorn::model::ShownValue(m_pWork->GetNaCl()));
}

BOOL CPVTWaterNumberePage::OnInitDialog() {
  CPVTSheetPage::OnInitDialog();
  Refresh();
  KeepFilled();
  return TRUE;
}

BOOL CPVTWaterNumberePage::OnSetActive() {
  Refresh();
  return CPVTSheetPage::OnSetActive();
}

BOOL CPVTWaterNumberePage::StoreWork() {
  if (!m_pWork) return TRUE;
  m_pWork->SetRSWCalc(m_nGasSaturated);
  const double salinity = vorn::shell::ReadValue(m_salinityEdit);
  m_pWork->SetNaCl(vorn::HasValue(salinity) ? salinity : -1.0);
  return TRUE;
}
