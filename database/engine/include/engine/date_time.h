#pragma once
// CDateTime: the library's date and time, laid out as the ODBC timestamp, and its field
// exchange. A null CDateTime reads 99 in every part from year to second: that is how a null
// timestamp column reads, and no real date has those parts. A date of year, month and day 0
// (a time alone) is null as well.
#include "odbc/field_exchange.h"

// A date alone: month, day, year.
struct MDY_TIME {
  USHORT month;
  USHORT day;
  short year;
};

class CDateTime {
 public:
  // Null.
  CDateTime() { SetNull(); }
  // The day of a Julian day number, at midnight; a number below 2415020 counts days from
  // 2415020 (12/31/1899).
  explicit CDateTime(double dayNumber) { *this = dayNumber; }
  CDateTime& operator=(double dayNumber);
  // The date at midnight.
  CDateTime& operator=(const MDY_TIME& date);

  void SetDateTime(short year, USHORT month, USHORT day, USHORT hour, USHORT minute, USHORT second,
                   ULONG fraction);
  // Null pointers skip a part.
  void GetDateTime(short* year, USHORT* month, USHORT* day, USHORT* hour, USHORT* minute, USHORT* second,
                   ULONG* fraction) const;
  // The Julian day number of the date (the time of day left out); 0 for a null date.
  double GetDayNumber() const;

  BOOL IsNull() const;
  void SetNull();

  // Same date and time; earlier; later (part by part, a null date as its 99s).
  bool operator==(const CDateTime& other) const;
  bool operator!=(const CDateTime& other) const { return !(*this == other); }
  bool operator<(const CDateTime& other) const;
  bool operator>(const CDateTime& other) const { return other < *this; }

  // The value as the driver's structure, for binding to timestamp columns.
  operator DBTIMESTAMP&() { return m_ts; }
  operator const DBTIMESTAMP&() const { return m_ts; }

 private:
  friend void RFX_DateTime(CFieldExchange* pFX, const char* name, CDateTime& value);
  DBTIMESTAMP m_ts;
};

// Exchanges the member as an ODBC timestamp column; a null column reads as a null CDateTime.
void RFX_DateTime(CFieldExchange* pFX, const char* name, CDateTime& value);
