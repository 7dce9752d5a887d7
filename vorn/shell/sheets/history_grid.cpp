#include "shell/sheets/history_grid.h"

#include "controls/double.h"
#include "controls/stringex.h"
#include "core/messages.h"
#include "model/dataentry/production_history_model.h"

namespace vorn::shell {

namespace {

constexpr unsigned kInsertBeforeFirstMessage = 2459;
constexpr unsigned kDeleteFirstMessage = 2366;
constexpr unsigned kWholeRowsMessage = 2367;
constexpr COLORREF kStartRowColour = RGB(0, 0, 255);
constexpr unsigned kDateTitle = 2018;
constexpr const char* kDaysTitle = "Time\n(Days)";

}  // namespace

void StyleStartRow(CZebGrid& grid) {
  if (grid.GetRowCount() < 1 || grid.GetColCount() < 1) return;
  CGXStyle style;
  style.SetReadOnly(TRUE).SetEnabled(FALSE).SetTextColor(kStartRowColour).SetBold(TRUE);
  grid.SetStyleRange(CGXRange(1, 1, 1, grid.GetColCount()), style, gxOverride, GX_INVALIDATE);
}

void AddTimeColumn(CZebGrid& grid, int timeType) {
  CZGColAttrib* column = nullptr;
  CString title = kDaysTitle;
  if (timeType == 0) {
    column = new CZGDateColAttrib(&grid, -1);
    title = CStringEx::LoadStringS(kDateTitle);
  } else {
    auto* days = new CZGDblColAttrib(&grid, -1);
    days->SetDecimalPlaces(0);
    column = days;
  }
  column->SetSort(CZGColAttrib::SORT_ASCENDING_NO_DUPLICATES);
  grid.AddColumn(column, title);
}

bool ReadTimeValue(CZebGrid& grid, int row, int timeType, double& timeValue) {
  CZGColAttrib* column = grid.GetColAttrib(1);
  if (column->GetContents(row).IsEmpty()) return false;
  if (timeType == 0) return static_cast<CZGDateColAttrib*>(column)->GetContents(row, &timeValue) != FALSE;
  return CDouble::ValidateAndGet(column->GetContents(row), timeValue) != FALSE;
}

void WriteTimeValue(CZebGrid& grid, int row, int timeType, double timeValue) {
  CZGColAttrib* column = grid.GetColAttrib(1);
  if (timeType == 0) {
    static_cast<CZGDateColAttrib*>(column)->SetContents(row, timeValue);
  } else {
    column->SetContents(row, vorn::model::ExactCellText(timeValue));
  }
}

void InsertRowsAfterStart(CZebGrid& grid) {
  CRowColArray rows;
  if (grid.GetSelectedRows(rows) > 0 && rows.front() <= 1) {
    AfxMessageBox(CStringEx::LoadStringS(kInsertBeforeFirstMessage), MB_OK);
    return;
  }
  grid.InsertRow(-1);
}

void DeleteRowsAfterStart(CZebGrid& grid) {
  CRowColArray rows;
  if (grid.GetSelectedRows(rows, TRUE, FALSE) == 0) {
    AfxMessageBox(CStringEx::LoadStringS(kWholeRowsMessage), MB_OK | MB_ICONERROR);
    return;
  }
  if (rows.front() <= 1) {
    AfxMessageBox(CStringEx::LoadStringS(kDeleteFirstMessage), MB_OK | MB_ICONERROR);
    return;
  }
  grid.DeleteSelectedRows();
}

}  // namespace vorn::shell

BEGIN_MESSAGE_MAP(CHistoryGrid, CZebGrid)
  ON_COMMAND(ID_ZEBGRID_DELETEROW, OnDeleteRowCommand)
END_MESSAGE_MAP()

CHistoryGrid::CHistoryGrid() { GetParam()->SetNumberedRows(TRUE, 0); }

BOOL CHistoryGrid::SetStyle(CGXRange& range) {
  const BOOL result = CZebGrid::SetStyle(range);
  vorn::shell::StyleStartRow(*this);
  return result;
}

void CHistoryGrid::OnDeleteRowCommand() { vorn::shell::DeleteRowsAfterStart(*this); }
