// Copying a graph, creating its curves and the alternate points of movable curves.
#include <cmath>

#include "graph/graph_object.h"

CGraphObject& CGraphObject::operator=(const CGraphObject& other) {
  // The annotations are appended: from itself they would grow while being read.
  if (this == &other) return *this;
  // Copies of the curves: each graph deletes the curves it holds.
  m_Curves = other.m_Curves;
  m_GraphAnnotations.CopyAnnotationArray(other.m_GraphAnnotations, this);
  m_PlotAnnotations.CopyAnnotationArray(other.m_PlotAnnotations, this);

  _WINDOW& w = m_Window;
  const _WINDOW& o = other.m_Window;
  w.Modify = o.Modify;
  w.CurveCalc = o.CurveCalc;
  w.CalcGeometryFlag = o.CalcGeometryFlag;
  w.EncloseGraph = o.EncloseGraph;
  w.State = o.State;
  w.GraphType = o.GraphType;
  w.OriginLocation = o.OriginLocation;
  for (int line = 0; line < kTitleLines; ++line) w.Title[line] = o.Title[line];
  w.TitleCount = o.TitleCount;

  // A smaller set than the legend's own assignment: the annotation flag stays.
  CLegend& l = w.Legend;
  const CLegend& ol = o.Legend;
  l.m_bShow = ol.m_bShow;
  l.m_bFloat = ol.m_bFloat;
  l.m_nPosition = ol.m_nPosition;
  l.m_nDisplay = ol.m_nDisplay;
  l.m_dptPercent = ol.m_dptPercent;
  l.m_ptSize = ol.m_ptSize;
  l.m_crColor = ol.m_crColor;
  l.m_nFontHeight = ol.m_nFontHeight;
  l.m_lfFont = ol.m_lfFont;
  l.m_pGraph = this;
  l.m_bAutoPlace = ol.m_bAutoPlace;

  m_ResultsWnd = other.m_ResultsWnd;
  m_ResultsWnd.m_pOwner = this;
  w.BackgroundColor = o.BackgroundColor;
  m_Geometry = other.m_Geometry;
  for (int a = 0; a < kAxisCount; ++a) m_Axis[a] = other.m_Axis[a];
  m_KeptClearLines = other.m_KeptClearLines;
  return *this;
}

CGraphObject* CGraphObject::CopyGraph() const {
  auto* copy = new CGraphObject;
  *copy = *this;
  return copy;
}

CCurveObj* CGraphObject::CreateCurve(int n, const DPOINT* points, int yAxis) {
  CCurveObj* curve = CCurveObj::CreateCurve(n, points, yAxis);
  curve->SetYAxis(yAxis);
  m_Curves.Add(curve);
  return curve;
}

CCurveObj* CGraphObject::CreateCurve(int n, const CURVEPOINT* points, int yAxis) {
  CCurveObj* curve = CCurveObj::CreateCurve(n, points, yAxis);
  curve->SetYAxis(yAxis);
  m_Curves.Add(curve);
  return curve;
}

void CGraphObject::CreateAltCurves() {
  const bool xLog = m_Axis[kAxisX].Type == AXIS_LOG;
  for (int c = 0; c < m_Curves.GetSize(); ++c) {
    CCurveObj* curve = m_Curves.GetAt(c);
    if (!curve || curve->GetDraw() != 1 || !curve->GetMovable()) continue;
    const bool yLog = m_Axis[curve->GetYAxis()].Type == AXIS_LOG;
    const int n = curve->GetNumPoints();
    curve->SetAltCurvePtr(new CURVEPOINT[n > 0 ? n : 1]);
    for (int i = 0; i < n; ++i) {
      CURVEPOINT p;
      curve->GetCurvePoint(i, &p);
      if (xLog) p.x = std::log10(p.x);
      if (yLog) p.y = std::log10(p.y);
      curve->SetCurveAltPoint(i, p);
    }
  }
}

void CGraphObject::ShowAnnotations(BOOL show) {
  for (CAnnotationArray* annotations : {&m_GraphAnnotations, &m_PlotAnnotations}) {
    for (int i = 0; i < annotations->GetSize(); ++i) annotations->GetAt(i)->SetShowText(show);
  }
}
