#include "text_table.h"

#include "controls/col_attrib.h"
#include "controls/zeb_grid.h"
#include "grid/gxstyle.h"

void ShowTextTable(CZebGrid& grid, const std::vector<CString>& titles, const std::vector<std::vector<CString>>& rows,
                   std::vector<WORD> percentages, int reserve, bool rowHeaders) {
  const BOOL locked = grid.GetParam()->SetLockUpdate(TRUE);
  if (grid.GetColCount() == 0) {
    for (const CString& title : titles) grid.AddColumn(new CZGStringColAttrib(&grid, -1), title);
  }
  for (std::size_t c = 0; c < titles.size(); ++c) grid.SetValueRange(CGXRange(0, ROWCOL(c + 1)), titles[c]);
  grid.m_bRowEdit = TRUE;
  grid.m_bColumnEdit = TRUE;
  grid.SetRowCount(0);
  grid.SetRowCount(static_cast<ROWCOL>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      grid.SetValueRange(CGXRange(ROWCOL(r + 1), ROWCOL(c + 1)), rows[r][c]);
    }
  }
  CWordArray sizes;
  for (WORD p : percentages) sizes.Add(p);
  grid.AdjustColSizes(reserve, sizes);
  if (!rowHeaders) grid.HideCols(0, 0);
  grid.m_bRowEdit = FALSE;
  grid.m_bColumnEdit = FALSE;
  if (!rows.empty()) {
    grid.SetStyleRange(CGXRange(1, 1, ROWCOL(rows.size()), ROWCOL(titles.size())),
                       CGXStyle().SetReadOnly(TRUE).SetTextColor(RGB(0, 0, 255)));
  }
  grid.GetParam()->SetLockUpdate(locked);
  grid.Redraw();
}
