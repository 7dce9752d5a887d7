// The core's cells: counts, values, styles, the current cell and the user's edits.
#include <map>

#include "grid/gxcore.h"

CGXGridCore::CGXGridCore() = default;
CGXGridCore::~CGXGridCore() = default;

void CGXGridCore::OnGridInitialUpdate() {}

void CGXGridCore::Initialize() {
  if (m_initialized) return;
  m_initialized = TRUE;
  OnGridInitialUpdate();
}

void CGXGridCore::NotifyChanged() {
  if (m_view && !m_param.IsLockUpdate()) m_view->GridChanged();
}

void CGXGridCore::Redraw(UINT, BOOL) { NotifyChanged(); }

BOOL CGXGridCore::SetRowCount(ROWCOL rows, UINT) {
  m_data.SetRowCount(rows);
  m_rowHeights.erase(m_rowHeights.upper_bound(rows), m_rowHeights.end());
  if (m_hasCurrent && m_currentRow > rows) ResetCurrentCell();
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::SetColCount(ROWCOL cols, UINT) {
  m_data.SetColCount(cols);
  m_colWidths.resize(size_t(cols) + 1, GetDefaultColWidth());
  m_hiddenCols.resize(size_t(cols) + 1, false);
  m_colStyles.resize(size_t(cols) + 1);
  if (m_hasCurrent && m_currentCol > cols) ResetCurrentCell();
  NotifyChanged();
  return TRUE;
}

CString CGXGridCore::GetValueRowCol(ROWCOL row, ROWCOL col) const { return m_data.GetValue(row, col); }

CString CGXGridCore::GetRowHeaderText(ROWCOL row) const {
  const CString& own = m_data.GetValue(row, 0);
  if (!own.IsEmpty() || !m_param.GetNumberedRows()) return own;
  CString number;
  number.Format("%ld", static_cast<long>(row) - 1 + m_param.GetFirstRowNumber());
  return number;
}

CGXStyle CGXGridCore::ComposeStyle(ROWCOL row, ROWCOL col) const {
  CGXStyle style;
  if (const CGXStyle* own = m_data.GetStyle(row, col)) style = *own;
  if (col < m_colStyles.size() && row > 0) m_colStyles[col].ApplyTo(style, gxApplyNew);
  if (style.GetBaseStyle() != 0) {
    if (const CGXStyle* base = const_cast<CGXGridParam&>(m_param).GetStylesMap().LookupStyle(style.GetBaseStyle()))
      base->ApplyTo(style, gxApplyNew);
  }
  auto& param = const_cast<CGXGridParam&>(m_param);
  if (row == 0) param.GetColHeaderStyle().ApplyTo(style, gxApplyNew);
  else if (col == 0) param.GetRowHeaderStyle().ApplyTo(style, gxApplyNew);
  param.GetStandardStyle().ApplyTo(style, gxApplyNew);
  if (m_readOnly) style.SetReadOnly(TRUE);
  style.SetValue(m_data.GetValue(row, col));
  return style;
}

BOOL CGXGridCore::IsReadOnlyCell(ROWCOL row, ROWCOL col) const { return ComposeStyle(row, col).GetReadOnly(); }

BOOL CGXGridCore::SetValueRange(const CGXRange& range, const CString& text, GXModifyType, UINT) {
  CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
  if (!range.IsValid() || cells.top > cells.bottom || cells.left > cells.right) return FALSE;
  BOOL all = TRUE;
  for (ROWCOL r = cells.top; r <= cells.bottom; ++r)
    for (ROWCOL c = cells.left; c <= cells.right; ++c) {
      if (m_param.IsLockReadOnly() && IsReadOnlyCell(r, c)) {
        all = FALSE;
        continue;
      }
      all = m_data.SetValue(r, c, text) && all;
    }
  NotifyChanged();
  return all;
}

BOOL CGXGridCore::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType) const {
  if (row > GetRowCount() || col > GetColCount()) return FALSE;
  const CGXStyle* own = m_data.GetStyle(row, col);
  style = own ? *own : CGXStyle();
  style.SetValue(m_data.GetValue(row, col));
  return TRUE;
}

BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mode, UINT flags) {
  if (range.IsCols() && range.IsValid()) {
    if (range.left > range.right || range.right > GetColCount()) return FALSE;
    for (ROWCOL c = range.left; c <= range.right; ++c)
      style.WithoutValue().ApplyTo(m_colStyles[c], mode == gxApplyNew ? gxApplyNew : gxOverride);
    // The title cells take the style as cells.
    return SetStyleRange(CGXRange(0, range.left, 0, range.right), style, mode, flags);
  }
  CGXRange cells = range.Expanded(GetRowCount(), GetColCount());
  if (!range.IsValid() || cells.top > cells.bottom || cells.left > cells.right) return FALSE;
  const CGXStyle bare = style.WithoutValue();
  // Cells that shared a style before share the merged one: a column of 100,000 rows styled
  // alike holds one style object.
  std::map<const CGXStyle*, CGXData::StylePtr> merged;
  auto plain = std::make_shared<const CGXStyle>(bare);
  for (ROWCOL r = cells.top; r <= cells.bottom; ++r)
    for (ROWCOL c = cells.left; c <= cells.right; ++c) {
      CGXData::StylePtr old = m_data.GetStylePtr(r, c);
      CGXData::StylePtr next;
      if (!old) {
        next = plain;
      } else if (auto it = merged.find(old.get()); it != merged.end()) {
        next = it->second;
      } else {
        CGXStyle combined = *old;
        bare.ApplyTo(combined, mode == gxApplyNew ? gxApplyNew : gxOverride);
        next = std::make_shared<const CGXStyle>(combined);
        merged.emplace(old.get(), next);
      }
      m_data.SetStyle(r, c, next);
      if (style.GetIncludeValue()) m_data.SetValue(r, c, style.GetValue());
    }
  NotifyChanged();
  return TRUE;
}

BOOL CGXGridCore::SetCurrentCell(ROWCOL row, ROWCOL col, UINT) {
  if (row > GetRowCount() || col > GetColCount()) return FALSE;
  if (m_hasCurrent && (row != m_currentRow || col != m_currentCol)) TransferCurrentCell(TRUE);
  m_currentRow = row;
  m_currentCol = col;
  m_hasCurrent = TRUE;
  if (m_view) m_view->CurrentCellChanged(row, col);
  return TRUE;
}

BOOL CGXGridCore::GetCurrentCell(ROWCOL& row, ROWCOL& col) const {
  if (!m_hasCurrent) return FALSE;
  row = m_currentRow;
  col = m_currentCol;
  return TRUE;
}

BOOL CGXGridCore::GetCurrentCell(ROWCOL* row, ROWCOL* col) const {
  ROWCOL r = 0, c = 0;
  if (!GetCurrentCell(r, c)) return FALSE;
  if (row) *row = r;
  if (col) *col = c;
  return TRUE;
}

void CGXGridCore::ResetCurrentCell() { m_hasCurrent = FALSE; }

BOOL CGXGridCore::TransferCurrentCell(BOOL save, UINT, BOOL) {
  if (!m_view) return TRUE;
  CString text;
  if (!m_view->GetEditorText(text)) return TRUE;
  m_view->CloseEditor();
  if (!save || !m_hasCurrent) return TRUE;
  return StoreEditedText(m_currentRow, m_currentCol, text);
}

BOOL CGXGridCore::StoreEditedText(ROWCOL row, ROWCOL col, const CString& text) {
  CGXStyle shown = ComposeStyle(row, col);
  if (shown.GetReadOnly() || !shown.GetEnabled()) return FALSE;
  if (m_data.GetValue(row, col) != text) {
    m_data.SetValue(row, col, text);
    OnModifyCell(row, col);
  }
  BOOL ok = OnValidateCell(row, col) && OnEndEditing(row, col);
  NotifyChanged();
  return ok;
}

void CGXGridCore::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col) {
  SetCurrentCell(row, col);
  if (row == 0 || col == 0) return;
  CGXStyle shown = ComposeStyle(row, col);
  if (!shown.GetEnabled()) return;
  switch (shown.GetControl()) {
    case GX_IDS_CTRL_PUSHBTN:
      OnClickedButtonRowCol(row, col);
      break;
    case GX_IDS_CTRL_CHECKBOX3D: {
      if (shown.GetReadOnly()) break;
      CString on = shown.GetIncludeUserAttribute(GX_IDS_UA_CHECKBOX_CHECKED)
                       ? shown.GetUserAttribute(GX_IDS_UA_CHECKBOX_CHECKED) : CString("1");
      CString off = shown.GetIncludeUserAttribute(GX_IDS_UA_CHECKBOX_UNCHECKED)
                        ? shown.GetUserAttribute(GX_IDS_UA_CHECKBOX_UNCHECKED) : CString("0");
      StoreEditedText(row, col, shown.GetValue() == on ? off : on);
      break;
    }
    default:
      break;
  }
}

BOOL CGXGridCore::OnValidateCell(ROWCOL, ROWCOL) { return TRUE; }
void CGXGridCore::OnModifyCell(ROWCOL, ROWCOL) { SetModifiedFlag(TRUE); }
BOOL CGXGridCore::OnEndEditing(ROWCOL, ROWCOL) { return TRUE; }
void CGXGridCore::OnClickedButtonRowCol(ROWCOL, ROWCOL) {}
BOOL CGXGridCore::OnRButtonHitRowCol(ROWCOL, ROWCOL, ROWCOL, ROWCOL, CPoint, UINT, WORD) { return FALSE; }
void CGXGridCore::SetModifiedFlag(BOOL modified) { m_param.SetModifiedFlag(modified); }
