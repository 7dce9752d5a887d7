#pragma once
// One curve of one identifier from a table whose rows each hold a date (or an x value) and one
// value, such as the periodic tables; and the writing of a curve into those rows.
#include "engine/base_curve_data.h"

class CLoneCurveRec : public CBaseCurveData {
  DECLARE_DYNAMIC(CLoneCurveRec)
 public:
  CLoneCurveRec(CDatabase* database, LPCTSTR connect);

  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  // A row is one identifier's (and zone's) value at one x.
  void GetRowKey(CStringArray& columns) const override;

  CDateTime* GetXDate() override { return &m_XDate; }
  void SetYValue(double value) override { m_dYValue = value; }
  void SetYNull() override;
  void SetXDate(CDateTime& date) override { m_XDate = date; }
  // Both columns must be SQL names; an x column "X_value" is a number, any other a date.
  void SetYColumn(CString column) override;
  void SetXColumn(CString column) override;
  // Sets every value from the current row on to null; the rows stay.
  void DeleteCurves(IStatusBox* status) override;

  void GetPointValues(CCurveName* name, double* x, double* y, CString& text);
  void ReadCurve(CDBKeyID* id, CCurveName* name, CCurveObj* curve, char xType, char yType, const CString& xIncrement,
                 const CString& yIncrement);
  BOOL ReadDateTextCurve(CDBKeyID* id, CCurveName* name, CDateTextObj* object, char xType, const CString& xIncrement);
  // One curve per identifier of the database being read, from the identifier at *index on;
  // each identifier read is removed from the array. TRUE when a curve was added; -3 when the
  // user cancelled (the identifiers not read stay in the array).
  int ReadCurves(CDBKeyIDArray& ids, CCurveName* name, CCurveObjectArray* curves, int* databaseNum, int* processed,
                  int* index, int unused, IStatusBox* status);

  CDateTime m_XDate;
  CDateTime m_YDate;
  double m_dYValue = 0;
  double m_dXValue = AFX_RFX_DOUBLE_PSEUDO_NULL;
  CString m_strXColumn;
  CString m_strYColumn;
  CString m_strYText;

 private:
  // Adds the points of the rows from the current one to the end, filling date gaps.
  void CollectPoints(CCurveName* name, CURVEPOINT** list, int* count, char xType, const CString& xIncrement);
  bool XIsNumber() const { return m_strXColumn == "X_value"; }
  bool YIsDate() const { return m_cCurveType == 'D'; }
  bool YIsText() const { return m_cCurveType == 'T' || m_cCurveType == 'X'; }
};
