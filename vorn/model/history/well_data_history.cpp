// The well test's productivity index and the well count and FBHP histories.
#include <algorithm>
#include <tuple>

#include "controls/stringex.h"
#include "dates/date.h"
#include "model/common/numerics.h"
#include "model/common/row_lists.h"
#include "model/history/well_data.h"

namespace {

constexpr UINT kAfterStartDateMessage = 2480;
constexpr UINT kNegativeCountMessage = 2481;
constexpr UINT kPositiveFBHPMessage = 2513;

using vorn::model::HasRow;

// The histories are ordered by days, then by value; a lookup at some days takes the last row
// whose (days, value) is not after (days, 0).
template <class Row, class Value>
Value ValueAt(const std::vector<Row>& rows, double days, Value Row::*value, Value before) {
  Value found = before;
  for (const Row& row : rows) {
    if (std::make_tuple(row.days, static_cast<double>(row.*value)) <= std::make_tuple(days, 0.0)) found = row.*value;
  }
  return found;
}

template <class Row, class Value>
void SortByDays(std::vector<Row>& rows, Value Row::*value) {
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const Row& a, const Row& b) { return std::tie(a.days, a.*value) < std::tie(b.days, b.*value); });
}

// n copies of the row before i, or of the initial row for i = 0.
template <class Row>
void InsertCopies(std::vector<Row>& rows, int i, int n, const Row& initial) {
  if (i < 0 || static_cast<std::size_t>(i) > rows.size()) return;
  const Row fill = i == 0 ? initial : rows[static_cast<std::size_t>(i) - 1];
  vorn::model::InsertRows(rows, i, n, fill);
}

template <class Row>
bool StartsAfterStartDate(const std::vector<Row>& rows) {
  return rows.empty() || rows.front().days > 0.0;
}

BOOL Fail(UINT messageId, UINT& id, CString& text) {
  id = messageId;
  text = CStringEx::LoadStringS(messageId);
  return FALSE;
}

}  // namespace

void CWellData::SetFBHP(double v) {
  m_dFBHP = v;
  m_bPIValid = false;
}

void CWellData::SetRESP(double v) {
  m_dRESP = v;
  m_bPIValid = false;
}

void CWellData::SetQf(double v) {
  m_dQf = v;
  m_bPIValid = false;
}

double CWellData::GetPI() const {
  if (!m_bPIValid) {
    m_dPI = vorn::model::Quotient(m_dQf, m_dRESP - m_dFBHP);
    m_bPIValid = true;
  }
  return m_dPI;
}

double CWellData::GetWellCountDays(int i) const { return HasRow(m_WellCounts, i) ? m_WellCounts[i].days : 0.0; }

CDate CWellData::GetWellCountDate(int i, const CDate& start) const {
  return CDate(start.JulianValue() + GetWellCountDays(i));
}

int CWellData::GetWellCount(int i) const { return HasRow(m_WellCounts, i) ? m_WellCounts[i].count : 0; }

void CWellData::SetWellCountDays(int i, double days) {
  if (HasRow(m_WellCounts, i)) m_WellCounts[i].days = days;
}

void CWellData::SetWellCountDate(int i, const CDate& date, const CDate& start) {
  SetWellCountDays(i, date.JulianValue() - start.JulianValue());
}

void CWellData::SetWellCount(int i, int n) {
  if (HasRow(m_WellCounts, i)) m_WellCounts[i].count = n;
}

int CWellData::GetWellCountChange(int i) const {
  const int previous = i == 0 ? m_nInitWellCount : GetWellCount(i - 1);
  return GetWellCount(i) - previous;
}

void CWellData::SetWellCountChange(int i, int delta) {
  if (!HasRow(m_WellCounts, i)) return;
  const int shift = delta - GetWellCountChange(i);
  for (std::size_t k = static_cast<std::size_t>(i); k < m_WellCounts.size(); ++k) m_WellCounts[k].count += shift;
}

void CWellData::InsertWellCountRows(int i, int n) { InsertCopies(m_WellCounts, i, n, {0.0, m_nInitWellCount}); }

void CWellData::DeleteWellCountRows(int i, int n) { vorn::model::RemoveRows(m_WellCounts, i, n); }

void CWellData::SortWellCountHistory() { SortByDays(m_WellCounts, &WellCountRow::count); }

int CWellData::GetWellCountAt(double days) const {
  if (days < 0.0) return 0;
  return ValueAt(m_WellCounts, days, &WellCountRow::count, m_nInitWellCount);
}

int CWellData::GetWellCountAt(const CDate& date, const CDate& start) const {
  return GetWellCountAt(date.JulianValue() - start.JulianValue());
}

BOOL CWellData::ValidateWellCountHistory(UINT& id, CString& text) const {
  if (!StartsAfterStartDate(m_WellCounts)) return Fail(kAfterStartDateMessage, id, text);
  const bool negative =
      std::any_of(m_WellCounts.begin(), m_WellCounts.end(), [](const WellCountRow& row) { return row.count < 0; });
  if (negative) return Fail(kNegativeCountMessage, id, text);
  return TRUE;
}

double CWellData::GetFBHPDays(int i) const { return HasRow(m_FBHPs, i) ? m_FBHPs[i].days : 0.0; }

CDate CWellData::GetFBHPDate(int i, const CDate& start) const { return CDate(start.JulianValue() + GetFBHPDays(i)); }

double CWellData::GetFBHPValue(int i) const { return HasRow(m_FBHPs, i) ? m_FBHPs[i].fbhp : 0.0; }

void CWellData::SetFBHPDays(int i, double days) {
  if (HasRow(m_FBHPs, i)) m_FBHPs[i].days = days;
}

void CWellData::SetFBHPDate(int i, const CDate& date, const CDate& start) {
  SetFBHPDays(i, date.JulianValue() - start.JulianValue());
}

void CWellData::SetFBHPValue(int i, double fbhp) {
  if (HasRow(m_FBHPs, i)) m_FBHPs[i].fbhp = fbhp;
}

void CWellData::InsertFBHPRows(int i, int n) { InsertCopies(m_FBHPs, i, n, {0.0, m_dFBHPInit}); }

void CWellData::DeleteFBHPRows(int i, int n) { vorn::model::RemoveRows(m_FBHPs, i, n); }

void CWellData::SortFBHPHistory() { SortByDays(m_FBHPs, &FBHPRow::fbhp); }

double CWellData::GetFBHPAt(double days) const { return ValueAt(m_FBHPs, days, &FBHPRow::fbhp, m_dFBHPInit); }

double CWellData::GetFBHPAt(const CDate& date, const CDate& start) const {
  return GetFBHPAt(date.JulianValue() - start.JulianValue());
}

BOOL CWellData::ValidateFBHPHistory(UINT& id, CString& text) const {
  if (!StartsAfterStartDate(m_FBHPs)) return Fail(kAfterStartDateMessage, id, text);
  const bool notPositive = std::any_of(m_FBHPs.begin(), m_FBHPs.end(), [](const FBHPRow& row) { return row.fbhp <= 0.0; });
  if (notPositive) return Fail(kPositiveFBHPMessage, id, text);
  return TRUE;
}
