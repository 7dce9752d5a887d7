#pragma once
// The calendar step that a date axis's tick length names: 1.0 a day, 7.8 a week, 15.6 two
// weeks, 30.5 a month, 91.25 a quarter, 182.5 two quarters, 365 a year, 730, 1825, 3650 and
// 7300 two, five, ten and twenty years. Any other length steps by that many whole days; FALSE
// when that is less than one day.

namespace torvix {

bool DateTickStep(double tickLength, char* unit, int* count);

}  // namespace torvix
