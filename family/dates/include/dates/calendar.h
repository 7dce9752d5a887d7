#pragma once
// The civil (Gregorian) calendar over astronomical Julian day numbers: 01/01/2000 is day
// 2451545. Day numbers are whole days here; CDate maps a fractional value to its nearest day.
#include <cstdint>

namespace dates {

struct CivilDate {
  int year;
  int month;  // 1 to 12
  int day;    // 1 to 31
};

// The calendar the library reads and writes: years 1 to 9999.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr std::int64_t kFirstDayNumber = 1721426;  // 01/01/0001
constexpr std::int64_t kLastDayNumber = 5373484;   // 12/31/9999

bool IsLeapYear(int year);
// 28 to 31; 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);
// True for a real date of years 1 to 9999.
bool IsValidCivil(int year, int month, int day);

// Exact for any year the int range holds; the date need not be valid for the library.
std::int64_t DayNumberFromCivil(int year, int month, int day);
// Exact for any day number within about a million years of the present.
CivilDate CivilFromDayNumber(std::int64_t dayNumber);

// The whole day a day-number value stands for (the nearest whole day number, so that values
// a little off a whole day still name it); false for values that are not finite or lie
// outside years 1 to 9999.
bool NearestDay(double value, std::int64_t& day);

// Months counted from year 0 month 1: the difference of two such counts is a month span.
inline std::int64_t MonthIndex(const CivilDate& d) { return std::int64_t{d.year} * 12 + (d.month - 1); }

}  // namespace dates
