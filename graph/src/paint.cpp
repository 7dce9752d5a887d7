// The paint cycle: a fixed order of axes, titles, curves, annotations, symbols, legend,
// results box and buttons between a prepared and a restored device context; placing a graph
// into a rectangle; font heights from point sizes.
#include <algorithm>

#include "device_regions.h"
#include "gdi/dc.h"
#include "graph/graph_object.h"

namespace {

int PointsToHeight(CDC* dc, int points) { return -MulDiv(-points, dc->GetDeviceCaps(LOGPIXELSY), 72); }

}  // namespace

void CGraphObject::DefaultGraphOnPaint(CDC* dc) {
  PreGraphDraw(dc, TRUE);
  DrawXAxis(dc, kAxisX);
  if (m_Axis[kAxisX2].Active) DrawXAxis(dc, kAxisX2);
  if (m_Axis[kAxisY].Active) DrawYAxis(dc, kAxisY);
  if (m_Axis[kAxisY2].Active) DrawYAxis(dc, kAxisY2);
  // A title goes with its axis: the X axis is always drawn, the others while active.
  for (int a = 0; a < kAxisCount; ++a) {
    _AXIS& axis = m_Axis[a];
    if (axis.Title.Show && (a == kAxisX || axis.Active)) AnnotateTitle(dc, &axis.Title, m_Window.BackgroundColor);
  }
  const int titleLines = std::clamp(m_Window.TitleCount, 0, kTitleLines);
  for (int i = 0; i < titleLines; ++i) {
    if (m_Window.Title[i].Show) AnnotateTitle(dc, &m_Window.Title[i], m_Window.BackgroundColor);
  }
  DrawCurves(dc);
  m_PlotAnnotations.DrawAnnotations(dc, 1);
  DrawSymbols(dc);
  m_Window.Legend.DrawLegend(dc);
  m_ResultsWnd.DrawResultsWnd(dc);
  m_GraphAnnotations.DrawAnnotations(dc, 0);
  if (!dc->IsPrinting() && !m_PrintingMode) {
    for (int a = 0; a < kAxisCount; ++a) {
      const _AXIS& axis = m_Axis[a];
      if (!axis.Active) continue;
      if (axis.ShowMinAdjBtns) {
        DrawAdjustmentButton(dc, a, ADJ_MIN_DOWN, FALSE);
        DrawAdjustmentButton(dc, a, ADJ_MIN_UP, FALSE);
      }
      if (axis.ShowMaxAdjBtns) {
        DrawAdjustmentButton(dc, a, ADJ_MAX_DOWN, FALSE);
        DrawAdjustmentButton(dc, a, ADJ_MAX_UP, FALSE);
      }
    }
  }
  PostGraphDraw(dc);
}

void CGraphObject::PreGraphDraw(CDC* dc, BOOL erase) {
  PostGraphDraw(dc);
  // The results box of an earlier printed page leaves its scale behind; every paint starts
  // from 1 so that a legend never takes it over.
  g_dPrintScale = 1.0;
  const _GEOMETRY& g = m_Geometry;
  m_GraphRgn = torvix::RectRegion(dc, g.LPPlotLoc);
  m_DrawRgn = torvix::RectRegion(dc, g.LPGraphLoc);
  // On the screen curves and axes keep off the legend and the results box.
  if (!dc->IsPrinting() && !m_PrintingMode) {
    for (CRgn* region : {m_GraphRgn.get(), m_DrawRgn.get()}) {
      if (m_Window.Legend.m_bShow) torvix::SubtractRect(dc, *region, m_Window.Legend.m_rect);
      if (m_ResultsWnd.m_bShow && m_ResultsWnd.HasText()) torvix::SubtractRect(dc, *region, m_ResultsWnd.m_rect);
    }
  }
  m_SavedDC = dc->SaveDC();
  if (erase) {
    CPen pen(PS_SOLID, 0, m_Window.BackgroundColor);
    CBrush brush(m_Window.BackgroundColor);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(&g.LPGraphLoc);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
  }
}

void CGraphObject::PostGraphDraw(CDC* dc) {
  if (m_SavedDC != 0) dc->RestoreDC(m_SavedDC);
  m_SavedDC = 0;
  m_GraphRgn.reset();
  m_DrawRgn.reset();
}

void CGraphObject::SetObjectRect(const RECT& rect) {
  m_Geometry.LPGraphLoc = rect;
  // The full screen stands for the client area of a maximised window.
  const CDeviceInfo& screen = GdiScreenInfo();
  const double fx = static_cast<double>(rect.right - rect.left) / std::max(screen.horzRes, 1);
  const double fy = static_cast<double>(rect.bottom - rect.top) / std::max(screen.vertRes, 1);
  SetFactors(std::min(fx, fy), std::min(fx, fy));
}

void CGraphObject::ScaleGraphObject(const RECT& rect) {
  SetObjectRect(rect);
  ReScaleLimits();
}

void CGraphObject::ScaleObjectRect(const RECT& rect, CDC* dc) {
  SetObjectRect(rect);
  CalcGeometry(dc);
}

void CGraphObject::SetGraphTitlePtSize(CDC* dc, int points, int line) {
  m_Window.Title[line].Font.lfHeight = PointsToHeight(dc, points);
}

void CGraphObject::SetAxisTitlePtSize(CDC* dc, int points, int axis) {
  m_Axis[axis].Title.Font.lfHeight = PointsToHeight(dc, points);
}

void CGraphObject::SetAxisLabelPtSize(CDC* dc, int points, int axis) {
  m_Axis[axis].TickLabel.Font.lfHeight = PointsToHeight(dc, points);
}
