// A new graph and the defaults that Init_Graph restores.
#include "default_fonts.h"
#include "graph/graph_object.h"

double g_dPrintScale = 1.0;

namespace {

using torvix::TimesFont;

struct AxisDefaults {
  BOOL active;
  BOOL titleShown;
  const char* wording;
  LONG titleEscapement;
  int pos;
};

constexpr AxisDefaults kAxisDefaults[kAxisCount] = {
    {1, 1, "X Axis", 0, 0},
    {1, 1, "Y Axis", 900, 2},
    {0, 1, "Y Alternate", 900, 3},
    {0, 0, "X Alternate", 0, 1},
};

_AXIS DefaultAxis(const AxisDefaults& d) {
  _AXIS axis{};
  axis.Active = d.active;
  axis.Title.Show = d.titleShown;
  axis.Title.Wording = d.wording;
  axis.Title.Font = TimesFont(10, 400, 3, d.titleEscapement);
  axis.Type = AXIS_LINEAR;
  axis.Pos = d.pos;
  axis.Scaling = SCALE_AUTOMATIC;
  axis.TickLabel.Font = TimesFont(10, 400, 3, 0);
  axis.TickLabel.NumDigits = -1;
  axis.TickLabel.Notation = NOTATION_DECIMAL;
  TICKMARK& t = axis.TickMark;
  t.MinorTicks = 5;
  t.TickIncValue = 1000.0;
  t.MinorInside = 1;
  t.MinorOutside = 1;
  t.MajorInside = 1;
  t.MajorOutside = 1;
  t.MajorGrid = 1;
  axis.GPAxisMin = 0.0;
  axis.GPAxisMax = 1.0;
  axis.GPIncrement = -1.0;
  axis.AdjFraction = 0.1;
  return axis;
}

_TEXT DefaultTitle(int line) {
  _TEXT title{};
  title.Show = line == 0;
  title.Wording = "Graph Title";
  title.Font = TimesFont(36, 700, 1, 0);
  return title;
}

_GEOMETRY DefaultGeometry() {
  _GEOMETRY g{};
  for (int a = 0; a < kAxisCount; ++a) {
    g.GPMax[a] = 1.0;
    g.GPMaxS[a] = 1.0;
  }
  g.XFactor = 1.0;
  g.YFactor = 1.0;
  return g;
}

constexpr RECT kUnitRect{0, 0, 1, 1};

}  // namespace

CGraphObject::CGraphObject()
    : m_PrintingMode(0),
      m_Window{},
      m_Geometry{},
      m_Axis{},
      m_SavedDC(0),
      m_HideControlCodes(0),
      m_TitleEditable{1, 1, 1},
      m_LegendDisplayEnabled(1),
      m_DateLabelAsEOM(0) {
  Init_Graph();
}

CGraphObject::~CGraphObject() {
  m_Curves.Clean();
  m_SymbolGroups.Clean();
}

void CGraphObject::Init_Graph() {
  _WINDOW& w = m_Window;
  w.Modify = 0;
  w.CurveCalc = 0;
  w.CalcGeometryFlag = 0;
  w.EncloseGraph = 0;
  w.State = 1;
  w.GraphType = 0;
  w.OriginLocation = 1;
  for (int line = 0; line < kTitleLines; ++line) w.Title[line] = DefaultTitle(line);
  w.TitleCount = kTitleLines;
  w.BackgroundColor = 0xFFFFFF;

  const CLegend fresh;
  w.Legend = fresh;
  static_cast<CRectTracker&>(w.Legend) = fresh;
  w.Legend.m_dptXY = fresh.m_dptXY;
  w.Legend.m_bShow = 0;
  w.Legend.m_pGraph = this;
  w.Legend.m_rect = kUnitRect;

  m_ResultsWnd.m_bShow = 0;
  m_ResultsWnd.m_pOwner = this;
  m_ResultsWnd.m_rect = kUnitRect;
  m_PrintingMode = 0;

  m_Geometry = DefaultGeometry();
  for (int a = 0; a < kAxisCount; ++a) m_Axis[a] = DefaultAxis(kAxisDefaults[a]);

  m_SavedDC = 0;
  for (BOOL& editable : m_TitleEditable) editable = 1;
  m_LegendDisplayEnabled = 1;
}

void CGraphObject::ExpandText(CString* in, CString* out) { *out = *in; }

void CGraphObject::GetFactor(DPOINT* factor) {
  factor->x = m_Geometry.XFactor;
  factor->y = m_Geometry.YFactor;
}

void CGraphObject::GetDrawRect(RECT* rect) { *rect = m_Geometry.LPGraphLoc; }

void CGraphObject::SetTickAttributes(int a, TICKMARK ticks) {
  TICKMARK& t = m_Axis[a].TickMark;
  t.MinorInside = ticks.MinorInside;
  t.MinorOutside = ticks.MinorOutside;
  t.MinorGrid = ticks.MinorGrid;
  t.MajorInside = ticks.MajorInside;
  t.MajorOutside = ticks.MajorOutside;
  t.MajorGrid = ticks.MajorGrid;
}

COLORREF CGraphObject::GetResultsColor(int row, int column) const {
  vorn::collections::RequireIndex(column, CResultsWnd::kColumns);
  return m_ResultsWnd.m_crText[column].GetAt(row);
}

void CGraphObject::SetResultsColor(int row, int column, COLORREF color) {
  vorn::collections::RequireIndex(column, CResultsWnd::kColumns);
  m_ResultsWnd.m_crText[column].SetAt(row, color);
}
