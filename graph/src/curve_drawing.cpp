// The data of a plot: curve lines (plain, filled or only between selected points, in pieces
// where they break), their symbols and the free symbols of the symbol groups.
//
// There are no raster operations: a curve or symbol marked for XOR is drawn in its plain
// colour, as the colour XOR of a true-colour device would show it over the background.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "curve_segments.h"
#include "curve_style.h"
#include "curve_symbols.h"
#include "device_regions.h"
#include "gdi/dc.h"
#include "graph/graph_object.h"

namespace {

constexpr int kFilledPolygon = 2;
constexpr int kSelectedSegments = 3;

// A line of many points, drawn at the cost of its width in pixel columns rather than of its
// number of points.
// - A pen one pixel wide on a device of one pixel per unit inks, between two points at most
//   one column apart, a run of pixels in each column, as GDI draws a steep line: such steps
//   become filled columns, one rectangle per column, and only longer steps are stroked.
// - Any other solid pen: in a run of points on one column only the first, the lowest, the
//   highest and the last add anything to what the pen covers; the others are left out.
class Liner {
 public:
  Liner(CDC* dc, bool solid, bool onePixel, COLORREF color) : m_dc(dc), m_solid(solid), m_brush(color) {
    SIZE unit{1000, 1000};
    dc->LPtoDP(&unit);
    m_columns = solid && onePixel && unit.cx == 1000 && unit.cy == 1000;
  }

  void Draw(const POINT* points, size_t count) {
    if (count < 2) return;
    if (m_columns) {
      DrawInColumns(points, count);
    } else if (m_solid) {
      DrawThinnedOut(points, count);
    } else {
      m_dc->Polyline(points, static_cast<int>(count));
    }
  }

  void Draw(std::vector<POINT>& run) {
    Draw(run.data(), run.size());
    run.clear();
  }

 private:
  void DrawThinnedOut(const POINT* points, size_t count) {
    m_thin.clear();
    for (size_t i = 0; i < count;) {
      size_t last = i;
      while (last + 1 < count && points[last + 1].x == points[i].x) ++last;
      if (last - i < 4) {
        m_thin.insert(m_thin.end(), points + i, points + last + 1);
      } else {
        size_t low = i, high = i;
        for (size_t k = i; k <= last; ++k) {
          if (points[k].y < points[low].y) low = k;
          if (points[k].y > points[high].y) high = k;
        }
        m_thin.push_back(points[i]);
        for (const size_t k : {std::min(low, high), std::max(low, high)}) {
          if (k != i && k != last) m_thin.push_back(points[k]);
        }
        m_thin.push_back(points[last]);
      }
      i = last + 1;
    }
    m_dc->Polyline(m_thin.data(), static_cast<int>(m_thin.size()));
  }

  void DrawInColumns(const POINT* points, size_t count) {
    m_thin.clear();
    m_column = {};
    for (size_t i = 0; i + 1 < count; ++i) {
      const POINT a = points[i], b = points[i + 1];
      if (std::abs(b.x - a.x) > 1) {
        if (m_thin.empty()) m_thin.push_back(a);
        m_thin.push_back(b);
        continue;
      }
      StrokeThin();
      if (a.x == b.x) {
        Ink(a.x, a.y, b.y);
      } else if (a.y == b.y) {
        Ink(a.x, a.y, a.y);
        Ink(b.x, b.y, b.y);
      } else {
        // One column over: the rows whose middles lie before the line crosses into b's column
        // are a's, the others b's.
        const LONG step = b.y > a.y ? 1 : -1;
        const LONG rows = (std::abs(b.y - a.y) + 1) / 2;
        Ink(a.x, a.y, a.y + step * (rows - 1));
        Ink(b.x, a.y + step * rows, b.y);
      }
    }
    StrokeThin();
    FillColumn();
  }

  // Adds pixels y0 to y1 of column x to the column being gathered.
  void Ink(LONG x, LONG y0, LONG y1) {
    const LONG lo = std::min(y0, y1), hi = std::max(y0, y1) + 1;
    if (m_column.right > m_column.left && m_column.left == x && lo <= m_column.bottom && hi >= m_column.top) {
      m_column.top = std::min(m_column.top, lo);
      m_column.bottom = std::max(m_column.bottom, hi);
      return;
    }
    FillColumn();
    m_column = CRect(x, lo, x + 1, hi);
  }

  void FillColumn() {
    if (m_column.right > m_column.left) m_dc->FillRect(&m_column, &m_brush);
    m_column = {};
  }

  void StrokeThin() {
    if (m_thin.size() >= 2) m_dc->Polyline(m_thin.data(), static_cast<int>(m_thin.size()));
    m_thin.clear();
  }

  CDC* m_dc;
  bool m_solid;
  bool m_columns = false;
  CBrush m_brush;
  std::vector<POINT> m_thin;
  CRect m_column;
};

// The line through the converted points: filled, only between neighbours that are both
// selected, or plain.
void DrawWholeLine(CDC* dc, Liner& liner, const CCurveObj& curve, const std::vector<POINT>& points,
                   COLORREF color) {
  const int count = static_cast<int>(points.size());
  if (count == 0) return;
  switch (curve.GetLineStyle()) {
    case kFilledPolygon: {
      CBrush brush(color);
      CBrush* old = dc->SelectObject(&brush);
      dc->Polygon(points.data(), count);
      dc->SelectObject(old);
      break;
    }
    case kSelectedSegments: {
      std::vector<POINT> run{points[0]};
      for (int i = 1; i < count; ++i) {
        if (!(curve.GetPointFlag(i) == 1 && curve.GetPointFlag(i - 1) == 1)) liner.Draw(run);
        run.push_back(points[static_cast<size_t>(i)]);
      }
      liner.Draw(run);
      break;
    }
    default: liner.Draw(points.data(), points.size()); break;
  }
}

// A broken line from its records: breaks lift the pen, selected points draw, others are
// passed over.
void DrawBrokenLine(Liner& liner, const std::vector<SYMBOLS>& records) {
  std::vector<POINT> run;
  for (const SYMBOLS& r : records) {
    if (r.Code == SYMCODE_BREAK) {
      liner.Draw(run);
    } else if (r.Code == SYMCODE_SELECTED) {
      run.push_back(POINT{r.x, r.y});
    }
  }
  liner.Draw(run);
}

bool IsSymbolType(int type) { return type >= SYMBOL_TRIANGLE_UP && type <= SYMBOL_HOLLOW_CIRCLE; }

}  // namespace

void CGraphObject::DrawCurves(CDC* dc) {
  const int saved = dc->SaveDC();
  dc->SetBkMode(TRANSPARENT);
  dc->SelectClipRgn(GetGraphRegion());
  const bool raster = dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY;
  const COLORREF background = GetBkgnColor();
  torvix::EachConvertedCurve(*this, [&](const CCurveObj& curve, const std::vector<POINT>& points,
                                        const std::vector<SYMBOLS>& records, bool broken) {
    if (curve.GetLineOn()) {
      const COLORREF color = curve.GetLineColor();
      const int style = torvix::CurvePenStyle(curve.GetLineType());
      const int width = torvix::CurvePenWidth(curve.GetLineWidth(), m_Geometry.XFactor);
      CPen pen(style, width, color);
      CPen* old = dc->SelectObject(&pen);
      // Broken styles draw solid when wider than one unit.
      Liner liner(dc, style == PS_SOLID || style == PS_INSIDEFRAME || width > 1, width <= 1, color);
      if (broken) {
        DrawBrokenLine(liner, records);
      } else {
        DrawWholeLine(dc, liner, curve, points, color);
      }
      dc->SelectObject(old);
    }
    if (curve.GetSymbolOn()) torvix::DrawCurveSymbols(*this, dc, curve, records, raster, background, curve.GetXOr());
    return false;
  });
  dc->RestoreDC(saved);
}

void CGraphObject::DrawSymbols(CDC* dc, SYMBOLTYPE type, int factor, int interval, COLORREF color,
                               COLORREF deselColor, COLORREF bkColor, const SYMBOLS* records, int count,
                               double xFactor, double yFactor) {
  if (!IsSymbolType(type) || !records) return;
  const int halfWidth = static_cast<int>(factor * xFactor / 2), halfHeight = static_cast<int>(factor * yFactor / 2);
  const bool hollow = type >= SYMBOL_HOLLOW_TRIANGLE_UP;
  CBrush normalBrush(hollow ? bkColor : color);
  CBrush deselectedBrush(hollow ? bkColor : deselColor);
  CPen normalPen(PS_SOLID, 1, color);
  CPen deselectedPen(PS_SOLID, 1, deselColor);
  CPen* oldPen = dc->SelectObject(&normalPen);
  CBrush* oldBrush = dc->SelectObject(&normalBrush);
  bool selectedLook = true;
  // An interval below 1 puts a symbol on every point.
  const int step = std::max(interval, 1);
  for (int i = 0; i < count; i += step) {
    const SYMBOLS& r = records[i];
    if (r.Code == SYMCODE_BREAK || r.Code == SYMCODE_SKIPPED) continue;
    const bool selected = r.Code != SYMCODE_DESELECTED;
    if (selected != selectedLook) {
      dc->SelectObject(selected ? &normalPen : &deselectedPen);
      dc->SelectObject(selected ? &normalBrush : &deselectedBrush);
      selectedLook = selected;
    }
    CSymbolObj::DrawShape(dc, type, r.x, r.y, halfWidth, halfHeight);
  }
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

void CGraphObject::BltSymbols(CDC* dc, SYMBOLTYPE type, int factor, COLORREF color, COLORREF deselColor,
                              int interval, const SYMBOLS* records, int count, double xFactor, double yFactor,
                              COLORREF bkColor, BOOL /*xorMode*/) {
  DrawSymbols(dc, type, factor, interval, color, deselColor, bkColor, records, count, xFactor, yFactor);
}

void CGraphObject::DrawSymbols(CDC* dc) {
  if (!m_SymbolGroups.IsDrawable(-1)) return;
  const int saved = dc->SaveDC();
  dc->SetBkMode(TRANSPARENT);
  dc->SelectClipRgn(GetGraphRegion());
  const double xFactor = m_Geometry.XFactor, yFactor = m_Geometry.YFactor;
  const COLORREF background = GetBkgnColor();
  torvix::EachPlacedSymbol(*this, [&](CSymbolObj& symbol, const CSymbolObj& prototype, POINT at) {
    symbol.SetDrawnPosition(at);
    const SIZE size{static_cast<LONG>(prototype.GetSize() * xFactor), static_cast<LONG>(prototype.GetSize() * yFactor)};
    const COLORREF color = symbol.IsSelected() ? symbol.GetColor() : symbol.GetDeselectColor();
    CSymbolObj::DrawSymbol(dc, prototype.GetType(), color, background, size, at);
  });
  dc->RestoreDC(saved);
}

void CGraphObject::CreateDrawRegionCurves(CDC* dc, CRgn* region, BOOL whole) {
  torvix::SetRectRegion(dc, *region, whole ? m_Geometry.LPGraphLoc : m_Geometry.LPPlotLoc);
  if (IsLegendVisible()) torvix::SubtractRect(dc, *region, m_Window.Legend.m_rect);
}
