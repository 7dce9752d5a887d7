// The legend box: its entries measured, placed and drawn for a device, and what lies under a
// point of it.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "controls/stringex.h"
#include "curve_style.h"
#include "gdi/dc.h"
#include "graph/graph_object.h"
#include "scaled_font.h"

namespace {

enum class EntryKind { Curve, PlotAnnotation, GraphAnnotation, SymbolGroup };

struct LegendEntry {
  EntryKind kind;
  int index;  // in the entry's own array
  CString text;
};

CString EntryText(int display, const CString& name, const CString& identifier) {
  switch (display) {
    case 1: return identifier;
    case 0: {
      CString field;
      CStringEx::csParseIt(&identifier, &field, "|", 0, TRUE);
      return field;
    }
    default: return name;
  }
}

// The entries in legend order: curves, plot annotations, graph annotations, then (when asked)
// symbol groups.
std::vector<LegendEntry> Entries(CGraphObject& graph, const CLegend& legend, bool withGroups) {
  std::vector<LegendEntry> entries;
  for (int i = 0; i < graph.m_Curves.GetSize(); ++i) {
    const CCurveObj* curve = graph.m_Curves.GetAt(i);
    if (!curve || curve->GetHideFromLegend()) continue;
    entries.push_back({EntryKind::Curve, i, EntryText(legend.m_nDisplay, curve->GetName(), curve->GetIdentifier())});
  }
  if (legend.m_bShowAnnotations) {
    const std::pair<const CAnnotationArray*, EntryKind> sources[] = {
        {&graph.m_PlotAnnotations, EntryKind::PlotAnnotation}, {&graph.m_GraphAnnotations, EntryKind::GraphAnnotation}};
    for (const auto& [annotations, kind] : sources) {
      for (int i = 0; i < annotations->GetSize(); ++i) {
        const CGraphAnnotation* a = annotations->GetAt(i);
        if (!a || a->m_bHideFromLegend || !a->GetShowText()) continue;
        // An annotation without a name (a curve's point labels) has nothing to say beside its
        // "A": it takes no entry.
        if (a->GetName().IsEmpty()) continue;
        entries.push_back({kind, i, EntryText(legend.m_nDisplay, a->GetName(), a->GetIdentifier())});
      }
    }
  }
  if (withGroups) {
    for (int i = 0; i < graph.m_SymbolGroups.GetSize(); ++i) {
      const CSymbolObjectArray* group = graph.m_SymbolGroups.GetAt(i);
      if (!group || group->IsHiddenFromLegend(-1) || !group->IsDrawable(-1) || group->GetSize() == 0) continue;
      entries.push_back({EntryKind::SymbolGroup, i,
                         EntryText(legend.m_nDisplay, group->GetName(), group->GetIdentifier())});
    }
  }
  return entries;
}

bool IsRasterDisplay(CDC* dc) { return dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY; }

void DrawSampleSymbol(CDC* dc, bool raster, SYMBOLTYPE type, COLORREF color, COLORREF background, int size,
                      POINT at, double xFactor, double yFactor) {
  if (raster) {
    CSymbolObj::BltSymbol(dc, type, color, background, size, at, xFactor, yFactor, 0);
  } else {
    CSymbolObj::DrawSymbol(dc, type, color, background, size, at, xFactor, yFactor);
  }
}

}  // namespace

void CLegend::SetLegendPtSize(CDC* dc, int points) {
  m_lfFont.lfHeight = -MulDiv(-points, dc->GetDeviceCaps(LOGPIXELSY), 72);
}

int CLegend::SetLegendInfo(CDC* dc) {
  if (!m_pGraph || !m_bShow) return 0;
  RECT d;
  m_pGraph->GetDrawRect(&d);
  if (d.left == 0 && d.top == 0 && d.right == 0 && d.bottom == 0) return 0;
  const _GEOMETRY& g = m_pGraph->m_Geometry;
  m_nFontHeight = std::abs(static_cast<int>(m_lfFont.lfHeight * g.YFactor));

  int width = 0, height = 0, line = 0, charWidth = 0;
  {
    // Measured in the font DrawLegend draws in (before the print scale, which grows the box
    // with it): a height that scales to 0 draws in the device's default size.
    const torvix::ScopedFont font(dc, torvix::HeightTimes(m_lfFont, g.YFactor));
    line = font.LineHeight();
    charWidth = font.CharWidth();
    int widest = 0, lines = 0;
    for (const LegendEntry& e : Entries(*m_pGraph, *this, true)) {
      widest = std::max<int>(widest, dc->GetTextExtent(e.text).cx);
      lines += line;
    }
    width = widest + 11 * charWidth;
    height = lines + line;
    const int room = d.bottom - d.top;
    if (height > room && line > 0) height = room / line * line;
  }
  m_ptSize = POINT{width, height};

  POINT anchor;
  if (!m_bFloat) {
    // Docked: at the right edge of the draw rectangle, level with the top of the plot box,
    // whatever anchor a floating legend had.
    anchor = POINT{d.right - static_cast<int>(charWidth / 2.0), g.LPEndY};
    m_dptPercent = DPOINT{static_cast<double>(anchor.x - d.left) / (d.right - d.left),
                          static_cast<double>(anchor.y - d.top) / (d.bottom - d.top)};
    m_nPosition = 0;
  } else if (m_dptXY.x * m_dptXY.y != 0) {
    m_pGraph->GPtoLP(kAxisY, &m_dptXY, &anchor);
  } else {
    anchor = POINT{static_cast<int>((d.right - d.left) * m_dptPercent.x) + d.left,
                   static_cast<int>((d.bottom - d.top) * m_dptPercent.y) + d.top};
    if (g.GPDelta[kAxisX] != 1.0) m_pGraph->LPtoGP(kAxisY, &anchor, &m_dptXY);
  }

  CRect box = m_nPosition == 1 ? CRect(anchor.x, anchor.y, anchor.x + width, anchor.y + height)
                               : CRect(anchor.x - width, anchor.y, anchor.x, anchor.y + height);
  if (box.bottom > d.bottom) box.OffsetRect(0, d.bottom - box.bottom);
  if (box.left < d.left) box.OffsetRect(d.left - box.left, 0);
  if (box.right > d.right) box = CRect(d.right - width, box.top, d.right, box.bottom);
  m_rect = box;
  return m_bFloat ? 0 : d.right - box.left;
}

void CLegend::DrawLegend(CDC* dc) {
  if (!m_pGraph || !m_bShow) return;
  SetLegendInfo(dc);
  const int saved = dc->SaveDC();
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const bool printing = dc->IsPrinting();
  CRect box = m_rect;
  if (printing) {
    // Text is measured with the printer's own metrics, so the box fits its texts as laid out;
    // it is not widened further (a docked box would cover the axis labels beside it).
    dc->SelectClipRgn(nullptr);
    box.left = box.right - static_cast<int>(box.Width() * g_dPrintScale);
    box.bottom = box.top + static_cast<int>(box.Height() * g_dPrintScale);
  } else {
    g_dPrintScale = 1.0;
  }
  const bool raster = IsRasterDisplay(dc);
  const _GEOMETRY& g = m_pGraph->m_Geometry;
  LOGFONT lf = torvix::HeightTimes(m_lfFont, g.YFactor);
  if (printing) lf = torvix::HeightTimes(lf, g_dPrintScale);
  const torvix::ScopedFont font(dc, lf);
  const int line = font.LineHeight(), c = font.CharWidth();
  const COLORREF oldText = dc->SetTextColor(m_crColor);
  const COLORREF background = m_pGraph->GetBkgnColor();
  {
    CPen pen(PS_SOLID, 0, m_crColor);
    CBrush brush(background);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(&box);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
  }

  const int half = static_cast<int>(line / 2.0);
  const int sampleStart = box.left + c, sampleEnd = sampleStart + 8 * c, sampleMiddle = sampleStart + 4 * c;
  const int textX = sampleEnd + c;
  int textTop = box.top + half;
  for (const LegendEntry& e : Entries(*m_pGraph, *this, true)) {
    const int sampleY = textTop + half;
    switch (e.kind) {
      case EntryKind::Curve: {
        const CCurveObj* curve = m_pGraph->m_Curves.GetAt(e.index);
        if (curve->GetLineOn()) {
          const int width = curve->GetLineStyle() == 2 ? lf.lfHeight / 4
                                                       : torvix::CurvePenWidth(curve->GetLineWidth(), g.XFactor);
          CPen pen(torvix::CurvePenStyle(curve->GetLineType()), width, curve->GetLineColor());
          CPen* oldPen = dc->SelectObject(&pen);
          dc->MoveTo(sampleStart, sampleY);
          dc->LineTo(sampleEnd, sampleY);
          dc->SelectObject(oldPen);
        }
        if (curve->GetSymbolOn() && !curve->GetName().IsEmpty()) {
          DrawSampleSymbol(dc, raster, static_cast<SYMBOLTYPE>(curve->GetSymbolType()), curve->GetSymbolColor(),
                           background, curve->GetSymbolFactor(), POINT{sampleMiddle, sampleY}, g.XFactor, g.YFactor);
        }
        break;
      }
      case EntryKind::PlotAnnotation:
      case EntryKind::GraphAnnotation: dc->TextOut(sampleStart + 3 * c, textTop, CString("A")); break;
      case EntryKind::SymbolGroup: {
        const CSymbolObj* first = m_pGraph->m_SymbolGroups.GetAt(e.index)->GetAt(0);
        if (first) {
          DrawSampleSymbol(dc, raster, first->GetType(), first->GetColor(), background, first->GetSize(),
                           POINT{sampleMiddle, sampleY}, g.XFactor, g.YFactor);
        }
        break;
      }
    }
    dc->TextOut(textX, textTop, e.text);
    textTop += line;
  }
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
  dc->RestoreDC(saved);
}

BOOL CLegendHit::HitTest(CDC* dc, CGraphObject* graph, POINT point) {
  m_nHitArea = AREA_OUTSIDE;
  m_nEntry = -1;
  RECT r;
  graph->GetLegendPos(&r);
  const CRect box(r);
  if (!box.PtInRect(point)) return FALSE;
  const _GEOMETRY& g = graph->m_Geometry;
  int line = 0, charWidth = 0;
  MeasureScaledFont(dc, graph->GetLgndFont(), g.YFactor, g.XFactor, &line, &charWidth);
  m_bOnText = point.x > box.left + 9 * charWidth;
  int bottom = box.top + static_cast<int>(line / 2.0);
  if (point.y < bottom) {
    m_nHitArea = AREA_TOP;
    return TRUE;
  }
  for (const LegendEntry& e : Entries(*graph, graph->m_Window.Legend, false)) {
    bottom += line;
    if (bottom > point.y) {
      m_nHitArea = e.kind == EntryKind::Curve            ? AREA_CURVE
                   : e.kind == EntryKind::PlotAnnotation ? AREA_PLOT_ANNOTATION
                                                         : AREA_GRAPH_ANNOTATION;
      m_nEntry = e.index;
      return TRUE;
    }
  }
  m_nHitArea = AREA_INSIDE;
  return TRUE;
}
