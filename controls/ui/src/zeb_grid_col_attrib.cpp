// The base column attribute: cell access, enabling, the column's style and the column rules
// (empty cells, duplicates, sort order).
#include <unordered_map>

#include "controls/col_attrib.h"
#include "controls/double.h"
#include "controls/zeb_grid.h"
#include "core/messages.h"
#include "grid_messages.h"

IMPLEMENT_DYNCREATE(CZGColAttrib, CObject)

CZGColAttrib::CZGColAttrib() = default;

CZGColAttrib::CZGColAttrib(CZebGrid* grid, int column) : m_pGrid(grid), m_nColNum(column) {
  m_style.SetEnabled(TRUE).SetReadOnly(FALSE);
}

CZGColAttrib& CZGColAttrib::operator=(const CZGColAttrib& other) {
  m_pGrid = other.m_pGrid;
  m_nColNum = other.m_nColNum;
  return *this;
}

int CZGColAttrib::RowCount() const { return m_pGrid ? static_cast<int>(m_pGrid->GetRowCount()) : 0; }

CString CZGColAttrib::Title() const {
  return m_pGrid ? m_pGrid->GetValueRowCol(0, ROWCOL(m_nColNum)) : CString();
}

void CZGColAttrib::MakeCurrent(int row) const {
  if (m_pGrid) m_pGrid->SetCurrentCell(ROWCOL(row), ROWCOL(m_nColNum), GX_SCROLLINVIEW | GX_INVALIDATE);
}

BOOL CZGColAttrib::SetContents(int row, const CString& text) {
  if (!m_pGrid || row < 0 || m_nColNum < 0) return FALSE;
  CGXGridParam* param = m_pGrid->GetParam();
  const BOOL lock = param->IsLockReadOnly();
  param->SetLockReadOnly(FALSE);
  const BOOL ok = m_pGrid->SetValueRange(CGXRange(ROWCOL(row), ROWCOL(m_nColNum)), text, gxOverride, GX_INVALIDATE);
  param->SetLockReadOnly(lock);
  return ok;
}

CString CZGColAttrib::GetContents(int row) const {
  if (!m_pGrid || row < 0 || m_nColNum < 0) return CString();
  return m_pGrid->GetValueRowCol(ROWCOL(row), ROWCOL(m_nColNum));
}

void CZGColAttrib::SetEnabled(BOOL enable, BOOL recolor) {
  if (!m_pGrid) return;
  if (recolor) {
    CGXGridParam* param = m_pGrid->GetParam();
    const BOOL lock = param->IsLockReadOnly();
    param->SetLockReadOnly(FALSE);
    const COLORREF colour = enable ? RGB(0, 0, 0) : RGB(128, 128, 128);
    m_style.SetTextColor(colour);
    CGXStyle title;
    m_pGrid->GetStyleRowCol(0, ROWCOL(m_nColNum), title, gxCopy);
    title = title.WithoutValue();
    title.SetEnabled(FALSE).SetTextColor(colour);
    m_pGrid->SetStyleRange(CGXRange(0, ROWCOL(m_nColNum)), title, gxOverride, GX_INVALIDATE);
    param->SetLockReadOnly(lock);
  }
  m_style.SetEnabled(enable);
  if (RowCount() > 0) {
    CGXRange rows(1, ROWCOL(m_nColNum), ROWCOL(RowCount()), ROWCOL(m_nColNum));
    SetStyle(rows);
  }
}

BOOL CZGColAttrib::ValidateContents(int) { return FALSE; }

BOOL CZGColAttrib::SetStyle(CGXRange& range) {
  if (m_bLockoutSetStyle) return TRUE;
  if (!m_pGrid || m_nColNum < 0) return FALSE;
  return m_pGrid->SetStyleRange(CGXRange(range.top, ROWCOL(m_nColNum), range.bottom, ROWCOL(m_nColNum)), m_style,
                                gxOverride, GX_INVALIDATE);
}

BOOL CZGColAttrib::ValidateColumn() {
  if (!m_bAllowNoData && !ValidateNoEmptyCells()) return FALSE;
  switch (m_eSort) {
    case SORT_NONE: return TRUE;
    case SORT_NO_DUPLICATES: return ValidateNoDuplicates();
    case SORT_ASCENDING: return ValidateSortOrder(TRUE, TRUE);
    case SORT_ASCENDING_NO_DUPLICATES: return ValidateSortOrder(TRUE, FALSE);
    case SORT_DESCENDING: return ValidateSortOrder(FALSE, TRUE);
    case SORT_DESCENDING_NO_DUPLICATES: return ValidateSortOrder(FALSE, FALSE);
  }
  return FALSE;
}

BOOL CZGColAttrib::ValidateNoEmptyCells() {
  const int rows = RowCount();
  for (int r = 1; r <= rows; ++r) {
    if (GetContents(r).IsEmpty()) {
      MakeCurrent(r);
      AfxMessageBox(kEmptyCellsMessage, MB_ICONSTOP);
      return FALSE;
    }
  }
  return TRUE;
}

BOOL CZGColAttrib::ValidateNoDuplicates() {
  const int rows = RowCount();
  try {
    std::unordered_map<std::string, int> seen;
    seen.reserve(size_t(rows));
    for (int r = 1; r <= rows; ++r) {
      const CString text = GetContents(r);
      auto [at, added] = seen.emplace(text.str(), r);
      if (added) continue;
      MakeCurrent(r);
      AfxMessageBox(DuplicateValuesMessage(Title(), RowLabelOf(m_pGrid, at->second), RowLabelOf(m_pGrid, r), text), MB_ICONSTOP);
      return FALSE;
    }
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}

BOOL CZGColAttrib::CompareValues(const CDate& a, const CDate& b, BOOL ascending, BOOL allowDuplicates) {
  if (ascending) return allowDuplicates ? a <= b : a < b;
  return allowDuplicates ? a >= b : a > b;
}

BOOL CZGColAttrib::CompareValues(double a, double b, BOOL ascending, BOOL allowDuplicates) {
  if (ascending) return allowDuplicates ? a <= b : a < b;
  return allowDuplicates ? a >= b : a > b;
}

BOOL CZGColAttrib::CompareValues(const CString& a, const CString& b, BOOL ascending, BOOL allowDuplicates) {
  if (ascending) return allowDuplicates ? a <= b : a < b;
  return allowDuplicates ? a >= b : a > b;
}

BOOL CZGColAttrib::ValidateSortOrder(BOOL ascending, BOOL allowDuplicates) {
  const int rows = RowCount();
  auto* dates = dynamic_cast<CZGDateColAttrib*>(this);
  auto* numbers = dynamic_cast<CZGDblColAttrib*>(this);
  auto* texts = dynamic_cast<CZGStringColAttrib*>(this);
  for (int r = 2; r <= rows; ++r) {
    BOOL inOrder = TRUE;
    if (dates) {
      CDate a(0), b(0);
      dates->GetContents(r - 1, a);
      dates->GetContents(r, b);
      inOrder = CompareValues(a, b, ascending, allowDuplicates);
    } else if (numbers) {
      inOrder = CompareValues(numbers->GetContents(r - 1), numbers->GetContents(r), ascending, allowDuplicates);
    } else if (texts) {
      inOrder = CompareValues(GetContents(r - 1), GetContents(r), ascending, allowDuplicates);
    }
    if (inOrder) continue;
    MakeCurrent(r);
    CString title = Title();
    const int feed = title.Find('\n');
    if (feed >= 0) title = title.Left(feed);
    CString message;
    message.Format("Error:\tRow %s, Col %s\n\tValues must be %s %s", RowLabelOf(m_pGrid, r).GetString(), title.GetString(),
                   ascending ? "Ascending" : "Descending", allowDuplicates ? "." : "with No Duplicates");
    AfxMessageBox(message, MB_ICONSTOP);
    return FALSE;
  }
  return TRUE;
}

CZGColAttribArray::~CZGColAttribArray() { Clean(); }

CZGColAttrib* CZGColAttribArray::GetAt(int column) const {
  if (column < 1 || column > GetSize()) return nullptr;
  return static_cast<CZGColAttrib*>(CObArray::GetAt(column - 1));
}

int CZGColAttribArray::Add(CZGColAttrib* attribute) { return CObArray::Add(attribute); }

void CZGColAttribArray::Clean() {
  while (CZGColAttrib* attribute = GetAt(1)) {
    RemoveAt(0);
    delete attribute;
  }
}

void CZGColAttribArray::ReOrderColNumbers() {
  for (int i = 0; i < GetSize(); ++i) GetAt(i + 1)->SetColNum(i + 1);
}
