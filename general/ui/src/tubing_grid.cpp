#include "general/ui/tubing_grid.h"

#include <initializer_list>

#include "controls/col_attrib.h"
#include "ploska_resources.h"
#include "ui/app.h"

namespace {

constexpr int kDecimals = 3;

}  // namespace

void CTubingGrid::Initialize() {
  if (!IsInitialized()) CGXGridCore::Initialize();
  // The catalogue is a list: rows stay where they are.
  GetParam()->EnableMoveRows(FALSE);
  m_pSizeOD = new CZGDblColAttrib(this, -1);
  m_pGrade = new CZGStringColAttrib(this, -1);
  m_pWeight = new CZGDblColAttrib(this, -1);
  m_pID = new CZGDblColAttrib(this, -1);
  m_pDrift = new CZGDblColAttrib(this, -1);
  m_pCouplingOD = new CZGDblColAttrib(this, -1);
  for (CZGDblColAttrib* number : {m_pSizeOD, m_pWeight, m_pID, m_pDrift, m_pCouplingOD}) number->SetDecimalPlaces(kDecimals);
  AddColumn(m_pSizeOD, "Size O.D.");
  AddColumn(m_pGrade, "Grade");
  AddColumn(m_pWeight, "Wt/Ft");
  AddColumn(m_pID, "I.D.");
  AddColumn(m_pDrift, "Drift Dia.");
  AddColumn(m_pCouplingOD, "Cplg O.D.");
  // Nothing of the catalogue is changed here: no editing of rows or columns, no filling, no
  // moved columns; whole rows are picked.
  GetParam()->EnableMoveCols(FALSE);
  m_bRowEdit = FALSE;
  m_bColumnEdit = FALSE;
  m_bFillDown = FALSE;
  GetParam()->SetNumberedRows(TRUE);
  SetReadOnly(TRUE);
}

int CTubingGrid::AddRow(const CTube& tube) {
  const BOOL readOnly = IsReadOnly();
  SetReadOnly(FALSE);
  const int row = static_cast<int>(GetRowCount()) + 1;
  SetRowCount(static_cast<ROWCOL>(row));
  m_pSizeOD->SetContents(row, tube.m_dSizeOD);
  m_pGrade->SetContents(row, tube.m_strGrade);
  m_pWeight->SetContents(row, tube.m_dWeightPerFoot);
  m_pID->SetContents(row, tube.m_dID);
  m_pDrift->SetContents(row, tube.m_dDriftDiameter);
  m_pCouplingOD->SetContents(row, tube.m_dOD);
  SetReadOnly(readOnly);
  return row;
}

int CTubingGrid::AddRows(const CTubeArray& tubes) {
  int last = 0;
  for (int i = 0; const CTube* tube = tubes.GetAt(i); ++i) last = AddRow(*tube);
  return last;
}

int CTubingGrid::LoadFromDatabase(CTubingDBase& database) {
  CTubeArray tubes;
  database.GetTubes(tubes);
  return AddRows(tubes);
}

int CTubingGrid::LoadFromDatabase(const CString& dataSource) {
  CTubingDBase database(0);
  if (!database.Open(dataSource, FALSE, FALSE, "ODBC;", TRUE)) return 0;
  return LoadFromDatabase(database);
}

BOOL CTubingGrid::GetAt(int row, CTube& tube) {
  if (row < 1 || row > static_cast<int>(GetRowCount())) return FALSE;
  for (CZGColAttrib* column : std::initializer_list<CZGColAttrib*>{m_pSizeOD, m_pGrade, m_pWeight, m_pID, m_pDrift, m_pCouplingOD}) {
    if (!column->ValidateContents(row)) return FALSE;
  }
  tube.m_dSizeOD = m_pSizeOD->GetContents(row);
  tube.m_strGrade = m_pGrade->GetContents(row);
  tube.m_dWeightPerFoot = m_pWeight->GetContents(row);
  tube.m_dID = m_pID->GetContents(row);
  tube.m_dDriftDiameter = m_pDrift->GetContents(row);
  tube.m_dOD = m_pCouplingOD->GetContents(row);
  return TRUE;
}

int CTubingGrid::GetSelectedRow() const {
  CRowColArray rows;
  if (GetSelectedRows(rows) != 1 || rows.size() != 1) return 0;
  return static_cast<int>(rows[0]);
}

BOOL CTubingGrid::GetSelected(CTube& tube) {
  const int row = GetSelectedRow();
  return row > 0 && GetAt(row, tube);
}

CTubingSelDlg::CTubingSelDlg(CTubeArray* tubes, CWnd* parent) : CDialog(IDD, parent), m_pTubes(tubes) {}

INT_PTR CTubingSelDlg::DoModal() {
  CGXGridWnd::RegisterGridWindowClass("GXWND");
  CResourceModuleScope resources(general::PloskaResources());
  return CDialog::DoModal();
}

void CTubingSelDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CTubingSelDlg::OnInitDialog() {
  BeginWaitCursor();
  CDialog::OnInitDialog();
  CenterWindow();
  m_grid.SubclassDlgItem(IDC_TUBE_GRID, this);
  m_grid.Initialize();
  if (m_pTubes) m_grid.AddRows(*m_pTubes);
  m_grid.AdjustColSize(25);
  EndWaitCursor();
  return TRUE;
}

void CTubingSelDlg::OnOK() {
  m_pTube = nullptr;
  const int row = m_grid.GetSelectedRow();
  // None or several rows: the dialog stays for a choice of one.
  if (row == 0) return;
  m_pTube = m_pTubes ? m_pTubes->GetAt(row - 1) : nullptr;
  EndDialog(IDOK);
}
