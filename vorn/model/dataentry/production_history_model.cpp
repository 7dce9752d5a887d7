#include "model/dataentry/production_history_model.h"

#include <cmath>

#include "controls/double.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/engine/engine.h"
#include "model/history/production.h"

namespace vorn::model {

namespace {

using Q = EProductionQuantity;

constexpr CProductionColumn kGp{Q::kGp, "%s\n%s", 2033, CVornDoc::kGasVolume, 2023};
constexpr CProductionColumn kDryGp{Q::kGp, "%s (Dry)\n%s", 2033, CVornDoc::kGasVolume, 2023};
constexpr CProductionColumn kNp{Q::kNp, "%s\n%s", 2085, CVornDoc::kOilVolume, 2086};
constexpr CProductionColumn kCondensateNp{Q::kNp, "%sc\n%s", 2085, CVornDoc::kOilVolume, 2086};
constexpr CProductionColumn kWp{Q::kWp, "%s\n%s", 2034, CVornDoc::kOilVolume, 2024};
constexpr CProductionColumn kGi{Q::kGi, "%s\n%s", 2035, CVornDoc::kGasVolume, 2025};
constexpr CProductionColumn kWi{Q::kWi, "%s\n%s", 2036, CVornDoc::kOilVolume, 2026};

std::array<double, kProductionQuantities> ValuesOf(const CProduction& record) {
  return {record.GetNp(), record.GetGp(), record.GetWp(), record.GetGi(), record.GetWi()};
}

void SetValues(CProduction& record, const std::array<double, kProductionQuantities>& values) {
  record.SetNp(values[0]);
  record.SetGp(values[1]);
  record.SetWp(values[2]);
  record.SetGi(values[3]);
  record.SetWi(values[4]);
}

}  // namespace

std::vector<CProductionColumn> ProductionColumns(int reservoirType) {
  switch (reservoirType) {
    case CVornDoc::kDryGas: return {kGp, kWp, kGi, kWi};
    case CVornDoc::kWetGas:
    case CVornDoc::kRetrogradeGas: return {kDryGp, kCondensateNp, kWp, kGi, kWi};
    default: return {kNp, kGp, kWp, kGi, kWi};
  }
}

std::vector<CProductionRow> ProductionRowsOf(const CProductionArray& history) {
  std::vector<CProductionRow> rows(static_cast<size_t>(history.GetCount()));
  for (int i = 0; i < history.GetCount(); ++i) {
    const CProduction& record = *history.GetAt(i);
    CProductionRow& row = rows[static_cast<size_t>(i)];
    row.timeValue = record.GetTimeValue();
    row.values = ValuesOf(record);
  }
  // The project start is always shown, even before the history has it.
  if (rows.empty()) rows.push_back({ProjectTimeOrigin(), {}});
  return rows;
}

double ImportedVolume(double total, int volumeType) {
  constexpr int kSmallUnits = 1;
  constexpr int kDigits = 12;
  const double value = total / (volumeType == kSmallUnits ? 1000.0 : 1000000.0);
  if (value == 0.0 || !std::isfinite(value)) return value;
  const double scale = std::pow(10.0, kDigits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
  return std::round(value * scale) / scale;
}

CString ExactCellText(double value) {
  CString text = CDouble::FormatExact(value);
  // Whole numbers are saved as "2."; a cell shows them as "2".
  if (text.GetLength() > 1 && text[text.GetLength() - 1] == '.') text = text.Left(text.GetLength() - 1);
  return text;
}

CString FillQuestion(int row, int column, double previous) {
  CString text;
  text.Format("(%d, %d) Empty cells not allowed. Would you like to fill empty cells with %f?", row, column, previous);
  return text;
}

void FillEmptyCells(IHistoryCells& cells) {
  const int rows = cells.RowCount();
  for (int column = 2; column <= cells.ColumnCount(); ++column) {
    double previous = 0.0;
    for (int row = 2; row <= rows; ++row) {
      if (!cells.IsEmpty(row, column)) {
        previous = cells.Value(row, column);
        continue;
      }
      if (previous == 0.0) {
        cells.SetText(row, column, "0");
        continue;
      }
      int end = row;
      while (end < rows && cells.IsEmpty(end + 1, column)) ++end;
      if (cells.AskToFill(row, column, FillQuestion(row, column, previous))) {
        const CString text = ExactCellText(previous);
        for (int q = row; q <= end; ++q) cells.SetText(q, column, text);
      }
      // Declined: the run stays empty for the check to reject, and nothing of it is offered again.
      row = end;
    }
  }
}

void WriteProductionRows(CProductionArray& history, const std::vector<CProductionRow>& rows) {
  const int count = static_cast<int>(rows.size());
  for (int i = 0; i < count; ++i) {
    if (i >= history.GetCount()) history.Add(new CProduction);
    CProduction& record = *history.GetAt(i);
    const CProductionRow& row = rows[static_cast<size_t>(i)];
    record.SetTimeValue(row.timeValue);
    SetValues(record, row.values);
  }
  while (history.GetCount() > count) {
    delete history.GetAt(history.GetCount() - 1);
    history.RemoveAt(history.GetCount() - 1);
  }
}

CPageCommit CommitProductionHistory(CVornCase& vornCase, const std::vector<CProductionRow>& rows) {
  // The project start record is always there.
  if (rows.empty()) return CPageCommit::Refused(CString());
  WriteProductionRows(vornCase.GetProductionArray(), rows);
  vornCase.GetPredictionData().GetStepTable().RemoveAll();
  BuildStepTable(vornCase);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

}  // namespace vorn::model
