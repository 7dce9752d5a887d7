#pragma once
// CTwoDimArray: a table of doubles over a row header and a column header, each an ordered
// list of numbers or of Julian dates, with two-way linear interpolation, the inverse lookup
// (the row header at which a column reaches a value) and its own archive section
// "2-Dim Array". The layout is shared with the main program, which uses the inline accessors.
//
// Values are row-major: the value of (row, column) is at column + row x column count.
// DBL_MIN means no value; it is what every read outside the table gives.
#include "archive/object_ex.h"
#include "core/collections.h"
#include "core/cstring.h"
#include "core/wintypes.h"

class CArchiveEx;

// The kind of an axis's headers and the unit of their step.
enum HDR_INCR : int { HDR_NUMERIC = 0, HDR_YEAR = 1, HDR_QUARTER = 2, HDR_MONTH = 3, HDR_WEEK = 4, HDR_DAY = 5 };
// An axis, for validation.
enum HDR : int { HDR_ROW = 0, HDR_COL = 1 };

using CTwoDimValues = CArray<double, double>;

class CTwoDimArray : public CObjectEx {
  DECLARE_DYNCREATE(CTwoDimArray)

 public:
  static constexpr UINT VERSION = 1;
  static constexpr const char* lpszSECTION = "2-Dim Array";
  // Status of the interpolations.
  static constexpr int kInRange = 0;
  static constexpr int kOutside = 1;  // extrapolated or held at the end header
  static constexpr int kFailed = -1;  // the result is then 1.0

  CTwoDimArray() = default;
  CTwoDimArray(int rows, int columns) { Init(rows, columns); }
  CTwoDimArray(const CTwoDimArray& other) : CObjectEx() { *this = other; }
  ~CTwoDimArray() override = default;

  // Copies headers, values, orders, kinds, steps, end flags and the four texts.
  CTwoDimArray& operator=(const CTwoDimArray& other);
  // A new copy, owned by the caller.
  CTwoDimArray* CloneArray() const { return new CTwoDimArray(*this); }
  // Empties headers and values.
  void Clean();

  // Sizes headers and values (new elements 0) and resets orders, kinds, steps and end flags
  // to their defaults; names and titles are kept.
  void Init(int rows, int columns);
  // The same, filled from the arrays (values row-major); a null array leaves zeros.
  void Init(int rows, const double* rowHeaders, int columns, const double* columnHeaders, const double* values);

  void SetArrayName(const CString& name) { Name = name; }
  const CString& GetArrayName() const { return Name; }
  void SetRowHdrTxt(const CString& text) { RowHdrTxt = text; }
  const CString& GetRowTxt() const { return RowHdrTxt; }
  void SetColHdrTxt(const CString& text) { ColHdrTxt = text; }
  const CString& GetColTxt() const { return ColHdrTxt; }
  void SetDataTxt(const CString& text) { DataTxt = text; }
  const CString& GetDataTxt() const { return DataTxt; }
  int GetRowCount() const { return RowHdrs.GetSize(); }
  int GetColCount() const { return ColHdrs.GetSize(); }
  void SetRowHdrAscending(bool ascending) { RowHdrAscending = ascending; }
  bool GetRowHdrAscending() const { return RowHdrAscending; }
  void SetColHdrAscending(bool ascending) { ColHdrAscending = ascending; }
  bool GetColHdrAscending() const { return ColHdrAscending; }
  void SetRowHdrIncrements(HDR_INCR kind) { RowHdrIncrements = kind; }
  HDR_INCR GetRowHdrIncrements() const { return RowHdrIncrements; }
  void SetColHdrIncrements(HDR_INCR kind) { ColHdrIncrements = kind; }
  HDR_INCR GetColHdrIncrements() const { return ColHdrIncrements; }
  void SetNumericRowHdrIncrements(double step) { NumericRowHdrIncrements = step; }
  double GetNumericRowHdrIncrements() const { return NumericRowHdrIncrements; }
  void SetNumericColHdrIncrements(double step) { NumericColHdrIncrements = step; }
  double GetNumericColHdrIncrements() const { return NumericColHdrIncrements; }
  // Extrapolate beyond the end headers (true) or hold the end value (false).
  void SetInterpolRowEnd(bool extrapolate) { InterpolRowEnd = extrapolate; }
  bool GetInterpolRowEnd() const { return InterpolRowEnd; }
  void SetInterpolColEnd(bool extrapolate) { InterpolColEnd = extrapolate; }
  bool GetInterpolColEnd() const { return InterpolColEnd; }

  // Row and column are not checked against their own counts, only the index against the values.
  int GetDataIndex(int row, int column) const { return column + row * GetColCount(); }
  // Ignored outside the values; `add` adds to the old value.
  void SetValue(int index, double value, bool add);
  void SetValue(int row, int column, double value, bool add) { SetValue(GetDataIndex(row, column), value, add); }
  // Sets the cell whose headers equal the two given exactly: the result is the column index
  // times 65536 plus the row index, or 0xFFFFFFFF (nothing set) when either is missing.
  UINT SetValue(double rowHeader, double columnHeader, double value, bool add);
  // DBL_MIN outside.
  double GetValue(int index) const;
  double GetValue(int row, int column) const { return GetValue(GetDataIndex(row, column)); }

  void SetRowHdrValue(int row, double value);
  void SetColHdrValue(int column, double value);
  double GetRowHdrValue(int row) const;
  double GetColHdrValue(int column) const;
  // The index of the header equal to x; with `nearest`, the nearer neighbour of x within the
  // headers. -1 when there is none.
  int GetRowHdrIndex(double x, bool nearest) const;
  int GetColHdrIndex(double x, bool nearest) const;

  // Resizes to rows x columns and fills: the headers run from the start values by one step of
  // their kind (numeric increment, or one calendar unit of a date kind), in their order.
  void ResetContents(int rows, int columns, double rowStart, double columnStart, double fill);

  // Whether the headers of an axis follow its kind, step and order.
  bool ValidateHdr(HDR axis) const;
  bool ValidateRowHdr() const { return ValidateHdr(HDR_ROW); }
  bool ValidateColHdr() const { return ValidateHdr(HDR_COL); }
  bool ValidateHeaders() const { return ValidateRowHdr() && ValidateColHdr(); }

  // The value at (rowValue, columnValue): note the column value comes first. `status` (may be
  // null) is kInRange, kOutside or kFailed. An axis with a single header is constant along
  // that axis. A table without rows gives DBL_MIN with kInRange.
  double Interpolate(double columnValue, double rowValue, int* status) const;
  // The row header at which the table, at columnValue, reaches `value`; status as above.
  double InterpolateRow(double columnValue, double value, int* status) const;

  // 1 when headers, values, orders, kinds, steps, end flags and texts are all equal.
  int Compare(const CTwoDimArray& other) const;
  bool operator==(const CTwoDimArray& other) const { return Compare(other) != 0; }
  bool operator!=(const CTwoDimArray& other) const { return Compare(other) == 0; }

  using CObjectEx::Serialize;
  // The section "2-Dim Array": the keys, then a line of column headers and one line per row,
  // each field followed by "|". A failed read leaves the table as it was.
  void Serialize(CArchiveEx& archive) override;
  void Write(CArchiveEx& archive) const;
  // FALSE (when the archive reports no errors) or the archive's exception on failure.
  BOOL Read(CArchiveEx& archive);

 private:

  CString Name;
  CString RowHdrTxt;
  CString ColHdrTxt;
  CString DataTxt;
  CTwoDimValues RowHdrs;
  CTwoDimValues ColHdrs;
  CTwoDimValues Values;
  bool RowHdrAscending = true;
  bool ColHdrAscending = true;
  HDR_INCR RowHdrIncrements = HDR_NUMERIC;
  HDR_INCR ColHdrIncrements = HDR_NUMERIC;
  double NumericRowHdrIncrements = -1.0;
  double NumericColHdrIncrements = -1.0;
  bool InterpolRowEnd = true;
  bool InterpolColEnd = true;
};
