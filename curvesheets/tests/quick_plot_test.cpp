// The quick plot's graph: titles from the curve's identity, axes by its value types.
#include <gtest/gtest.h>

#include <filesystem>

#include "curvesheets/quick_plot_graph.h"
#include "dataobjects/curve_obj.h"
#include "gdi/gdiobject.h"
#include "gdi/surfaces.h"
#include "graph/graph_object.h"

namespace {

TEST(QuickPlotGraph, TitlesAndAxesFollowTheCurve) {
  struct Case {
    const char* identifier;
    const char* name;
    char xType, yType;
    const char* title;
    AXISTYPE xAxis, yAxis;
  };
  const Case cases[] = {
      {"Tarn 101", "OIL", 'J', 'N', "Tarn 101::OIL", AXIS_DATE, AXIS_LINEAR},
      {"", "OIL", 'N', 'N', "OIL", AXIS_LINEAR, AXIS_LINEAR},
      {"Tarn 101", "", 'J', 'J', "Tarn 101", AXIS_DATE, AXIS_DATE},
  };
  for (const Case& c : cases) {
    CCurveObj curve(3);
    for (int i = 0; i < 3; ++i) curve.SetCurveData(i, 2451545 + 31 * i, 10 + i);
    curve.SetIdentifier(c.identifier);
    curve.SetName(c.name);
    curve.SetXType(c.xType);
    curve.SetYType(c.yType);
    CGraphObject graph;
    SetUpQuickPlot(graph, curve);
    EXPECT_EQ(CString(graph.GetGraphTitle(0, nullptr)), c.title);
    EXPECT_EQ(CString(graph.GetAxisTitle(kAxisX)), "Date");
    EXPECT_EQ(CString(graph.GetAxisTitle(kAxisY)), c.name);
    EXPECT_EQ(graph.GetAxisType(kAxisX), c.xAxis) << c.title;
    EXPECT_EQ(graph.GetAxisType(kAxisY), c.yAxis) << c.title;
    EXPECT_EQ(graph.m_Axis[kAxisX].TickLabel.Notation == NOTATION_MDY, c.xAxis == AXIS_DATE);
    ASSERT_EQ(graph.m_Curves.GetSize(), 1);
    // The curve stays the caller's.
    ReleaseQuickPlot(graph);
    EXPECT_EQ(graph.m_Curves.GetSize(), 0);
  }
}

// The width of a title line drawn upright on the device, in the font the graph makes for it.
int DrawnWidth(CDC& dc, const _TEXT& title) {
  LOGFONT font = title.Font;
  font.lfEscapement = font.lfOrientation = 0;
  _GEOMETRY scratch{};
  CGraphObject::SetSomeLogFontParams(&font, &scratch, &dc);
  CFont made;
  made.CreateFontIndirect(&font);
  CFont* previous = dc.SelectObject(&made);
  const int width = dc.GetTextExtent(title.Wording).cx;
  dc.SelectObject(previous);
  return width;
}

// Laid out for the screen at the dialog's size and narrower, and for a printed page, the title
// shows whole inside the drawing; a short one stays one line at its full size.
TEST(QuickPlotGraph, TheTitleIsLaidOutWholeInsideTheDrawingOnEachDevice) {
  const CString widest = "WWWWWWWWWWWWWWWWWWWW";
  const CString longIdentifier = "Tarn Valley North Fault Block 101-ST2|Shut In (Awaiting Workover)|Oil Well";
  CImageDC dialogSized(640, 440), narrow(300, 440);
  const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "quick_plot_layout.pdf";
  CPdfDC page(pdf.c_str());
  struct Case {
    const char* what;
    CDC* dc;
    RECT drawing;
    CString identifier;
    CString name;
    int lines;  // 0: as many as it takes
  } cases[] = {
      {"short on the screen", &dialogSized, {1, 1, 638, 438}, "Tarn 101", "OIL", 1},
      {"long on the screen", &dialogSized, {1, 1, 638, 438}, longIdentifier, widest, 0},
      {"long in a narrow window", &narrow, {1, 1, 298, 438}, longIdentifier, widest, 0},
      {"long on a printed page", &page, {0, 0, 2400, 1800}, longIdentifier, widest, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCurveObj curve(12);
    for (int i = 0; i < 12; ++i) curve.SetCurveData(i, 2458850 + 30.5 * i, 50 + 2 * i);
    curve.SetIdentifier(c.identifier);
    curve.SetName(c.name);
    curve.SetXType('J');
    CGraphObject graph;
    SetUpQuickPlot(graph, curve);
    graph.SetDrawRect(c.drawing);
    LayOutQuickPlot(graph, c.dc);
    CString shown;
    int lines = 0;
    for (const _TEXT& title : graph.m_Window.Title) {
      if (!title.Show) continue;
      ++lines;
      shown += title.Wording;
      EXPECT_GE(title.LocLeft, c.drawing.left) << title.Wording;
      EXPECT_LE(title.LocLeft + DrawnWidth(*c.dc, title), c.drawing.right) << title.Wording;
    }
    EXPECT_EQ(shown, c.identifier + "::" + c.name);
    if (c.lines > 0) {
      EXPECT_EQ(lines, c.lines);
      EXPECT_EQ(graph.m_Window.Title[0].Font.lfHeight, 35) << "a title that fits keeps its size";
    }
    ReleaseQuickPlot(graph);
  }
  std::filesystem::remove(pdf);
}

}  // namespace
