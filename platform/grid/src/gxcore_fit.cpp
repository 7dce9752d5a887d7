// The core's row heights and the fitting of rows and columns to their texts.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "grid/gxcore.h"

namespace {

std::string FormOf(const CString& text) {
  std::string form = text.str();
  for (char& c : form) {
    if (std::isdigit(static_cast<unsigned char>(c))) c = '0';
  }
  return form;
}

}  // namespace

BOOL CGXGridCore::SetRowHeight(ROWCOL fromRow, ROWCOL toRow, int height, UINT) {
  if (toRow < fromRow || toRow > GetRowCount() || height < 0) return FALSE;
  for (ROWCOL r = fromRow; r <= toRow; ++r) m_rowHeights[r] = height;
  NotifyChanged();
  return TRUE;
}

int CGXGridCore::GetRowHeight(ROWCOL row) const {
  const auto found = m_rowHeights.find(row);
  return found == m_rowHeights.end() ? 0 : found->second;
}

// Rows inserted (count > 0) before `at`, or removed (count < 0) from `at` on: the heights
// stay with their rows.
void CGXGridCore::ShiftRowHeights(ROWCOL at, long count) {
  std::map<ROWCOL, int> moved;
  for (const auto& [row, height] : m_rowHeights) {
    if (row < at || row == 0) moved.emplace(row, height);
    else if (count > 0) moved.emplace(ROWCOL(long(row) + count), height);
    else if (long(row) >= long(at) - count) moved.emplace(ROWCOL(long(row) + count), height);
  }
  m_rowHeights = std::move(moved);
}

GXMeasureText CGXGridCore::Measure(BOOL title) const {
  IGXGridView* view = m_view;
  return [view, title](const CString& line) { return view ? view->MeasureText(line, title) : GXEstimateTextExtent(line); };
}

std::vector<CString> CGXGridCore::GetCellLines(ROWCOL row, ROWCOL col) const {
  const CString text = GetValueRowCol(row, col);
  const BOOL title = row == 0 || col == 0;
  const int wrapWidth = row == 0 && col > 0 ? std::max(1, GetColWidth(col) - 2 * GX_FIT_MARGIN_X) : 0;
  return GXWrapText(text, wrapWidth, Measure(title));
}

BOOL CGXGridCore::ResizeRowHeightsToFit(const CGXRange& range, UINT) {
  const CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
  if (!cells.IsValid() || cells.top > cells.bottom || cells.left > cells.right) return FALSE;
  for (ROWCOL r = cells.top; r <= cells.bottom; ++r) {
    int height = 0;
    for (ROWCOL c = cells.left; c <= cells.right; ++c) {
      if (IsColHidden(c) || GetValueRowCol(r, c).IsEmpty()) continue;
      height = std::max(height, int(GXFitLines(GetCellLines(r, c), Measure(r == 0 || c == 0)).cy));
    }
    if (height > 0) m_rowHeights[r] = height;
  }
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::ResizeColWidthsToFit(const CGXRange& range, UINT) {
  const CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
  if (!cells.IsValid() || cells.top > cells.bottom || cells.left > cells.right) return FALSE;
  for (ROWCOL c = cells.left; c <= cells.right; ++c) {
    if (IsColHidden(c)) continue;
    int width = 0;
    for (ROWCOL r = cells.top; r <= cells.bottom; ++r) {
      const CString text = GetValueRowCol(r, c);
      if (text.IsEmpty()) continue;
      // A width fits the lines as written: a title wraps only within the width it is given.
      const GXMeasureText measure = Measure(r == 0 || c == 0);
      width = std::max(width, int(GXFitLines(GXWrapText(text, 0, measure), measure).cx));
    }
    if (width > 0) m_colWidths[c] = width;
  }
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::FitColWidthsToValues(ROWCOL fromCol, ROWCOL toCol, int minWidth, UINT) {
  if (fromCol < 1 || toCol < fromCol || toCol > GetColCount()) return FALSE;
  const auto widthOf = [this](const CString& text, BOOL title) {
    const GXMeasureText measure = Measure(title);
    return text.IsEmpty() ? 0 : int(GXFitLines(GXWrapText(text, 0, measure), measure).cx);
  };
  for (ROWCOL c = fromCol; c <= toCol; ++c) {
    if (IsColHidden(c)) continue;
    std::map<std::string, ROWCOL> forms;
    for (ROWCOL r = 1; r <= GetRowCount(); ++r) forms.try_emplace(FormOf(GetValueRowCol(r, c)), r);
    int width = std::max(minWidth, widthOf(GetValueRowCol(0, c), TRUE));
    for (const auto& [form, row] : forms) width = std::max(width, widthOf(GetValueRowCol(row, c), FALSE));
    m_colWidths[c] = width;
  }
  NotifyChanged();
  return TRUE;
}
