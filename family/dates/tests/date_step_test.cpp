// Calendar steps, month spans and the date's own setters and order.
#include <gtest/gtest.h>

#include <string>

#include "dates/date.h"

namespace {

double Day(const char* text) {
  double day = 0.0;
  EXPECT_TRUE(CDate::JulianValue(text, &day)) << text;
  return day;
}

std::string Text(double day) {
  CString text;
  CDate::FmtMMsDDsYYYY(day, text);
  return text.str();
}

struct Step {
  const char* from;
  char unit;
  int count;
  const char* to;
};

const Step kSteps[] = {
    {"01/31/2001", 'M', 1, "02/28/2001"},    {"01/31/2000", 'M', 1, "02/29/2000"},
    {"03/31/2001", 'M', -1, "02/28/2001"},   {"12/15/2001", 'M', 1, "01/15/2002"},
    {"01/15/2002", 'M', -1, "12/15/2001"},   {"08/31/2001", 'M', 6, "02/28/2002"},
    {"01/31/2001", 'M', 13, "02/28/2002"},   {"01/31/2001", 'M', 0, "01/31/2001"},
    {"05/31/2001", 'M', -24, "05/31/1999"},  {"02/29/2000", 'Y', 1, "02/28/2001"},
    {"02/29/2000", 'Y', 4, "02/29/2004"},    {"02/29/2000", 'Y', -1, "02/28/1999"},
    {"02/29/2000", 'Y', -100, "02/28/1900"}, {"11/30/2001", 'Q', 1, "02/28/2002"},
    {"05/31/2001", 'Q', -1, "02/28/2001"},   {"01/15/2001", 'Q', 4, "01/15/2002"},
    {"01/01/2000", 'D', 366, "01/01/2001"},  {"03/01/2000", 'D', -1, "02/29/2000"},
    {"03/01/1900", 'D', -1, "02/28/1900"},   {"12/31/1999", 'D', 1, "01/01/2000"},
    {"01/01/2001", 'D', -366, "01/01/2000"},
};

TEST(DateStepTest, StepsForwardAndBack) {
  for (const Step& s : kSteps) {
    SCOPED_TRACE(testing::Message() << s.from << " " << s.unit << " " << s.count);
    EXPECT_EQ(Text(CDate::Increment(Day(s.from), s.unit, s.count)), s.to);
    EXPECT_EQ(Text(CDate::Decrement(Day(s.from), s.unit, -s.count)), s.to);
  }
}

TEST(DateStepTest, MonthlyStepsFromAMonthEndFollowTheCalendar) {
  // Stepping n months from the 31st each time from the same start keeps month ends.
  const double start = Day("01/31/2001");
  const char* ends[] = {"01/31/2001", "02/28/2001", "03/31/2001", "04/30/2001", "05/31/2001", "06/30/2001",
                        "07/31/2001", "08/31/2001", "09/30/2001", "10/31/2001", "11/30/2001", "12/31/2001"};
  for (int n = 0; n < 12; ++n) EXPECT_EQ(Text(CDate::Increment(start, 'M', n)), ends[n]) << n;
}

TEST(DateStepTest, OtherUnitsAndDaysOutsideTheCalendarStayPut) {
  const double day = Day("06/15/2001");
  EXPECT_EQ(CDate::Increment(day, 'W', 3), day);
  EXPECT_EQ(CDate::Increment(day, 'm', 3), day);
  EXPECT_EQ(CDate::Increment(0.0, 'M', 1), 0.0);
  EXPECT_EQ(CDate::Increment(DBL_MAX, 'D', 1), DBL_MAX);
  const double lastMonth = Day("12/15/9999");
  EXPECT_EQ(CDate::Increment(lastMonth, 'M', 1), lastMonth);
  EXPECT_EQ(CDate::Increment(Day("01/15/0001"), 'Y', -1), Day("01/15/0001"));
  EXPECT_EQ(CDate::Increment(day, 'Y', 2000000000), day);
}

TEST(DateStepTest, StepsKeepTheFractionOfADay) {
  EXPECT_EQ(CDate::Increment(2451545.25, 'M', 1), 2451576.25);
  EXPECT_EQ(CDate::Increment(2451545.25, 'D', 2), 2451547.25);
}

TEST(DateStepTest, MonthSpans) {
  struct Case {
    const char* from;
    const char* to;
    int months;
  };
  const Case cases[] = {{"03/31/2001", "04/01/2001", 1},  {"01/01/2001", "01/31/2001", 0},
                        {"12/31/2000", "01/01/2001", 1},  {"01/15/2001", "01/15/2000", -12},
                        {"02/01/1999", "05/01/2001", 27}, {"02/28/2001", "03/01/2001", 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CDate::MonthSpan(Day(c.from), Day(c.to)), c.months) << c.from << " " << c.to;
    EXPECT_EQ(CDate(Day(c.from)).MonthSpan(CDate(Day(c.to))), c.months);
  }
  EXPECT_EQ(CDate::MonthSpan(0.0, Day("01/01/2001")), 0);
}

TEST(DateStepTest, SettersLeaveTheDateOnImpossibleInput) {
  CDate date(2001, 5, 20);
  EXPECT_TRUE(date.SetDate(2004, 2, 29));
  EXPECT_EQ(Text(date.JulianValue()), "02/29/2004");
  EXPECT_FALSE(date.SetDate(2003, 2, 29));
  EXPECT_FALSE(date.SetDate(2003, 0, 1));
  EXPECT_FALSE(date.SetDate(10000, 1, 1));
  EXPECT_EQ(Text(date.JulianValue()), "02/29/2004");
  date.SetTo1stDayOfCurMonth();
  EXPECT_EQ(Text(date.JulianValue()), "02/01/2004");
  CDate outside(0);
  outside.SetTo1stDayOfCurMonth();
  EXPECT_EQ(outside.JulianValue(), 0.0);
}

TEST(DateStepTest, OrderAndCopies) {
  const CDate early(2000, 1, 1), late(2000, 1, 2);
  EXPECT_TRUE(early < late);
  EXPECT_TRUE(early <= late);
  EXPECT_TRUE(late > early);
  EXPECT_TRUE(late >= early);
  EXPECT_TRUE(early <= CDate(2451545.0));
  EXPECT_TRUE(early >= CDate(2451545.0));
  EXPECT_FALSE(early < CDate(2451545.0));
  EXPECT_TRUE(CDate(1) != early);

  // A copy reads what the original reads; an assignment gives only the day.
  CDate shortYears(0);
  shortYears.MakeStyleValid(CDate::MMsDDsYY, 1);
  CDate copy(shortYears);
  EXPECT_TRUE(copy.NewDate("01/02/03"));
  CDate assigned(0);
  EXPECT_EQ(assigned = shortYears, &assigned);
  EXPECT_FALSE(assigned.NewDate("01/02/03"));
  EXPECT_EQ(assigned = 2451545.0, &assigned);
  EXPECT_EQ(assigned, early);
  EXPECT_TRUE(assigned.IsKindOf(RUNTIME_CLASS(CDate)));
}

}  // namespace
