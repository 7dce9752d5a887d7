#pragma once
// CDate: a calendar date held as its astronomical Julian day number (01/01/2000 is 2451545),
// the origin every module of the system uses. Dates are read and written as "mm/dd/yyyy" and,
// when a date is told to accept them, in the shorter styles; steps go by days, months,
// quarters and years.
//
// A day-number value that is not whole stands for its nearest whole day (x.5 for the later
// one). The calendar runs from 01/01/0001 to 12/31/9999; a value outside it formats as
// question marks and is left as it is by the steps.
#include <cstdint>

#include "core/cstring.h"
#include "core/object.h"
#include "dates/calendar.h"

class CDate : public CObject {
  DECLARE_DYNAMIC(CDate)

 public:
  // The four text styles, in this order: mm/dd/yyyy, mm/dd/yy, mm/yyyy, mm/yy.
  enum DATE_STYLE { MMsDDsYYYY = 0, MMsDDsYY = 1, MMsYYYY = 2, MMsYY = 3 };

  // The day number given (callers pass 0 or 1 for a date they set before reading it; a date
  // of day number 1 is never a real date, so it also serves as "not set").
  explicit CDate(int dayNumber = 0);
  CDate(double dayNumber);
  // The date of a year, month (1 to 12) and day; an impossible date gives day number 0.
  CDate(int year, int month, int day);
  // The date of a "mm/dd/yyyy" text; a text that is not a date gives day number 0.
  explicit CDate(const CString& text);
  CDate(const CDate& other);
  ~CDate() override;

  // Assignment sets the day number only; the date keeps the input styles it accepts.
  CDate* operator=(const CDate& other);
  CDate* operator=(double dayNumber);

  double JulianValue() const { return m_julian; }
  // Nonzero when the text is a date in the style mm/dd/yyyy; its day number is stored.
  static BOOL JulianValue(const CString& text, double* dayNumber);

  // Nonzero when the text is a date in a style this date accepts; the date takes it. On
  // failure the message (when asked for) says why, and the date is unchanged.
  BOOL ValidateAndSet(const CString& text, CString* message);
  // The same test for the style mm/dd/yyyy, setting nothing; the message may be null.
  static BOOL Validate(const CString& text, CString* message = nullptr);
  // Takes a text in a style this date accepts (mm/dd/yyyy always); zero and unchanged when the
  // text is not a date.
  BOOL NewDate(const CString& text);
  // Adds (valid nonzero) or removes a style from those this date reads. mm/dd/yyyy is always
  // read; two-digit years 00 to 49 are 2000 to 2049, 50 to 99 are 1950 to 1999.
  void MakeStyleValid(DATE_STYLE style, int valid);
  BOOL IsStyleValid(DATE_STYLE style) const;

  // Formatters: the text goes into `out` (or a buffer of at least 12 characters) and is
  // returned. Day numbers outside the calendar give question marks in the same shape.
  const char* FmtMMsDDsYYYY(CString& out, char separator = '/') const;
  const char* FmtMMsDDsYY(CString& out, char separator = '/') const;
  const char* FmtMMsYYYY(CString& out, char separator = '/') const;
  const char* FmtMMsYY(CString& out, char separator = '/') const;
  char* FmtMMsDDsYYYY(char* buffer, char separator = '/') const;
  char* FmtMMsDDsYY(char* buffer, char separator = '/') const;
  char* FmtMMsYYYY(char* buffer, char separator = '/') const;
  char* FmtMMsYY(char* buffer, char separator = '/') const;
  static const char* FmtMMsDDsYYYY(double dayNumber, CString& out, char separator = '/');
  static const char* FmtMMsDDsYY(double dayNumber, CString& out, char separator = '/');
  static const char* FmtMMsYYYY(double dayNumber, CString& out, char separator = '/');
  static const char* FmtMMsYY(double dayNumber, CString& out, char separator = '/');
  static char* FmtMMsDDsYYYY(double dayNumber, char* buffer, char separator = '/');
  static char* FmtMMsDDsYY(double dayNumber, char* buffer, char separator = '/');
  static char* FmtMMsYYYY(double dayNumber, char* buffer, char separator = '/');
  static char* FmtMMsYY(double dayNumber, char* buffer, char separator = '/');
  // The year and the part of it gone by, four decimals cut: 07/02/2000 gives 2000.5000.
  static const char* FmtYYYYFFFF(double dayNumber, CString& out, char separator = '.');
  static char* FmtYYYYFFFF(double dayNumber, char* buffer, char separator = '.');
  // The text of a style 0 to 3; FALSE and `out` untouched for any other style.
  static BOOL FormatStyle(double dayNumber, int style, CString& out, char separator = '/');

  bool operator==(const CDate& other) const { return m_julian == other.m_julian; }
  bool operator!=(const CDate& other) const { return m_julian != other.m_julian; }
  bool operator<(const CDate& other) const { return m_julian < other.m_julian; }
  bool operator<=(const CDate& other) const { return m_julian <= other.m_julian; }
  bool operator>(const CDate& other) const { return m_julian > other.m_julian; }
  bool operator>=(const CDate& other) const { return m_julian >= other.m_julian; }

  // Calendar steps by 'D' days, 'M' months, 'Q' quarters or 'Y' years. A month step keeps the
  // day of the month, or takes the month's last day when the month is shorter (01/31 plus one
  // month is the end of February). Any other unit, or a day outside the calendar, gives the
  // day back unchanged. A fraction of a day is kept.
  static double Increment(double dayNumber, char unit, int count);
  static double Decrement(double dayNumber, char unit, int count);

  // Parts of a day number; 0 for one outside the calendar.
  static int GetDay(double dayNumber);
  static int GetMonth(double dayNumber);
  static int GetYear(double dayNumber);
  // Year, month and day of a day number; FALSE (and the outputs untouched) outside the calendar.
  static BOOL DateValue(double dayNumber, int& year, int& month, int& day);
  int GetDay() const { return GetDay(m_julian); }
  int GetMonth() const { return GetMonth(m_julian); }
  int GetYear() const { return GetYear(m_julian); }
  // FALSE and unchanged for an impossible date.
  BOOL SetDate(int year, int month, int day);
  void SetTo1stDayOfCurMonth();

  // Calendar months from the month of `from` to the month of `to` (03/31 to 04/01 is 1).
  static int MonthSpan(double from, double to);
  int MonthSpan(const CDate& to) const { return MonthSpan(m_julian, to.m_julian); }
  // Days of a month; 0 for a month outside 1 to 12.
  static int DaysInMonth(int year, int month);
  // Days of this date's month; 0 outside the calendar.
  int DaysInMonth() const;

 private:
  double m_julian;
  unsigned m_validStyles;  // bit per DATE_STYLE
};

// The day number of a month, day and year; 0 for an impossible date.
double MDYToJulian(int month, int day, int year);
