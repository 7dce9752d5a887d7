// The core's plain-text clipboard: tabs between cells, CR LF after each row.
#include <algorithm>

#include "grid/gxcore.h"

namespace {
// The text's rows, each split at tabs; a last CR LF ends the last row, not a new one.
std::vector<std::vector<CString>> SplitRows(const CString& text) {
  std::vector<std::vector<CString>> rows;
  const std::string& s = text.str();
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find('\n', start);
    size_t next = end == std::string::npos ? s.size() : end + 1;
    if (end == std::string::npos) end = s.size();
    size_t lineEnd = (end > start && s[end - 1] == '\r') ? end - 1 : end;
    std::vector<CString> cells;
    size_t cellStart = start;
    for (;;) {
      size_t tab = s.find('\t', cellStart);
      if (tab == std::string::npos || tab >= lineEnd) {
        cells.emplace_back(std::string_view(s).substr(cellStart, lineEnd - cellStart));
        break;
      }
      cells.emplace_back(std::string_view(s).substr(cellStart, tab - cellStart));
      cellStart = tab + 1;
    }
    rows.push_back(std::move(cells));
    start = next;
  }
  return rows;
}
}  // namespace

CString CGXGridCore::CopyTextToString(const CGXRangeList& ranges) const {
  std::string out;
  for (const CGXRange& range : ranges) {
    CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
    for (ROWCOL r = cells.top; r <= cells.bottom; ++r) {
      for (ROWCOL c = cells.left; c <= cells.right; ++c) {
        if (c > cells.left) out += '\t';
        out += m_data.GetValue(r, c).str();
      }
      out += "\r\n";
    }
  }
  return CString(std::move(out));
}

BOOL CGXGridCore::PasteTextFromString(const CString& text, ROWCOL row, ROWCOL col) {
  auto rows = SplitRows(text);
  if (rows.empty()) return FALSE;
  size_t width = 0;
  for (const auto& cells : rows) width = std::max(width, cells.size());
  const ROWCOL lastRow = row + static_cast<ROWCOL>(rows.size()) - 1;
  const ROWCOL lastCol = col + static_cast<ROWCOL>(width) - 1;
  const BOOL oldLock = m_param.SetLockUpdate(TRUE);
  if (lastCol > GetColCount()) InsertCols(GetColCount() + 1, lastCol - GetColCount());
  if (lastRow > GetRowCount()) SetRowCount(lastRow);
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j) {
      const ROWCOL r = row + static_cast<ROWCOL>(i), c = col + static_cast<ROWCOL>(j);
      if (c > GetColCount() || r > GetRowCount()) continue;
      CGXStyle shown = ComposeStyle(r, c);
      if (shown.GetReadOnly() || !shown.GetEnabled()) continue;
      m_data.SetValue(r, c, rows[i][j]);
    }
  m_param.SetLockUpdate(oldLock);
  // A paste is an edit of the table: an owner that keeps unsaved edits must hear of it.
  SetModifiedFlag(TRUE);
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::CopyRangeListToClipboard(const CGXRangeList& ranges) {
  if (ranges.empty()) return FALSE;
  return m_clipboard->SetText(CopyTextToString(ranges));
}

BOOL CGXGridCore::CanPaste() { return m_clipboard->HasText(); }

BOOL CGXGridCore::Copy() {
  CGXRangeList ranges;
  if (!CopyRangeList(ranges, TRUE)) return FALSE;
  return CopyRangeListToClipboard(ranges);
}

BOOL CGXGridCore::Paste() {
  CString text;
  if (!m_clipboard->GetText(text)) return FALSE;
  ROWCOL row = 1, col = 1;
  CGXRangeList ranges;
  if (CopyRangeList(ranges, TRUE)) {
    CGXRange first = ranges.front().Expanded(GetRowCount(), GetColCount());
    row = std::max<ROWCOL>(first.top, 1);
    col = std::max<ROWCOL>(first.left, 1);
  }
  return PasteTextFromString(text, row, col);
}
