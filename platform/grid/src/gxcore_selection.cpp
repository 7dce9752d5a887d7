// The core's selection: ranges as the user made them, rows and columns as number lists.
#include <algorithm>
#include <set>

#include "grid/gxcore.h"

void CGXGridCore::SelectRange(const CGXRange& range, BOOL select) {
  if (select) {
    m_selection.push_back(range);
  } else {
    std::erase_if(m_selection, [&](const CGXRange& r) {
      return r.kind == range.kind && r.top == range.top && r.left == range.left && r.bottom == range.bottom &&
             r.right == range.right;
    });
  }
  NotifyChanged();
}

void CGXGridCore::ClearSelection() {
  m_selection.clear();
  NotifyChanged();
}

BOOL CGXGridCore::CopyRangeList(CGXRangeList& list, BOOL canUseCurrentCell) const {
  list = m_selection;
  if (list.empty() && canUseCurrentCell && m_hasCurrent) list.emplace_back(m_currentRow, m_currentCol);
  return !list.empty();
}

ROWCOL CGXGridCore::SelectedNumbers(CRowColArray& out, bool rows, BOOL rangeOnly, BOOL canUseCurrentCell) const {
  std::set<ROWCOL> numbers;
  const ROWCOL count = rows ? GetRowCount() : GetColCount();
  for (const CGXRange& range : m_selection) {
    if (range.IsTable()) {
      for (ROWCOL n = 1; n <= count; ++n) numbers.insert(n);
      continue;
    }
    const bool whole = rows ? range.IsRows() : range.IsCols();
    if (rangeOnly && !whole) continue;
    if (!rows && range.IsRows()) continue;
    if (rows && range.IsCols()) continue;
    const ROWCOL first = rows ? range.top : range.left;
    const ROWCOL last = std::min(rows ? range.bottom : range.right, count);
    for (ROWCOL n = first; n <= last; ++n) numbers.insert(n);
  }
  if (m_selection.empty() && canUseCurrentCell && m_hasCurrent) numbers.insert(rows ? m_currentRow : m_currentCol);
  out.assign(numbers.begin(), numbers.end());
  return static_cast<ROWCOL>(out.size());
}

ROWCOL CGXGridCore::GetSelectedRows(CRowColArray& rows, BOOL rangeOnly, BOOL canUseCurrentCell) const {
  return SelectedNumbers(rows, true, rangeOnly, canUseCurrentCell);
}

ROWCOL CGXGridCore::GetSelectedCols(CRowColArray& cols, BOOL rangeOnly, BOOL canUseCurrentCell) const {
  return SelectedNumbers(cols, false, rangeOnly, canUseCurrentCell);
}

BOOL CGXGridCore::IsSelectedRow(ROWCOL row) const {
  return std::any_of(m_selection.begin(), m_selection.end(),
                     [&](const CGXRange& r) { return (r.IsRows() || r.IsTable()) && r.IsCellInRange(row, 1); });
}
