#include "shell/sheets/pvt_grids.h"

#include <cfloat>

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/pvt/pvt_data.h"
#include "ui/propsheet.h"

using namespace vorn::model;

namespace {

constexpr int kEmptyRows = 50;
constexpr int kRowHeaderWidth = 20;
constexpr int kTitleHeight = 34;

CString Title(const CPVTColumnLayout& column) { return column.title ? CString(column.title) : CStringEx::LoadStringS(column.titleId); }

}  // namespace

void CPVTTableGrid::Initialize(CPVTData* work, EPVTGrid kind, bool retrogradeGas) {
  m_pWork = work;
  m_kind = kind;
  if (!IsInitialized()) Initialize();
  const std::vector<CPVTColumnLayout> columns = PVTGridColumns(kind, retrogradeGas);
  if (GetColAttribs().GetSize() != static_cast<int>(columns.size())) {
    for (const CPVTColumnLayout& column : columns) {
      auto* attribute = new CZGDblColAttrib(this, -1);
      attribute->SetDecimalPlaces(-1);
      attribute->SetMinMaxValues(column.minimum, column.maximum);
      attribute->SetAllowNoData(FALSE);
      AddColumn(attribute, Title(column));
    }
  }
  Load();
  CGXRange all;
  all.SetTable();
  SetStyle(all);
  SetRowHeight(0, 0, kTitleHeight);
  AdjustColSize(kRowHeaderWidth);
}

void CPVTTableGrid::Load() {
  if (!m_pWork) return;
  const std::vector<CPVTTableRow> rows = PVTTableRows(*m_pWork, m_kind);
  SetRowCount(rows.empty() ? kEmptyRows : ROWCOL(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) WriteRow(static_cast<int>(r) + 1, rows[r]);
}

void CPVTTableGrid::WriteRow(int row, const CPVTTableRow& values) {
  const double cells[] = {values.pressure, values.first, values.second};
  for (int c = 1; c <= GetColAttribs().GetSize() && c <= 3; ++c) {
    auto* attribute = static_cast<CZGDblColAttrib*>(GetColAttrib(c));
    if (vorn::HasValue(cells[c - 1])) {
      attribute->SetContents(row, cells[c - 1]);
    } else {
      attribute->SetContents(row, CString());
    }
  }
}

double CPVTTableGrid::CellValue(int row, int column) {
  auto* attribute = dynamic_cast<CZGDblColAttrib*>(GetColAttrib(column));
  if (!attribute || attribute->CZGColAttrib::GetContents(row).IsEmpty()) return vorn::kNoValue;
  attribute->SetDisplayErrMsg(FALSE);
  double value = vorn::kNoValue;
  const BOOL valid = attribute->GetAndValidateContents(row, value);
  attribute->SetDisplayErrMsg(TRUE);
  return valid ? value : vorn::kNoValue;
}

std::vector<CPVTTableRow> CPVTTableGrid::TypedRows() {
  std::vector<CPVTTableRow> rows;
  const int columns = GetColAttribs().GetSize();
  for (int r = 1; r <= static_cast<int>(GetRowCount()); ++r) {
    rows.push_back({CellValue(r, 1), CellValue(r, 2), columns >= 3 ? CellValue(r, 3) : vorn::kNoValue});
  }
  return rows;
}

BOOL CPVTTableGrid::Store() {
  if (!m_pWork) return TRUE;
  TruncateEmptyRows();
  const bool oil = m_kind == EPVTGrid::kOil || m_kind == EPVTGrid::kFlashDiff;
  if (oil && GetRowCount() == 0) return TRUE;
  const std::vector<EColumnSort> sorts = PVTGridSorts(m_kind, PressureOrder(TypedRows()), m_pWork->GetCalcBo());
  for (size_t c = 0; c < sorts.size(); ++c) {
    if (CZGColAttrib* attribute = GetColAttrib(static_cast<int>(c) + 1)) {
      attribute->SetSort(static_cast<CZGColAttrib::SORTORDER>(sorts[c]));
    }
  }
  if (!ValidateGrid()) return FALSE;
  const CPageCommit result = StorePVTTable(*m_pWork, m_kind, TypedRows());
  if (!result.committed) {
    AfxMessageBox(result.message, MB_OK);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

const char* CPVTOilGrid::RegisterClass() {
  RegisterSelfOwnedClass("CPVTOilGrid", []() -> CZebGrid* { return new CPVTOilGrid; });
  return "CPVTOilGrid";
}

const char* CPVTWaterGrid::RegisterClass() {
  RegisterSelfOwnedClass("CPVTWaterGrid", []() -> CZebGrid* { return new CPVTWaterGrid; });
  return "CPVTWaterGrid";
}

void CPVTGasGrid::Initialize(CPVTData* work, EPVTGrid kind, bool retrogradeGas) {
  CPVTTableGrid::Initialize(work, kind, retrogradeGas);
  ApplyInputStyles();
}

void CPVTGasGrid::RecalculateRow(int row) {
  if (!m_pWork) return;
  const double pressure = CellValue(row, 1);
  const bool calculateZ = m_pWork->GetCalculateZ() != 0;
  const int input = calculateZ ? 2 : 3;
  const double entered = CellValue(row, input);
  if (!vorn::HasValue(pressure) || !vorn::HasValue(entered)) return;
  const double calculated = calculateZ ? ZForBg(*m_pWork, pressure, entered) : BgForZ(*m_pWork, pressure, entered);
  auto* attribute = static_cast<CZGDblColAttrib*>(GetColAttrib(calculateZ ? 3 : 2));
  if (vorn::HasValue(calculated)) {
    attribute->SetContents(row, calculated);
  } else {
    attribute->SetContents(row, CString());
  }
}

void CPVTGasGrid::RecalculateAll() {
  for (int r = 1; r <= static_cast<int>(GetRowCount()); ++r) RecalculateRow(r);
}

BOOL CPVTGasGrid::OnEndEditing(ROWCOL row, ROWCOL column) {
  const bool calculateZ = m_pWork && m_pWork->GetCalculateZ() != 0;
  if (row > 0 && (column == 1 || (column == 2 && calculateZ) || (column == 3 && !calculateZ))) {
    RecalculateRow(static_cast<int>(row));
  }
  return CPVTTableGrid::OnEndEditing(row, column);
}

BOOL CPVTGasGrid::Paste() {
  SetModifiedFlag(TRUE);
  const BOOL result = CPVTTableGrid::Paste();
  AdjustColSize(kRowHeaderWidth);
  RecalculateAll();
  Redraw();
  return result;
}

void CPVTGasGrid::ApplyInputStyles() {
  if (GetColAttribs().GetSize() < 3 || !m_pWork) return;
  const int input = m_pWork->GetCalculateZ() ? 2 : 3;
  for (const int c : {2, 3}) {
    const bool calculated = c != input;
    GetColAttrib(c)->GetStyle().SetReadOnly(calculated).SetTextColor(calculated ? RGB(0, 0, 255) : RGB(0, 0, 0)).SetBold(calculated);
  }
  CGXGridParam* param = GetParam();
  const BOOL lock = param->IsLockReadOnly();
  param->SetLockReadOnly(FALSE);
  CGXRange all;
  all.SetTable();
  SetStyle(all);
  param->SetLockReadOnly(lock);
}
