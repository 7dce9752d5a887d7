#pragma once
// The checks of a new user-defined curve on the Add page, before anything is written: the
// target, the name, each axis and the number of points.
#include <optional>

#include "core/cstring.h"

class CDatabaseLink;

// Controls of the Add page that a failed check puts the focus on.
enum AddPageControl {
  kCreateCurveForEdit = 1042,
  kCompletions1List = 1043,
  kZones1List = 1044,
  kNewCurveNameCombo = 1045,
  kCompletions2List = 1049,
  kZones2List = 1050,
  kCurveToCopyCombo = 1051,
  kXStartEdit = 1061,
  kPointsEdit = 1062,
  kXIncrementTypeCombo = 1063,
  kYStartEdit = 1064,
  kYIncrementTypeCombo = 1066,
  kXIncrementValueEdit = 1075,
  kYIncrementValueEdit = 1076,
};

// Increment types of a date axis, as the combo boxes list them.
enum IncrementType { kIncrementNone = 0, kDaily, kWeekly, kMonthly, kQuarterly, kYearly };
inline constexpr const char* kIncrementTexts[] = {"N/A", "Daily", "Weekly", "Monthly", "Quarterly", "Yearly"};

// Longest name the name box takes.
inline constexpr int kMaxCurveNameLength = 20;
// The most points a new curve may have: more would only exhaust memory and the database.
inline constexpr unsigned long kMaxNewCurvePoints = 1000000;

// A failed check: the message (caption "Error") and the control that gets the focus.
struct CSheetProblem {
  CString message;
  int focus = 0;
};

// The target text and the new name: present, capitals, digits and '_' only, not a system
// curve's name.
std::optional<CSheetProblem> CheckNewCurveName(const CString& createFor, const CString& name, const CDatabaseLink& link);

// A date axis ('X' or 'Y'): an increment type chosen (-1: none), and a start that monthly,
// quarterly and yearly steps can keep (the 1st; for quarters of a month 1, 4, 7 or 10).
std::optional<CSheetProblem> CheckDateAxis(char axis, int incrementType, double startDayNumber);

// 1 to the cap.
std::optional<CSheetProblem> CheckPointCount(unsigned long points);
