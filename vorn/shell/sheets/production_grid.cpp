#include "shell/sheets/production_grid.h"

#include "controls/double.h"
#include "controls/stringex.h"
#include "ui/wndclass.h"
#include "model/case/vorn_doc.h"
#include "model/history/production.h"
#include "shell/sheets/history_grid.h"

using namespace vorn::model;

namespace {


// The grid's value cells as the empty-cell pass sees them.
class CGridCells : public IHistoryCells {
 public:
  explicit CGridCells(CZebGrid& grid) : m_grid(grid) {}
  int RowCount() const override { return static_cast<int>(m_grid.GetRowCount()); }
  int ColumnCount() const override { return static_cast<int>(m_grid.GetColCount()); }
  bool IsEmpty(int row, int column) const override { return m_grid.GetValueRowCol(row, column).IsEmpty(); }
  double Value(int row, int column) const override {
    double value = 0.0;
    return CDouble::ValidateAndGet(m_grid.GetValueRowCol(row, column), value) ? value : 0.0;
  }
  void SetText(int row, int column, const CString& text) override { m_grid.GetColAttrib(column)->SetContents(row, text); }
  bool AskToFill(int row, int column, const CString& question) override {
    m_grid.SetCurrentCell(row, column);
    return AfxMessageBox(question, MB_YESNO) == IDYES;
  }

 private:
  CZebGrid& m_grid;
};

}  // namespace

IMPLEMENT_DYNCREATE(CProductionGrid, CZebGrid)

const char* CProductionGrid::RegisterClass() {
  RegisterSelfOwnedClass("CProductionGrid", [] { return static_cast<CZebGrid*>(new CProductionGrid); });
  return "CProductionGrid";
}

void CProductionGrid::UnregisterClass() { UnregisterWindowClass("CProductionGrid"); }

void CProductionGrid::SetHistory(const CProductionArray* history, int reservoirType, int timeType) {
  m_pHistory = history;
  m_nReservoirType = reservoirType;
  m_nTimeType = timeType;
  Initialize();
}

int CProductionGrid::ColumnOf(EProductionQuantity quantity) const {
  for (size_t i = 0; i < m_columns.size(); ++i) {
    if (m_columns[i].quantity == quantity) return static_cast<int>(i) + 2;
  }
  return 0;
}

void CProductionGrid::Initialize() {
  if (!IsInitialized()) CGXGridCore::Initialize();
  const BOOL lock = GetParam()->SetLockUpdate(TRUE);
  m_columns = ProductionColumns(m_nReservoirType);
  vorn::shell::AddTimeColumn(*this, m_nTimeType);
  const CVornDoc* project = GetProjectDoc();
  for (const CProductionColumn& column : m_columns) {
    CString title;
    const CString unit = project ? project->GetVolumeUnit(column.unitKind, TRUE) : CString();
    title.Format(column.titleFormat, CStringEx::LoadStringS(column.labelId).GetString(), unit.GetString());
    auto* attribute = new CZGDblColAttrib(this, -1);
    attribute->SetDecimalPlaces(-1);
    attribute->SetSort(CZGColAttrib::SORT_ASCENDING);
    attribute->SetAllowNoData(FALSE);
    AddColumn(attribute, title, CStringEx::LoadStringS(column.descriptionId));
  }
  const std::vector<CProductionRow> rows = m_pHistory ? ProductionRowsOf(*m_pHistory) : std::vector<CProductionRow>{};
  SetRowCount(rows.size() <= 1 ? vorn::shell::kRoomToType : static_cast<ROWCOL>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    vorn::shell::WriteTimeValue(*this, row, m_nTimeType, rows[i].timeValue);
    for (size_t c = 0; c < m_columns.size(); ++c) {
      GetColAttrib(static_cast<int>(c) + 2)->SetContents(row, ExactCellText(rows[i][m_columns[c].quantity]));
    }
  }
  CGXRange table = CGXRange().SetTable();
  SetStyle(table);
  GetParam()->SetLockUpdate(lock);
  AdjustColSize(20);
  SetModifiedFlag(FALSE);
}

void CProductionGrid::WriteRowsAfterStart(const std::vector<CProductionRow>& rows) {
  SetRowCount(static_cast<ROWCOL>(rows.size() + 1));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    vorn::shell::WriteTimeValue(*this, row, m_nTimeType, rows[i].timeValue);
    for (size_t c = 0; c < m_columns.size(); ++c) {
      GetColAttrib(static_cast<int>(c) + 2)->SetContents(row, ExactCellText(rows[i][m_columns[c].quantity]));
    }
  }
  SetModifiedFlag(TRUE);
}

void CProductionGrid::FillEmptyCells() {
  CGridCells cells(*this);
  vorn::model::FillEmptyCells(cells);
}

BOOL CProductionGrid::SaveToHistory(std::vector<CProductionRow>& rows) {
  TruncateEmptyRows();
  FillEmptyCells();
  if (!ValidateGrid()) return FALSE;
  rows.assign(GetRowCount(), CProductionRow{});
  for (ROWCOL r = 1; r <= GetRowCount(); ++r) {
    CProductionRow& row = rows[r - 1];
    double time = 0.0;
    row.timeValue = vorn::shell::ReadTimeValue(*this, static_cast<int>(r), m_nTimeType, time) ? time : 0.0;
    for (size_t c = 0; c < m_columns.size(); ++c) {
      double value = 0.0;
      if (!CDouble::ValidateAndGet(GetValueRowCol(r, static_cast<ROWCOL>(c) + 2), value) || !vorn::HasValue(value)) {
        value = 0.0;
      }
      row[m_columns[c].quantity] = value;
    }
  }
  return TRUE;
}
