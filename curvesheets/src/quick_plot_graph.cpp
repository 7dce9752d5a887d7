#include "curvesheets/quick_plot_graph.h"

#include <algorithm>
#include <vector>

#include "dataobjects/curve_obj.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "graph/graph_object.h"

namespace {

// Font heights in the graph's logical units before any fitting.
constexpr LONG kTitleHeight = 35;
constexpr LONG kAxisTitleHeight = 35;
// Texts are made smaller by this step until they fit, down to the floor.
constexpr double kShrink = 0.9;
constexpr LONG kSmallestHeight = 12;
// Room kept free between a text and the edge of what holds it.
constexpr int kEdge = 6;

void SetAxis(CGraphObject& graph, int axis, const char* title, char valueType) {
  graph.SetAxisTitle(axis, title);
  graph.m_Axis[axis].Title.Font.lfHeight = kAxisTitleHeight;
  graph.SetAxisType(axis, valueType == 'J' ? AXIS_DATE : AXIS_LINEAR);
  graph.SetAxisScaling(axis, SCALE_AUTOMATIC);
  graph.m_Axis[axis].TickLabel.Font.lfHeight = 30;
  // A date axis labels its ticks as dates, not as day numbers.
  if (valueType == 'J') graph.m_Axis[axis].TickLabel.Notation = NOTATION_MDY;
}

CString TitleOf(const CCurveObj& curve) {
  const CString& identifier = curve.GetIdentifier();
  const CString& name = curve.GetName();
  if (!identifier.IsEmpty() && !name.IsEmpty()) return identifier + "::" + name;
  return identifier.IsEmpty() ? name : identifier;
}

// The width of a text drawn upright in the font as the graph makes it for the device.
int DrawnWidth(CDC* dc, const LOGFONT& font, const CString& text) {
  LOGFONT upright = font;
  upright.lfEscapement = 0;
  upright.lfOrientation = 0;
  _GEOMETRY scratch{};
  CGraphObject::SetSomeLogFontParams(&upright, &scratch, dc);
  CFont made;
  made.CreateFontIndirect(&upright);
  CFont* previous = dc->SelectObject(&made);
  const CSize extent = dc->GetTextExtent(text);
  dc->SelectObject(previous);
  return extent.cx;
}

// The title's pieces, each ending where a line may break: after the identifier's "::" and
// each '|' between its parts, and, when words may break too, after each space.
std::vector<CString> Pieces(const CString& title, bool atSpaces) {
  std::vector<CString> pieces;
  const std::string text = title.str();
  size_t start = 0;
  const auto cut = [&](size_t end) {
    pieces.emplace_back(text.substr(start, end - start).c_str());
    start = end;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "::") == 0) cut(++i + 1);
    else if (text[i] == '|' || (atSpaces && text[i] == ' ')) cut(i + 1);
  }
  if (start < text.size()) cut(text.size());
  return pieces;
}

// The pieces filled into lines no wider than room, or nothing when they need more lines than
// the graph has or a piece alone is wider.
std::vector<CString> Lines(const std::vector<CString>& pieces, CDC* dc, const LOGFONT& font, int room) {
  std::vector<CString> lines;
  CString line;
  for (const CString& piece : pieces) {
    if (!line.IsEmpty() && DrawnWidth(dc, font, line + piece) <= room) {
      line += piece;
      continue;
    }
    if (!line.IsEmpty()) lines.push_back(line);
    line = piece;
    if (DrawnWidth(dc, font, line) > room) return {};
  }
  if (!line.IsEmpty()) lines.push_back(line);
  if (lines.size() > static_cast<size_t>(kTitleLines)) return {};
  return lines;
}

// The whole title on as few lines as the drawing's width allows at the height (broken at the
// identifier's parts first, at words only when those do not do), else smaller until it fits;
// below the smallest size it stays one line.
void FitTitle(CGraphObject& graph, CDC* dc, const CString& whole, LONG height) {
  _TEXT* titles = graph.m_Window.Title;
  for (int line = 0; line < kTitleLines; ++line) {
    titles[line].Show = line == 0;
    titles[line].Wording = line == 0 ? whole : CString();
    titles[line].Font = titles[0].Font;
    titles[line].Font.lfHeight = height;
  }
  graph.CalcGeometry(dc);
  // A line is centred over the plot box: it has the room from that centre to the nearer edge
  // of the drawing, twice.
  const _GEOMETRY& g = graph.m_Geometry;
  const int centre = g.LPStartX + g.LPDeltaX / 2;
  const int room = 2 * (std::min(centre - g.LPGraphLoc.left, g.LPGraphLoc.right - centre) - kEdge);
  LOGFONT font = titles[0].Font;
  std::vector<CString> lines;
  while (lines.empty()) {
    for (const bool atSpaces : {false, true}) {
      if (lines.empty()) lines = Lines(Pieces(whole, atSpaces), dc, font, room);
    }
    if (!lines.empty()) break;
    if (font.lfHeight * kShrink < kSmallestHeight) lines = {whole};
    else font.lfHeight = static_cast<LONG>(font.lfHeight * kShrink);
  }
  for (int line = 0; line < kTitleLines; ++line) {
    const bool shown = line < static_cast<int>(lines.size());
    titles[line].Show = shown;
    titles[line].Wording = shown ? lines[static_cast<size_t>(line)] : CString();
    titles[line].Font = font;
  }
  graph.CalcGeometry(dc);
}

// The curve's name along the Y axis made smaller until it is no longer than the plot box is
// high; false when even the smallest size is longer.
bool FitYTitle(CGraphObject& graph, CDC* dc) {
  _TEXT& title = graph.m_Axis[kAxisY].Title;
  const auto fits = [&] { return DrawnWidth(dc, title.Font, title.Wording) <= graph.m_Geometry.LPDeltaY - 2 * kEdge; };
  while (!fits()) {
    if (title.Font.lfHeight * kShrink < kSmallestHeight) return false;
    title.Font.lfHeight = static_cast<LONG>(title.Font.lfHeight * kShrink);
    graph.CalcGeometry(dc);
  }
  return true;
}

}  // namespace

void SetUpQuickPlot(CGraphObject& graph, CCurveObj& curve) {
  curve.ScaleCurve();
  graph.m_Curves.Add(&curve);
  SetAxis(graph, kAxisX, "Date", curve.GetXType());
  SetAxis(graph, kAxisY, curve.GetName(), curve.GetYType());
  graph.m_Window.EncloseGraph = 1;
  graph.SetGraphTitle(0, TitleOf(curve));
  graph.m_Window.Title[0].Font.lfHeight = kTitleHeight;
  graph.ReScaleLimits();
}

void LayOutQuickPlot(CGraphObject& graph, CDC* dc) {
  if (graph.m_Curves.GetSize() == 0) {
    graph.CalcGeometry(dc);
    return;
  }
  // Each drawing starts again from the full sizes: the device may be another.
  const CString whole = TitleOf(*graph.m_Curves.GetAt(0));
  graph.m_Axis[kAxisY].Title.Font.lfHeight = kAxisTitleHeight;
  // A title of several lines leaves the plot box short: while the name does not fit beside
  // it, the title is made smaller.
  LONG titleHeight = kTitleHeight;
  for (;;) {
    FitTitle(graph, dc, whole, titleHeight);
    if (FitYTitle(graph, dc) || titleHeight * kShrink < kSmallestHeight) break;
    titleHeight = static_cast<LONG>(titleHeight * kShrink);
  }
  // A smaller name widens the plot box, which moves the centre the title is placed on.
  FitTitle(graph, dc, whole, titleHeight);
}

void ReleaseQuickPlot(CGraphObject& graph) { graph.m_Curves.RemoveAll(); }
