#pragma once
// Calendar times. CTime counts seconds since 1970 and shows them in local time; COleDateTime
// holds the OLE date, days since 30 Dec 1899 as a double with the time of day as the fraction.
// Format takes strftime's codes but always speaks the "C" locale, whatever the process locale;
// '#' after '%' drops leading zeros (and gives the long date for %#x and %#c).
#include <compare>
#include <ctime>

#include "core/cstring.h"

using DATE = double;
using LCID = DWORD;

// Flags of COleDateTime::ParseDateTime and Format.
constexpr DWORD VAR_TIMEVALUEONLY = 0x00000001;
constexpr DWORD VAR_DATEVALUEONLY = 0x00000002;

class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(std::time_t seconds) : seconds_(seconds) {}
  CTimeSpan(LONG days, int hours, int minutes, int seconds)
      : seconds_(((static_cast<std::time_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

  LONGLONG GetDays() const { return seconds_ / 86400; }
  LONGLONG GetTotalHours() const { return seconds_ / 3600; }
  LONG GetHours() const { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
  LONGLONG GetTotalMinutes() const { return seconds_ / 60; }
  LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
  LONGLONG GetTotalSeconds() const { return seconds_; }
  LONG GetSeconds() const { return static_cast<LONG>(seconds_ - GetTotalMinutes() * 60); }
  std::time_t GetTimeSpan() const { return seconds_; }
  // %D days, %H hours, %M minutes, %S seconds of the span, %% a percent sign.
  CString Format(const char* format) const;

  CTimeSpan operator+(CTimeSpan o) const { return seconds_ + o.seconds_; }
  CTimeSpan operator-(CTimeSpan o) const { return seconds_ - o.seconds_; }
  CTimeSpan& operator+=(CTimeSpan o) { seconds_ += o.seconds_; return *this; }
  CTimeSpan& operator-=(CTimeSpan o) { seconds_ -= o.seconds_; return *this; }
  CTimeSpan operator-() const { return -seconds_; }
  friend bool operator==(CTimeSpan, CTimeSpan) = default;
  friend auto operator<=>(CTimeSpan, CTimeSpan) = default;

 private:
  std::time_t seconds_ = 0;
};

class CTime {
 public:
  static CTime GetCurrentTime();

  CTime() = default;
  CTime(std::time_t time) : time_(time) {}
  // Local time; dst < 0 lets the C library decide whether daylight saving applies. Fields out
  // of range (year before 1900, month 1..12, day 1..31, hour 0..23, minute and second 0..59)
  // throw CInvalidArgException; a day past the month's end runs into the next month.
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

  std::time_t GetTime() const { return time_; }
  // The broken-down time, or nullptr when the time cannot be shown.
  std::tm* GetLocalTm(std::tm* out) const;
  std::tm* GetGmtTm(std::tm* out) const;
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  // 1 = Sunday .. 7 = Saturday.
  int GetDayOfWeek() const;

  // Local and UTC texts; empty when the time cannot be shown.
  CString Format(const char* format) const;
  CString FormatGmt(const char* format) const;

  CTimeSpan operator-(CTime o) const { return time_ - o.time_; }
  CTime operator+(CTimeSpan s) const { return time_ + s.GetTimeSpan(); }
  CTime operator-(CTimeSpan s) const { return time_ - s.GetTimeSpan(); }
  CTime& operator+=(CTimeSpan s) { time_ += s.GetTimeSpan(); return *this; }
  CTime& operator-=(CTimeSpan s) { time_ -= s.GetTimeSpan(); return *this; }
  friend bool operator==(CTime, CTime) = default;
  friend auto operator<=>(CTime, CTime) = default;

 private:
  int LocalField(int std::tm::*field) const;
  std::time_t time_ = 0;
};

class COleDateTimeSpan {
 public:
  enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTimeSpan() = default;
  COleDateTimeSpan(double days) : m_span(days) {}
  COleDateTimeSpan(LONG days, int hours, int minutes, int seconds)
      : m_span(days + (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0) {}

  DateTimeSpanStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeSpanStatus status) { m_status = status; }
  double GetTotalDays() const { return m_span; }
  double GetTotalHours() const { return m_span * 24; }
  double GetTotalMinutes() const { return m_span * 1440; }
  double GetTotalSeconds() const { return m_span * 86400; }
  operator double() const { return m_span; }

  double m_span = 0;
  DateTimeSpanStatus m_status = valid;
};

class COleDateTime {
 public:
  enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

  // Now, in local time, to the second.
  static COleDateTime GetCurrentTime();

  COleDateTime() = default;
  COleDateTime(DATE date) : m_dt(date) { CheckRange(); }
  COleDateTime(std::time_t time) { *this = time; }
  COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
  }
  COleDateTime& operator=(DATE date);
  // Local time of the moment.
  COleDateTime& operator=(std::time_t time);

  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }
  operator DATE() const { return m_dt; }

  // 0 on success; 1, with the status invalid, when a field is out of range (year 100..9999,
  // a day of that month, hour 0..23, minute and second 0..59).
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
  int SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }

  // The fields, rounded to the nearest second; -1 when the date is not valid.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday .. 7 = Saturday
  int GetDayOfYear() const;  // 1 = 1 January

  // Reads "mm/dd/yyyy" (also '-' or '.' between the parts, two-digit years as 1930..2029),
  // "yyyy-mm-dd", and either followed by a time "hh:mm[:ss]" with an optional AM or PM; a time
  // alone lies on 30 Dec 1899. Flags take only the date or only the time. Text that does not
  // read sets the date to 0 and the status invalid and returns false.
  bool ParseDateTime(const char* text, DWORD flags = 0, LCID locale = 0);

  // "mm/dd/yyyy hh:mm:ss", leaving out the time at midnight and the date on 30 Dec 1899 (or as
  // the flags ask); "Invalid DateTime" when invalid, empty when null.
  CString Format(DWORD flags = 0, LCID locale = 0) const;
  CString Format(const char* format) const;

  COleDateTime operator+(COleDateTimeSpan span) const;
  COleDateTime operator-(COleDateTimeSpan span) const;
  COleDateTime& operator+=(COleDateTimeSpan span) { return *this = *this + span; }
  COleDateTime& operator-=(COleDateTimeSpan span) { return *this = *this - span; }
  COleDateTimeSpan operator-(const COleDateTime& other) const;

  // Dates before 1899 count their time of day forwards, so order goes by the linear value.
  friend bool operator==(const COleDateTime& a, const COleDateTime& b) {
    return a.m_status == b.m_status && a.Linear() == b.Linear();
  }
  friend std::partial_ordering operator<=>(const COleDateTime& a, const COleDateTime& b) {
    return a.Linear() <=> b.Linear();
  }

  DATE m_dt = 0;
  DateTimeStatus m_status = valid;

 private:
  void CheckRange();
  double Linear() const;
  int Field(int std::tm::*field, int offset) const;
};
