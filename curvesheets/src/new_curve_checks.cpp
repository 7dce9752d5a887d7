#include "curvesheets/new_curve_checks.h"

#include "dates/date.h"
#include "engine/database_link.h"

namespace {

bool IsCurveNameCharacter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'; }

}  // namespace

std::optional<CSheetProblem> CheckNewCurveName(const CString& createFor, const CString& name,
                                               const CDatabaseLink& link) {
  if (createFor.IsEmpty()) return CSheetProblem{"The Create Curve For must be entered!", kCreateCurveForEdit};
  if (name.IsEmpty()) return CSheetProblem{"A New Curve Name must be Present!", kNewCurveNameCombo};
  for (char ch : name.str()) {
    if (!IsCurveNameCharacter(ch)) {
      return CSheetProblem{"The New Curve Name must alphanumeric with no spaces!", kNewCurveNameCombo};
    }
  }
  if (link.IsSystemCurveName(name)) {
    return CSheetProblem{"The New Curve Name cannot be the name of a system curve!", kNewCurveNameCombo};
  }
  return std::nullopt;
}

std::optional<CSheetProblem> CheckDateAxis(char axis, int incrementType, double startDayNumber) {
  const bool x = axis == 'X';
  if (incrementType < 0) {
    return CSheetProblem{x ? "An X-Axis increment type must be selected!" : "An Y-Axis increment type must be selected!",
                         x ? kXIncrementTypeCombo : kYIncrementTypeCombo};
  }
  const int start = x ? kXStartEdit : kYStartEdit;
  if (incrementType >= kMonthly && CDate::GetDay(startDayNumber) != 1) {
    return CSheetProblem{
        "Monthly, Quarterly and Yearly Increment Types requred the Start Value be on the 1st day of the month!", start};
  }
  if (incrementType == kQuarterly && (CDate::GetMonth(startDayNumber) - 1) % 3 != 0) {
    return CSheetProblem{
        "Quarterly Increment Types requred the Start Value be on the 1st day of month 1, 4, 7, or 10!", start};
  }
  return std::nullopt;
}

std::optional<CSheetProblem> CheckPointCount(unsigned long points) {
  if (points >= 1 && points <= kMaxNewCurvePoints) return std::nullopt;
  return CSheetProblem{"The Number of points must be between 1 and 1,000,000!", kPointsEdit};
}
