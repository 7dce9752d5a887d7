#pragma once
// Reading and writing date texts; CDate's text members are thin layers over these.
#include <cstdint>
#include <string>
#include <string_view>

namespace dates {

// One bit per style, in the order of CDate::DATE_STYLE.
constexpr unsigned kStyleMonthDayYear4 = 1u << 0;
constexpr unsigned kStyleMonthDayYear2 = 1u << 1;
constexpr unsigned kStyleMonthYear4 = 1u << 2;
constexpr unsigned kStyleMonthYear2 = 1u << 3;

// Reads a date in one of the styles of `styles` (mm/dd/yyyy is always among them). Blanks
// around the text are ignored; the separator is '/', '-' or '\' and both must be the same.
// A month-and-year text stands for the first day of the month. On failure `message` says why.
bool ParseDateText(std::string_view text, unsigned styles, std::int64_t& dayNumber, std::string& message);

// Writes style 0 to 3 of a day number into `out` (at least 12 characters with the zero).
// Returns the length.
int FormatDateText(double dayNumber, int style, char separator, char* out);
// The year and four decimals of its part gone by, cut, with `separator` as the decimal point.
int FormatYearFraction(double dayNumber, char separator, char* out);

}  // namespace dates
