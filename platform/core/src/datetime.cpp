#include "core/datetime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/exceptions.h"

namespace {

constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

void AppendNumber(CString& out, long long value, int width, bool dropZeros) {
  out.AppendFormat("%0*lld", dropZeros ? 1 : width, value);
}

void AppendName(CString& out, const char* const* names, int index, int count, bool abbreviated) {
  if (index < 0 || index >= count) {
    out += '?';
    return;
  }
  if (abbreviated) {
    out.Append(names[index], 3);
  } else {
    out += names[index];
  }
}

void AppendTm(CString& out, const std::tm& tm, const char* format);

// One conversion; codes it does not know are copied as they stand.
void AppendConversion(CString& out, const std::tm& tm, char code, bool alternate) {
  const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
  const long long year = tm.tm_year + 1900LL;
  switch (code) {
    case 'a': AppendName(out, kDayNames, tm.tm_wday, 7, true); break;
    case 'A': AppendName(out, kDayNames, tm.tm_wday, 7, false); break;
    case 'b':
    case 'h': AppendName(out, kMonthNames, tm.tm_mon, 12, true); break;
    case 'B': AppendName(out, kMonthNames, tm.tm_mon, 12, false); break;
    case 'c': AppendTm(out, tm, alternate ? "%A, %B %#d, %Y %H:%M:%S" : "%m/%d/%y %H:%M:%S"); break;
    case 'C': AppendNumber(out, year / 100, 2, alternate); break;
    case 'd': AppendNumber(out, tm.tm_mday, 2, alternate); break;
    case 'D': AppendTm(out, tm, "%m/%d/%y"); break;
    case 'e': out.AppendFormat("%2d", tm.tm_mday); break;
    case 'F': AppendTm(out, tm, "%Y-%m-%d"); break;
    case 'H': AppendNumber(out, tm.tm_hour, 2, alternate); break;
    case 'I': AppendNumber(out, hour12, 2, alternate); break;
    case 'j': AppendNumber(out, tm.tm_yday + 1, 3, alternate); break;
    case 'm': AppendNumber(out, tm.tm_mon + 1, 2, alternate); break;
    case 'M': AppendNumber(out, tm.tm_min, 2, alternate); break;
    case 'n': out += '\n'; break;
    case 'p': out += tm.tm_hour < 12 ? "AM" : "PM"; break;
    case 'r': AppendTm(out, tm, "%I:%M:%S %p"); break;
    case 'R': AppendTm(out, tm, "%H:%M"); break;
    case 'S': AppendNumber(out, tm.tm_sec, 2, alternate); break;
    case 't': out += '\t'; break;
    case 'T':
    case 'X': AppendTm(out, tm, "%H:%M:%S"); break;
    case 'u': AppendNumber(out, tm.tm_wday == 0 ? 7 : tm.tm_wday, 1, alternate); break;
    case 'U': AppendNumber(out, (tm.tm_yday + 7 - tm.tm_wday) / 7, 2, alternate); break;
    case 'w': AppendNumber(out, tm.tm_wday, 1, alternate); break;
    case 'W': AppendNumber(out, (tm.tm_yday + 7 - (tm.tm_wday + 6) % 7) / 7, 2, alternate); break;
    case 'x': AppendTm(out, tm, alternate ? "%A, %B %#d, %Y" : "%m/%d/%y"); break;
    case 'y': AppendNumber(out, ((year % 100) + 100) % 100, 2, alternate); break;
    case 'Y': AppendNumber(out, year, 4, alternate); break;
    case 'z':
      if (tm.tm_zone) {
        const long offset = tm.tm_gmtoff;
        const long minutes = (offset < 0 ? -offset : offset) / 60;
        out.AppendFormat("%c%02ld%02ld", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
      }
      break;
    case 'Z':
      if (tm.tm_zone) out += tm.tm_zone;
      break;
    case '%': out += '%'; break;
    default:
      out += '%';
      if (alternate) out += '#';
      out += code;
  }
}

void AppendTm(CString& out, const std::tm& tm, const char* format) {
  for (const char* p = format; *p; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    const bool alternate = p[1] == '#';
    if (alternate) ++p;
    if (p[1] == '\0') {
      out += alternate ? "%#" : "%";
      break;
    }
    AppendConversion(out, tm, *++p, alternate);
  }
}

CString FormatTm(const std::tm& tm, const char* format) {
  CString out;
  if (format) AppendTm(out, tm, format);
  return out;
}

// ---- OLE dates

using Days = std::chrono::days;
using SysDays = std::chrono::sys_days;

constexpr SysDays kOleEpoch = SysDays{std::chrono::year{1899} / std::chrono::December / 30};
constexpr double kFirstOleDay = -657434;  // 1 Jan 100
constexpr double kLastOleDay = 2958465;   // 31 Dec 9999
constexpr long long kSecondsPerDay = 86400;

bool InOleRange(double dt) {
  if (!std::isfinite(dt)) return false;
  const double day = std::trunc(dt);
  return day >= kFirstOleDay && day <= kLastOleDay;
}

// The fields of an OLE date, rounded to the second; the time of day counts forwards from the
// day's start even before 1899, where the whole days are negative.
std::optional<std::tm> OleToTm(double dt) {
  if (!InOleRange(dt)) return std::nullopt;
  const double wholeDays = std::trunc(dt);
  long long seconds = std::llround(std::fabs(dt - wholeDays) * kSecondsPerDay);
  long long day = static_cast<long long>(wholeDays);
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++day;
  }
  const SysDays civilDay = kOleEpoch + Days{day};
  const std::chrono::year_month_day ymd{civilDay};
  const SysDays newYear = SysDays{ymd.year() / std::chrono::January / 1};
  std::tm tm{};
  tm.tm_year = static_cast<int>(ymd.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
  tm.tm_hour = static_cast<int>(seconds / 3600);
  tm.tm_min = static_cast<int>(seconds / 60 % 60);
  tm.tm_sec = static_cast<int>(seconds % 60);
  tm.tm_wday = static_cast<int>(std::chrono::weekday{civilDay}.c_encoding());
  tm.tm_yday = static_cast<int>((civilDay - newYear).count());
  return tm;
}

std::optional<double> TmFieldsToOle(int year, int month, int day, int hour, int minute, int second) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day < 0 ? 0 : day)}};
  if (!ymd.ok()) return std::nullopt;
  const double days = static_cast<double>((SysDays{ymd} - kOleEpoch).count());
  const double time = (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
  return days >= 0 ? days + time : days - time;
}

double OleToLinear(double dt) {
  if (dt >= 0) return dt;
  const double whole = std::trunc(dt);
  return whole - (dt - whole);
}

double LinearToOle(double linear) {
  if (linear >= 0) return linear;
  const double whole = std::floor(linear);
  return whole - (linear - whole);
}

// ---- Reading date texts

class DateTextReader {
 public:
  explicit DateTextReader(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (!text_.empty() && (text_.front() == ' ' || text_.front() == '\t')) text_.remove_prefix(1);
  }
  bool AtEnd() const { return text_.empty(); }
  std::string_view Rest() const { return text_; }
  char Peek() const { return text_.empty() ? '\0' : text_.front(); }
  bool Take(char c) {
    if (Peek() != c) return false;
    text_.remove_prefix(1);
    return true;
  }
  bool TakeWordNoCase(std::string_view word) {
    if (text_.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char c = text_[i];
      if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c) != word[i]) return false;
    }
    text_.remove_prefix(word.size());
    return true;
  }
  // Up to maxDigits decimal digits; the count read is given back.
  std::optional<int> Number(int maxDigits, int* digits = nullptr) {
    int n = 0, value = 0;
    while (n < maxDigits && Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (text_.front() - '0');
      text_.remove_prefix(1);
      ++n;
    }
    if (n == 0 || (Peek() >= '0' && Peek() <= '9')) return std::nullopt;
    if (digits) *digits = n;
    return value;
  }

 private:
  std::string_view text_;
};

struct DateParts {
  int year = 1899, month = 12, day = 30;
};
struct TimeParts {
  int hour = 0, minute = 0, second = 0;
};

int WidenYear(int year, int digits) {
  if (digits > 2) return year;
  return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<DateParts> ReadDate(DateTextReader& in) {
  int digits = 0;
  const auto first = in.Number(4, &digits);
  if (!first) return std::nullopt;
  const char separator = in.Peek();
  if (separator != '/' && separator != '-' && separator != '.') return std::nullopt;
  in.Take(separator);
  int secondDigits = 0;
  const auto second = in.Number(2, &secondDigits);
  if (!second || !in.Take(separator)) return std::nullopt;
  int thirdDigits = 0;
  const auto third = in.Number(digits == 4 ? 2 : 4, &thirdDigits);
  if (!third) return std::nullopt;
  if (digits == 4) return DateParts{*first, *second, *third};
  if (digits > 2 || thirdDigits == 3) return std::nullopt;
  return DateParts{WidenYear(*third, thirdDigits), *first, *second};
}

std::optional<TimeParts> ReadTime(DateTextReader& in) {
  TimeParts t;
  const auto hour = in.Number(2);
  if (!hour || !in.Take(':')) return std::nullopt;
  const auto minute = in.Number(2);
  if (!minute) return std::nullopt;
  t.hour = *hour;
  t.minute = *minute;
  if (in.Take(':')) {
    const auto second = in.Number(2);
    if (!second) return std::nullopt;
    t.second = *second;
  }
  in.SkipBlanks();
  const bool am = in.TakeWordNoCase("AM");
  const bool pm = !am && in.TakeWordNoCase("PM");
  if (am || pm) {
    if (t.hour < 1 || t.hour > 12) return std::nullopt;
    t.hour = t.hour % 12 + (pm ? 12 : 0);
  }
  return t;
}

// Whether the text ahead is a time (digits then ':') rather than a date.
bool TimeAhead(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i > 0 && i < text.size() && text[i] == ':';
}

std::optional<double> ReadDateTime(std::string_view text, DWORD flags) {
  DateTextReader in(text);
  in.SkipBlanks();
  DateParts date;
  TimeParts time;
  bool any = false;
  if (!TimeAhead(in.Rest())) {
    const auto read = ReadDate(in);
    if (!read) return std::nullopt;
    date = *read;
    any = true;
    if (!in.Take('T')) in.SkipBlanks();
  }
  if (!in.AtEnd()) {
    const auto read = ReadTime(in);
    if (!read) return std::nullopt;
    time = *read;
    any = true;
  }
  in.SkipBlanks();
  if (!any || !in.AtEnd()) return std::nullopt;
  if (flags & VAR_DATEVALUEONLY) time = TimeParts();
  if (flags & VAR_TIMEVALUEONLY) date = DateParts();
  return TmFieldsToOle(date.year, date.month, date.day, time.hour, time.minute, time.second);
}

}  // namespace

// ---- CTimeSpan

CString CTimeSpan::Format(const char* format) const {
  CString out;
  for (const char* p = format ? format : ""; *p; ++p) {
    if (*p != '%' || p[1] == '\0') {
      out += *p;
      continue;
    }
    switch (*++p) {
      case 'D': out.AppendFormat("%lld", static_cast<long long>(GetDays())); break;
      case 'H': out.AppendFormat("%02ld", static_cast<long>(GetHours())); break;
      case 'M': out.AppendFormat("%02ld", static_cast<long>(GetMinutes())); break;
      case 'S': out.AppendFormat("%02ld", static_cast<long>(GetSeconds())); break;
      case '%': out += '%'; break;
      default:
        out += '%';
        out += *p;
    }
  }
  return out;
}

// ---- CTime

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59) {
    AfxThrowInvalidArgException();
  }
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = dst;
  time_ = std::mktime(&tm);
  if (time_ == static_cast<std::time_t>(-1)) AfxThrowInvalidArgException();
}

std::tm* CTime::GetLocalTm(std::tm* out) const { return out ? localtime_r(&time_, out) : nullptr; }

std::tm* CTime::GetGmtTm(std::tm* out) const { return out ? gmtime_r(&time_, out) : nullptr; }

int CTime::LocalField(int std::tm::*field) const {
  std::tm tm{};
  return GetLocalTm(&tm) ? tm.*field : -1;
}

int CTime::GetYear() const {
  const int year = LocalField(&std::tm::tm_year);
  return year == -1 ? -1 : year + 1900;
}
int CTime::GetMonth() const { return LocalField(&std::tm::tm_mon) + 1; }
int CTime::GetDay() const { return LocalField(&std::tm::tm_mday); }
int CTime::GetHour() const { return LocalField(&std::tm::tm_hour); }
int CTime::GetMinute() const { return LocalField(&std::tm::tm_min); }
int CTime::GetSecond() const { return LocalField(&std::tm::tm_sec); }
int CTime::GetDayOfWeek() const { return LocalField(&std::tm::tm_wday) + 1; }

CString CTime::Format(const char* format) const {
  std::tm tm{};
  return GetLocalTm(&tm) ? FormatTm(tm, format) : CString();
}

CString CTime::FormatGmt(const char* format) const {
  std::tm tm{};
  return GetGmtTm(&tm) ? FormatTm(tm, format) : CString();
}

// ---- COleDateTime

COleDateTime COleDateTime::GetCurrentTime() { return COleDateTime(std::time(nullptr)); }

void COleDateTime::CheckRange() { m_status = InOleRange(m_dt) ? valid : invalid; }

COleDateTime& COleDateTime::operator=(DATE date) {
  m_dt = date;
  CheckRange();
  return *this;
}

COleDateTime& COleDateTime::operator=(std::time_t time) {
  std::tm tm{};
  if (!localtime_r(&time, &tm) ||
      SetDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec) != 0) {
    m_dt = 0;
    m_status = invalid;
  }
  return *this;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto dt = TmFieldsToOle(year, month, day, hour, minute, second);
  m_dt = dt.value_or(0);
  m_status = dt ? valid : invalid;
  return dt ? 0 : 1;
}

int COleDateTime::Field(int std::tm::*field, int offset) const {
  if (m_status != valid) return -1;
  const auto tm = OleToTm(m_dt);
  return tm ? (*tm).*field + offset : -1;
}

int COleDateTime::GetYear() const { return Field(&std::tm::tm_year, 1900); }
int COleDateTime::GetMonth() const { return Field(&std::tm::tm_mon, 1); }
int COleDateTime::GetDay() const { return Field(&std::tm::tm_mday, 0); }
int COleDateTime::GetHour() const { return Field(&std::tm::tm_hour, 0); }
int COleDateTime::GetMinute() const { return Field(&std::tm::tm_min, 0); }
int COleDateTime::GetSecond() const { return Field(&std::tm::tm_sec, 0); }
int COleDateTime::GetDayOfWeek() const { return Field(&std::tm::tm_wday, 1); }
int COleDateTime::GetDayOfYear() const { return Field(&std::tm::tm_yday, 1); }

bool COleDateTime::ParseDateTime(const char* text, DWORD flags, LCID) {
  const auto dt = text ? ReadDateTime(text, flags) : std::nullopt;
  m_dt = dt.value_or(0);
  m_status = dt ? valid : invalid;
  return dt.has_value();
}

CString COleDateTime::Format(DWORD flags, LCID) const {
  if (m_status == null) return CString();
  const auto tm = m_status == valid ? OleToTm(m_dt) : std::nullopt;
  if (!tm) return "Invalid DateTime";
  const bool midnight = tm->tm_hour == 0 && tm->tm_min == 0 && tm->tm_sec == 0;
  const bool epochDay = tm->tm_year == 1899 - 1900 && tm->tm_mon == 11 && tm->tm_mday == 30;
  if (flags & VAR_DATEVALUEONLY) return FormatTm(*tm, "%m/%d/%Y");
  if (flags & VAR_TIMEVALUEONLY) return FormatTm(*tm, "%H:%M:%S");
  if (epochDay && !midnight) return FormatTm(*tm, "%H:%M:%S");
  return FormatTm(*tm, midnight ? "%m/%d/%Y" : "%m/%d/%Y %H:%M:%S");
}

CString COleDateTime::Format(const char* format) const {
  if (m_status == null) return CString();
  const auto tm = m_status == valid ? OleToTm(m_dt) : std::nullopt;
  return tm ? FormatTm(*tm, format) : CString("Invalid DateTime");
}

double COleDateTime::Linear() const { return OleToLinear(m_dt); }

COleDateTime COleDateTime::operator+(COleDateTimeSpan span) const {
  COleDateTime sum;
  if (m_status != valid || span.m_status != COleDateTimeSpan::valid) {
    sum.m_status = invalid;
    return sum;
  }
  return COleDateTime(LinearToOle(Linear() + span.m_span));
}

COleDateTime COleDateTime::operator-(COleDateTimeSpan span) const {
  span.m_span = -span.m_span;
  return *this + span;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
  COleDateTimeSpan span(Linear() - other.Linear());
  if (m_status != valid || other.m_status != valid) span.m_status = COleDateTimeSpan::invalid;
  return span;
}
