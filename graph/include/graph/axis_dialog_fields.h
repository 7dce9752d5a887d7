#pragma once
// What the axis dialog shows and checks, with no window: the controls' values as texts and
// list indexes, which controls are shown and enabled, the change of axis type, and the
// checked write-back into a copy of the axis. The dialog class is a shell over these.
//
// Rules the dialog keeps:
// - Each notation list holds only its own kind: the numbers' list ("Decimal", "Scientific")
//   and the dates' list ("Mth-Day-Yr" ...). A notation of the other kind shows the list's
//   first entry.
// - The date increment list is enabled exactly when the scaling is "User Defined" on a date
//   axis, as the minor tick increment edit is on a number axis.
// - A limit text is read as a date only on a date axis; on a number axis it is a number.
// - Settings whose controls are disabled are not checked: the scaling sets them itself.
#include "core/cstring.h"
#include "graph/graph_types.h"

namespace torvix {

// Control ids of the axis dialog (template 116).
enum AxisDialogControl : UINT {
  IDC_AXIS_GROUP = 1003,
  IDC_AXIS_TYPE = 1004,
  IDC_AXIS_COLOR = 1007,
  IDC_AXIS_DIRECTION = 1008,
  IDC_AXIS_POSITION = 1010,
  IDC_AXIS_POSITION_LABEL = 1011,
  IDC_AXIS_FONT = 1013,
  IDC_AXIS_SAMPLE = 1018,
  IDC_AXIS_SCALING = 1019,
  IDC_AXIS_MINIMUM = 1022,
  IDC_AXIS_MAXIMUM = 1023,
  IDC_AXIS_TICK_INCREMENT = 1024,
  IDC_AXIS_MINOR_TICKS = 1025,
  IDC_AXIS_MAJOR_INSIDE = 1026,
  IDC_AXIS_MAJOR_OUTSIDE = 1027,
  IDC_AXIS_MAJOR_GRID = 1028,
  IDC_AXIS_MINOR_INSIDE = 1029,
  IDC_AXIS_MINOR_OUTSIDE = 1030,
  IDC_AXIS_MINOR_GRID = 1031,
  IDC_AXIS_DATE_INCREMENT = 1033,
  IDC_AXIS_NOTATION = 1034,
  IDC_AXIS_DATE_NOTATION = 1035,
  IDC_AXIS_ORIENTATION = 1036,
  IDC_AXIS_DIGITS = 1037,
};

// The most ticks a user-defined increment may give over the axis.
inline constexpr int kMostDialogTicks = 10000;
// The largest number of minor ticks per major tick the dialog takes.
inline constexpr int kMostMinorTicks = 10000;

// The date increments of the list, in days (a week is 7.8 days and two weeks 15.6).
inline constexpr int kDateIncrementCount = 11;
double DateIncrementDays(int index);
// The last entry equal to the length, or 0 ("Day") when none is.
int DateIncrementIndex(double tickLength);

// The values of the axis dialog's controls.
struct AxisDialogFields {
  int type = AXIS_LINEAR;  // 1004, AXISTYPE
  int direction = 0;       // 1008
  int position = 0;        // 1010: 0 bottom, 1 top (X axes)
  int scaling = SCALE_AUTOMATIC;  // 1019, AXISSCALE
  CString minimum;         // 1022
  CString maximum;         // 1023
  CString tickIncrement;   // 1024 (number axes)
  int dateIncrement = 0;   // 1033 (date axes)
  CString minorTicks;      // 1025
  int numberNotation = 0;  // 1034: 0 decimal, 1 scientific
  int dateNotation = 0;    // 1035: NOTATION minus 2
  int orientation = 0;     // 1036: 0 horizontal, 1 turned 90 degrees
  int digits = 0;          // 1037: "Auto", "0" ... "10" (NumDigits + 1)
  int majorInside = 0, majorOutside = 0, majorGrid = 0;  // 1026 to 1028
  int minorInside = 0, minorOutside = 0, minorGrid = 0;  // 1029 to 1031
};

// Which controls are shown and enabled.
struct AxisControlStates {
  bool positionShown = true;  // 1010 and its label 1011: X axes only
  bool limitsEnabled = false;  // 1022, 1023
  bool minorTicksEnabled = false;  // 1025
  bool tickIncrementShown = true;  // 1024
  bool tickIncrementEnabled = false;
  bool dateIncrementShown = false;  // 1033
  bool dateIncrementEnabled = false;
  bool numberNotationShown = true;  // 1034
  bool dateNotationShown = false;   // 1035
};

// The outcome of a check: the control to fix and what to tell the user.
struct AxisFieldCheck {
  bool ok = true;
  UINT control = 0;
  CString message;
};

bool IsYAxis(int axis);
// "X Axis Attributes" ... by axis number; "Axis Attributes" for any other number.
CString AxisDialogCaption(int axis);
// The items of the direction list: left/right for X axes, bottom/top for Y axes.
const char* const* AxisDirectionTexts(int axis);

AxisDialogFields LoadAxisFields(int axis, const _AXIS& source);
AxisControlStates AxisControls(int axis, const AxisDialogFields& fields);
// The type list changed: limits and the increment are shown the way the new type reads them
// (date texts on a date axis, numbers otherwise; a minimum of exactly 0 becomes 0.1 on a log
// axis). A text that does not read is left as it is for the check to report.
void ChangeAxisType(AxisDialogFields& fields, int newType);
// Checks the fields in the order of the dialog and, when all are good, writes them into
// target (the dialog's copy of the axis). On failure target is unchanged.
AxisFieldCheck SaveAxisFields(int axis, const AxisDialogFields& fields, _AXIS& target);

}  // namespace torvix
