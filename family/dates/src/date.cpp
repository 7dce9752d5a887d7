#include "dates/date.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "date_text.h"

IMPLEMENT_DYNAMIC(CDate, CObject)

namespace {

constexpr unsigned kDefaultStyles = dates::kStyleMonthDayYear4;
constexpr int kDateTextSize = 16;

bool ReadText(const CString& text, unsigned styles, double& dayNumber, CString* message) {
  std::int64_t day = 0;
  std::string why;
  if (!dates::ParseDateText(text.str(), styles, day, why)) {
    if (message) *message = why;
    return false;
  }
  dayNumber = static_cast<double>(day);
  return true;
}

char* FormatIntoBuffer(double dayNumber, int style, char* buffer, char separator) {
  dates::FormatDateText(dayNumber, style, separator, buffer);
  return buffer;
}

const char* FormatInto(double dayNumber, int style, CString& out, char separator) {
  char text[kDateTextSize];
  dates::FormatDateText(dayNumber, style, separator, text);
  out = text;
  return out;
}

double FromCivilOrZero(int year, int month, int day) {
  return dates::IsValidCivil(year, month, day) ? static_cast<double>(dates::DayNumberFromCivil(year, month, day)) : 0.0;
}

}  // namespace

CDate::CDate(int dayNumber) : m_julian(dayNumber), m_validStyles(kDefaultStyles) {}
CDate::CDate(double dayNumber) : m_julian(dayNumber), m_validStyles(kDefaultStyles) {}
CDate::CDate(int year, int month, int day)
    : m_julian(FromCivilOrZero(year, month, day)), m_validStyles(kDefaultStyles) {}
CDate::CDate(const CString& text) : m_julian(0.0), m_validStyles(kDefaultStyles) { NewDate(text); }
CDate::CDate(const CDate& other) : CObject(other), m_julian(other.m_julian), m_validStyles(other.m_validStyles) {}
CDate::~CDate() = default;

CDate* CDate::operator=(const CDate& other) {
  m_julian = other.m_julian;
  return this;
}

CDate* CDate::operator=(double dayNumber) {
  m_julian = dayNumber;
  return this;
}

BOOL CDate::JulianValue(const CString& text, double* dayNumber) {
  double value = 0.0;
  if (!ReadText(text, kDefaultStyles, value, nullptr)) return FALSE;
  if (dayNumber) *dayNumber = value;
  return TRUE;
}

BOOL CDate::ValidateAndSet(const CString& text, CString* message) {
  return ReadText(text, m_validStyles, m_julian, message) ? TRUE : FALSE;
}

BOOL CDate::Validate(const CString& text, CString* message) {
  double ignored = 0.0;
  return ReadText(text, kDefaultStyles, ignored, message) ? TRUE : FALSE;
}

BOOL CDate::NewDate(const CString& text) { return ValidateAndSet(text, nullptr); }

void CDate::MakeStyleValid(DATE_STYLE style, int valid) {
  if (style < MMsDDsYYYY || style > MMsYY) return;
  const unsigned bit = 1u << style;
  m_validStyles = valid ? (m_validStyles | bit) : (m_validStyles & ~bit);
  m_validStyles |= kDefaultStyles;
}

BOOL CDate::IsStyleValid(DATE_STYLE style) const {
  return style >= MMsDDsYYYY && style <= MMsYY && ((m_validStyles >> style) & 1u) ? TRUE : FALSE;
}

const char* CDate::FmtMMsDDsYYYY(CString& out, char separator) const { return FmtMMsDDsYYYY(m_julian, out, separator); }
const char* CDate::FmtMMsDDsYY(CString& out, char separator) const { return FmtMMsDDsYY(m_julian, out, separator); }
const char* CDate::FmtMMsYYYY(CString& out, char separator) const { return FmtMMsYYYY(m_julian, out, separator); }
const char* CDate::FmtMMsYY(CString& out, char separator) const { return FmtMMsYY(m_julian, out, separator); }
char* CDate::FmtMMsDDsYYYY(char* buffer, char separator) const { return FmtMMsDDsYYYY(m_julian, buffer, separator); }
char* CDate::FmtMMsDDsYY(char* buffer, char separator) const { return FmtMMsDDsYY(m_julian, buffer, separator); }
char* CDate::FmtMMsYYYY(char* buffer, char separator) const { return FmtMMsYYYY(m_julian, buffer, separator); }
char* CDate::FmtMMsYY(char* buffer, char separator) const { return FmtMMsYY(m_julian, buffer, separator); }

const char* CDate::FmtMMsDDsYYYY(double dayNumber, CString& out, char separator) {
  return FormatInto(dayNumber, MMsDDsYYYY, out, separator);
}
const char* CDate::FmtMMsDDsYY(double dayNumber, CString& out, char separator) {
  return FormatInto(dayNumber, MMsDDsYY, out, separator);
}
const char* CDate::FmtMMsYYYY(double dayNumber, CString& out, char separator) {
  return FormatInto(dayNumber, MMsYYYY, out, separator);
}
const char* CDate::FmtMMsYY(double dayNumber, CString& out, char separator) {
  return FormatInto(dayNumber, MMsYY, out, separator);
}

char* CDate::FmtMMsDDsYYYY(double dayNumber, char* buffer, char separator) {
  return FormatIntoBuffer(dayNumber, MMsDDsYYYY, buffer, separator);
}
char* CDate::FmtMMsDDsYY(double dayNumber, char* buffer, char separator) {
  return FormatIntoBuffer(dayNumber, MMsDDsYY, buffer, separator);
}
char* CDate::FmtMMsYYYY(double dayNumber, char* buffer, char separator) {
  return FormatIntoBuffer(dayNumber, MMsYYYY, buffer, separator);
}
char* CDate::FmtMMsYY(double dayNumber, char* buffer, char separator) {
  return FormatIntoBuffer(dayNumber, MMsYY, buffer, separator);
}

const char* CDate::FmtYYYYFFFF(double dayNumber, CString& out, char separator) {
  char text[kDateTextSize];
  dates::FormatYearFraction(dayNumber, separator, text);
  out = text;
  return out;
}

char* CDate::FmtYYYYFFFF(double dayNumber, char* buffer, char separator) {
  dates::FormatYearFraction(dayNumber, separator, buffer);
  return buffer;
}

BOOL CDate::FormatStyle(double dayNumber, int style, CString& out, char separator) {
  if (style < MMsDDsYYYY || style > MMsYY) return FALSE;
  FormatInto(dayNumber, style, out, separator);
  return TRUE;
}

double CDate::Increment(double dayNumber, char unit, int count) {
  std::int64_t day = 0;
  if (!dates::NearestDay(dayNumber, day)) return dayNumber;
  std::int64_t months = 0;
  switch (unit) {
    case 'D':
      return dayNumber + count;
    case 'M':
      months = count;
      break;
    case 'Q':
      months = 3 * std::int64_t{count};
      break;
    case 'Y':
      months = 12 * std::int64_t{count};
      break;
    default:
      return dayNumber;
  }
  const dates::CivilDate from = dates::CivilFromDayNumber(day);
  const std::int64_t monthIndex = dates::MonthIndex(from) + months;
  if (monthIndex < 12 * std::int64_t{dates::kFirstYear} || monthIndex >= 12 * std::int64_t{dates::kLastYear + 1}) {
    return dayNumber;
  }
  const std::int64_t year = monthIndex / 12;
  const int month = static_cast<int>(monthIndex % 12) + 1;
  const int dayOfMonth = std::min(from.day, dates::DaysInMonth(static_cast<int>(year), month));
  const double fraction = dayNumber - static_cast<double>(day);
  return static_cast<double>(dates::DayNumberFromCivil(static_cast<int>(year), month, dayOfMonth)) + fraction;
}

double CDate::Decrement(double dayNumber, char unit, int count) { return Increment(dayNumber, unit, -count); }

BOOL CDate::DateValue(double dayNumber, int& year, int& month, int& day) {
  std::int64_t whole = 0;
  if (!dates::NearestDay(dayNumber, whole)) return FALSE;
  const dates::CivilDate date = dates::CivilFromDayNumber(whole);
  year = date.year;
  month = date.month;
  day = date.day;
  return TRUE;
}

int CDate::GetDay(double dayNumber) {
  int year = 0, month = 0, day = 0;
  DateValue(dayNumber, year, month, day);
  return day;
}

int CDate::GetMonth(double dayNumber) {
  int year = 0, month = 0, day = 0;
  DateValue(dayNumber, year, month, day);
  return month;
}

int CDate::GetYear(double dayNumber) {
  int year = 0, month = 0, day = 0;
  DateValue(dayNumber, year, month, day);
  return year;
}

BOOL CDate::SetDate(int year, int month, int day) {
  if (!dates::IsValidCivil(year, month, day)) return FALSE;
  m_julian = static_cast<double>(dates::DayNumberFromCivil(year, month, day));
  return TRUE;
}

void CDate::SetTo1stDayOfCurMonth() {
  int year = 0, month = 0, day = 0;
  if (DateValue(m_julian, year, month, day)) SetDate(year, month, 1);
}

int CDate::MonthSpan(double from, double to) {
  std::int64_t first = 0, last = 0;
  if (!dates::NearestDay(from, first) || !dates::NearestDay(to, last)) return 0;
  return static_cast<int>(dates::MonthIndex(dates::CivilFromDayNumber(last)) -
                          dates::MonthIndex(dates::CivilFromDayNumber(first)));
}

int CDate::DaysInMonth(int year, int month) { return dates::DaysInMonth(year, month); }

int CDate::DaysInMonth() const {
  int year = 0, month = 0, day = 0;
  return DateValue(m_julian, year, month, day) ? dates::DaysInMonth(year, month) : 0;
}

double MDYToJulian(int month, int day, int year) { return FromCivilOrZero(year, month, day); }
