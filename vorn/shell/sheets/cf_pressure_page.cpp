#include "shell/sheets/cf_pressure_page.h"

#include <algorithm>
#include <utility>

#include "controls/col_attrib.h"
#include "controls/double.h"
#include "controls/stringex.h"
#include "model/dataentry/cf_table_model.h"
#include "model/dataentry/missing_value.h"
#include "shell/sheets/data_page_support.h"

using namespace vorn::model;
using vorn::shell::ReadValue;
using vorn::shell::ShowValue;

namespace {

constexpr int kGridControl = 1122;
constexpr int kNetObColumn = 1;
constexpr int kPorFracColumn = 2;
constexpr int kPresColumn = 3;
constexpr int kCumCfColumn = 4;
constexpr int kEmptyTableRows = 50;
constexpr unsigned kNetObTitle = 2408;
constexpr unsigned kPorFracTitle = 3100;
constexpr unsigned kPresTitle = 2409;
constexpr unsigned kCumCfTitle = 2355;
constexpr unsigned kPsiaUnit = 2059;
constexpr unsigned kFractionUnit = 2359;
constexpr COLORREF kCalculatedColour = RGB(0, 0, 255);

CZGDblColAttrib* NumberColumn(CZebGrid& grid, int column) { return dynamic_cast<CZGDblColAttrib*>(grid.GetColAttrib(column)); }

// A cell's number; no value when it is empty or not a number.
double CellValue(CZebGrid& grid, int row, int column) {
  double value = vorn::kNoValue;
  if (!CDouble::ValidateAndGet(grid.GetValueRowCol(ROWCOL(row), ROWCOL(column)), value, nullptr, -1, 1, 1)) {
    return vorn::kNoValue;
  }
  return value;
}

void SetCell(CZebGrid& grid, int row, int column, double value) {
  CZGDblColAttrib* attribute = NumberColumn(grid, column);
  if (!attribute) return;
  if (vorn::HasValue(value)) {
    attribute->SetContents(row, value);
  } else {
    attribute->SetContents(row, CString());
  }
}

CString Title(unsigned titleId, const CString& unit) {
  return CStringEx::LoadStringS(titleId) + "\n" + unit;
}

}  // namespace

// ---- The grid.

BEGIN_MESSAGE_MAP(CCfvsPressureGrid, CZebGrid)
  ON_COMMAND(ID_ZEBGRID_DELETEROW, OnDeleteInitialKept)
  ON_WM_SIZE()
END_MESSAGE_MAP()

void CCfvsPressureGrid::CalculateRow(int row) {
  const CCfTableRow calculated =
      CalculatedCfRow(m_dPob, m_dPi, CellValue(*this, row, kNetObColumn), CellValue(*this, row, kPorFracColumn));
  SetCell(*this, row, kPresColumn, calculated.pressure);
  if (CZGColAttrib* cumCf = GetColAttrib(kCumCfColumn)) {
    // A row at Pi has no cumulative Cf.
    const bool entered = vorn::HasValue(calculated.pressure);
    cumCf->SetContents(row, entered ? CumCfText(calculated.cumCf) : CString());
  }
}

void CCfvsPressureGrid::OnSize(UINT type, int cx, int cy) {
  CZebGrid::OnSize(type, cx, cy);
  if (cx <= 0 || GetColCount() == 0) return;
  AdjustColSize(20);
  ResizeRowHeightsToFit(CGXRange(0, 1, 0, GetColCount()));
}

BOOL CCfvsPressureGrid::OnEndEditing(ROWCOL row, ROWCOL column) {
  if (row > 1) CalculateRow(static_cast<int>(row));
  return CZebGrid::OnEndEditing(row, column);
}

BOOL CCfvsPressureGrid::Paste() {
  const BOOL pasted = CZebGrid::Paste();
  if (pasted) {
    for (ROWCOL row = 2; row <= GetRowCount(); ++row) CalculateRow(static_cast<int>(row));
  }
  return pasted;
}

BOOL CCfvsPressureGrid::InsertRows(ROWCOL row, ROWCOL count, UINT flags) {
  return CZebGrid::InsertRows(std::max<ROWCOL>(row, 2), count, flags);
}

void CCfvsPressureGrid::OnDeleteInitialKept() {
  CRowColArray rows;
  if (GetSelectedRows(rows, TRUE, FALSE) > 0 && rows.front() <= 1) {
    ClearSelection();
    for (ROWCOL row : rows) {
      if (row > 1) SelectRange(CGXRange().SetRows(row));
    }
  }
  DeleteWholeSelectedRows();
}

// ---- The page.

IMPLEMENT_DYNAMIC(CCfvsPressurePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCfvsPressurePage, CPropertyPage)
  ON_EN_CHANGE(1275, OnOverburden)
  ON_EN_CHANGE(1276, OnOverburden)
  ON_EN_CHANGE(1278, OnOverburden)
  ON_BN_CLICKED(1173, OnInsertRow)
  ON_BN_CLICKED(1174, OnAppendRow)
  ON_BN_CLICKED(1175, OnDeleteRow)
END_MESSAGE_MAP()

CCfvsPressurePage::CCfvsPressurePage(const CCfTableEntry& entry, double pi) : CPropertyPage(IDD), m_dPi(pi), m_entry(entry) {
  // The template places the grid by this class; the page takes the window over.
  CGXGridWnd::RegisterGridWindowClass("GXWND");
}

void CCfvsPressurePage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, 1278, m_cfAquiferEdit);
  DDX_Control(pDX, 1277, m_pobStatic);
  DDX_Control(pDX, 1275, m_tvdssEdit);
  DDX_Control(pDX, 1276, m_gradientEdit);
}

BOOL CCfvsPressurePage::OnInitDialog() {
  m_grid.SubclassDlgItem(kGridControl, this);
  m_grid.SetPressures(vorn::kNoValue, m_dPi);
  CPropertyPage::OnInitDialog();
  InitColumns();
  m_bLoading = true;
  m_pobStatic.SetDecimalPlaces(-1);
  ShowValue(m_tvdssEdit, m_entry.tvdss);
  ShowValue(m_gradientEdit, m_entry.gradient);
  ShowValue(m_cfAquiferEdit, m_entry.cfAquifer);
  m_bLoading = false;
  FillRows();
  OnOverburden();
  // The columns are sized when the grid has its size (OnSize).
  SetModified(FALSE);
  return TRUE;
}

void CCfvsPressurePage::InitColumns() {
  m_grid.SetRowCount(10);
  const struct {
    unsigned titleId;
    CString unit;
    CZGColAttrib::SORTORDER sort;
    bool calculated;
  } columns[] = {
      {kNetObTitle, CStringEx::LoadStringS(kPsiaUnit), CZGColAttrib::SORT_ASCENDING_NO_DUPLICATES, false},
      {kPorFracTitle, CStringEx::LoadStringS(kFractionUnit), CZGColAttrib::SORT_DESCENDING_NO_DUPLICATES, false},
      {kPresTitle, CStringEx::LoadStringS(kPsiaUnit), CZGColAttrib::SORT_NONE, true},
      {kCumCfTitle, "(MMpsi-1)", CZGColAttrib::SORT_NONE, true},
  };
  for (const auto& column : columns) {
    auto* attribute = new CZGDblColAttrib(&m_grid, -1);
    attribute->SetDecimalPlaces(-1);
    attribute->SetSort(column.sort);
    // The entered columns must be filled in every row kept.
    attribute->SetAllowNoData(column.calculated ? TRUE : FALSE);
    if (column.calculated) {
      attribute->GetStyle().SetReadOnly(TRUE).SetEnabled(FALSE).SetTextColor(kCalculatedColour).SetBold(TRUE);
    } else {
      attribute->GetStyle().SetTextColor(RGB(0, 0, 0)).SetBold(FALSE);
    }
    m_grid.AddColumn(attribute, Title(column.titleId, column.unit));
  }
}

void CCfvsPressurePage::FillRows() {
  const std::vector<CCfTableRow> rows = CfTableRowsOf(m_entry, m_dPi);
  m_grid.SetRowCount(!m_entry.rows.empty() ? static_cast<ROWCOL>(rows.size()) : kEmptyTableRows);
  // Row 1, the initial state, is read-only in every column.
  m_grid.SetStyleRange(CGXRange(1, 1, 1, kCumCfColumn),
                       CGXStyle().SetReadOnly(TRUE).SetTextColor(kCalculatedColour).SetBold(TRUE));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    SetCell(m_grid, row, kNetObColumn, rows[i].netOverburden);
    SetCell(m_grid, row, kPorFracColumn, rows[i].porosityFraction);
    SetCell(m_grid, row, kPresColumn, rows[i].pressure);
    if (row > 1) m_grid.GetColAttrib(kCumCfColumn)->SetContents(row, CumCfText(rows[i].cumCf));
  }
}

void CCfvsPressurePage::OnOverburden() {
  if (m_bLoading) return;
  const double pob = OverburdenPressure(ReadValue(m_tvdssEdit), ReadValue(m_gradientEdit));
  ShowValue(m_pobStatic, pob);
  // The initial state follows Pob, and every other row's Pres and Cum Cf with it.
  SetCell(m_grid, 1, kNetObColumn, vorn::HasValue(pob) ? pob - m_dPi : vorn::kNoValue);
  SetCell(m_grid, 1, kPorFracColumn, 1.0);
  SetCell(m_grid, 1, kPresColumn, m_dPi);
  m_grid.SetPressures(pob, m_dPi);
  for (ROWCOL row = 2; row <= m_grid.GetRowCount(); ++row) m_grid.CalculateRow(static_cast<int>(row));
  SetModified(TRUE);
}

void CCfvsPressurePage::OnInsertRow() { m_grid.OnInsertRow(); }
void CCfvsPressurePage::OnAppendRow() { m_grid.OnAppendRow(); }
void CCfvsPressurePage::OnDeleteRow() { m_grid.OnDeleteInitialKept(); }

BOOL CCfvsPressurePage::OnApply() {
  m_grid.TransferCurrentCell();
  m_grid.TruncateEmptyRows();
  // The columns' own checks (empty cells, numbers, order), with their messages.
  for (const int column : {kNetObColumn, kPorFracColumn}) {
    if (CZGColAttrib* attribute = m_grid.GetColAttrib(column); attribute && !attribute->ValidateColumn()) return FALSE;
  }
  CCfTableEntry entry{ReadValue(m_tvdssEdit), ReadValue(m_gradientEdit), ReadValue(m_cfAquiferEdit), {}};
  for (ROWCOL row = 1; row <= m_grid.GetRowCount(); ++row) {
    const int r = static_cast<int>(row);
    entry.rows.push_back({CellValue(m_grid, r, kNetObColumn), CellValue(m_grid, r, kPorFracColumn), 0.0, 0.0});
  }
  if (const CPageCommit result = CheckCfTable(entry); !result.committed) {
    AfxMessageBox(result.message, MB_OK);
    return FALSE;
  }
  m_entry = std::move(entry);
  return CPropertyPage::OnApply();
}
