#pragma once
// What the case reports share of texts beyond the analysis reports' (report_texts of the
// analyses): the project's date and day texts of a time value, the "no value" rule and the
// column underlines.
#include "analyses/reports/report_texts.h"
#include "core/cstring.h"

class CVornCase;

namespace vorn::reports {

using vorn::analyses::FixedText;
using vorn::analyses::kBlankText;
using vorn::analyses::LoadText;
using vorn::analyses::ScientificText;
using vorn::analyses::UnitText;

// A Julian day as "mm/dd/yyyy"; "??" without a value.
CString DateText(double julian);
// Whole days, truncated toward zero; "??" without a value.
CString WholeDaysText(double days);
// Whole days, rounded.
CString RoundedDaysText(double days);
// The time column of a step table: the date when the project shows dates, else the days.
CString TimeText(double julian, double days);
// "%s for %s": a report's title and the case's name (one blank without a case).
CString TitleForCase(UINT titleId, const CVornCase* vornCase);

}  // namespace vorn::reports
