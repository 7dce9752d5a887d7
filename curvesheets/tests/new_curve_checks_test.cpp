// The checks of a new curve on the Add page: each failure with its message and the control
// that gets the focus, and the values that pass.
#include <gtest/gtest.h>

#include "curvesheets/new_curve_checks.h"
#include "dates/date.h"
#include "engine/database_link.h"

namespace {

TEST(NewCurveChecks, TargetAndNameTable) {
  struct Case {
    const char* createFor;
    const char* name;
    const char* message;  // null: passes
    int focus;
  };
  const Case cases[] = {
      {"T-101", "MY_CURVE_2", nullptr, 0},
      {"T-101", "A", nullptr, 0},
      {"", "MY_CURVE", "The Create Curve For must be entered!", kCreateCurveForEdit},
      {"T-101", "", "A New Curve Name must be Present!", kNewCurveNameCombo},
      {"T-101", "MY CURVE", "The New Curve Name must alphanumeric with no spaces!", kNewCurveNameCombo},
      {"T-101", "MY-CURVE", "The New Curve Name must alphanumeric with no spaces!", kNewCurveNameCombo},
      {"T-101", "my_curve", "The New Curve Name must alphanumeric with no spaces!", kNewCurveNameCombo},
      {"T-101", "CURVE'; DROP", "The New Curve Name must alphanumeric with no spaces!", kNewCurveNameCombo},
  };
  CDatabaseLink link;
  for (const Case& c : cases) {
    const auto problem = CheckNewCurveName(c.createFor, c.name, link);
    ASSERT_EQ(problem.has_value(), c.message != nullptr) << c.createFor << " / " << c.name;
    if (!problem) continue;
    EXPECT_EQ(problem->message, c.message) << c.name;
    EXPECT_EQ(problem->focus, c.focus) << c.name;
  }
}

TEST(NewCurveChecks, DateAxisIncrementsAndStartsTable) {
  const char* firstOfMonth =
      "Monthly, Quarterly and Yearly Increment Types requred the Start Value be on the 1st day of the month!";
  const char* quarterMonth = "Quarterly Increment Types requred the Start Value be on the 1st day of month 1, 4, 7, or 10!";
  struct Case {
    char axis;
    int increment;
    CDate start;
    const char* message;
    int focus;
  };
  const Case cases[] = {
      {'X', -1, CDate(2020, 1, 1), "An X-Axis increment type must be selected!", kXIncrementTypeCombo},
      {'Y', -1, CDate(2020, 1, 1), "An Y-Axis increment type must be selected!", kYIncrementTypeCombo},
      {'X', kIncrementNone, CDate(2020, 3, 17), nullptr, 0},
      {'X', kDaily, CDate(2020, 3, 17), nullptr, 0},
      {'Y', kWeekly, CDate(2021, 2, 28), nullptr, 0},
      {'X', kMonthly, CDate(2020, 3, 15), firstOfMonth, kXStartEdit},
      {'Y', kMonthly, CDate(2020, 3, 15), firstOfMonth, kYStartEdit},
      {'X', kMonthly, CDate(2020, 3, 1), nullptr, 0},
      {'X', kYearly, CDate(2020, 6, 2), firstOfMonth, kXStartEdit},
      {'X', kYearly, CDate(2020, 6, 1), nullptr, 0},
      {'X', kQuarterly, CDate(2020, 2, 1), quarterMonth, kXStartEdit},
      {'Y', kQuarterly, CDate(2020, 12, 1), quarterMonth, kYStartEdit},
      {'X', kQuarterly, CDate(2020, 10, 15), firstOfMonth, kXStartEdit},
      {'X', kQuarterly, CDate(2020, 10, 1), nullptr, 0},
      {'X', kQuarterly, CDate(2021, 1, 1), nullptr, 0},
      {'X', kQuarterly, CDate(2021, 4, 1), nullptr, 0},
      {'X', kQuarterly, CDate(2021, 7, 1), nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto problem = CheckDateAxis(c.axis, c.increment, c.start.JulianValue());
    CString date;
    const CString where = CString(c.axis == 'X' ? "X " : "Y ") + kIncrementTexts[c.increment < 0 ? 0 : c.increment] +
                          " " + c.start.FmtMMsDDsYYYY(date);
    ASSERT_EQ(problem.has_value(), c.message != nullptr) << where.str();
    if (!problem) continue;
    EXPECT_EQ(problem->message, c.message) << where.str();
    EXPECT_EQ(problem->focus, c.focus) << where.str();
  }
}

TEST(NewCurveChecks, PointCountFromOneToTheCap) {
  const std::pair<unsigned long, bool> cases[] = {
      {0, false}, {1, true}, {24, true}, {kMaxNewCurvePoints, true}, {kMaxNewCurvePoints + 1, false}, {4294967295UL, false}};
  for (auto [points, passes] : cases) {
    const auto problem = CheckPointCount(points);
    EXPECT_EQ(!problem, passes) << points;
    if (problem) {
      EXPECT_EQ(problem->message, "The Number of points must be between 1 and 1,000,000!");
      EXPECT_EQ(problem->focus, kPointsEdit);
    }
  }
}

}  // namespace
