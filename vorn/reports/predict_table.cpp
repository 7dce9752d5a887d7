#include "reports/predict_table.h"

#include <algorithm>

#include "general/banded_report.h"
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"
#include "model/engine/step_table.h"
#include "reports/report_texts.h"
#include "vorn_resources.h"

namespace vorn::reports {

namespace {

CString NumberedField(const char* format, int i) { return FormatString(format, i); }

// The first value plus half the difference; no value when either has none.
double Midpoint(double first, double second) {
  using vorn::model::HasValue;
  return HasValue(first) && HasValue(second) ? first + (second - first) / 2.0 : vorn::model::kNoValue;
}

CString FirstRowText(EFirstRow firstRow) { return firstRow == EFirstRow::kDashes ? "--" : "0.000"; }

std::vector<CString> RowTexts(const CNumberedTable& table, const CStep& step, int row) {
  std::vector<CString> texts;
  for (const CNumberedColumn& column : table.columns) {
    texts.push_back(row == 0 && table.firstRow != EFirstRow::kValues ? FirstRowText(table.firstRow) : column.text(step));
  }
  return texts;
}

void SetHeaderOf(CBandedReport& writer, const CNumberedTable& table) {
  if (table.time) SetTimeHeader(writer);
  SetNumberedHeader(writer, table.columns, table.bandColumns, table.underline);
  if (table.setHeader) table.setHeader(writer);
}

void SetPressure(CBandedReport& writer, const CNumberedTable& table, const CStep& step) {
  if (table.pressure) writer.Set("P", FixedText(step.pressure, 2));
}

}  // namespace

CNumberedColumn QuantityColumn(const char* name, const CString& unit, double CStep::*quantity, int decimals) {
  return {name, unit, [quantity, decimals](const CStep& step) { return FixedText(step.*quantity, decimals); }};
}

CNumberedColumn ValueColumn(const char* name, const CString& unit, std::function<double(const CStep&)> value,
                            int decimals) {
  return {name, unit, [value = std::move(value), decimals](const CStep& step) { return FixedText(value(step), decimals); }};
}

void SetNumberedHeader(CBandedReport& writer, const std::vector<CNumberedColumn>& columns, int bandColumns,
                       const char* underline) {
  const int count = static_cast<int>(columns.size());
  for (int i = 1; i <= std::max(count, bandColumns); ++i) {
    const bool used = i <= count;
    writer.Set(NumberedField("C%dR1", i), used ? columns[static_cast<size_t>(i - 1)].unit : CString());
    writer.Set(NumberedField("C%dR2", i), used ? columns[static_cast<size_t>(i - 1)].name : CString());
    writer.Set(NumberedField("C%dR3", i), used ? CString(underline) : CString());
  }
}

void SetNumberedRow(CBandedReport& writer, const std::vector<CString>& texts, int bandColumns) {
  const int count = static_cast<int>(texts.size());
  for (int i = 1; i <= std::max(count, bandColumns); ++i) {
    writer.Set(NumberedField("C%d", i), i <= count ? texts[static_cast<size_t>(i - 1)] : CString());
  }
}

void SetTimeHeader(CBandedReport& writer) {
  writer.Set("DH1", CString(vorn::model::ProjectUsesDates() ? "(Date)" : "(Days)"));
}

void WritePredictionMarker(CBandedReport& writer) {
  writer.BeginSection(IDR_TPL_PREDICTION_REPORT, "BeginPrediction");
  writer.EndSection();
}

void WriteStepRows(CBandedReport& writer, const CStepTable& steps, const CRowPlan& plan) {
  writer.BeginSection(IDR_TPL_PREDICTION_REPORT, plan.header);
  if (plan.setHeader) plan.setHeader(writer);
  bool marked = false;
  int row = 0;
  for (int i = plan.firstStep; i < steps.GetSize(); ++i) {
    const CStep& step = *steps.GetAt(i);
    if (plan.marker && !marked && !step.history) {
      WritePredictionMarker(writer);
      marked = true;
    }
    if (plan.keep && !plan.keep(step)) continue;
    writer.BeginSection(IDR_TPL_PREDICTION_REPORT, plan.detail);
    plan.setRow(writer, step, row++);
    writer.EndSection();
  }
  writer.EndSection();
}

void WriteNumberedTable(CBandedReport& writer, const CStepTable& steps, const CNumberedTable& table) {
  CRowPlan plan;
  plan.header = table.header;
  plan.detail = table.detail;
  plan.setHeader = [&table](CBandedReport& w) { SetHeaderOf(w, table); };
  plan.setRow = [&table](CBandedReport& w, const CStep& step, int row) {
    if (table.time) w.Set("D1", TimeText(step.xValue, step.time));
    SetPressure(w, table, step);
    SetNumberedRow(w, RowTexts(table, step, row), table.bandColumns);
  };
  WriteStepRows(writer, steps, plan);
}

void WritePairTable(CBandedReport& writer, const CStepTable& steps, const CNumberedTable& table) {
  writer.BeginSection(IDR_TPL_PREDICTION_REPORT, table.header);
  SetHeaderOf(writer, table);
  for (int i = 0; i + 1 < steps.GetSize(); ++i) {
    const CStep& earlier = *steps.GetAt(i);
    const CStep& later = *steps.GetAt(i + 1);
    if (earlier.history && !later.history) WritePredictionMarker(writer);
    writer.BeginSection(IDR_TPL_PREDICTION_REPORT, table.detail);
    writer.Set("D1", TimeText(Midpoint(earlier.xValue, later.xValue), Midpoint(earlier.time, later.time)));
    SetNumberedRow(writer, RowTexts(table, later, i), table.bandColumns);
    writer.EndSection();
  }
  writer.EndSection();
}

}  // namespace vorn::reports
