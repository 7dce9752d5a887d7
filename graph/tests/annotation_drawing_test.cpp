// Annotations placed for a device and drawn clipped to their graph; title lines.
#include <utility>
#include <vector>

#include "graph_fixture.h"
#include "paint_support.h"

using namespace paint_test;

namespace {

class PlacedAnnotations : public LaidOutGraph {
 protected:
  PlacedAnnotations() : dc(CFixedTextMetrics(), 600, 500) { graph.SetPlotRect(RECT{100, 100, 500, 400}); }
  CGraphAnnotation* Add(CAnnotationArray& array, const char* text, DPOINT position) {
    auto* annotation = new CGraphAnnotation(&graph, kAxisY);
    auto* item = new CText;
    item->SetText(text);
    item->SetPosition(position);
    annotation->Add(item);
    annotation->GetAttributes().crText = kRed;
    array.Add(annotation);
    return annotation;
  }
  CPoint Location(CGraphAnnotation* a) { return a->GetAt(0)->GetLocation(); }

  RecordingDC dc;
};

}  // namespace

TEST_F(PlacedAnnotations, RelativeTextsOnTheScreenAreFractionsOfTheDrawRectangleFromTheOrigin) {
  CGraphAnnotation* a = Add(graph.m_GraphAnnotations, "note", DPOINT{0.5, 0.25});
  graph.SetDrawRect(RECT{0, 0, 400, 300});
  a->ScaleAnnotation(&dc, 1, 1);
  EXPECT_EQ(Location(a), CPoint(200, 75));
  graph.SetDrawRect(RECT{50, 40, 450, 340});
  a->ScaleAnnotation(&dc, 1, 1);
  EXPECT_EQ(Location(a), CPoint(200, 75));
}

TEST_F(PlacedAnnotations, RelativeTextsOnPaperAreFractionsOfThePlotBox) {
  CGraphAnnotation* a = Add(graph.m_GraphAnnotations, "note", DPOINT{0.5, 0.25});
  graph.SetPlotRect(RECT{100, 50, 500, 250});
  PrinterImageDC paper(10, 10, 96);
  a->ScaleAnnotation(&paper, 1, 1);
  EXPECT_EQ(Location(a), CPoint(300, 100));
  graph.SetPrintingMode(TRUE);
  a->ScaleAnnotation(&dc, 1, 1);
  EXPECT_EQ(Location(a), CPoint(300, 100));
}

TEST_F(PlacedAnnotations, PlotTextsAreInGraphUnitsAndScaleWithTheDevice) {
  CGraphAnnotation* a = Add(graph.m_PlotAnnotations, "abc", DPOINT{25, 50});
  graph.SetFactors(2.5, 2.5);
  a->ScaleAnnotation(&dc, 0, 1);
  EXPECT_EQ(Location(a), CPoint(200, 250));
  EXPECT_EQ(a->GetAttributes().nScaledFontHeight, 35);  // 14 * 2.5
  EXPECT_EQ(a->GetAttributes().nScaledSize, 5);         // 2 * 2.5
  // The text's box: "abc" (24 by 16) with the margin of 5 round it (34 by 26), on the side of
  // the location its position names, 4 pixels (a quarter of the text's height) clear of it.
  const struct {
    int position;
    CRect box;
  } sides[] = {
      {POSITION_TOP, CRect(183, 220, 217, 246)},         {POSITION_UPPER_RIGHT, CRect(204, 220, 238, 246)},
      {POSITION_RIGHT, CRect(204, 237, 238, 263)},       {POSITION_LOWER_RIGHT, CRect(204, 254, 238, 280)},
      {POSITION_BOTTOM, CRect(183, 254, 217, 280)},      {POSITION_LOWER_LEFT, CRect(162, 254, 196, 280)},
      {POSITION_LEFT, CRect(162, 237, 196, 263)},        {POSITION_UPPER_LEFT, CRect(162, 220, 196, 246)},
      {POSITION_MIDDLE, CRect(183, 237, 217, 263)},
  };
  for (const auto& side : sides) {
    a->GetAttributes().nPosition = side.position;
    a->ScaleAnnotation(&dc, 0, 1);
    EXPECT_EQ(CRect(a->GetAt(0)->GetBounds()), side.box) << side.position;
  }
}

TEST_F(PlacedAnnotations, PlotTextsAreClippedToThePlotBoxGraphTextsToTheDrawRectangle) {
  Add(graph.m_PlotAnnotations, "outside", DPOINT{-20, 50});  // left of the plot box at 20
  Add(graph.m_GraphAnnotations, "outside", DPOINT{20.0 / 600, 250.0 / 500});
  graph.m_PlotAnnotations.GetAt(0)->ScaleAnnotation(&dc, 0, 1);
  graph.m_GraphAnnotations.GetAt(0)->ScaleAnnotation(&dc, 1, 1);
  ASSERT_EQ(Location(graph.m_PlotAnnotations.GetAt(0)), CPoint(20, 250));
  graph.PreGraphDraw(&dc, TRUE);
  graph.m_PlotAnnotations.DrawAnnotations(&dc, 1);
  EXPECT_EQ(CountColor(dc, CRect(0, 200, 100, 300), kRed), 0);
  graph.m_GraphAnnotations.DrawAnnotations(&dc, 0);
  EXPECT_GT(CountColor(dc, CRect(0, 200, 100, 300), kRed), 0);
  graph.PostGraphDraw(&dc);
}

// A point label placed beside a point at the plot box's edge (point "0" on the y axis) is
// drawn wholly inside the box: on the point's other side where it fits, else against the edge.
TEST_F(PlacedAnnotations, APointLabelAtThePlotBoxEdgeMovesInside) {
  const RECT area{100, 100, 500, 400};
  const struct {
    int position;
    CPoint at;  // the point's location on the device
    CRect box;
  } rows[] = {
      // Left of a point on the y axis: mirrored to its right, "0" (8 by 16, margin 2) 4 clear.
      {POSITION_LEFT, CPoint(100, 250), CRect(104, 240, 116, 260)},
      {POSITION_UPPER_LEFT, CPoint(100, 102), CRect(104, 106, 116, 126)},
      // Right of a point on the right edge: to its left.
      {POSITION_RIGHT, CPoint(500, 250), CRect(484, 240, 496, 260)},
      // Inside already: where its position puts it.
      {POSITION_LEFT, CPoint(300, 250), CRect(284, 240, 296, 260)},
      // Outside the box: left as placed, and clipped.
      {POSITION_LEFT, CPoint(50, 250), CRect(34, 240, 46, 260)},
  };
  for (const auto& row : rows) {
    graph.m_PlotAnnotations.Clean();
    CGraphAnnotation* a = Add(graph.m_PlotAnnotations, "0", DPOINT{0, 0});
    a->GetAttributes().nPosition = row.position;
    a->ScaleAnnotation(&dc, 0, 1);
    a->GetAt(0)->SetLocation(row.at);
    dc.texts.clear();
    graph.PreGraphDraw(&dc, TRUE);
    graph.m_PlotAnnotations.DrawAnnotations(&dc, 1);
    graph.PostGraphDraw(&dc);
    EXPECT_EQ(CRect(a->GetAt(0)->GetBounds()), row.box) << row.position << " " << row.at.x << "," << row.at.y;
    const bool inside = CRect(area).PtInRect(row.at) != FALSE;
    EXPECT_EQ(dc.texts.size(), 1u);
    if (inside) {
      EXPECT_EQ(CountColor(dc, CRect(0, 0, 100, 500), kRed), 0) << row.position;
    }
  }
}

TEST_F(PlacedAnnotations, HiddenTextsAreNotDrawn) {
  CGraphAnnotation* a = Add(graph.m_GraphAnnotations, "note", DPOINT{0.5, 0.5});
  a->ScaleAnnotation(&dc, 1, 1);
  graph.ShowAnnotations(FALSE);
  graph.m_GraphAnnotations.DrawAnnotations(&dc, 0);
  EXPECT_TRUE(dc.texts.empty());
  graph.ShowAnnotations(TRUE);
  graph.m_GraphAnnotations.DrawAnnotations(&dc, 0);
  EXPECT_EQ(dc.Texts(), (std::vector<CString>{"note"}));
}

// Point numbers where the points crowd: a label that would cover one already drawn is left
// out; one clear of it is drawn.
TEST_F(PlacedAnnotations, ALabelThatWouldCoverAnotherIsLeftOut) {
  CGraphAnnotation* a = Add(graph.m_PlotAnnotations, "1", DPOINT{25, 50});
  for (const auto& [text, at] : std::vector<std::pair<const char*, DPOINT>>{{"2", DPOINT{25.5, 50}}, {"3", DPOINT{75, 50}}}) {
    auto* item = new CText;
    item->SetText(text);
    item->SetPosition(at);
    a->Add(item);
  }
  a->ScaleAnnotation(&dc, 0, 1);
  a->DrawAnnotation(&dc);
  EXPECT_EQ(dc.Texts(), (std::vector<CString>{"1", "3"}));
}

TEST_F(PlacedAnnotations, BorderedTextsAreFramedAndFilled) {
  CGraphAnnotation* a = Add(graph.m_GraphAnnotations, "abc", DPOINT{0.5, 0.5});
  a->SetBorder(TRUE);
  a->GetAttributes().crBackground = kBlue;
  a->ScaleAnnotation(&dc, 1, 1);
  a->DrawAnnotation(&dc);
  const CRect box = a->GetAt(0)->GetBounds();
  EXPECT_EQ(dc.GetPixel(box.left, box.top + 5), kRed);   // frame
  EXPECT_EQ(dc.GetPixel(box.left + 1, box.top + 1), kBlue);  // filled margin
  EXPECT_EQ(dc.Find("abc")->at, box.TopLeft() + CPoint(2, 2));
}

TEST_F(PlacedAnnotations, HiddenTitleDrawsNothingAndLeavesTheDevice) {
  _TEXT& title = graph.m_Window.Title[0];
  title.Show = FALSE;
  dc.SetTextColor(kGreen);
  graph.AnnotateTitle(&dc, &title, 0);
  EXPECT_TRUE(dc.texts.empty());
  EXPECT_EQ(dc.GetTextColor(), kGreen);
  title.Show = TRUE;
  title.Color = kBlue;
  title.LocLeft = 30, title.LocTop = 40;
  graph.AnnotateTitle(&dc, &title, 0);
  ASSERT_EQ(dc.texts.size(), 1u);
  EXPECT_EQ(dc.texts[0].at, CPoint(30, 40));
  EXPECT_EQ(dc.GetTextColor(), kGreen);
}
