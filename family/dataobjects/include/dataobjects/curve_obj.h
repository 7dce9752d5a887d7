#pragma once
// A named curve of (flag, x, y) points with its display attributes, its limits and the
// arithmetic the family's programs do on curves. Drawing and the dialog's windows live in
// files of their own.
#include <vector>

#include "core/cstring.h"
#include "core/geometry.h"
#include "core/no_value.h"
#include "core/wintypes.h"
#include "dataobjects/base_data_obj.h"
#include "dataobjects/curvepoint.h"
#include "dataobjects/data_identity.h"

class CWnd;

class CCurveObj : public CBaseDataObj, public CDataIdentity {
  DECLARE_DYNCREATE(CCurveObj)
 public:
  // The calendar step between the points of a date axis.
  enum INCREMENTS { INC_NA = 0, INC_DAY = 1, INC_WEEK = 2, INC_MONTH = 3, INC_QUARTER = 4, INC_YEAR = 5 };

  // n points, each selected and without data.
  explicit CCurveObj(int numPoints = 0);
  CCurveObj(const CCurveObj& other);
  // A full copy: attributes, identity, points, alternate points and limits.
  CCurveObj& operator=(const CCurveObj& other);
  ~CCurveObj() override;

  // New curves of the given points (all selected for DPOINTs) on the given y axis.
  static CCurveObj* CreateCurve(int n, const DPOINT* points, int yAxis);
  static CCurveObj* CreateCurve(int n, const CURVEPOINT* points, int yAxis);
  // A new copy that the caller owns.
  CCurveObj* CopyCurve() const;
  // Copies the display attributes (flags, line, symbol, axes, value types, increments,
  // titles); with copyIdentity also the name, identifier, keys and key type. Never the points.
  void CopyCurveCharacteristics(const CCurveObj* source, int copyIdentity);

  // Points. Indexes outside 0..n-1 read as a deselected point without data and are not written.
  int GetNumPoints() const { return static_cast<int>(m_Points.size()); }
  // Cuts the curve to n points; a count above the present one is ignored.
  void SetNumPoints(int n);
  BOOL GetCurvePoint(int i, CURVEPOINT* point) const;
  BOOL SetCurvePoint(int i, const CURVEPOINT& point);
  BOOL GetCurveData(int i, double* x, double* y) const;
  BOOL SetCurveData(int i, double x, double y);
  // The selection flag of point i, 0 outside the curve.
  int GetPointFlag(int i) const;
  const CURVEPOINT* GetCurvePoints() const { return m_Points.empty() ? nullptr : m_Points.data(); }
  // Takes over a buffer made with new CURVEPOINT[count] as the points.
  void SetCurvePtr(int count, CURVEPOINT* points);
  // n points afterwards: the first ones kept, new ones selected without data.
  void ResetCurveData(int n);
  void FreeCurveData();

  // Alternate points: a second array of the same length, used by drags (logarithmic copies).
  // SetAltCurvePtr takes over a buffer made with new CURVEPOINT[GetNumPoints()].
  void SetAltCurvePtr(CURVEPOINT* points);
  BOOL SetCurveAltPoint(int i, const CURVEPOINT& point);
  BOOL GetCurveAltPoint(int i, CURVEPOINT* point) const;
  BOOL HasAltPoints() const { return !m_AltPoints.empty(); }
  void FreeAltPoints() { m_AltPoints.clear(); }

  // Limits of the points, each coordinate on its own; DBL_MIN when a coordinate has no value.
  // The smallest positive value is DBL_MAX when there are values but none is positive.
  void ScaleCurve();
  void ReCalcCurveLimits() { ScaleCurve(); }
  void GetMaxMin(double* xMin, double* yMin, double* xMax, double* yMax, double* xPosMin,
                 double* yPosMin) const;
  double GetXMin() const { return m_dXMin; }
  double GetXMax() const { return m_dXMax; }
  double GetYMin() const { return m_dYMin; }
  double GetYMax() const { return m_dYMax; }
  double GetXPosMin() const { return m_dXPosMin; }
  double GetYPosMin() const { return m_dYPosMin; }
  // Moves every value by the delta; on an axis whose linear flag is 0 the delta is in decades.
  void AddDelta(DPOINT delta, int xLinear, int yLinear);

  // y at x between the neighbouring points with values (in decades where a log flag is set);
  // FALSE and no data outside the curve's range.
  BOOL LinearInterpol(double x, int xLog, int yLog, double& y) const;
  // Running total of y from *initialTotal (0 when null); values without data add nothing.
  void CumCurve(const double* initialTotal);
  // Sum over the union of both curves' x values, in ascending x: each x takes the values of
  // both curves at exactly that x. Attributes and identity come from the left curve.
  CCurveObj operator+(const CCurveObj& other) const;
  // This curve's points with y divided by the other curve's value at exactly the same x;
  // no data where the other has no value there, or it is zero.
  CCurveObj operator/(const CCurveObj& other) const;

  // Increments: the kind and its text ("N/A", "DAY", "WEEK", "MONTH", "QUARTER", "YEAR").
  void SetXIncrement(int kind);
  void SetYIncrement(int kind);
  int GetXIncrement() const { return m_nXIncrement; }
  int GetYIncrement() const { return m_nYIncrement; }
  // Sets text and kind from a known text; FALSE, and nothing changed, for any other text.
  BOOL SetXIncrementText(const CString& text);
  BOOL SetYIncrementText(const CString& text);
  const CString& GetXIncrementText() const { return m_csXIncrementText; }
  const CString& GetYIncrementText() const { return m_csYIncrementText; }
  // Regenerates the values from firstIndex (x) or 0 (y) on: the first is start, each next one
  // step on, or one calendar increment on for date values with an increment.
  void ResetXValues(double start, int firstIndex, double step);
  void ResetYValues(double start, double step);
  // Non-zero when the date values follow the increment (always so for numbers or N/A).
  BOOL ValidateXValues() const;
  BOOL ValidateYValues() const;

  // The attribute dialog (name, line, symbols): 1 when the user confirmed it and the curve
  // took its settings, else 0 and the curve is unchanged.
  int DisplayCurveDialog(int option, CWnd* parent);

  // Identity.
  CString GetObjectName() const override { return GetName(); }
  CString GetPrimaryKey() const override { return GetCompletionKey(); }
  CString GetSecondaryKey() const override { return GetZoneCode(); }
  int GetDBKeyType() const override { return GetKeyType(); }

  // Display attributes, stored and returned unchanged.
  int GetDraw() const { return m_bDraw; }
  void SetDraw(int v) { m_bDraw = v; }
  int GetSelectable() const { return m_bSelectable; }
  void SetSelectable(int v) { m_bSelectable = v; }
  int GetMovable() const { return m_bMovable; }
  void SetMovable(int v) { m_bMovable = v; }
  int GetReadOnly() const { return m_bReadOnly; }
  void SetReadOnly(int v) { m_bReadOnly = v; }
  int GetEditName() const { return m_bEditName; }
  void SetEditName(int v) { m_bEditName = v; }
  int GetHideFromLegend() const { return m_bHideFromLegend; }
  void SetHideFromLegend(int v) { m_bHideFromLegend = v; }
  int GetXOr() const { return m_bXOr; }
  void SetXOr(int v) { m_bXOr = v; }
  int GetNot() const { return m_bNot; }
  void SetNot(int v) { m_bNot = v; }
  int GetDataDialog() const { return m_bDataDialog; }
  void SetDataDialog(int v) { m_bDataDialog = v; }
  int GetXAxis() const { return m_nXAxis; }
  void SetXAxis(int axis) { m_nXAxis = axis; }
  int GetYAxis() const { return m_nYAxis; }
  void SetYAxis(int axis) { m_nYAxis = axis; }

  int GetLineOn() const { return m_bLineOn; }
  void SetLineOn(int v) { m_bLineOn = v; }
  // The drawing mode: 2 a filled polygon, 3 only segments between selected points.
  int GetLineStyle() const { return m_nLineStyle; }
  void SetLineStyle(int v) { m_nLineStyle = v; }
  // The pen style.
  int GetLineType() const { return m_nLineType; }
  void SetLineType(int v) { m_nLineType = v; }
  int GetLineWidth() const { return m_nLineWidth; }
  void SetLineWidth(int v) { m_nLineWidth = v; }
  COLORREF GetLineColor() const { return m_crLineColor; }
  void SetLineColor(COLORREF c) { m_crLineColor = c; }

  int GetSymbolOn() const { return m_bSymbolOn; }
  void SetSymbolOn(int v) { m_bSymbolOn = v; }
  int GetSymbolType() const { return m_nSymbolType; }
  void SetSymbolType(int v) { m_nSymbolType = v; }
  COLORREF GetSymbolColor() const { return m_crSymbolColor; }
  void SetSymbolColor(COLORREF c) { m_crSymbolColor = c; }
  // The symbol size in logical units.
  int GetSymbolFactor() const { return m_nSymbolFactor; }
  void SetSymbolFactor(int v) { m_nSymbolFactor = v; }
  int GetSymbolIntervals() const { return m_nSymbolIntervals; }
  void SetSymbolIntervals(int v) { m_nSymbolIntervals = v; }
  COLORREF GetSymbolDeselectColor() const { return m_crSymbolDeselectColor; }
  void SetSymbolDeselectColor(COLORREF c) { m_crSymbolDeselectColor = c; }

  // Value types: 'J' Julian dates, 'N' plain numbers.
  char GetXType() const { return m_cXType; }
  void SetXType(char type) { m_cXType = type; }
  char GetYType() const { return m_cYType; }
  void SetYType(char type) { m_cYType = type; }
  const CString& GetXTitle() const { return m_csXTitle; }
  void SetXTitle(const CString& title) { m_csXTitle = title; }
  const CString& GetYTitle() const { return m_csYTitle; }
  void SetYTitle(const CString& title) { m_csYTitle = title; }

 private:
  void ResetValues(bool isX, double start, int firstIndex, double step);
  BOOL ValidateValues(bool isX) const;

  int m_bDraw = 1;
  int m_bSelectable = 1;
  int m_bMovable = 0;
  int m_bReadOnly = 0;
  int m_bEditName = 1;
  int m_bHideFromLegend = 0;
  int m_bXOr = 0;
  int m_bNot = 0;
  int m_bDataDialog = 1;
  int m_nXAxis = 0;
  int m_nYAxis = 1;

  int m_bLineOn = 1;
  int m_nLineStyle = 0;
  int m_nLineType = 0;
  int m_nLineWidth = 1;
  COLORREF m_crLineColor = 0;
  int m_bSymbolOn = 0;
  int m_nSymbolType = 4;
  COLORREF m_crSymbolColor = 0;
  int m_nSymbolFactor = 9;
  int m_nSymbolIntervals = 1;
  COLORREF m_crSymbolDeselectColor = 0;

  char m_cXType = 'N';
  char m_cYType = 'N';
  int m_nXIncrement = INC_NA;
  int m_nYIncrement = INC_NA;
  CString m_csXIncrementText{"N/A"};
  CString m_csYIncrementText{"N/A"};
  CString m_csXTitle;
  CString m_csYTitle;

  std::vector<CURVEPOINT> m_Points;
  std::vector<CURVEPOINT> m_AltPoints;
  double m_dXMin = vorn::kNoValue;
  double m_dYMin = vorn::kNoValue;
  double m_dXMax = vorn::kNoValue;
  double m_dYMax = vorn::kNoValue;
  double m_dXPosMin = vorn::kNoValue;
  double m_dYPosMin = vorn::kNoValue;
};
