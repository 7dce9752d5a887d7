#include "engine/date_time.h"

#include <tuple>

#include "dates/date.h"

namespace {

constexpr double kDayCountOrigin = 2415020;

auto Parts(const DBTIMESTAMP& t) {
  return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second, t.fraction);
}

}  // namespace

CDateTime& CDateTime::operator=(double dayNumber) {
  const double day = dayNumber < kDayCountOrigin ? dayNumber + kDayCountOrigin : dayNumber;
  int year = 0, month = 0, dayOfMonth = 0;
  if (!CDate::DateValue(day, year, month, dayOfMonth)) {
    SetNull();
    return *this;
  }
  SetDateTime(static_cast<short>(year), static_cast<USHORT>(month), static_cast<USHORT>(dayOfMonth), 0, 0, 0, 0);
  return *this;
}

CDateTime& CDateTime::operator=(const MDY_TIME& date) {
  SetDateTime(date.year, date.month, date.day, 0, 0, 0, 0);
  return *this;
}

void CDateTime::SetDateTime(short year, USHORT month, USHORT day, USHORT hour, USHORT minute, USHORT second,
                            ULONG fraction) {
  m_ts = {year, month, day, hour, minute, second, fraction};
}

void CDateTime::GetDateTime(short* year, USHORT* month, USHORT* day, USHORT* hour, USHORT* minute, USHORT* second,
                            ULONG* fraction) const {
  if (year) *year = m_ts.year;
  if (month) *month = m_ts.month;
  if (day) *day = m_ts.day;
  if (hour) *hour = m_ts.hour;
  if (minute) *minute = m_ts.minute;
  if (second) *second = m_ts.second;
  if (fraction) *fraction = m_ts.fraction;
}

double CDateTime::GetDayNumber() const { return IsNull() ? 0 : MDYToJulian(m_ts.month, m_ts.day, m_ts.year); }

BOOL CDateTime::IsNull() const {
  constexpr USHORT n = AFX_RFX_TIMESTAMP_PSEUDO_NULL;
  if (m_ts.year == 0 && m_ts.month == 0 && m_ts.day == 0) return TRUE;
  return m_ts.year == n && m_ts.month == n && m_ts.day == n && m_ts.hour == n && m_ts.minute == n &&
         m_ts.second == n;
}

void CDateTime::SetNull() {
  constexpr USHORT n = AFX_RFX_TIMESTAMP_PSEUDO_NULL;
  m_ts = {n, n, n, n, n, n, 0};
}

bool CDateTime::operator==(const CDateTime& other) const { return Parts(m_ts) == Parts(other.m_ts); }

bool CDateTime::operator<(const CDateTime& other) const { return Parts(m_ts) < Parts(other.m_ts); }

void RFX_DateTime(CFieldExchange* pFX, const char* name, CDateTime& value) { RFX_Date(pFX, name, value.m_ts); }
