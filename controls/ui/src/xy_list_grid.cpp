// The XY list's grid: showing a list and writing the checked table back.
#include "controls/xy_list_grid.h"

#include <algorithm>
#include <vector>

#include "controls/double.h"
#include "core/messages.h"
#include "core/no_value.h"
#include "grid_messages.h"
#include "ui/wndclass.h"

CXYListGrid::CXYListGrid() = default;
CXYListGrid::CXYListGrid(CXYList* list) : m_pList(list) {}

CXYListGrid::~CXYListGrid() {
  delete[] m_ppYCols;
  m_pXCol = nullptr;
}

const char* CXYListGrid::RegisterClass() {
  RegisterSelfOwnedClass("CXYListGrid", []() -> CZebGrid* { return new CXYListGrid; });
  return "CXYListGrid";
}

void CXYListGrid::UnregisterClass() { UnregisterWindowClass("CXYListGrid"); }

void CXYListGrid::Initialize(CXYList* list) {
  SetList(list);
  Initialize();
}

void CXYListGrid::Initialize() {
  CGXGridCore::Initialize();
  if (!m_pList) return;
  InitColumns();
  FillGrid();
  AdjustColSize(25);
  CGXRange table = CGXRange().SetTable();
  SetStyle(table);
  ResizeRowHeightsToFit(CGXRange(0, 1, 0, GetColCount()), GX_INVALIDATE);
  ResizeColWidthsToFit(CGXRange(0, 0, GetRowCount(), 0), GX_INVALIDATE);
}

bool CXYListGrid::ColumnsFit(const CXYList& list) const {
  const bool dates = dynamic_cast<CZGDateColAttrib*>(m_pXCol) != nullptr;
  return m_nYColCount == list.GetYOccurrances() && dates == (list.GetIsDate() != FALSE);
}

void CXYListGrid::DropColumns() {
  delete[] m_ppYCols;
  m_ppYCols = nullptr;
  m_nYColCount = 0;
  m_pXCol = nullptr;
  GetColAttribs().Clean();
  SetColCount(0, GX_INVALIDATE);
}

void CXYListGrid::InitColumns() {
  // Columns made for a list of another shape would be written past their end.
  if (m_ppYCols && !ColumnsFit(*m_pList)) DropColumns();
  if (m_ppYCols) return;
  const int count = m_pList->GetYOccurrances();
  m_nYColCount = count;
  m_ppYCols = new CZGDblColAttrib*[size_t(count > 0 ? count : 1)];
  if (m_pList->GetIsDate()) m_pXCol = new CZGDateColAttrib(this, -1);
  else m_pXCol = new CZGDblColAttrib(this, -1);
  AddColumn(m_pXCol, m_pList->GetXName());
  for (int i = 0; i < count; ++i) {
    m_ppYCols[i] = new CZGDblColAttrib(this, -1);
    AddColumn(m_ppYCols[i], m_pList->GetYName(i));
  }
}

void CXYListGrid::FillGrid() {
  SetRowCount(ROWCOL(std::max(1, m_pList->GetCount())), GX_INVALIDATE);
  int row = 1;
  for (POSITION position = m_pList->GetHeadPosition(); position; ++row) {
    CXYListElement* element = m_pList->GetNext(position);
    if (auto* dates = dynamic_cast<CZGDateColAttrib*>(m_pXCol)) dates->SetContents(row, element->GetXValue());
    else static_cast<CZGDblColAttrib*>(m_pXCol)->SetContents(row, element->GetXValue());
    for (int i = 0; i < m_pList->GetYOccurrances(); ++i) m_ppYCols[i]->SetContents(row, element->GetYValueAt(i));
  }
}

BOOL CXYListGrid::UpdateData() {
  // A list set after the columns were made, of another shape, does not fit them.
  if (!m_pList || !m_pXCol || !ColumnsFit(*m_pList)) return FALSE;
  TransferCurrentCell(TRUE, GX_INVALIDATE, TRUE);
  struct Row {
    int gridRow;
    double x;
    std::vector<double> y;
  };
  const int count = m_pList->GetYOccurrances();
  std::vector<Row> rows;
  for (int r = 1; r <= int(GetRowCount()); ++r) {
    bool empty = true;
    for (ROWCOL c = 1; c <= GetColCount() && empty; ++c) {
      CString text = GetValueRowCol(ROWCOL(r), c);
      empty = text.Trim().IsEmpty();
    }
    if (empty) continue;
    Row row{r, 0.0, std::vector<double>(size_t(count), vorn::kNoValue)};
    if (m_pXCol->GetContents(r).Trim().IsEmpty()) {
      SetCurrentCell(ROWCOL(r), ROWCOL(m_pXCol->GetColNum()), GX_SCROLLINVIEW | GX_INVALIDATE);
      AfxMessageBox(kEmptyCellsMessage, MB_ICONSTOP);
      return FALSE;
    }
    const BOOL xValid = m_pList->GetIsDate()
                            ? static_cast<CZGDateColAttrib*>(m_pXCol)->GetAndValidateContents(r, &row.x)
                            : static_cast<CZGDblColAttrib*>(m_pXCol)->GetAndValidateContents(r, row.x);
    if (!xValid) return FALSE;
    for (int i = 0; i < count; ++i)
      if (!m_ppYCols[i]->GetAndValidateContents(r, row.y[size_t(i)])) return FALSE;
    rows.push_back(std::move(row));
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.x < b.x; });
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].x != rows[i - 1].x) continue;
    const Row& first = std::min(rows[i - 1], rows[i], [](const Row& a, const Row& b) { return a.gridRow < b.gridRow; });
    const Row& second = &first == &rows[i] ? rows[i - 1] : rows[i];
    SetCurrentCell(ROWCOL(second.gridRow), ROWCOL(m_pXCol->GetColNum()), GX_SCROLLINVIEW | GX_INVALIDATE);
    AfxMessageBox(DuplicateValuesMessage(GetValueRowCol(0, ROWCOL(m_pXCol->GetColNum())),
                                         RowLabelOf(this, first.gridRow), RowLabelOf(this, second.gridRow),
                                         m_pXCol->GetContents(second.gridRow)),
                  MB_ICONSTOP);
    return FALSE;
  }
  m_pList->Clean();
  for (const Row& row : rows) {
    auto* element = new CXYListElement(count, row.x);
    for (int i = 0; i < count; ++i) element->NewYValue(i, row.y[size_t(i)]);
    m_pList->AddTail(element);
  }
  return TRUE;
}
