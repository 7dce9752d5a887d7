#include "shell/sheets/pressure_history_page.h"

#include <cfloat>
#include <cmath>

#include <wx/settings.h>

#include "controls/double.h"
#include "controls/stringex.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/production_history_model.h"
#include "shell/sheets/data_page_support.h"
#include "shell/sheets/history_grid.h"

using namespace vorn::model;

namespace {

constexpr unsigned kPressureTitle = 2019;
constexpr double kMaximumPressure = 30000.0;
constexpr int kRowHeaderWidth = 24;
// Just above the smallest positive double: that value itself marks a column without a minimum,
// and a pressure of 0 must be refused.
const double kMinimumPressure = std::nextafter(DBL_MIN, 1.0);

}  // namespace

IMPLEMENT_DYNCREATE(CPressureGrid, CZebGrid)

BEGIN_MESSAGE_MAP(CPressureGrid, CHistoryGrid)
  ON_WM_SIZE()
END_MESSAGE_MAP()

std::string CPressureGrid::RowKey(ROWCOL row) const {
  return std::string(GetValueRowCol(row, 1).GetString()) + '\t' + GetValueRowCol(row, 2).GetString();
}

void CPressureGrid::OnSize(UINT type, int cx, int cy) {
  CHistoryGrid::OnSize(type, cx, cy);
  if (cx > 0) FitColumns();
}

void CPressureGrid::FitColumns() {
  if (GetColCount() == 0) return;
  AdjustColSize(kRowHeaderWidth);
  if (!GetSafeHwnd()) return;
  // The toolkit counts the grid's own scroll bar into its client width: the pressures, right
  // aligned, would run under it.
  const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, GetWxWindow()) + 2;
  const int last = static_cast<int>(GetColWidth(GetColCount()));
  if (last > bar) SetColWidth(GetColCount(), GetColCount(), last - bar, GX_INVALIDATE);
}

void CPressureGrid::Load(const std::vector<CPressurePoint>& points, int timeType) {
  if (!IsInitialized()) CGXGridCore::Initialize();
  m_nTimeType = timeType;
  const BOOL lock = GetParam()->SetLockUpdate(TRUE);
  vorn::shell::AddTimeColumn(*this, timeType);
  auto* pressure = new CZGDblColAttrib(this, -1);
  pressure->SetDecimalPlaces(kPressureDecimals);
  pressure->SetMinMaxValues(kMinimumPressure, kMaximumPressure);
  pressure->SetAllowNoData(FALSE);
  AddColumn(pressure, CStringEx::LoadStringS(kPressureTitle));
  SetRowCount(points.size() <= 1 ? vorn::shell::kRoomToType : static_cast<ROWCOL>(points.size()));
  m_exact.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    vorn::shell::WriteTimeValue(*this, row, timeType, points[i].timeValue);
    pressure->SetContents(row, points[i].pressure);
    m_exact.emplace(RowKey(static_cast<ROWCOL>(row)), points[i].pressure);
  }
  CGXRange table = CGXRange().SetTable();
  SetStyle(table);
  GetParam()->SetLockUpdate(lock);
  FitColumns();
  SetModifiedFlag(FALSE);
}

BOOL CPressureGrid::ReadPoints(std::vector<CPressurePoint>& points) {
  TruncateEmptyRows();
  if (!ValidateGrid()) return FALSE;
  points.assign(GetRowCount(), CPressurePoint{});
  for (ROWCOL r = 1; r <= GetRowCount(); ++r) {
    CPressurePoint& point = points[r - 1];
    double time = 0.0;
    point.timeValue = vorn::shell::ReadTimeValue(*this, static_cast<int>(r), m_nTimeType, time) ? time : 0.0;
    double pressure = 0.0;
    point.pressure = CDouble::ValidateAndGet(GetValueRowCol(r, 2), pressure) ? pressure : 0.0;
    if (const auto exact = m_exact.find(RowKey(r)); exact != m_exact.end()) point.pressure = exact->second;
  }
  return TRUE;
}

IMPLEMENT_DYNAMIC(CPressureHistoryPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPressureHistoryPage, CPropertyPage)
  ON_BN_CLICKED(1173, OnInsertRow)
  ON_BN_CLICKED(1174, OnAppendRow)
  ON_BN_CLICKED(1175, OnDeleteRow)
END_MESSAGE_MAP()

CPressureHistoryPage::CPressureHistoryPage(CVornCase* vornCase) : CPropertyPage(IDD), m_pCase(vornCase) {}

void CPressureHistoryPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  // A cell the kit refuses keeps the user on the page.
  if (pDX->m_bSaveAndValidate && m_grid.GetSafeHwnd() && !m_grid.TransferCurrentCell(TRUE)) pDX->Fail();
}

BOOL CPressureHistoryPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_grid.SubclassDlgItem(kGridId, this);
  const CVornDoc* project = GetProjectDoc();
  if (m_pCase && project) m_grid.Load(PressurePointsOf(m_pCase->GetPressureArray()), project->GetTimeType());
  SetModified(FALSE);
  return TRUE;
}

void CPressureHistoryPage::OnInsertRow() { vorn::shell::InsertRowsAfterStart(m_grid); }
void CPressureHistoryPage::OnAppendRow() { m_grid.OnAppendRow(); }
void CPressureHistoryPage::OnDeleteRow() { vorn::shell::DeleteRowsAfterStart(m_grid); }

BOOL CPressureHistoryPage::OnApply() {
  if (!m_pCase || !m_grid.GetSafeHwnd()) return CPropertyPage::OnApply();
  std::vector<CPressurePoint> points;
  if (!m_grid.ReadPoints(points)) return FALSE;
  if (const CPageCommit result = CommitPressureHistory(*m_pCase, points, kGridId); !result.committed) {
    const BOOL refused = vorn::shell::ShowRefusal(*this, result);
    m_grid.SetFocus();
    return refused;
  }
  return CPropertyPage::OnApply();
}
