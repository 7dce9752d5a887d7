#include "shell/sheets/point_selection_pages.h"

#include "analyses/apparent_ohip.h"
#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/history_sheets.h"
#include "ui/app.h"

using namespace vorn::model;

namespace {

constexpr unsigned kPointTitle = 2210;
constexpr unsigned kSelectedTitle = 2347;
constexpr COLORREF kPointBackground = RGB(192, 192, 192);
constexpr int kCentred = 1;
constexpr const char* kSelectionCaption = "Selection";

void MarkParentModified(CZebGrid& grid) {
  grid.CGXGridCore::SetModifiedFlag(TRUE);
  if (!grid.GetSafeHwnd()) return;
  if (auto* page = dynamic_cast<CPropertyPage*>(grid.GetParent())) page->SetModified(TRUE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CAnalysisDataGrid, CZebGrid)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CAnalysisDataGrid::CAnalysisDataGrid() {
  // Copy, paste and fill down stay; rows and columns are the points'.
  m_bRowEdit = FALSE;
  m_bColumnEdit = FALSE;
}

void CAnalysisDataGrid::Build(const std::vector<CSelectionRow>& rows) {
  if (!IsInitialized()) CGXGridCore::Initialize();
  const BOOL lock = GetParam()->SetLockUpdate(TRUE);
  auto* point = new CZGStringColAttrib(this, -1);
  point->GetStyle().SetBold(TRUE).SetInterior(kPointBackground).SetHorizontalAlignment(kCentred);
  AddColumn(point, CStringEx::LoadStringS(kPointTitle));
  auto* selected = new CZGBoolColAttrib(this, -1);
  AddColumn(selected, CStringEx::LoadStringS(kSelectedTitle));
  SetRowCount(static_cast<ROWCOL>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    CString number;
    number.Format("%d", rows[i].point);
    point->SetContents(static_cast<int>(i) + 1, number);
    selected->SetContents(static_cast<int>(i) + 1, rows[i].selected ? TRUE : FALSE);
  }
  CGXRange table = CGXRange().SetTable();
  SetStyle(table);
  EnableColumn(1, FALSE, FALSE);
  SizeColumns();
  ResizeRowHeightsToFit(CGXRange().SetTable());
  GetParam()->SetLockUpdate(lock);
  CGXGridCore::SetModifiedFlag(FALSE);
}

void CAnalysisDataGrid::SizeColumns() {
  if (GetColCount() != 2) return;
  CWordArray widths;
  widths.Add(50);
  widths.Add(50);
  AdjustColSizes(10, widths);
  SetColWidth(0, 0, 0);
}

void CAnalysisDataGrid::OnSize(UINT nType, int cx, int cy) {
  CZebGrid::OnSize(nType, cx, cy);
  SizeColumns();
}

std::vector<bool> CAnalysisDataGrid::Ticks() const {
  std::vector<bool> ticks;
  const auto* selected = static_cast<const CZGBoolColAttrib*>(GetColAttrib(2));
  for (ROWCOL r = 1; r <= GetRowCount(); ++r) ticks.push_back(selected && selected->GetContents(int(r)) != FALSE);
  return ticks;
}

void CAnalysisDataGrid::TickChosenRows(bool selected) {
  CRowColArray rows;
  GetSelectedRows(rows);
  auto* column = static_cast<CZGBoolColAttrib*>(GetColAttrib(2));
  for (const ROWCOL r : rows) {
    if (r >= 1 && r <= GetRowCount()) column->SetContents(int(r), selected ? TRUE : FALSE);
  }
  MarkParentModified(*this);
}

void CAnalysisDataGrid::OnModifyCell(ROWCOL row, ROWCOL column) {
  MarkParentModified(*this);
  CZebGrid::OnModifyCell(row, column);
}

void CAnalysisDataGrid::OnClickedButtonRowCol(ROWCOL row, ROWCOL column) {
  MarkParentModified(*this);
  CZebGrid::OnClickedButtonRowCol(row, column);
}

BEGIN_MESSAGE_MAP(CSelectionPage, CPropertyPage)
  ON_BN_CLICKED(1101, OnSelect)
  ON_BN_CLICKED(1102, OnDeselect)
END_MESSAGE_MAP()

CSelectionPage::CSelectionPage() : CPropertyPage(IDD) {}

BOOL CSelectionPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_grid.SubclassDlgItem(kGridId, this);
  m_grid.Build(Rows());
  SetModified(FALSE);
  return TRUE;
}

BOOL CSelectionPage::OnSetActive() {
  const BOOL active = CPropertyPage::OnSetActive();
  if (m_grid.GetSafeHwnd()) m_grid.Redraw();
  return active;
}

void CSelectionPage::OnSelect() {
  m_grid.TickChosenRows(true);
  SetModified(TRUE);
}

void CSelectionPage::OnDeselect() {
  m_grid.TickChosenRows(false);
  SetModified(TRUE);
}

CAnalysisDataPage::CAnalysisDataPage(CVornCase* vornCase, CApparentOHIP* analysis)
    : m_pCase(vornCase), m_pAnalysis(analysis) {}

std::vector<CSelectionRow> CAnalysisDataPage::Rows() {
  std::vector<CSelectionRow> rows;
  if (!m_pAnalysis) return rows;
  for (int i = 0; i < m_pAnalysis->GetStepCount(); ++i) {
    const CApparentOHIPStep& step = *m_pAnalysis->GetStep(i);
    rows.push_back({step.index, step.eligible != 0, step.selected != 0});
  }
  return rows;
}

BOOL CAnalysisDataPage::OnApply() {
  if (!m_pCase || !m_pAnalysis || !m_grid.GetSafeHwnd()) return CPropertyPage::OnApply();
  std::vector<CSelectionRow> rows = Rows();
  const std::vector<bool> ticks = m_grid.Ticks();
  for (size_t i = 0; i < rows.size() && i < ticks.size(); ++i) rows[i].selected = ticks[i];
  const CPageCommit result =
      CommitAnalysisSelection(*m_pCase, m_pAnalysis->GetAnalysisType(), m_pAnalysis->IsThroughOrigin() != FALSE, rows);
  if (!result.committed) {
    AfxMessageBox(result.message, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  return CPropertyPage::OnApply();
}

CPredictionDataPage::CPredictionDataPage(CVornCase* vornCase, const CCurveObj* curve, int plotKind,
                                         const std::vector<UINT>& selection)
    : m_pCase(vornCase), m_pCurve(curve), m_nPlotKind(plotKind), m_selection(selection) {}

std::vector<CSelectionRow> CPredictionDataPage::Rows() {
  if (m_selection.empty() && m_pCurve) {
    for (int i = 0; i < m_pCurve->GetNumPoints(); ++i) m_selection.push_back(m_pCurve->GetPointFlag(i));
  }
  std::vector<CSelectionRow> rows;
  for (size_t i = 0; i < m_selection.size(); ++i) rows.push_back({static_cast<int>(i), true, m_selection[i] != 0});
  return rows;
}

BOOL CPredictionDataPage::OnApply() {
  if (!m_pCase || !m_grid.GetSafeHwnd()) return CPropertyPage::OnApply();
  const std::vector<bool> ticks = m_grid.Ticks();
  std::vector<UINT> selection(ticks.begin(), ticks.end());
  const CPageCommit result = CommitPredictionSelection(*m_pCase, m_nPlotKind, selection);
  if (!result.committed) {
    AfxMessageBox(result.message, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  m_selection = selection;
  return CPropertyPage::OnApply();
}

namespace vorn::shell {

int EditAnalysisPointSelection(CVornCase& vornCase, CApparentOHIP& analysis) {
  CString title;
  title.Format("%s - %s", kSelectionCaption, vornCase.GetName());
  return EditAnalysisPointSelection(vornCase, analysis, title);
}

int EditAnalysisPointSelection(CVornCase& vornCase, CApparentOHIP& analysis, const CString& title) {
  RegisterHistoryGridClasses();
  CAnalysisDataPage page(&vornCase, &analysis);
  CPropertySheet sheet(title, AfxGetMainWnd());
  sheet.AddPage(&page);
  return sheet.DoModal() == IDOK ? IDOK : IDCANCEL;
}

}  // namespace vorn::shell
