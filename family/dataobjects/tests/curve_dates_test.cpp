#include <gtest/gtest.h>

#include "dataobjects/curve_obj.h"
#include "dates/date.h"

namespace {

double Day(int month, int day, int year) { return MDYToJulian(month, day, year); }

TEST(CurveDateValues, ResetFollowsTheCalendarIncrement) {
  CCurveObj curve(4);
  curve.SetXType('J');
  curve.SetXIncrement(CCurveObj::INC_MONTH);
  curve.ResetXValues(Day(1, 1, 2000), 0, 0);
  double x, y;
  curve.GetCurveData(3, &x, &y);
  EXPECT_EQ(x, Day(4, 1, 2000));
  EXPECT_TRUE(curve.ValidateXValues());
  curve.SetXIncrement(CCurveObj::INC_QUARTER);
  curve.ResetXValues(Day(7, 1, 2000), 1, 0);
  curve.GetCurveData(0, &x, &y);
  EXPECT_EQ(x, Day(1, 1, 2000));  // before the first index, untouched
  curve.GetCurveData(3, &x, &y);
  EXPECT_EQ(x, Day(1, 1, 2001));
}

TEST(CurveDateValues, NumbersAndUnsteppedDatesStepByTheValue) {
  CCurveObj curve(3);
  curve.ResetYValues(10, 2.5);
  double x, y;
  curve.GetCurveData(2, &x, &y);
  EXPECT_EQ(y, 15);
  EXPECT_EQ(curve.GetYMax(), 15);
  curve.SetXType('J');
  curve.ResetXValues(Day(1, 1, 2000), 0, 10);
  curve.GetCurveData(1, &x, &y);
  EXPECT_EQ(x, Day(1, 11, 2000));
  EXPECT_TRUE(curve.ValidateXValues());  // no increment: anything goes
}

struct ValidationCase {
  int kind;
  double first;
  double second;
  bool valid;
};

class CurveDateValidation : public testing::TestWithParam<ValidationCase> {};

TEST_P(CurveDateValidation, DatesMustFollowTheIncrement) {
  const ValidationCase& c = GetParam();
  CCurveObj curve(2);
  curve.SetYType('J');
  curve.SetYIncrement(c.kind);
  curve.SetCurveData(0, 0, c.first);
  curve.SetCurveData(1, 0, c.second);
  EXPECT_EQ(curve.ValidateYValues() != 0, c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Increments, CurveDateValidation,
    testing::Values(ValidationCase{CCurveObj::INC_DAY, Day(1, 31, 2000), Day(2, 1, 2000), true},
                    ValidationCase{CCurveObj::INC_DAY, Day(1, 31, 2000), Day(2, 2, 2000), false},
                    ValidationCase{CCurveObj::INC_WEEK, Day(1, 3, 2000), Day(1, 10, 2000), true},
                    ValidationCase{CCurveObj::INC_MONTH, Day(1, 1, 2000), Day(2, 1, 2000), true},
                    ValidationCase{CCurveObj::INC_MONTH, Day(1, 15, 2000), Day(2, 15, 2000), false},
                    ValidationCase{CCurveObj::INC_QUARTER, Day(4, 1, 2000), Day(7, 1, 2000), true},
                    ValidationCase{CCurveObj::INC_QUARTER, Day(2, 1, 2000), Day(5, 1, 2000), false},
                    ValidationCase{CCurveObj::INC_YEAR, Day(1, 1, 2000), Day(1, 1, 2001), true},
                    ValidationCase{CCurveObj::INC_YEAR, Day(1, 1, 2000), Day(1, 1, 2002), false},
                    ValidationCase{CCurveObj::INC_MONTH, Day(1, 1, 2000), DBL_MIN, false}),
    [](const testing::TestParamInfo<ValidationCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
