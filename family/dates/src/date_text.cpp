#include "date_text.h"

#include <array>
#include <cstring>

#include "dates/calendar.h"

namespace dates {

namespace {

constexpr std::array<const char*, 4> kStyleForms = {"mm/dd/yyyy", "mm/dd/yy", "mm/yyyy", "mm/yy"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
// Two-digit years below this are 20xx, the others 19xx.
constexpr int kTwoDigitYearPivot = 50;
// A longer text is shortened in messages.
constexpr std::size_t kQuotedTextLimit = 40;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == '/' || c == '-' || c == '\\'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  if (text.size() > kQuotedTextLimit) {
    quoted.append(text.substr(0, kQuotedTextLimit)).append("...");
  } else {
    quoted.append(text);
  }
  return quoted + "\"";
}

// "mm/dd/yyyy", "mm/dd/yyyy or mm/dd/yy", "mm/dd/yyyy, mm/dd/yy or mm/yyyy", ...
std::string AcceptedForms(unsigned styles) {
  std::string forms;
  int listed = 0;
  int total = 0;
  for (std::size_t s = 0; s < kStyleForms.size(); ++s) total += (styles >> s) & 1u;
  for (std::size_t s = 0; s < kStyleForms.size(); ++s) {
    if (!((styles >> s) & 1u)) continue;
    if (listed > 0) forms += listed == total - 1 ? " or " : ", ";
    forms += kStyleForms[s];
    ++listed;
  }
  return forms;
}

struct Fields {
  int count = 0;
  std::array<std::string_view, 3> text;
};

// Splits digits separated by one kind of separator; false when the text has another shape.
bool SplitFields(std::string_view text, Fields& fields) {
  char separator = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && IsDigit(text[i])) continue;
    if (i < text.size()) {
      if (!IsSeparator(text[i]) || (separator != 0 && text[i] != separator)) return false;
      separator = text[i];
    }
    if (i == start || fields.count == 3) return false;
    fields.text[fields.count++] = text.substr(start, i - start);
    start = i + 1;
  }
  return fields.count >= 2;
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

int StyleOf(const Fields& fields) {
  const std::size_t yearDigits = fields.text[fields.count - 1].size();
  const bool withDay = fields.count == 3;
  if (yearDigits == 4) return withDay ? 0 : 2;
  if (yearDigits == 2) return withDay ? 1 : 3;
  return -1;
}

bool ShortField(std::string_view field) { return !field.empty() && field.size() <= 2; }

char* WriteDigits(char* out, int value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + width;
}

}  // namespace

bool ParseDateText(std::string_view text, unsigned styles, std::int64_t& dayNumber, std::string& message) {
  styles |= kStyleMonthDayYear4;
  const std::string_view trimmed = TrimBlanks(text);
  const std::string asked = "Enter the date as " + AcceptedForms(styles) + ".";
  if (trimmed.empty()) {
    message = "No date was entered. " + asked;
    return false;
  }
  Fields fields;
  const int style = SplitFields(trimmed, fields) ? StyleOf(fields) : -1;
  const bool shortFields = ShortField(fields.text[0]) && (fields.count == 2 || ShortField(fields.text[1]));
  if (style < 0 || !shortFields || !((styles >> style) & 1u)) {
    message = Quoted(trimmed) + " is not a date. " + asked;
    return false;
  }
  const int month = Number(fields.text[0]);
  const int day = fields.count == 3 ? Number(fields.text[1]) : 1;
  int year = Number(fields.text[fields.count - 1]);
  if (fields.text[fields.count - 1].size() == 2) year += year < kTwoDigitYearPivot ? 2000 : 1900;

  const std::string notADate = Quoted(trimmed) + " is not a date: ";
  if (month < 1 || month > 12) {
    message = notADate + "the month must be from 1 to 12.";
    return false;
  }
  if (year < kFirstYear || year > kLastYear) {
    message = notADate + "the year must be from 1 to 9999.";
    return false;
  }
  const int days = DaysInMonth(year, month);
  if (day < 1 || day > days) {
    message = notADate + "the day must be from 1 to " + std::to_string(days) + " in " + kMonthNames[month - 1] + " " +
              std::to_string(year) + ".";
    return false;
  }
  dayNumber = DayNumberFromCivil(year, month, day);
  return true;
}

int FormatDateText(double dayNumber, int style, char separator, char* out) {
  const bool withDay = style == 0 || style == 1;
  const int yearDigits = style == 0 || style == 2 ? 4 : 2;
  std::int64_t day = 0;
  char* p = out;
  if (!NearestDay(dayNumber, day)) {
    const char* unknown = withDay ? (yearDigits == 4 ? "\?\?/\?\?/\?\?\?\?" : "\?\?/\?\?/\?\?")
                                  : (yearDigits == 4 ? "\?\?/\?\?\?\?" : "\?\?/\?\?");
    for (const char* q = unknown; *q; ++q) *p++ = *q == '/' ? separator : *q;
    *p = '\0';
    return static_cast<int>(p - out);
  }
  const CivilDate date = CivilFromDayNumber(day);
  p = WriteDigits(p, date.month, 2);
  *p++ = separator;
  if (withDay) {
    p = WriteDigits(p, date.day, 2);
    *p++ = separator;
  }
  p = WriteDigits(p, yearDigits == 4 ? date.year : date.year % 100, yearDigits);
  *p = '\0';
  return static_cast<int>(p - out);
}

int FormatYearFraction(double dayNumber, char separator, char* out) {
  std::int64_t day = 0;
  if (!NearestDay(dayNumber, day)) {
    std::strcpy(out, "\?\?\?\?.\?\?\?\?");
    out[4] = separator;
    return 9;
  }
  const CivilDate date = CivilFromDayNumber(day);
  const std::int64_t dayOfYear = day - DayNumberFromCivil(date.year, 1, 1);
  const int daysInYear = IsLeapYear(date.year) ? 366 : 365;
  const int tenThousandths = static_cast<int>(dayOfYear * 10000 / daysInYear);
  char* p = WriteDigits(out, date.year, 4);
  *p++ = separator;
  p = WriteDigits(p, tenThousandths, 4);
  *p = '\0';
  return static_cast<int>(p - out);
}

}  // namespace dates
