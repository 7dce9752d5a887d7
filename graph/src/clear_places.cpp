// The legend and the results box placed, at every layout, where they hide nothing of the plot:
// the marks of what the plot draws are gathered from the laid-out graph, and each box takes the
// first place over the plot box that covers none of them (box_placement.h).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "curve_segments.h"
#include "line_clip.h"
#include "gdi/dc.h"
#include "graph/graph_object.h"

namespace {

constexpr int kFilledPolygon = 2;
// Room between a box and the axes, and between a box and any mark, in units of a screen.
constexpr double kInset = 6.0;
constexpr double kClearance = 3.0;

RECT Around(POINT p, int halfWidth, int halfHeight) {
  return RECT{p.x - halfWidth, p.y - halfHeight, p.x + halfWidth + 1, p.y + halfHeight + 1};
}

bool HasArea(const RECT& r) { return r.right > r.left && r.bottom > r.top; }

// The fraction of the draw rectangle that gives back the coordinate exactly when the box is
// laid out from it again (the layout truncates).
double Fraction(LONG value, LONG start, LONG end) {
  return end == start ? 0.0 : (value - start + 0.5) / static_cast<double>(end - start);
}

void AddTexts(const CAnnotationArray& annotations, torvix::PlotMarks* marks) {
  for (int i = 0; i < annotations.GetSize(); ++i) {
    const CGraphAnnotation* annotation = annotations.GetAt(i);
    if (!annotation || !annotation->GetShowText()) continue;
    for (int t = 0; t < annotation->GetSize(); ++t) {
      const CText* text = annotation->GetAt(t);
      if (text && HasArea(text->GetBounds())) marks->areas.push_back(text->GetBounds());
    }
  }
}

// FNV-1a over whole 64-bit words: a few nanoseconds a curve point, against the tens its
// conversion costs.
class Fingerprint {
 public:
  template <typename T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (size_t at = 0; at < sizeof(T); at += sizeof(uint64_t)) {
      uint64_t word = 0;
      std::memcpy(&word, bytes + at, std::min(sizeof(uint64_t), sizeof(T) - at));
      m_hash = (m_hash ^ word) * 1099511628211ull;
    }
  }
  uint64_t Value() const { return m_hash; }

 private:
  uint64_t m_hash = 14695981039346656037ull;
};

void AddTexts(const CAnnotationArray& annotations, Fingerprint& key) {
  key.Add(annotations.GetSize());
  for (int i = 0; i < annotations.GetSize(); ++i) {
    const CGraphAnnotation* annotation = annotations.GetAt(i);
    key.Add(annotation);
    if (!annotation) continue;
    key.Add(annotation->GetShowText());
    key.Add(annotation->GetSize());
    for (int t = 0; t < annotation->GetSize(); ++t) {
      const CText* text = annotation->GetAt(t);
      key.Add(text ? text->GetBounds() : RECT{});
    }
  }
}

}  // namespace

uint64_t CGraphObject::PlotMarksKey() {
  Fingerprint key;
  key.Add(m_Geometry);
  for (const _AXIS& axis : m_Axis) {
    key.Add(axis.Active);
    key.Add(axis.Type);
    key.Add(axis.Direction);
    key.Add(axis.GPAxisMin);
    key.Add(axis.GPAxisMax);
    key.Add(axis.GPIncrement);
  }
  key.Add(m_Curves.GetSize());
  for (int c = 0; c < m_Curves.GetSize(); ++c) {
    const CCurveObj* curve = m_Curves.GetAt(c);
    key.Add(curve);
    if (!curve) continue;
    for (const int setting : {curve->GetDraw(), curve->GetLineOn(), curve->GetLineStyle(), curve->GetSymbolOn(),
                              curve->GetSymbolFactor(), curve->GetSymbolIntervals(), curve->GetYAxis(),
                              curve->GetXAxis(), curve->GetNumPoints()}) {
      key.Add(setting);
    }
    for (int i = 0; i < curve->GetNumPoints(); ++i) {
      CURVEPOINT p;
      curve->GetCurvePoint(i, &p);
      key.Add(p.x);
      key.Add(p.y);
      key.Add(p.flag);
    }
  }
  key.Add(m_SymbolGroups.GetSize());
  for (int s = 0; s < m_SymbolGroups.GetSize(); ++s) {
    const CSymbolObjectArray* group = m_SymbolGroups.GetAt(s);
    key.Add(group);
    if (!group) continue;
    key.Add(group->IsDrawable(-1));
    key.Add(group->IsMixedSymbols());
    key.Add(group->GetSize());
    for (int i = 0; i < group->GetSize(); ++i) {
      const CSymbolObj* symbol = group->GetAt(i);
      key.Add(symbol);
      if (!symbol) continue;
      key.Add(symbol->IsVisible());
      key.Add(symbol->GetSize());
      key.Add(symbol->GetValue());
      key.Add(symbol->GetXAxis());
      key.Add(symbol->GetYAxis());
    }
  }
  AddTexts(m_PlotAnnotations, key);
  AddTexts(m_GraphAnnotations, key);
  key.Add(m_KeptClearLines.size());
  for (const KeptClearLine& line : m_KeptClearLines) {
    key.Add(line.from);
    key.Add(line.to);
    key.Add(line.yAxis);
    key.Add(line.whole);
  }
  return key.Value();
}

const torvix::PlotMarks& CGraphObject::CurrentPlotMarks() {
  const uint64_t key = PlotMarksKey();
  if (!m_MarksKnown || key != m_MarksKey) {
    m_Marks = torvix::PlotMarks{};
    CollectPlotMarks(&m_Marks);
    m_MarksKey = key;
    m_MarksKnown = true;
  }
  return m_Marks;
}

void CGraphObject::SetBoxesAutoPlaced(BOOL on) {
  m_Window.Legend.m_bAutoPlace = on ? 1 : 0;
  m_ResultsWnd.m_bAutoPlace = on ? 1 : 0;
}

void CGraphObject::CollectPlotMarks(torvix::PlotMarks* marks) {
  const _GEOMETRY& g = m_Geometry;
  torvix::EachConvertedCurve(*this, [&](const CCurveObj& curve, const std::vector<POINT>& points,
                                        const std::vector<SYMBOLS>& records, bool broken) {
    if (curve.GetLineOn()) {
      if (!broken && curve.GetLineStyle() == kFilledPolygon) {
        marks->fills.push_back(points);
      } else {
        // A curve of many more points than the plot has pixels repeats most of them.
        torvix::AnySegment(points, records, broken, [marks](POINT a, POINT b) {
          if (a.x != b.x || a.y != b.y) marks->segments.emplace_back(a, b);
          return false;
        });
      }
    }
    if (curve.GetSymbolOn()) {
      const int halfWidth = static_cast<int>(curve.GetSymbolFactor() * g.XFactor / 2);
      const int halfHeight = static_cast<int>(curve.GetSymbolFactor() * g.YFactor / 2);
      const size_t step = static_cast<size_t>(std::max(curve.GetSymbolIntervals(), 1));
      POINT last{INT_MIN, INT_MIN};
      for (size_t i = 0; i < records.size(); i += step) {
        const SYMBOLS& r = records[i];
        if (r.Code == SYMCODE_BREAK || r.Code == SYMCODE_SKIPPED || (r.x == last.x && r.y == last.y)) continue;
        last = POINT{r.x, r.y};
        marks->areas.push_back(Around(last, halfWidth, halfHeight));
      }
    }
    return false;
  });
  torvix::EachPlacedSymbol(*this, [&](CSymbolObj&, const CSymbolObj& prototype, POINT at) {
    marks->areas.push_back(Around(at, static_cast<int>(prototype.GetSize() * g.XFactor / 2),
                                  static_cast<int>(prototype.GetSize() * g.YFactor / 2)));
  });
  AddTexts(m_PlotAnnotations, marks);
  AddTexts(m_GraphAnnotations, marks);
  for (const KeptClearLine& line : m_KeptClearLines) {
    const int yAxis = line.yAxis == kAxisY2 ? kAxisY2 : kAxisY;
    const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    double t0 = line.whole ? -HUGE_VAL : 0.0, t1 = line.whole ? HUGE_VAL : 1.0;
    const double x0 = GetAxisMinimum(kAxisX), x1 = GetAxisMaximum(kAxisX);
    const double y0 = GetAxisMinimum(yAxis), y1 = GetAxisMaximum(yAxis);
    if (!torvix::NarrowToBox(line.from.x, line.from.y, dx, dy, x0, y0, x1, y1, &t0, &t1) || !std::isfinite(t0) ||
        !std::isfinite(t1)) {
      continue;
    }
    const DPOINT from{line.from.x + t0 * dx, line.from.y + t0 * dy};
    const DPOINT to{line.from.x + t1 * dx, line.from.y + t1 * dy};
    POINT a{}, b{};
    GPtoLP(yAxis, &from, &a);
    GPtoLP(yAxis, &to, &b);
    marks->segments.emplace_back(a, b);
  }
}

void CGraphObject::PlaceBoxesClear(CDC* dc) {
  CLegend& legend = m_Window.Legend;
  CResultsWnd& results = m_ResultsWnd;
  const bool placeLegend = legend.m_bAutoPlace && legend.m_bShow && legend.m_bFloat && legend.m_pGraph;
  const bool resultsShown = results.m_bShow && results.HasText();
  const bool placeResults = results.m_bAutoPlace && resultsShown && results.m_pOwner;
  if (!placeLegend && !placeResults) return;
  const _GEOMETRY& g = m_Geometry;
  const RECT plot = g.LPPlotLoc;
  const RECT d = g.LPGraphLoc;
  const int inset = static_cast<int>(kInset * g.XFactor);
  const int clearance = static_cast<int>(kClearance * g.XFactor);
  torvix::PlotMarks marks = CurrentPlotMarks();

  if (placeLegend) {
    if (resultsShown && !placeResults) marks.areas.push_back(results.m_rect);
    const RECT place =
        torvix::PlaceBoxClear(plot, SIZE{legend.m_ptSize.x, legend.m_ptSize.y}, marks, inset, clearance);
    const LONG anchorX = legend.m_nPosition == 1 ? place.left : place.right;
    legend.m_dptPercent = DPOINT{Fraction(anchorX, d.left, d.right), Fraction(place.top, d.top, d.bottom)};
    // The legend lays itself out from the fractions again and keeps the anchor in graph units.
    legend.m_dptXY = DPOINT{0, 0};
    legend.SetLegendInfo(dc);
  }
  if (legend.m_bShow) marks.areas.push_back(legend.m_rect);
  if (placeResults) {
    const RECT place = torvix::PlaceBoxClear(plot, SIZE{results.m_ptSize.x, results.m_ptSize.y}, marks, inset, clearance);
    results.m_rect = place;
    const LONG anchorX = results.m_nPosition == 1 ? place.left : place.right;
    results.m_dptPercent = DPOINT{Fraction(anchorX, d.left, d.right), Fraction(place.top, d.top, d.bottom)};
  }
}

void CGraphObject::DrawBoxesAgain(CDC* dc) {
  // The legend never takes over the scale of a results box drawn on paper before it.
  g_dPrintScale = 1.0;
  m_Window.Legend.DrawLegend(dc);
  m_ResultsWnd.DrawResultsWnd(dc);
}
