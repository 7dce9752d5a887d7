// Header runs: filling an axis from a start value by steps of its kind, and checking that the
// headers of an axis follow them.
#include "fluidprops/two_dim_array.h"
#include "dates/date.h"

namespace {

struct AxisRule {
  HDR_INCR kind;
  bool ascending;
  double numericStep;  // -1: no fixed step
};

bool IsDateKind(HDR_INCR kind) { return kind >= HDR_YEAR && kind <= HDR_DAY; }

// The header one step after `previous`: the numeric step (none counts as 0), or one calendar
// unit of a date kind, backwards for a descending axis.
double NextHeader(double previous, const AxisRule& rule) {
  const int direction = rule.ascending ? 1 : -1;
  switch (rule.kind) {
    case HDR_YEAR:
      return CDate::Increment(previous, 'Y', direction);
    case HDR_QUARTER:
      return CDate::Increment(previous, 'Q', direction);
    case HDR_MONTH:
      return CDate::Increment(previous, 'M', direction);
    case HDR_WEEK:
      return CDate::Increment(previous, 'D', 7 * direction);
    case HDR_DAY:
      return CDate::Increment(previous, 'D', direction);
    case HDR_NUMERIC:
      break;
  }
  const double step = rule.numericStep == -1.0 ? 0.0 : rule.numericStep;
  return previous + direction * step;
}

void FillRun(CTwoDimValues& headers, int count, double start, const AxisRule& rule) {
  if (count < 0) AfxThrowInvalidArgException();
  headers.SetSize(count);
  double header = start;
  for (int i = 0; i < count; ++i) {
    headers[i] = header;
    header = NextHeader(header, rule);
  }
}

bool FollowsRule(const CTwoDimValues& headers, const AxisRule& rule) {
  const int count = headers.GetSize();
  if (count == 0) return true;
  // A monthly header starts on the first day of its month.
  if (rule.kind == HDR_MONTH && CDate::GetDay(headers[0]) != 1) return false;
  if (IsDateKind(rule.kind) || rule.numericStep != -1.0) {
    double expected = headers[0];
    for (int i = 1; i < count; ++i) {
      expected = NextHeader(expected, rule);
      if (headers[i] != expected) return false;
    }
    return true;
  }
  for (int i = 1; i < count; ++i) {
    const bool inOrder = rule.ascending ? headers[i] > headers[i - 1] : headers[i] < headers[i - 1];
    if (!inOrder) return false;
  }
  return true;
}

}  // namespace

void CTwoDimArray::ResetContents(int rows, int columns, double rowStart, double columnStart, double fill) {
  if (rows < 0 || columns < 0) AfxThrowInvalidArgException();
  FillRun(RowHdrs, rows, rowStart, {RowHdrIncrements, RowHdrAscending, NumericRowHdrIncrements});
  FillRun(ColHdrs, columns, columnStart, {ColHdrIncrements, ColHdrAscending, NumericColHdrIncrements});
  Values.SetSize(rows * columns);
  for (int i = 0; i < Values.GetSize(); ++i) Values[i] = fill;
}

bool CTwoDimArray::ValidateHdr(HDR axis) const {
  if (axis == HDR_ROW) return FollowsRule(RowHdrs, {RowHdrIncrements, RowHdrAscending, NumericRowHdrIncrements});
  return FollowsRule(ColHdrs, {ColHdrIncrements, ColHdrAscending, NumericColHdrIncrements});
}
