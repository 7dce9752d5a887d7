// The legend's settings.
#include "graph/legend.h"

#include "default_fonts.h"
#include "graph/graph_object.h"

CLegend::CLegend()
    : m_bShow(1),
      m_bFloat(1),
      m_bShowAnnotations(1),
      m_nPosition(0),
      m_nDisplay(2),
      m_dptPercent{0.8, 0.8},
      m_dptXY{0, 0},
      m_ptSize{0, 0},
      m_crColor(0),
      m_nFontHeight(0),
      m_lfFont(torvix::TimesFont(12, 700, 3)),
      m_pGraph(nullptr),
      m_bAutoPlace(0) {
  m_nStyle = 0;
  m_nHandleSize = 0;
}

CLegend& CLegend::operator=(const CLegend& other) {
  m_bShow = other.m_bShow;
  m_bFloat = other.m_bFloat;
  m_bShowAnnotations = other.m_bShowAnnotations;
  m_nPosition = other.m_nPosition;
  m_nDisplay = other.m_nDisplay;
  m_dptPercent = other.m_dptPercent;
  m_ptSize = other.m_ptSize;
  m_crColor = other.m_crColor;
  m_nFontHeight = other.m_nFontHeight;
  m_lfFont = other.m_lfFont;
  m_pGraph = other.m_pGraph;
  m_bAutoPlace = other.m_bAutoPlace;
  return *this;
}

void CLegend::AdjustRect(int /*handle*/, LPRECT rect) {
  if (!m_pGraph || !rect) return;
  RECT d;
  m_pGraph->GetDrawRect(&d);
  CRect r(*rect);
  if (r.left < d.left) {
    r.OffsetRect(d.left - r.left, 0);
  } else if (r.right > d.right) {
    r.OffsetRect(d.right - r.right, 0);
  }
  if (r.top < d.top) {
    r.OffsetRect(0, d.top - r.top);
  } else if (r.bottom > d.bottom) {
    r.OffsetRect(0, d.bottom - r.bottom);
  }
  *rect = r;
}
