#pragma once
// The tables of the prediction report: a header band of template 210 kept open over one detail
// band per row, so every page the rows run onto repeats it; the "BeginPrediction" marker before
// the first prediction row; the project's time column; numbered columns with their units,
// names and underlines, and the fixed text of a first row.
#include <functional>
#include <vector>

#include "core/cstring.h"
#include "model/engine/step.h"

class CBandedReport;
class CStepTable;

namespace vorn::reports {

using CStep = CApparentOHIPStep;

// The underline of a numbered column: 13 hyphens (14 in the incremental results table).
inline constexpr const char* kNumberedLine = "-------------";
inline constexpr const char* kWideNumberedLine = "--------------";

// One numbered column: unit (C%dR1), name (C%dR2) and the text of a row's value (C%d).
struct CNumberedColumn {
  CString name;
  CString unit;
  std::function<CString(const CStep&)> text;
};
// A column of a step quantity, fixed notation with the given decimals ("??" without value).
CNumberedColumn QuantityColumn(const char* name, const CString& unit, double CStep::*quantity, int decimals);
CNumberedColumn ValueColumn(const char* name, const CString& unit, std::function<double(const CStep&)> value,
                            int decimals);

// What a first row prints in place of every numbered value.
enum class EFirstRow { kValues, kDashes, kZero };

// The rows of a step table and what each sets.
struct CRowPlan {
  const char* header = nullptr;
  const char* detail = nullptr;
  // The step the rows start at; a step the filter refuses prints no row (the marker still
  // counts it).
  int firstStep = 0;
  std::function<bool(const CStep&)> keep;
  bool marker = true;
  std::function<void(CBandedReport&)> setHeader;
  // The printed row's number counts the rows written before it.
  std::function<void(CBandedReport&, const CStep&, int row)> setRow;
};
void WriteStepRows(CBandedReport& writer, const CStepTable& steps, const CRowPlan& plan);

// A table of numbered columns over the steps.
struct CNumberedTable {
  CNumberedTable(const char* headerBand, const char* detailBand, int columnsOfBand, EFirstRow first = EFirstRow::kValues)
      : header(headerBand), detail(detailBand), bandColumns(columnsOfBand), firstRow(first) {}

  const char* header;
  const char* detail;
  // The numbered fields the bands hold.
  int bandColumns;
  std::vector<CNumberedColumn> columns;
  EFirstRow firstRow = EFirstRow::kValues;
  // "DH1" and "D1" (the project's time column).
  bool time = true;
  // "P" after "D1": the step's pressure with 2 decimals.
  bool pressure = false;
  const char* underline = kNumberedLine;
  // Extra header fields.
  std::function<void(CBandedReport&)> setHeader;
};
void WriteNumberedTable(CBandedReport& writer, const CStepTable& steps, const CNumberedTable& table);

// The same over pairs of consecutive steps: the time halfway between them and the later
// step's values; the marker only between a history and a prediction step.
void WritePairTable(CBandedReport& writer, const CStepTable& steps, const CNumberedTable& table);

// Header fields C%dR1 to C%dR3 of the columns, empty past them up to the band's columns.
void SetNumberedHeader(CBandedReport& writer, const std::vector<CNumberedColumn>& columns, int bandColumns,
                       const char* underline);
// Row fields C%d: the texts, empty past them.
void SetNumberedRow(CBandedReport& writer, const std::vector<CString>& texts, int bandColumns);
// "DH1": "(Days)" or "(Date)" by the project's time type.
void SetTimeHeader(CBandedReport& writer);
// The boundary marker band, begun and ended at once.
void WritePredictionMarker(CBandedReport& writer);

}  // namespace vorn::reports
