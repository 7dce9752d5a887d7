// The axes of a plot: the axis line and the opposite border, minor and major ticks inside
// and outside the plot box, dotted grid lines across it and the tick labels, for
// logarithmic, linear and date axes.
#include <algorithm>
#include <cmath>
#include <optional>

#include "dates/date.h"
#include "date_steps.h"
#include "gdi/dc.h"
#include "graph/graph_object.h"
#include "scaled_font.h"

namespace {

// No axis draws more ticks than this, whatever its settings.
constexpr int kMostTicks = 100000;

bool SameValue(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

// One axis being drawn: the device prepared for it and restored afterwards, and where its
// line, ticks, grid lines and labels go.
class AxisPainter {
 public:
  AxisPainter(CGraphObject& graph, CDC* dc, int axis)
      : m_graph(graph), m_dc(dc), m_index(axis), m_axis(graph.m_Axis[axis]), m_horizontal(axis == kAxisX || axis == kAxisX2) {
    const _GEOMETRY& g = graph.m_Geometry;
    m_saved = dc->SaveDC();
    dc->SetBkMode(TRANSPARENT);
    dc->SelectClipRgn(graph.GetDrawRegion());
    // The factors of a scratch geometry: painting leaves the layout as it is.
    LOGFONT font = m_axis.TickLabel.Font;
    _GEOMETRY scratch = g;
    CGraphObject::SetSomeLogFontParams(&font, &scratch, dc);
    m_orientation = font.lfOrientation;
    m_font.emplace(dc, font);
    m_tick = m_font->CharWidth();
    m_line = m_font->LineHeight();
    m_axisPen.CreatePen(PS_SOLID, 0, m_axis.Color);
    m_gridPen.CreatePen(PS_DOT, 0, m_axis.Color);
    m_oldPen = dc->SelectObject(&m_axisPen);
    dc->SetTextColor(m_axis.TickLabel.Color);
    m_decimals = graph.TickLabelDecimals(axis);

    const bool direct = m_axis.Direction == 0;
    if (m_horizontal) {
      const bool bottom = m_axis.Pos == 0;
      m_at = bottom ? g.LPStartY : g.LPEndY;
      m_far = bottom ? g.LPEndY : g.LPStartY;
      m_outward = bottom ? 1 : -1;
      m_labelTop = bottom ? m_at + static_cast<int>(1.5 * m_tick) : m_at - m_tick - m_line;
      // Two X axes on one side: the alternate one's ticks and labels lie outside the other's.
      const _AXIS& x = graph.m_Axis[kAxisX];
      if (axis == kAxisX2 && x.Pos == m_axis.Pos) {
        const int d = std::abs(x.Location.bottom - m_axis.Location.bottom);
        m_shift = bottom ? d : -d;
      }
      m_start = direct ? g.LPStartX : g.LPEndX;
      m_sign = direct ? 1 : -1;
      m_length = g.LPDeltaX;
      const bool yActive = graph.m_Axis[kAxisY].Active, y2Active = graph.m_Axis[kAxisY2].Active;
      m_startBlocked = direct ? yActive : y2Active;
      m_endBlocked = direct ? y2Active : yActive;
    } else {
      const bool left = m_axis.Pos == 2;
      m_at = left ? g.LPStartX : g.LPEndX;
      m_far = left ? g.LPEndX : g.LPStartX;
      m_outward = left ? -1 : 1;
      m_start = direct ? g.LPStartY : g.LPEndY;
      m_sign = direct ? -1 : 1;
      m_length = g.LPDeltaY;
      const int xPos = graph.m_Axis[kAxisX].Pos, x2Pos = graph.m_Axis[kAxisX2].Pos;
      const bool bottomBlocked = xPos == 0 || x2Pos == 0, topBlocked = xPos == 1 || x2Pos == 1;
      m_startBlocked = direct ? bottomBlocked : topBlocked;
      m_endBlocked = direct ? topBlocked : bottomBlocked;
    }
  }

  ~AxisPainter() {
    m_dc->SelectObject(m_oldPen);
    m_font.reset();
    m_dc->RestoreDC(m_saved);
  }

  AxisPainter(const AxisPainter&) = delete;
  AxisPainter& operator=(const AxisPainter&) = delete;

  void DrawLines(bool enclose) {
    const _GEOMETRY& g = m_graph.m_Geometry;
    if (m_horizontal) {
      m_graph.DrawLine(m_dc, g.LPStartX, m_at, g.LPEndX + 1, m_at);
      if (enclose) m_graph.DrawLine(m_dc, g.LPStartX, m_far, g.LPEndX + 1, m_far);
    } else {
      m_graph.DrawLine(m_dc, m_at, g.LPStartY, m_at, g.LPEndY - 1);
      if (enclose) m_graph.DrawLine(m_dc, m_far, g.LPStartY, m_far, g.LPEndY - 1);
    }
  }

  void DrawTicks() {
    switch (m_axis.Type) {
      case AXIS_LOG: DrawLogTicks(); break;
      case AXIS_LINEAR:
      case AXIS_DATE: DrawStepTicks(); break;
    }
  }

 private:
  // A tick whose value lies `offset` units from the start of the axis.
  int Along(int offset) const { return m_start + m_sign * offset; }

  void Grid(int at) {
    m_dc->SelectObject(&m_gridPen);
    if (m_horizontal) {
      m_graph.DrawLine(m_dc, at, m_at, at, m_far);
    } else {
      m_graph.DrawLine(m_dc, m_at, at, m_far, at);
    }
    m_dc->SelectObject(&m_axisPen);
  }

  void Tick(int at, bool major) {
    const TICKMARK& t = m_axis.TickMark;
    const bool inside = major ? t.MajorInside : t.MinorInside;
    const bool outside = major ? t.MajorOutside : t.MinorOutside;
    if (!inside && !outside) return;
    const int length = major ? m_tick : m_tick / 2;
    const int line = m_at + m_shift;
    const int from = inside && outside ? line - m_outward * length : line;
    const int to = outside ? line + m_outward * length : line - m_outward * length;
    if (m_horizontal) {
      m_graph.DrawLine(m_dc, at, from, at, to);
    } else {
      m_graph.DrawLine(m_dc, from, at, to, at);
    }
  }

  void Label(int at, double value) {
    if (m_orientation < 0) return;
    char text[CGraphObject::kTickLabelBufferSize] = "";
    const int length = m_graph.TickLabelText(text, m_axis.Type, m_axis.TickLabel.Notation, value, m_decimals);
    const CSize extent = m_dc->GetTextExtent(text, length);
    const int w = extent.cx, h = extent.cy, t = m_tick;
    const bool rotated = m_orientation > 0;
    if (m_horizontal) {
      const int line = m_at + m_shift;
      if (!rotated) {
        m_dc->TextOut(at - w / 2, m_labelTop + m_shift, text, length);
      } else if (m_outward > 0) {
        // Turned text hangs below a bottom axis: its end is at the reference point.
        const UINT align = m_dc->SetTextAlign(TA_RIGHT);
        m_dc->TextOut(at - h / 2, line + 2 + t, text, length);
        m_dc->SetTextAlign(align);
      } else {
        m_dc->TextOut(at - h / 2, line - t, text, length);
      }
    } else if (!rotated) {
      m_dc->TextOut(m_outward < 0 ? m_at - (w + 2 * t) : m_at + 2 * t, at - m_line / 2, text, length);
    } else {
      m_dc->TextOut(m_outward < 0 ? m_at - m_line - t : m_at + t, at + w / 2, text, length);
    }
  }

  // Decades: a labelled major tick at each power of ten, minor ticks between; an axis of at
  // most one decade also labels its ends.
  void DrawLogTicks() {
    const TICKMARK& t = m_axis.TickMark;
    const double lo = m_graph.m_Geometry.GPMinS[m_index], hi = m_graph.m_Geometry.GPMaxS[m_index];
    double inc = t.TickIncValue;
    if (!(lo > 0) || !(hi > lo) || !(inc > 0) || !std::isfinite(hi)) return;
    const double perDecade = m_length / (std::log10(hi) - std::log10(lo));
    const bool oneDecade = hi / lo <= 10;
    if (lo / inc == 1.0 || oneDecade) {
      if (t.MajorGrid && !m_startBlocked) Grid(m_start);
      if (lo / inc == 1.0 && (t.MajorInside || t.MajorOutside)) {
        Tick(m_start, true);
      } else {
        if (t.MinorGrid && !m_startBlocked) Grid(m_start);
        Tick(m_start, false);
      }
      Label(m_start, lo);
    }
    double v = lo;
    for (int n = 0; v * 1.001 < hi && n < kMostTicks; ++n) {
      v += inc;
      // A step past the end of the axis draws nothing there.
      if (v > hi * 1.001) break;
      const int at = Along(static_cast<int>((std::log10(v) - std::log10(lo)) * perDecade + 0.5));
      const bool atEnd = SameValue(v, hi);
      const bool gridAllowed = !(atEnd && m_endBlocked);
      const double steps = v / inc;
      if (steps >= 9.9 && steps <= 10.1) {
        inc *= 10;
        if (t.MajorGrid && gridAllowed) Grid(at);
        Tick(at, true);
        Label(at, v);
      } else {
        if (t.MinorGrid && gridAllowed) Grid(at);
        Tick(at, false);
        if (atEnd && oneDecade) Label(at, v);
      }
    }
  }

  // Linear and date axes: TotalTicks steps from the drawn minimum, a labelled major tick
  // every MinorTicks steps.
  void DrawStepTicks() {
    const TICKMARK& t = m_axis.TickMark;
    const double lo = m_graph.m_Geometry.GPMinS[m_index];
    const double inc = t.TickIncValue;
    const int perMajor = std::max(t.MinorTicks, 1);
    int total = std::clamp(t.TotalTicks, 0, kMostTicks);
    char unit = 'D';
    int count = 1;
    const bool date = m_axis.Type == AXIS_DATE;
    if (date ? !torvix::DateTickStep(inc, &unit, &count) : !(inc > 0)) total = 0;
    double v = lo;
    for (int k = 0; k <= total; ++k) {
      if (k > 0) v = date ? CDate::Increment(v, unit, count) : lo + k * inc;
      const int at = m_graph.GraphtoLogical(m_index, v);
      const bool major = k % perMajor == 0;
      const bool blocked = (k == 0 && m_startBlocked) || (k == total && m_endBlocked);
      if ((major ? t.MajorGrid : t.MinorGrid) && !blocked) Grid(at);
      Tick(at, major);
      if (major) Label(at, v);
    }
  }

  CGraphObject& m_graph;
  CDC* m_dc;
  int m_index;
  const _AXIS& m_axis;
  bool m_horizontal;
  int m_saved = 0;
  std::optional<torvix::ScopedFont> m_font;
  LONG m_orientation = 0;
  int m_tick = 0;  // the average character width: a major tick's length
  int m_line = 0;
  CPen m_axisPen;
  CPen m_gridPen;
  CPen* m_oldPen = nullptr;
  int m_decimals = 0;
  int m_at = 0;        // the axis line's coordinate across the axis
  int m_far = 0;       // the opposite edge of the plot box
  int m_outward = 1;   // the sign of the direction away from the plot box
  int m_shift = 0;     // of the alternate X axis's ticks and labels
  int m_labelTop = 0;  // of upright labels on an X axis
  int m_start = 0;     // the coordinate along the axis where its values start
  int m_sign = 1;      // the direction along the axis in which values grow
  int m_length = 0;
  bool m_startBlocked = false;  // an axis line stands where the first grid line would
  bool m_endBlocked = false;
};

}  // namespace

void CGraphObject::DrawLine(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

void CGraphObject::DrawXAxis(CDC* dc, int axis) {
  if (axis != kAxisX && axis != kAxisX2) return;
  AxisPainter painter(*this, dc, axis);
  painter.DrawLines(m_Window.EncloseGraph != 0);
  painter.DrawTicks();
}

void CGraphObject::DrawYAxis(CDC* dc, int axis) {
  if (axis != kAxisY && axis != kAxisY2) return;
  AxisPainter painter(*this, dc, axis);
  const int other = axis == kAxisY ? kAxisY2 : kAxisY;
  painter.DrawLines(m_Window.EncloseGraph != 0 && !m_Axis[other].Active);
  painter.DrawTicks();
}

CFont* CGraphObject::FontSelect(CDC* dc, const LOGFONT* font, double xFactor, double yFactor, int* lineHeight,
                                int* charWidth) {
  LOGFONT scaled = *font;
  const LONG height = static_cast<LONG>(font->lfHeight * (font->lfOrientation > 0 ? yFactor : xFactor));
  scaled.lfHeight = std::max<LONG>(height, 1);
  scaled.lfWidth = 0;
  auto* created = new CFont;
  created->CreateFontIndirect(&scaled);
  CFont* previous = dc->SelectObject(created);
  TEXTMETRIC tm{};
  dc->GetTextMetrics(&tm);
  if (lineHeight) *lineHeight = tm.tmHeight + tm.tmExternalLeading;
  if (charWidth) *charWidth = tm.tmAveCharWidth;
  return previous;
}
