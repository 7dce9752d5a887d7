// Construction, copying and point storage of a curve.
#include "dataobjects/curve_obj.h"

#include "core/no_value.h"
#include <algorithm>

IMPLEMENT_DYNCREATE(CCurveObj, CBaseDataObj)

namespace {

constexpr CURVEPOINT kEmptyPoint{1, vorn::kNoValue, vorn::kNoValue};
constexpr CURVEPOINT kOutsidePoint{0, vorn::kNoValue, vorn::kNoValue};

}  // namespace

CCurveObj::CCurveObj(int numPoints) : m_Points(static_cast<size_t>(std::max(numPoints, 0)), kEmptyPoint) {}

CCurveObj::CCurveObj(const CCurveObj& other) = default;

CCurveObj& CCurveObj::operator=(const CCurveObj& other) {
  if (this != &other) {
    CopyCurveCharacteristics(&other, 1);
    m_Points = other.m_Points;
    m_AltPoints = other.m_AltPoints;
    m_dXMin = other.m_dXMin;
    m_dYMin = other.m_dYMin;
    m_dXMax = other.m_dXMax;
    m_dYMax = other.m_dYMax;
    m_dXPosMin = other.m_dXPosMin;
    m_dYPosMin = other.m_dYPosMin;
  }
  return *this;
}

CCurveObj::~CCurveObj() = default;

CCurveObj* CCurveObj::CreateCurve(int n, const DPOINT* points, int yAxis) {
  auto* curve = new CCurveObj(n);
  for (int i = 0; points && i < n; ++i) curve->m_Points[i] = {1, points[i].x, points[i].y};
  curve->m_nYAxis = yAxis;
  curve->ScaleCurve();
  return curve;
}

CCurveObj* CCurveObj::CreateCurve(int n, const CURVEPOINT* points, int yAxis) {
  auto* curve = new CCurveObj(n);
  if (points && n > 0) std::copy(points, points + n, curve->m_Points.begin());
  curve->m_nYAxis = yAxis;
  curve->ScaleCurve();
  return curve;
}

CCurveObj* CCurveObj::CopyCurve() const { return new CCurveObj(*this); }

void CCurveObj::CopyCurveCharacteristics(const CCurveObj* source, int copyIdentity) {
  if (!source || source == this) return;
  if (copyIdentity) {
    SetTypeCode(source->GetTypeCode());
    CopyIdentity(*source);
  }
  m_bDraw = source->m_bDraw;
  m_bSelectable = source->m_bSelectable;
  m_bMovable = source->m_bMovable;
  m_bReadOnly = source->m_bReadOnly;
  m_bEditName = source->m_bEditName;
  m_bHideFromLegend = source->m_bHideFromLegend;
  m_bXOr = source->m_bXOr;
  m_bNot = source->m_bNot;
  m_bDataDialog = source->m_bDataDialog;
  m_nXAxis = source->m_nXAxis;
  m_nYAxis = source->m_nYAxis;
  m_bLineOn = source->m_bLineOn;
  m_nLineStyle = source->m_nLineStyle;
  m_nLineType = source->m_nLineType;
  m_nLineWidth = source->m_nLineWidth;
  m_crLineColor = source->m_crLineColor;
  m_bSymbolOn = source->m_bSymbolOn;
  m_nSymbolType = source->m_nSymbolType;
  m_crSymbolColor = source->m_crSymbolColor;
  m_nSymbolFactor = source->m_nSymbolFactor;
  m_nSymbolIntervals = source->m_nSymbolIntervals;
  m_crSymbolDeselectColor = source->m_crSymbolDeselectColor;
  m_cXType = source->m_cXType;
  m_cYType = source->m_cYType;
  m_nXIncrement = source->m_nXIncrement;
  m_nYIncrement = source->m_nYIncrement;
  m_csXIncrementText = source->m_csXIncrementText;
  m_csYIncrementText = source->m_csYIncrementText;
  m_csXTitle = source->m_csXTitle;
  m_csYTitle = source->m_csYTitle;
}

void CCurveObj::SetNumPoints(int n) {
  if (n < 0 || n >= GetNumPoints()) return;
  m_Points.resize(static_cast<size_t>(n));
  if (!m_AltPoints.empty()) m_AltPoints.resize(static_cast<size_t>(n));
}

BOOL CCurveObj::GetCurvePoint(int i, CURVEPOINT* point) const {
  const bool inside = i >= 0 && i < GetNumPoints();
  if (point) *point = inside ? m_Points[i] : kOutsidePoint;
  return inside;
}

BOOL CCurveObj::SetCurvePoint(int i, const CURVEPOINT& point) {
  if (i < 0 || i >= GetNumPoints()) return FALSE;
  m_Points[i] = point;
  return TRUE;
}

BOOL CCurveObj::GetCurveData(int i, double* x, double* y) const {
  CURVEPOINT p;
  const BOOL inside = GetCurvePoint(i, &p);
  if (x) *x = p.x;
  if (y) *y = p.y;
  return inside;
}

BOOL CCurveObj::SetCurveData(int i, double x, double y) {
  if (i < 0 || i >= GetNumPoints()) return FALSE;
  m_Points[i].x = x;
  m_Points[i].y = y;
  return TRUE;
}

int CCurveObj::GetPointFlag(int i) const { return i >= 0 && i < GetNumPoints() ? m_Points[i].flag : 0; }

void CCurveObj::SetCurvePtr(int count, CURVEPOINT* points) {
  m_Points.assign(points, points + (points ? std::max(count, 0) : 0));
  delete[] points;
  m_AltPoints.clear();
}

void CCurveObj::ResetCurveData(int n) {
  m_Points.resize(static_cast<size_t>(std::max(n, 0)), kEmptyPoint);
  m_AltPoints.clear();
}

void CCurveObj::FreeCurveData() {
  m_Points.clear();
  m_Points.shrink_to_fit();
  m_AltPoints.clear();
}

void CCurveObj::SetAltCurvePtr(CURVEPOINT* points) {
  m_AltPoints.assign(points, points + (points ? m_Points.size() : 0));
  delete[] points;
}

BOOL CCurveObj::SetCurveAltPoint(int i, const CURVEPOINT& point) {
  if (i < 0 || i >= GetNumPoints()) return FALSE;
  if (m_AltPoints.size() != m_Points.size()) m_AltPoints.resize(m_Points.size(), kEmptyPoint);
  m_AltPoints[i] = point;
  return TRUE;
}

BOOL CCurveObj::GetCurveAltPoint(int i, CURVEPOINT* point) const {
  const bool inside = i >= 0 && i < static_cast<int>(m_AltPoints.size());
  if (point) *point = inside ? m_AltPoints[i] : kOutsidePoint;
  return inside;
}
