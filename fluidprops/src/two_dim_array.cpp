// The table's contents: sizing, copying, cells, headers and comparison.
#include "fluidprops/two_dim_array.h"

#include "core/no_value.h"
#include <cfloat>
#include <cmath>

IMPLEMENT_DYNCREATE(CTwoDimArray, CObjectEx)

namespace {

bool Inside(int index, const CTwoDimValues& array) { return index >= 0 && index < array.GetSize(); }

double ValueOrNone(const CTwoDimValues& array, int index) { return Inside(index, array) ? array[index] : vorn::kNoValue; }

void SetIfInside(CTwoDimValues& array, int index, double value) {
  if (Inside(index, array)) array[index] = value;
}

void Fill(CTwoDimValues& array, int count, const double* source) {
  array.SetSize(count);
  if (!source) return;
  for (int i = 0; i < count; ++i) array[i] = source[i];
}

bool SameValues(const CTwoDimValues& a, const CTwoDimValues& b) {
  if (a.GetSize() != b.GetSize()) return false;
  for (int i = 0; i < a.GetSize(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Ascending headers: the equal one, or with `nearest` the nearer of the first greater one and
// its predecessor (a tie goes to the predecessor); x above every header has no index.
// Descending headers are searched from the last (smallest) one on: an equal one anywhere, or
// with `nearest` the mirror of the ascending search.
int HeaderIndex(const CTwoDimValues& headers, bool ascending, double x, bool nearest) {
  const int count = headers.GetSize();
  for (int step = 0; step < count; ++step) {
    const int i = ascending ? step : count - 1 - step;
    const double h = headers[i];
    if (h == x) return i;
    if (h > x && (ascending || nearest)) {
      if (!nearest) return -1;
      if (step == 0) return i;
      const int previous = ascending ? i - 1 : i + 1;
      return std::fabs(h - x) < std::fabs(x - headers[previous]) ? i : previous;
    }
  }
  return -1;
}

}  // namespace

CTwoDimArray& CTwoDimArray::operator=(const CTwoDimArray& other) {
  if (&other == this) return *this;
  Name = other.Name;
  RowHdrTxt = other.RowHdrTxt;
  ColHdrTxt = other.ColHdrTxt;
  DataTxt = other.DataTxt;
  RowHdrs.Copy(other.RowHdrs);
  ColHdrs.Copy(other.ColHdrs);
  Values.Copy(other.Values);
  RowHdrAscending = other.RowHdrAscending;
  ColHdrAscending = other.ColHdrAscending;
  RowHdrIncrements = other.RowHdrIncrements;
  ColHdrIncrements = other.ColHdrIncrements;
  NumericRowHdrIncrements = other.NumericRowHdrIncrements;
  NumericColHdrIncrements = other.NumericColHdrIncrements;
  InterpolRowEnd = other.InterpolRowEnd;
  InterpolColEnd = other.InterpolColEnd;
  return *this;
}

void CTwoDimArray::Clean() {
  RowHdrs.RemoveAll();
  ColHdrs.RemoveAll();
  Values.RemoveAll();
}

void CTwoDimArray::Init(int rows, int columns) { Init(rows, nullptr, columns, nullptr, nullptr); }

void CTwoDimArray::Init(int rows, const double* rowHeaders, int columns, const double* columnHeaders,
                        const double* values) {
  if (rows < 0 || columns < 0) AfxThrowInvalidArgException();
  Clean();
  Fill(RowHdrs, rows, rowHeaders);
  Fill(ColHdrs, columns, columnHeaders);
  Fill(Values, rows * columns, values);
  RowHdrAscending = ColHdrAscending = true;
  RowHdrIncrements = ColHdrIncrements = HDR_NUMERIC;
  NumericRowHdrIncrements = NumericColHdrIncrements = -1.0;
  InterpolRowEnd = InterpolColEnd = true;
}

void CTwoDimArray::SetValue(int index, double value, bool add) {
  if (!Inside(index, Values)) return;
  Values[index] = add ? Values[index] + value : value;
}

UINT CTwoDimArray::SetValue(double rowHeader, double columnHeader, double value, bool add) {
  const int row = GetRowHdrIndex(rowHeader, false);
  const int column = GetColHdrIndex(columnHeader, false);
  if (row < 0 || column < 0) return 0xFFFFFFFFu;
  SetValue(row, column, value, add);
  return static_cast<UINT>(column) * 65536u + static_cast<UINT>(row);
}

double CTwoDimArray::GetValue(int index) const { return ValueOrNone(Values, index); }

void CTwoDimArray::SetRowHdrValue(int row, double value) { SetIfInside(RowHdrs, row, value); }
void CTwoDimArray::SetColHdrValue(int column, double value) { SetIfInside(ColHdrs, column, value); }
double CTwoDimArray::GetRowHdrValue(int row) const { return ValueOrNone(RowHdrs, row); }
double CTwoDimArray::GetColHdrValue(int column) const { return ValueOrNone(ColHdrs, column); }

int CTwoDimArray::GetRowHdrIndex(double x, bool nearest) const {
  return HeaderIndex(RowHdrs, RowHdrAscending, x, nearest);
}

int CTwoDimArray::GetColHdrIndex(double x, bool nearest) const {
  return HeaderIndex(ColHdrs, ColHdrAscending, x, nearest);
}

int CTwoDimArray::Compare(const CTwoDimArray& other) const {
  const bool equal = SameValues(RowHdrs, other.RowHdrs) && SameValues(ColHdrs, other.ColHdrs) &&
                     SameValues(Values, other.Values) && RowHdrAscending == other.RowHdrAscending &&
                     ColHdrAscending == other.ColHdrAscending && RowHdrIncrements == other.RowHdrIncrements &&
                     ColHdrIncrements == other.ColHdrIncrements &&
                     NumericRowHdrIncrements == other.NumericRowHdrIncrements &&
                     NumericColHdrIncrements == other.NumericColHdrIncrements &&
                     InterpolRowEnd == other.InterpolRowEnd && InterpolColEnd == other.InterpolColEnd &&
                     Name == other.Name && RowHdrTxt == other.RowHdrTxt && ColHdrTxt == other.ColHdrTxt &&
                     DataTxt == other.DataTxt;
  return equal ? 1 : 0;
}
