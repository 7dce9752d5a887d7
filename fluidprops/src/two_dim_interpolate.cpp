// Two-way linear interpolation in the table and the inverse lookup along the rows.
//
// Each axis is bracketed once: the interval (r, r + 1) of its headers that holds the value, or
// the first or last interval when the value lies before or after the headers. An axis with a
// single header has no interval: the table is constant along it, and it does not count for
// the status. Every read stays inside the table.
#include <algorithm>
#include <cfloat>

#include "fluidprops/two_dim_array.h"
#include "core/no_value.h"

namespace {

enum class Side { inside, below, above };

struct AxisStep {
  bool single = false;  // one header: constant along the axis
  int r = 0;
  Side side = Side::inside;
  double h0 = 0.0;
  double h1 = 0.0;
};

// At least one header.
AxisStep Bracket(const CTwoDimValues& headers, bool ascending, double y) {
  AxisStep step;
  const int n = headers.GetSize();
  if (n == 1) {
    step.single = true;
    return step;
  }
  auto notPast = [ascending](double header, double value) { return ascending ? header <= value : header >= value; };
  if (!notPast(headers[0], y)) {
    step.side = Side::below;
    step.r = 0;
  } else if (!notPast(y, headers[n - 1])) {
    step.side = Side::above;
    step.r = n - 2;
  } else {
    for (int i = 0; i < n; ++i) {
      if (notPast(headers[i], y)) step.r = i;
    }
    step.r = std::min(step.r, n - 2);
  }
  step.h0 = headers[step.r];
  step.h1 = headers[step.r + 1];
  return step;
}

// The value at `at` on the line through (x0, v0) and (x1, v1), exact at both ends; equal x0
// and x1 make no line.
double OnLine(double x0, double x1, double v0, double v1, double at, bool& failed) {
  if (x0 == x1) {
    failed = true;
    return 1.0;
  }
  if (at == x1) return v1;
  return v0 + (v1 - v0) * (at - x0) / (x1 - x0);
}

// Along one axis between the values a (at h0) and b (at h1): the line within the headers, and
// beyond them the line extended or the end value held.
double Along(const AxisStep& step, bool extrapolate, double a, double b, double at, bool& failed) {
  if (step.side == Side::inside || extrapolate) return OnLine(step.h0, step.h1, a, b, at, failed);
  return step.side == Side::below ? a : b;
}

bool Outside(const AxisStep& step) { return !step.single && step.side != Side::inside; }

class TableReader {
 public:
  TableReader(const CTwoDimArray& table, const CTwoDimValues& columnHeaders, double columnValue)
      : table_(table), x_(columnValue), columns_(Bracket(columnHeaders, table.GetColHdrAscending(), columnValue)) {}

  const AxisStep& Columns() const { return columns_; }

  // The value of a row at the column value.
  double AtColumn(int row, bool& failed) const {
    if (columns_.single) return table_.GetValue(row, 0);
    return Along(columns_, table_.GetInterpolColEnd(), table_.GetValue(row, columns_.r),
                 table_.GetValue(row, columns_.r + 1), x_, failed);
  }

 private:
  const CTwoDimArray& table_;
  double x_;
  AxisStep columns_;
};

double Finish(int* status, int code, double result) {
  if (status) *status = code;
  return code == CTwoDimArray::kFailed ? 1.0 : result;
}

}  // namespace

double CTwoDimArray::Interpolate(double columnValue, double rowValue, int* status) const {
  if (GetRowCount() == 0) return Finish(status, kInRange, vorn::kNoValue);
  if (GetColCount() == 0) return Finish(status, kFailed, 1.0);
  const TableReader reader(*this, ColHdrs, columnValue);
  const AxisStep rows = Bracket(RowHdrs, RowHdrAscending, rowValue);
  bool failed = false;
  const double a = reader.AtColumn(rows.r, failed);
  double result = a;
  if (!rows.single) {
    const double b = reader.AtColumn(rows.r + 1, failed);
    result = Along(rows, InterpolRowEnd, a, b, rowValue, failed);
  }
  if (failed) return Finish(status, kFailed, 1.0);
  return Finish(status, Outside(rows) || Outside(reader.Columns()) ? kOutside : kInRange, result);
}

double CTwoDimArray::InterpolateRow(double columnValue, double value, int* status) const {
  const int n = GetRowCount();
  if (n == 0 || GetColCount() == 0) return Finish(status, kFailed, 1.0);
  const TableReader reader(*this, ColHdrs, columnValue);
  const bool xWithin = !Outside(reader.Columns());
  bool failed = false;

  if (n == 1) {
    // Constant along the rows: the one header, reached exactly only by the row's own value.
    const double a = reader.AtColumn(0, failed);
    if (failed) return Finish(status, kFailed, 1.0);
    return Finish(status, a == value && xWithin ? kInRange : kOutside, RowHdrs[0]);
  }

  // Beyond the reach of a rising column: below its first or above its last value, both taken
  // at the column value.
  const double first = reader.AtColumn(0, failed);
  const double last = reader.AtColumn(n - 1, failed);
  if (failed) return Finish(status, kFailed, 1.0);
  const bool below = last > first && value < first;
  const bool above = last > first && value > last;
  if (below || above) {
    const int r = above ? n - 2 : 0;
    if (!InterpolRowEnd) return Finish(status, kOutside, above ? RowHdrs[r + 1] : RowHdrs[r]);
    const double a = reader.AtColumn(r, failed);
    const double b = reader.AtColumn(r + 1, failed);
    if (RowHdrs[r] == RowHdrs[r + 1]) failed = true;
    const double result = OnLine(a, b, RowHdrs[r], RowHdrs[r + 1], value, failed);
    return failed ? Finish(status, kFailed, 1.0) : Finish(status, kOutside, result);
  }

  // The first interval whose values at the column value enclose the wanted one; the last
  // interval is closed at both ends, so that the last row's own value is found.
  for (int r = 0; r <= n - 2; ++r) {
    const bool lastInterval = r == n - 2;
    const double a = reader.AtColumn(r, failed);
    const double b = reader.AtColumn(r + 1, failed);
    const bool encloses = a <= b ? (a <= value && (value < b || (lastInterval && value == b)))
                                 : ((b < value || (lastInterval && value == b)) && value <= a);
    if (!encloses) continue;
    if (a == b || RowHdrs[r] == RowHdrs[r + 1]) return Finish(status, kFailed, 1.0);
    const double result = OnLine(a, b, RowHdrs[r], RowHdrs[r + 1], value, failed);
    return Finish(status, xWithin ? kInRange : kOutside, result);
  }
  return Finish(status, kFailed, 1.0);
}
