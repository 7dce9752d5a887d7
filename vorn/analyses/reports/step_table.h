#pragma once
// The tables of the analysis reports: one row per analysis step under a heading. The heading
// (band "Header" of the table's template) stays open around the rows (bands "Detail"), so a
// page break inside the table repeats it. A row starts with the step's index ("PT") and is in
// one of four states, decided in this order:
//   1. the first row (index 0) of a table that has a form of its own for it;
//   2. a step not eligible for the analysis: "Not Used" in the mark column, the others blank;
//   3. an eligible and selected step: the values;
//   4. an eligible step not selected: "Deselected" in the mark column, the others blank.
#include <functional>
#include <vector>

#include "core/cstring.h"
#include "core/wintypes.h"

class CApparentOHIP;
class CApparentOHIPStep;
class CBandedReport;

namespace vorn::analyses {

using StepValue = std::function<double(const CApparentOHIPStep& step)>;
using StepText = std::function<CString(const CApparentOHIPStep& step)>;

// One column: the text of a row with values and of the first row. An empty text shows as one
// blank. Number texts that do not fit show tildes.
struct CStepColumn {
  CString field;
  StepText values;
  StepText first;
  bool numeric = true;
};

// What the first row of a number column shows.
enum class EFirstRow {
  kZero,    // 0 with the column's decimals
  kValue,   // the step's value, as in a row with values
  kDashes,  // "---": a ratio or an in-place value that has no meaning at the start
  kBlank,
};

// A column of a step value (a member of the step, a sum, a quotient) with fixed decimals, or
// scientific ones.
CStepColumn FixedColumn(const CString& field, StepValue value, int decimals, EFirstRow first = EFirstRow::kZero);
CStepColumn ScientificColumn(const CString& field, StepValue value, int decimals, EFirstRow first);
// A field that every row leaves blank.
CStepColumn BlankColumn(const CString& field);
// A member of the step as a value.
StepValue Member(double CApparentOHIPStep::*member);
// The sum and quotient of two step values; no value when either has none or the divisor counts
// as zero.
StepValue Sum(StepValue a, StepValue b);
StepValue Ratio(StepValue n, StepValue d);

class CStepTable {
 public:
  // markField takes "Not Used" and "Deselected"; without a first-row form, the first row
  // follows the step's flags like any other.
  CStepTable(UINT templateId, const char* markField, bool firstRowForm);

  CStepTable& Add(CStepColumn column);

  // Writes band "Header" (its fields set by `header`), one band "Detail" per step, and ends the
  // heading; with no steps the heading alone.
  void Write(CBandedReport& writer, const CApparentOHIP& analysis,
             const std::function<void(CBandedReport& writer)>& header) const;

 private:
  void WriteRow(CBandedReport& writer, const CApparentOHIPStep& step) const;

  UINT m_nTemplateId;
  CString m_csMarkField;
  bool m_bFirstRowForm;
  std::vector<CStepColumn> m_Columns;
};

}  // namespace vorn::analyses
