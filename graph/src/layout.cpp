// Laying a graph out for a device: margins, title lines, axis titles, tick-label bands, a
// docked legend and the plot box, with every position that drawing and hit testing read.
#include <algorithm>
#include <cmath>

#include "gdi/dc.h"
#include "graph/graph_object.h"
#include "scaled_font.h"

namespace {

// Fixed room in logical units; it does not grow with the device's factors.
constexpr int kMargin = 10;
constexpr int kButton = 17;
constexpr int kFrame = 3;

// A font's line height and character width on the device, and the extent of one text in it.
struct Measured {
  int lineHeight = 0;
  int charWidth = 0;
  CSize extent;
};

class Layout {
 public:
  Layout(CGraphObject& graph, CDC* dc) : m_graph(graph), m_g(graph.m_Geometry), m_dc(dc) {}

  Measured Text(const LOGFONT& font, const CString& text) const {
    Measured m;
    MeasureScaledFont(m_dc, &font, m_g.YFactor, m_g.XFactor, &m.lineHeight, &m.charWidth);
    MeasureScaledText(m_dc, text, text.GetLength(), &font, m_g.YFactor, m_g.XFactor, &m.extent);
    return m;
  }

  Measured Title(_TEXT& title) const {
    CString shown;
    m_graph.ExpandText(&title.Wording, &shown);
    return Text(title.Font, shown);
  }

  // The tick label of the drawn limit with the larger magnitude.
  Measured WidestLabel(int axis) const {
    const _AXIS& a = m_graph.m_Axis[axis];
    const double lo = m_g.GPMinS[axis], hi = m_g.GPMaxS[axis];
    const double widest = std::fabs(lo) < std::fabs(hi) ? hi : lo;
    char label[CGraphObject::kTickLabelBufferSize] = "";
    m_graph.TickLabelText(label, a.Type, a.TickLabel.Notation, widest, m_graph.TickLabelDecimals(axis));
    return Text(a.TickLabel.Font, CString(label));
  }

 private:
  CGraphObject& m_graph;
  const _GEOMETRY& m_g;
  CDC* m_dc;
};

void ShiftHorizontally(_AXIS& axis, int dx) {
  axis.Title.LocLeft += dx;
  axis.Title.ObjBnd.left += dx;
  axis.Title.ObjBnd.right += dx;
  axis.Location.left += dx;
  axis.Location.right += dx;
}

}  // namespace

int CGraphObject::GetDCResolution(CDC* dc) { return dc->GetDeviceCaps(LOGPIXELSX); }

void CGraphObject::SetSomeLogFontParams(LOGFONT* font, _GEOMETRY* geometry, CDC* dc) {
  SetFontFactors(font, geometry, dc->IsPrinting() ? GetDCResolution(dc) / 72.0 : 1.0);
}

int CGraphObject::CalcGeometry(CDC* dc) {
  _GEOMETRY& g = m_Geometry;
  _AXIS& x = m_Axis[kAxisX];
  _AXIS& y = m_Axis[kAxisY];
  _AXIS& y2 = m_Axis[kAxisY2];
  _AXIS& x2 = m_Axis[kAxisX2];
  const Layout layout(*this, dc);

  // 1, 2: the device's factors, then the axes' drawn limits.
  LOGFONT scratch = m_Window.Title[0].Font;
  SetSomeLogFontParams(&scratch, &g, dc);
  CalcAxes();

  // 3, 4: start from the draw rectangle, with margins where nothing else gives room.
  const RECT r = g.LPGraphLoc;
  g.LPStartX = r.left;
  g.LPEndX = r.right;
  g.LPStartY = r.bottom;
  g.LPEndY = r.top;
  const auto titleAtTop = [](const _AXIS& a) { return a.Pos != 0 && a.Title.Show; };
  const auto titleAtBottom = [](const _AXIS& a) { return a.Pos == 0 && a.Title.Show; };
  if (!m_Window.Title[0].Show && !titleAtTop(x) && !titleAtTop(x2)) g.LPStartY -= kMargin;
  if (!titleAtBottom(x) && !titleAtBottom(x2)) g.LPEndY += kMargin;
  if (!y.Active || !y.Title.Show) g.LPStartX += kMargin;
  if (!m_Window.Legend.m_bShow && (!y2.Active || !y2.Title.Show)) g.LPEndX -= kMargin;

  // 5: title lines from the top, half a line below the edge. LocLeft keeps the width for now.
  const int titleLines = std::clamp(m_Window.TitleCount, 0, kTitleLines);
  int titleY = g.LPEndY;
  bool firstTitle = true;
  for (int i = 0; i < titleLines; ++i) {
    _TEXT& t = m_Window.Title[i];
    if (!t.Show) continue;
    const Measured m = layout.Title(t);
    g.LPEndY += m.extent.cy;
    if (firstTitle) {
      titleY += m.lineHeight / 2;
      g.LPEndY += m.lineHeight;
      firstTitle = false;
    }
    t.LocTop = titleY;
    t.LocLeft = m.extent.cx;
    titleY += m.extent.cy;
    t.ObjBnd.top = t.LocTop - kFrame;
    t.ObjBnd.bottom = t.LocTop + m.extent.cy + kFrame;
  }

  // 6: room above for the buttons at the top of the Y axes.
  const bool anyY = y.Active || y2.Active;
  if (anyY && (y.ShowMaxAdjBtns || y2.ShowMaxAdjBtns) && g.LPEndY - r.top < kButton) g.LPEndY = r.top + kButton;

  // 7: a docked legend takes its width from the right. The anchor in graph units is taken
  // against the finished plot box below, not against this half-made one.
  const DPOINT legendAnchor = m_Window.Legend.m_dptXY;
  g.LPEndX -= m_Window.Legend.SetLegendInfo(dc);
  m_Window.Legend.m_dptXY = legendAnchor;

  // 8: the Y axis title (rotated; ObjBnd.bottom keeps its height for step 18) and labels.
  int halfLabel = 0;
  if (y.Active) {
    if (y.Title.Show) {
      const Measured m = layout.Title(y.Title);
      y.Title.LocLeft = g.LPStartX + m.charWidth / 2;
      y.Title.ObjBnd.left = y.Title.LocLeft - kFrame;
      y.Title.ObjBnd.right = y.Title.LocLeft + m.extent.cx;
      y.Title.ObjBnd.bottom = m.extent.cy;
      g.LPStartX += m.extent.cx + m.charWidth;
    }
    const Measured m = layout.WidestLabel(kAxisY);
    halfLabel = m.extent.cy / 2;
    y.Location.left = g.LPStartX;
    g.LPStartX += 3 * m.charWidth + m.extent.cx;
    y.Location.right = g.LPStartX;
  }

  // 9, 10: room left of the plot box for half the first X label and for the buttons. The
  // room for a label is half the widest label of any active axis and a character.
  int labelRoom = 0;
  for (int a = 0; a < kAxisCount; ++a) {
    if (!m_Axis[a].Active) continue;
    const Measured m = layout.WidestLabel(a);
    labelRoom = std::max(labelRoom, m.extent.cx / 2 + m.charWidth);
  }
  if (g.LPStartX - r.left < labelRoom) {
    const int shift = r.left + labelRoom - g.LPStartX;
    g.LPStartX += shift;
    ShiftHorizontally(y, shift);
  }
  if (((x.Active && x.ShowMinAdjBtns) || (x2.Active && x2.ShowMinAdjBtns)) && g.LPStartX - r.left < kButton) {
    g.LPStartX = r.left + kButton;
  }

  // 11: the alternate Y axis, mirrored on the right.
  if (y2.Active) {
    if (y2.Title.Show) {
      const Measured m = layout.Title(y2.Title);
      y2.Title.ObjBnd.right = g.LPEndX + kFrame - m.charWidth / 2;
      g.LPEndX -= m.extent.cx + m.charWidth;
      y2.Title.LocLeft = g.LPEndX + m.charWidth / 2;
      y2.Title.ObjBnd.left = y2.Title.LocLeft - kFrame;
      y2.Title.ObjBnd.bottom = m.extent.cy;
    }
    if (x.Active && x.ShowMaxAdjBtns && r.right - g.LPEndX < kButton) g.LPEndX = r.right - kButton;
    const Measured m = layout.WidestLabel(kAxisY2);
    halfLabel = m.extent.cy / 2;
    y2.Location.right = g.LPEndX;
    g.LPEndX -= 3 * m.charWidth + m.extent.cx;
    y2.Location.left = g.LPEndX;
  }

  // 12, 13: room right of the plot box for half the last X label and for the buttons.
  if (r.right - g.LPEndX < labelRoom) {
    const int shift = g.LPEndX - (r.right - labelRoom);
    g.LPEndX -= shift;
    ShiftHorizontally(y2, -shift);
  }
  if (((x.Active && x.ShowMaxAdjBtns) || (x2.Active && x2.ShowMaxAdjBtns)) && r.right - g.LPEndX < kButton) {
    g.LPEndX = r.right - kButton;
  }
  // A draw rectangle too small for the texts still leaves a plot box one unit wide, so the
  // transforms never divide by a zero span.
  if (g.LPEndX <= g.LPStartX) g.LPEndX = g.LPStartX + 1;

  // 14, 15: the X axes, the alternate one outermost: title, then the band of labels.
  g.LPDeltaX = g.LPEndX - g.LPStartX;
  for (const int a : {kAxisX2, kAxisX}) {
    _AXIS& axis = m_Axis[a];
    if (!axis.Active) continue;
    const bool bottom = axis.Pos == 0;
    if (axis.Title.Show) {
      _TEXT& t = axis.Title;
      const Measured m = layout.Title(t);
      if (bottom) {
        t.ObjBnd.bottom = g.LPStartY + kFrame - m.charWidth;
        g.LPStartY -= m.extent.cy + 2 * m.charWidth;
        t.LocTop = g.LPStartY + m.charWidth;
        t.ObjBnd.top = t.LocTop - kFrame;
        g.LPEndY += halfLabel;
      } else {
        t.LocTop = g.LPEndY + m.charWidth;
        t.ObjBnd.top = t.LocTop + kFrame;
        g.LPEndY += m.extent.cy + 2 * m.charWidth;
        t.ObjBnd.bottom = g.LPEndY - kFrame;
        g.LPStartY -= halfLabel;
      }
      t.LocLeft = g.LPEndX - g.LPDeltaX / 2 - m.extent.cx / 2;
      t.ObjBnd.left = t.LocLeft - kFrame;
      t.ObjBnd.right = t.LocLeft + m.extent.cx + kFrame;
      if (t.Font.lfOrientation > 0) t.LocTop = t.ObjBnd.bottom - kFrame;
    }
    if (bottom && anyY && (y.ShowMinAdjBtns || y2.ShowMinAdjBtns) && r.bottom - g.LPStartY < kButton) {
      g.LPStartY = r.bottom - kButton;
    }
    const Measured m = layout.WidestLabel(a);
    if (bottom) {
      axis.Location.bottom = g.LPStartY + kFrame - m.charWidth;
      g.LPStartY -= m.extent.cy + 2 * m.charWidth;
      axis.Location.top = g.LPStartY;
    } else {
      axis.Location.top = g.LPEndY - kFrame + m.charWidth;
      g.LPEndY += m.extent.cy + 2 * m.charWidth;
      axis.Location.bottom = g.LPEndY;
    }
    axis.Location.left = g.LPStartX;
    axis.Location.right = g.LPEndX;
  }
  if (g.LPStartY <= g.LPEndY) g.LPStartY = g.LPEndY + 1;
  g.LPDeltaY = g.LPStartY - g.LPEndY;

  // 17: title lines centred on the plot box.
  for (int i = 0; i < titleLines; ++i) {
    _TEXT& t = m_Window.Title[i];
    if (!t.Show) continue;
    const int width = t.LocLeft;
    t.ObjBnd.left = r.right;
    t.LocLeft = g.LPStartX + g.LPDeltaX / 2 - width / 2;
    if (t.LocLeft < t.ObjBnd.left) {
      t.ObjBnd.right = t.LocLeft + width;
      t.ObjBnd.left = t.LocLeft;
    }
    t.ObjBnd.left -= kFrame;
    t.ObjBnd.right += kFrame;
  }

  // 18: the Y axis titles centred on the plot box's height.
  for (const int a : {kAxisY, kAxisY2}) {
    _AXIS& axis = m_Axis[a];
    if (!axis.Active) continue;
    if (axis.Title.Show) {
      RECT& b = axis.Title.ObjBnd;
      const int height = b.bottom;
      b.top = g.LPEndY + g.LPDeltaY / 2 - height / 2 - kFrame;
      b.bottom = b.top + height + 2 * kFrame;
      axis.Title.LocTop = axis.Title.Font.lfOrientation == 0 ? b.top + kFrame : b.bottom - kFrame;
    }
    axis.Location.top = g.LPEndY;
    axis.Location.bottom = g.LPStartY;
  }

  // 19 to 21: the plot box; the legend placed against it; annotations and the results box;
  // then the boxes placed by the layout itself go where they hide nothing of the plot.
  SetPlotRect(RECT{g.LPStartX, g.LPEndY, g.LPEndX, g.LPStartY});
  m_Window.Legend.SetLegendInfo(dc);
  for (int i = 0; i < m_PlotAnnotations.GetSize(); ++i) m_PlotAnnotations.GetAt(i)->ScaleAnnotation(dc, 0, i == 0);
  for (int i = 0; i < m_GraphAnnotations.GetSize(); ++i) {
    m_GraphAnnotations.GetAt(i)->ScaleAnnotation(dc, 1, i == 0);
  }
  m_ResultsWnd.Init(dc);
  PlaceBoxesClear(dc);
  return 0;
}
