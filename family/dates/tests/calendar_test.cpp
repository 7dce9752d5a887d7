// Day numbers of the civil calendar: fixed points of the Julian day count and the whole range.
#include "dates/calendar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dates/date.h"

namespace {

struct KnownDay {
  int year, month, day;
  std::int64_t dayNumber;
};

// Julian day numbers as astronomy tables give them (noon of the civil date).
constexpr KnownDay kKnownDays[] = {
    {2000, 1, 1, 2451545},    // the origin the system's files and plots rely on
    {1899, 12, 31, 2415020},  // where the databases' day counts start
    {1970, 1, 1, 2440588},   {1582, 10, 15, 2299161}, {2000, 2, 29, 2451604},  {2000, 3, 1, 2451605},
    {1900, 3, 1, 2415080},   {1, 1, 1, 1721426},      {9999, 12, 31, 5373484}, {2024, 12, 31, 2460676},
};

TEST(CalendarTest, KnownDayNumbersBothWays) {
  for (const KnownDay& k : kKnownDays) {
    SCOPED_TRACE(k.dayNumber);
    EXPECT_EQ(dates::DayNumberFromCivil(k.year, k.month, k.day), k.dayNumber);
    const dates::CivilDate d = dates::CivilFromDayNumber(k.dayNumber);
    EXPECT_EQ(d.year, k.year);
    EXPECT_EQ(d.month, k.month);
    EXPECT_EQ(d.day, k.day);
    EXPECT_EQ(CDate(k.year, k.month, k.day).JulianValue(), static_cast<double>(k.dayNumber));
    EXPECT_EQ(MDYToJulian(k.month, k.day, k.year), static_cast<double>(k.dayNumber));
  }
}

// Every day of the calendar follows the one before: no gap or repeat at any month or year end.
TEST(CalendarTest, EveryDayOfTheCalendarFollowsTheDayBefore) {
  dates::CivilDate previous = dates::CivilFromDayNumber(dates::kFirstDayNumber);
  ASSERT_EQ(previous.year, 1);
  for (std::int64_t n = dates::kFirstDayNumber + 1; n <= dates::kLastDayNumber; ++n) {
    const dates::CivilDate d = dates::CivilFromDayNumber(n);
    const bool nextDay = d.year == previous.year && d.month == previous.month && d.day == previous.day + 1;
    const bool nextMonth = d.year == previous.year && d.month == previous.month + 1 && d.day == 1 &&
                           previous.day == dates::DaysInMonth(previous.year, previous.month);
    const bool nextYear =
        d.year == previous.year + 1 && d.month == 1 && d.day == 1 && previous.month == 12 && previous.day == 31;
    ASSERT_TRUE(nextDay || nextMonth || nextYear) << n;
    ASSERT_EQ(dates::DayNumberFromCivil(d.year, d.month, d.day), n);
    previous = d;
  }
  EXPECT_EQ(previous.year, 9999);
}

TEST(CalendarTest, DaysInMonthAndLeapYears) {
  struct Case {
    int year, month, days;
  };
  const Case cases[] = {{2001, 1, 31},  {2001, 2, 28},  {2000, 2, 29}, {1900, 2, 28}, {2004, 2, 29},
                        {2100, 2, 28},  {2400, 2, 29},  {2001, 4, 30}, {2001, 6, 30}, {2001, 9, 30},
                        {2001, 11, 30}, {2001, 12, 31}, {2001, 0, 0},  {2001, 13, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CDate::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
  EXPECT_EQ(CDate(2000, 2, 10).DaysInMonth(), 29);
  EXPECT_EQ(CDate(1.0).DaysInMonth(), 0);
}

TEST(CalendarTest, FractionalDayNumbersNameTheNearestDay) {
  EXPECT_EQ(CDate::GetDay(2451545.0), 1);
  EXPECT_EQ(CDate::GetDay(2451544.9999999), 1);
  EXPECT_EQ(CDate::GetDay(2451545.4999), 1);
  EXPECT_EQ(CDate::GetDay(2451545.5), 2);
  int year = 0, month = 0, day = 0;
  EXPECT_TRUE(CDate::DateValue(2451604.2, year, month, day));
  EXPECT_EQ(year, 2000);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(day, 29);
}

TEST(CalendarTest, DayNumbersOutsideTheCalendarHaveNoParts) {
  for (double outside : {0.0, 1.0, -5.0, 1721425.0, 5373485.0, 1e300, -1e300, DBL_MAX, DBL_MIN}) {
    int year = 7, month = 7, day = 7;
    EXPECT_FALSE(CDate::DateValue(outside, year, month, day)) << outside;
    EXPECT_EQ(year, 7);
    EXPECT_EQ(CDate::GetYear(outside), 0);
    EXPECT_EQ(CDate::GetMonth(outside), 0);
    EXPECT_EQ(CDate::GetDay(outside), 0);
  }
  int year = 0, month = 0, day = 0;
  EXPECT_FALSE(CDate::DateValue(std::nan(""), year, month, day));
  EXPECT_FALSE(CDate::DateValue(HUGE_VAL, year, month, day));
}

TEST(CalendarTest, ImpossibleCivilDatesGiveDayNumberZero) {
  EXPECT_EQ(CDate(2001, 2, 29).JulianValue(), 0.0);
  EXPECT_EQ(CDate(2001, 13, 1).JulianValue(), 0.0);
  EXPECT_EQ(CDate(0, 1, 1).JulianValue(), 0.0);
  EXPECT_EQ(MDYToJulian(4, 31, 2001), 0.0);
}

}  // namespace
