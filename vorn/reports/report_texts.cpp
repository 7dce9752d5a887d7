#include "reports/report_texts.h"

#include <cmath>

#include "dates/date.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/common/numerics.h"

namespace vorn::reports {

namespace {
bool IsNumber(double value) { return vorn::model::HasValue(value) && std::isfinite(value); }
}  // namespace

CString DateText(double julian) {
  if (!IsNumber(julian)) return "??";
  CString text;
  CDate::FmtMMsDDsYYYY(julian, text);
  return text;
}

CString WholeDaysText(double days) {
  return IsNumber(days) ? FormatString("%ld", static_cast<long>(std::trunc(days))) : CString("??");
}

CString RoundedDaysText(double days) { return FixedText(days, 0); }

CString TimeText(double julian, double days) {
  return vorn::model::ProjectUsesDates() ? DateText(julian) : WholeDaysText(days);
}

CString TitleForCase(UINT titleId, const CVornCase* vornCase) {
  return FormatString("%s for %s", LoadText(titleId).GetString(), vornCase != nullptr ? vornCase->GetName() : " ");
}

}  // namespace vorn::reports
