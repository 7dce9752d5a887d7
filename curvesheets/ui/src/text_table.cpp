#include "text_table.h"

#include <algorithm>

#include "controls/col_attrib.h"
#include "controls/zeb_grid.h"
#include "grid/gxstyle.h"

namespace {

// The percentages raised so that each column has the room its title and texts need; what is
// left over is shared as the percentages asked. Columns that need more than the grid has
// get what they need, and the grid scrolls.
std::vector<WORD> PercentagesThatFit(CZebGrid& grid, const std::vector<WORD>& asked, int reserve) {
  const ROWCOL columns = grid.GetColCount();
  int askedTotal = 0;
  for (WORD p : asked) askedTotal += p;
  if (asked.size() != columns || columns == 0 || askedTotal == 0) return asked;
  // The room the percentages share, from the widths they give.
  CWordArray sizes;
  for (WORD p : asked) sizes.Add(p);
  grid.AdjustColSizes(reserve, sizes);
  int given = 0;
  for (ROWCOL c = 1; c <= columns; ++c) given += grid.GetColWidth(c);
  const int room = given * 100 / askedTotal;
  if (room <= 0) return asked;
  grid.FitColWidthsToValues(1, columns, 0);
  std::vector<int> needed;
  int total = 0;
  for (ROWCOL c = 1; c <= columns; ++c) {
    needed.push_back((grid.GetColWidth(c) * 100 + room - 1) / room);
    total += needed.back();
  }
  const int left = std::max(0, askedTotal - total);
  std::vector<WORD> fitted;
  for (std::size_t c = 0; c < asked.size(); ++c) fitted.push_back(static_cast<WORD>(needed[c] + left * asked[c] / askedTotal));
  return fitted;
}

}  // namespace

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
  for (WORD p : PercentagesThatFit(grid, percentages, reserve)) sizes.Add(p);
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
