#pragma once
// The base of the records that turn table rows into curves and curves back into rows: point
// lists that grow by 2000 points, the filling of date gaps, building a curve from a point
// list, and writing a curve into dated rows.
#include "dataobjects/curve_array.h"
#include "dataobjects/curvepoint.h"
#include "engine/curve_name.h"
#include "engine/date_time.h"
#include "engine/db_key_id.h"
#include "engine/odbc_record_set.h"

class CCurveObj;
class CDateTextObj;
class IStatusBox;

// Point lists hold a whole number of blocks of this many points.
constexpr int kPointListBlock = 2000;
// What the readers of curves over identifiers give when the user cancelled.
constexpr int kReadCancelled = -3;

class CBaseCurveData : public CODBCRecordSet {
  DECLARE_DYNAMIC(CBaseCurveData)
 public:
  CBaseCurveData(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {}

  // One curve per name of the list from `first` on, from the rows (the rows say which curve a
  // row feeds through GetRowPoint); -18 when there is no row, -10 after a reported exception.
  virtual int ReadCurvesByName(CCurveNameArray& names, CCurveObjectArray& curves, CDBKeyID* id, int first, int unused,
                               char xType, char yType, const CString& xIncrement, const CString& yIncrement);
  // Which curve of a name list the current row feeds, with which x, y and text: the base
  // leaves the index at -1 (no point).
  virtual void GetRowPoint(const CString& curveName, int* curveIndex, double* x, double* y, CString* text);
  virtual void SetCurveNameParam(CString) {}
  virtual CString GetCurveName() { return CString(); }
  // Merges the curve into the rows by date (the record set open on the identifier's rows,
  // ordered by date): a row of a point's date takes its value, a point without row adds one,
  // and a row without point, before or after the curve's end, loses its value. A point whose
  // date does not follow the one before is skipped (counted, and shown on the status box).
  // TRUE when written; database failures are thrown on.
  virtual BOOL WriteCurve(CCurveObj* curve, IStatusBox* status);
  virtual CDateTime* GetXDate();
  virtual void SetYValue(double) {}
  virtual void SetYNull() {}
  virtual void SetXDate(CDateTime&) {}
  virtual void SetYColumn(CString) {}
  virtual void SetXColumn(CString) {}
  virtual void SetFilterColumn(CString, CString) {}
  virtual void SetUpdateInfo(CString, CDateTime) {}
  // Appends a point, selected; the null double becomes the curve's no-value marker.
  virtual void AddPoint(double* x, double* y, CURVEPOINT** list, int* count);
  virtual void DeleteCurves(IStatusBox*) {}

  // Adds a point, first with a zero point for every month (or day) of a date axis that the
  // rows skip. A list starts with the first point that has a value.
  void AddPointWithFill(CURVEPOINT** list, double* x, double* y, int* count, double* previousX, char xType,
                        const CString& xIncrement);
  // One month or day after the previous x when that is before x; -1 otherwise.
  double NextFillDate(double x, double previousX, const CString& xIncrement);
  // Hands the points to the curve, which owns them from then on (the list is emptied), and
  // gives the curve its name, identifier and axis types and increments.
  void BuildCurve(CCurveObj* curve, CURVEPOINT** list, int* count, const CString& name, CDBKeyID* id, char xType,
                  char yType, const CString& xIncrement, const CString& yIncrement);
  void SetupDateTextObj(CDateTextObj* object, double* dates, const CStringArray& texts, const CString& name,
                        CDBKeyID* id, char xType, const CString& xIncrement);

  char m_cCurveType = '?';
  CDateTime m_Date;
  // The points the last write skipped.
  int m_nSkippedPoints = 0;
};
