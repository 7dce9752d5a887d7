// The axis dialog's exchange and checks, without a window: what the controls show, which are
// enabled, the type change, and what OK refuses (naming the field) or writes into the copy.
#include <gtest/gtest.h>

#include "dates/date.h"
#include "graph/axis_dialog_fields.h"
#include "graph/graph_object.h"

using namespace torvix;

namespace {

_AXIS DefaultAxis(int axis) {
  CGraphObject graph;
  return graph.m_Axis[axis];
}

// An X axis with its settings as the dialog shows them, scaled as asked.
AxisDialogFields Fields(AXISTYPE type, AXISSCALE scaling, double lo, double hi) {
  _AXIS a = DefaultAxis(kAxisX);
  a.Type = type;
  a.Scaling = scaling;
  a.GPAxisMin = lo;
  a.GPAxisMax = hi;
  return LoadAxisFields(kAxisX, a);
}

bool SameAxisSettings(const _AXIS& a, const _AXIS& b) {
  return a.Type == b.Type && a.Scaling == b.Scaling && a.GPAxisMin == b.GPAxisMin && a.GPAxisMax == b.GPAxisMax &&
         a.TickMark.TickIncValue == b.TickMark.TickIncValue && a.TickMark.MinorTicks == b.TickMark.MinorTicks &&
         a.TickLabel.Notation == b.TickLabel.Notation && a.Pos == b.Pos && a.Direction == b.Direction;
}

}  // namespace

TEST(AxisDialogChecks, ALogAxisWithALimitOfZeroIsRefusedAndALinearOneAccepted) {
  AxisDialogFields f = Fields(AXIS_LOG, SCALE_RANGE, 0, 100);
  _AXIS target = DefaultAxis(kAxisX);
  const _AXIS before = target;
  const AxisFieldCheck check = SaveAxisFields(kAxisX, f, target);
  EXPECT_FALSE(check.ok);
  EXPECT_EQ(check.control, IDC_AXIS_MINIMUM);
  EXPECT_STREQ(check.message,
               "0.0 is INVALID Range for a LOG type Axis.\nMinimum: a LOG type Axis takes only values greater than 0.");
  EXPECT_TRUE(SameAxisSettings(target, before));

  f.type = AXIS_LINEAR;
  EXPECT_TRUE(SaveAxisFields(kAxisX, f, target).ok);
  EXPECT_EQ(target.GPAxisMin, 0.0);
  EXPECT_EQ(target.GPAxisMax, 100.0);
}

struct RefusedCase {
  const char* name;
  AXISTYPE type;
  AXISSCALE scaling;
  const char* minimum;
  const char* maximum;
  const char* increment;
  const char* minorTicks;
  UINT control;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class AxisDialogRefusals : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(AxisDialogRefusals, NameTheFieldAndItsRangeAndChangeNothing) {
  const RefusedCase& c = GetParam();
  AxisDialogFields f = Fields(c.type, c.scaling, 1, 100);
  f.minimum = c.minimum;
  f.maximum = c.maximum;
  f.tickIncrement = c.increment;
  f.minorTicks = c.minorTicks;
  _AXIS target = DefaultAxis(kAxisX);
  const _AXIS before = target;
  const AxisFieldCheck check = SaveAxisFields(kAxisX, f, target);
  EXPECT_FALSE(check.ok);
  EXPECT_EQ(check.control, c.control);
  EXPECT_STREQ(check.message, c.message);
  EXPECT_TRUE(SameAxisSettings(target, before));
}

constexpr const char* kIncrementMessage =
    "Minor Tick Increment: enter a value greater than 0 that gives at most 10,000 ticks from the Minimum to the "
    "Maximum (%s or more).";
constexpr const char* kMinorTicksMessage = "Minor Ticks per Major: enter a whole number from 1 to 10,000.";

std::string IncrementMessage(const char* least) {
  std::string m = kIncrementMessage;
  return m.replace(m.find("%s"), 2, least);
}
const std::string kIncrementFor100 = IncrementMessage("0.01");
const std::string kIncrementFor99 = IncrementMessage("0.0099");

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisDialogRefusals,
    ::testing::Values(
        RefusedCase{"NegativeLogMinimum", AXIS_LOG, SCALE_USER, "-5", "100", "1", "9", IDC_AXIS_MINIMUM,
                    "Minimum: a LOG type Axis takes only values greater than 0."},
        RefusedCase{"ZeroLogMaximum", AXIS_LOG, SCALE_RANGE, "1", "0", "1", "9", IDC_AXIS_MAXIMUM,
                    "0.0 is INVALID Range for a LOG type Axis.\nMaximum: a LOG type Axis takes only values greater "
                    "than 0."},
        RefusedCase{"LogMaximumNotAboveMinimum", AXIS_LOG, SCALE_RANGE, "100", "10", "1", "9", IDC_AXIS_MAXIMUM,
                    "Maximum: a LOG type Axis needs a value greater than the Minimum (100)."},
        RefusedCase{"MinimumNotANumber", AXIS_LINEAR, SCALE_RANGE, "abc", "100", "1", "5", IDC_AXIS_MINIMUM,
                    "Minimum: enter a number."},
        RefusedCase{"DateTextOnANumberAxis", AXIS_LINEAR, SCALE_RANGE, "0", "01/01/2000", "1", "5",
                    IDC_AXIS_MAXIMUM, "Maximum: enter a number."},
        RefusedCase{"DateMinimumNotADate", AXIS_DATE, SCALE_RANGE, "13/45/2000", "2451545", "1", "5",
                    IDC_AXIS_MINIMUM, "Minimum: enter a date as mm/dd/yyyy or a day number."},
        RefusedCase{"ZeroIncrement", AXIS_LINEAR, SCALE_USER, "0", "100", "0", "5", IDC_AXIS_TICK_INCREMENT,
                    kIncrementFor100.c_str()},
        RefusedCase{"NegativeIncrement", AXIS_LINEAR, SCALE_USER, "0", "100", "-2", "5", IDC_AXIS_TICK_INCREMENT,
                    kIncrementFor100.c_str()},
        RefusedCase{"IncrementGivingMoreThanTenThousandTicks", AXIS_LINEAR, SCALE_USER, "0", "100", "0.0099", "5",
                    IDC_AXIS_TICK_INCREMENT, kIncrementFor100.c_str()},
        RefusedCase{"TinyIncrementOnALogAxis", AXIS_LOG, SCALE_USER, "1", "100", "1e-9", "9", IDC_AXIS_TICK_INCREMENT,
                    kIncrementFor99.c_str()},
        RefusedCase{"ZeroMinorTicks", AXIS_LINEAR, SCALE_USER, "0", "100", "1", "0", IDC_AXIS_MINOR_TICKS,
                    kMinorTicksMessage},
        RefusedCase{"NegativeMinorTicks", AXIS_LINEAR, SCALE_USER, "0", "100", "1", "-3", IDC_AXIS_MINOR_TICKS,
                    kMinorTicksMessage},
        RefusedCase{"FractionalMinorTicks", AXIS_LINEAR, SCALE_USER, "0", "100", "1", "2.5", IDC_AXIS_MINOR_TICKS,
                    kMinorTicksMessage},
        RefusedCase{"TooManyMinorTicks", AXIS_LINEAR, SCALE_USER, "0", "100", "1", "10001", IDC_AXIS_MINOR_TICKS,
                    kMinorTicksMessage}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(AxisDialogChecks, TheLimitsOfIncrementAndMinorTicksAreAccepted) {
  AxisDialogFields f = Fields(AXIS_LINEAR, SCALE_USER, 0, 100);
  f.tickIncrement = "0.01";  // exactly 10,000 ticks
  f.minorTicks = "1";
  _AXIS target = DefaultAxis(kAxisX);
  ASSERT_TRUE(SaveAxisFields(kAxisX, f, target).ok);
  EXPECT_EQ(target.TickMark.TickIncValue, 0.01);
  EXPECT_EQ(target.TickMark.MinorTicks, 1);
  EXPECT_EQ(target.Scaling, SCALE_USER);
}

TEST(AxisDialogChecks, DisabledSettingsAreNotChecked) {
  // Automatic scaling sets limits, increment and minor ticks itself: a stored 0 does not trap
  // the user, and nothing of them changes.
  _AXIS a = DefaultAxis(kAxisX);
  a.Type = AXIS_LOG;
  a.GPAxisMin = 0;
  a.TickMark.MinorTicks = 0;
  a.TickMark.TickIncValue = 0;
  const AxisDialogFields f = LoadAxisFields(kAxisX, a);
  _AXIS target = a;
  ASSERT_TRUE(SaveAxisFields(kAxisX, f, target).ok);
  EXPECT_EQ(target.TickMark.MinorTicks, 0);
  EXPECT_EQ(target.TickMark.TickIncValue, 0);
  EXPECT_EQ(target.GPAxisMin, 0);
}

TEST(AxisDialogChecks, UnchangedFieldsGiveBackTheAxisExactly) {
  _AXIS a = DefaultAxis(kAxisY);
  a.Type = AXIS_LOG;
  a.Scaling = SCALE_USER;
  a.GPAxisMin = 0.0012345678901234;
  a.GPAxisMax = 123456.789;
  a.TickMark.TickIncValue = 12.5;
  a.TickMark.MinorTicks = 9;
  _AXIS target = a;
  ASSERT_TRUE(SaveAxisFields(kAxisY, LoadAxisFields(kAxisY, a), target).ok);
  EXPECT_TRUE(SameAxisSettings(target, a));
}

// A date axis shows whole days; limits in between (the adjustment buttons step by a tenth of
// the range) survive an OK that did not touch them, and an edited date is read as shown.
TEST(AxisDialogChecks, UnchangedDateLimitsKeepTheirFractionOfADay) {
  const double day = MDYToJulian(1, 1, 2000);
  _AXIS a = DefaultAxis(kAxisX);
  a.Type = AXIS_DATE;
  a.Scaling = SCALE_RANGE;
  a.GPAxisMin = day + 0.5;
  a.GPAxisMax = day + 40.25;
  AxisDialogFields f = LoadAxisFields(kAxisX, a);
  double shown = 0;
  ASSERT_TRUE(CDate::JulianValue(f.minimum, &shown));
  ASSERT_NE(shown, a.GPAxisMin);
  _AXIS target = a;
  ASSERT_TRUE(SaveAxisFields(kAxisX, f, target).ok);
  EXPECT_EQ(target.GPAxisMin, day + 0.5);
  EXPECT_EQ(target.GPAxisMax, day + 40.25);

  f.minimum = "01/03/2000";
  target = a;
  ASSERT_TRUE(SaveAxisFields(kAxisX, f, target).ok);
  EXPECT_EQ(target.GPAxisMin, day + 2);
  EXPECT_EQ(target.GPAxisMax, day + 40.25);
}

TEST(AxisDialogTypeChange, ZeroMinimumBecomesOneTenthOnALogAxis) {
  AxisDialogFields f = Fields(AXIS_LINEAR, SCALE_RANGE, 0, 100);
  ChangeAxisType(f, AXIS_LOG);
  EXPECT_STREQ(f.minimum, "0.1");
  EXPECT_STREQ(f.maximum, "100.");
  EXPECT_EQ(f.type, AXIS_LOG);
}

TEST(AxisDialogTypeChange, LimitsAreDatesOnlyOnADateAxis) {
  const double day = MDYToJulian(1, 1, 2000);
  AxisDialogFields f = Fields(AXIS_LINEAR, SCALE_RANGE, day, day + 31);
  ChangeAxisType(f, AXIS_DATE);
  EXPECT_STREQ(f.minimum, "01/01/2000");
  EXPECT_STREQ(f.maximum, "02/01/2000");
  ChangeAxisType(f, AXIS_LINEAR);
  EXPECT_STREQ(f.minimum, "2451545.");
  // A text that does not read is left for the check to report.
  f.maximum = "soon";
  ChangeAxisType(f, AXIS_DATE);
  EXPECT_STREQ(f.maximum, "soon");
  // On a date axis a day number is taken as well as a date.
  f.maximum = "2451600";
  _AXIS target = DefaultAxis(kAxisX);
  ASSERT_TRUE(SaveAxisFields(kAxisX, f, target).ok);
  EXPECT_EQ(target.GPAxisMin, day);
  EXPECT_EQ(target.GPAxisMax, 2451600);
}

TEST(AxisDialogTypeChange, TheIncrementFollowsBetweenTheEditAndTheDateList) {
  AxisDialogFields f = Fields(AXIS_LINEAR, SCALE_USER, 0, 1000);
  f.tickIncrement = "30.5";
  ChangeAxisType(f, AXIS_DATE);
  EXPECT_EQ(f.dateIncrement, 3);  // "Month"
  f.dateIncrement = 6;            // "Year"
  ChangeAxisType(f, AXIS_LINEAR);
  EXPECT_STREQ(f.tickIncrement, "365.");
}

TEST(AxisDialogFieldsLoad, TheDateIncrementListShowsTheLastEqualEntryOrDay) {
  struct Case {
    double days;
    int index;
  };
  for (const Case c : {Case{7.0, 0}, Case{7.8, 1}, Case{15.6, 2}, Case{1.0, 0}, Case{7300.0, 10}, Case{365.0, 6}}) {
    EXPECT_EQ(DateIncrementIndex(c.days), c.index) << c.days;
    if (c.days != 7.0) {
      EXPECT_EQ(DateIncrementDays(c.index), c.days);
    }
  }
}

TEST(AxisDialogFieldsLoad, EachNotationListShowsOnlyItsOwnKind) {
  struct Case {
    AXISTYPE type;
    NOTATION stored;
    int numberIndex;
    int dateIndex;
  };
  for (const Case c : {Case{AXIS_LINEAR, NOTATION_SCIENTIFIC, 1, 0}, Case{AXIS_LINEAR, NOTATION_YEAR, 0, 2},
                       Case{AXIS_DATE, NOTATION_YEARFRACTION, 0, 3}, Case{AXIS_DATE, NOTATION_DECIMAL, 0, 0}}) {
    _AXIS a = DefaultAxis(kAxisX);
    a.Type = c.type;
    a.TickLabel.Notation = c.stored;
    const AxisDialogFields f = LoadAxisFields(kAxisX, a);
    EXPECT_EQ(f.numberNotation, c.numberIndex) << c.stored;
    EXPECT_EQ(f.dateNotation, c.dateIndex) << c.stored;
  }
}

TEST(AxisDialogFieldsSave, NotationOrientationDigitsAndPlaceAreWrittenByAxis) {
  struct Case {
    int axis;
    AXISTYPE type;
    int numberIndex;
    int dateIndex;
    NOTATION saved;
    int position;
    int pos;
  };
  for (const Case c : {Case{kAxisX, AXIS_LINEAR, 1, 2, NOTATION_SCIENTIFIC, 1, 1},
                       Case{kAxisX2, AXIS_DATE, 1, 1, NOTATION_MY, 0, 0},
                       Case{kAxisY, AXIS_LOG, 0, 3, NOTATION_DECIMAL, 1, 2},
                       Case{kAxisY2, AXIS_DATE, 0, 3, NOTATION_YEARFRACTION, 0, 3}}) {
    _AXIS a = DefaultAxis(c.axis);
    a.Type = c.type;
    a.GPAxisMin = a.Type == AXIS_LOG ? 1 : 0;
    AxisDialogFields f = LoadAxisFields(c.axis, a);
    f.numberNotation = c.numberIndex;
    f.dateNotation = c.dateIndex;
    f.position = c.position;
    f.orientation = 1;
    f.digits = 3;
    f.majorGrid = 0;
    f.minorGrid = 1;
    ASSERT_TRUE(SaveAxisFields(c.axis, f, a).ok) << c.axis;
    EXPECT_EQ(a.TickLabel.Notation, c.saved) << c.axis;
    EXPECT_EQ(a.Pos, c.pos) << c.axis;
    EXPECT_EQ(a.TickLabel.Font.lfEscapement, 900);
    EXPECT_EQ(a.TickLabel.Font.lfOrientation, 900);
    EXPECT_EQ(a.TickLabel.NumDigits, 2);
    EXPECT_EQ(a.TickMark.MajorGrid, 0);
    EXPECT_EQ(a.TickMark.MinorGrid, 1);
  }
}

TEST(AxisDialogControls, IncrementsAreEnabledExactlyForUserScalingOfTheirKind) {
  struct Case {
    AXISTYPE type;
    AXISSCALE scaling;
    bool limits, minorTicks, tickIncShown, tickIncEnabled, dateIncShown, dateIncEnabled;
  };
  for (const Case c : {
           Case{AXIS_LINEAR, SCALE_AUTOMATIC, false, false, true, false, false, false},
           Case{AXIS_LOG, SCALE_RANGE, true, false, true, false, false, false},
           Case{AXIS_LOG, SCALE_USER, true, true, true, true, false, false},
           Case{AXIS_DATE, SCALE_AUTOMATIC, false, false, false, false, true, false},
           Case{AXIS_DATE, SCALE_RANGE, true, false, false, false, true, false},
           Case{AXIS_DATE, SCALE_USER, true, true, false, false, true, true},
       }) {
    const AxisControlStates s = AxisControls(kAxisX, Fields(c.type, c.scaling, 1, 10));
    SCOPED_TRACE(testing::Message() << "type " << c.type << " scaling " << c.scaling);
    EXPECT_EQ(s.limitsEnabled, c.limits);
    EXPECT_EQ(s.minorTicksEnabled, c.minorTicks);
    EXPECT_EQ(s.tickIncrementShown, c.tickIncShown);
    EXPECT_EQ(s.tickIncrementEnabled, c.tickIncEnabled);
    EXPECT_EQ(s.dateIncrementShown, c.dateIncShown);
    EXPECT_EQ(s.dateIncrementEnabled, c.dateIncEnabled);
    EXPECT_EQ(s.numberNotationShown, c.type != AXIS_DATE);
    EXPECT_EQ(s.dateNotationShown, c.type == AXIS_DATE);
  }
  EXPECT_TRUE(AxisControls(kAxisX2, Fields(AXIS_LINEAR, SCALE_USER, 0, 1)).positionShown);
  EXPECT_FALSE(AxisControls(kAxisY2, Fields(AXIS_LINEAR, SCALE_USER, 0, 1)).positionShown);
}

TEST(AxisDialogCaptions, FollowTheAxisNumber) {
  EXPECT_STREQ(AxisDialogCaption(0), "X Axis Attributes");
  EXPECT_STREQ(AxisDialogCaption(1), "Y Axis Attributes");
  EXPECT_STREQ(AxisDialogCaption(2), "Y Alternate Axis Attributes");
  EXPECT_STREQ(AxisDialogCaption(3), "X Alternate Axis Attributes");
  EXPECT_STREQ(AxisDialogCaption(7), "Axis Attributes");
  EXPECT_STREQ(AxisDirectionTexts(1)[0], "Bottom to Top");
  EXPECT_STREQ(AxisDirectionTexts(3)[1], "Right to Left");
}

TEST(AxisDialogChecks, WhatTheDialogAcceptsTheScalingDrawsWithinTheTickLimit) {
  struct Case {
    AXISTYPE type;
    const char *lo, *hi, *inc;
    double low, step;
  };
  for (const Case c : {Case{AXIS_LINEAR, "0", "100", "0.01", 0, 0.01}, Case{AXIS_LINEAR, "-50", "50", "0.5", -50, 0.5},
                       Case{AXIS_LOG, "1", "1000", "0.0999", 1, 0.0999}}) {
    AxisDialogFields f = Fields(c.type, SCALE_USER, 1, 10);
    f.minimum = c.lo;
    f.maximum = c.hi;
    f.tickIncrement = c.inc;
    _AXIS a = DefaultAxis(kAxisX);
    ASSERT_TRUE(SaveAxisFields(kAxisX, f, a).ok) << c.inc;
    double drawnMin = 0, drawnMax = 0;
    CGraphObject::CalcAxis(a.Type, 1, 2, a.Scaling, 10, &drawnMin, &drawnMax, &a.GPAxisMin, &a.GPAxisMax,
                           &a.TickMark);
    EXPECT_LE(a.TickMark.TotalTicks, kMostDialogTicks) << c.inc;
    EXPECT_EQ(a.TickMark.TickIncValue, c.step);
    EXPECT_EQ(drawnMin, c.low);
  }
}
