// The legend, the results box and a note's text dragged with the simulated mouse in a plot
// window: each keeps the place it was dropped at, as fractions of the draw rectangle from the
// corner its position names (and, for the legend, as a graph point too).
#include <gtest/gtest.h>

#include <ostream>

#include "plot_window.h"
#include "ui/windc.h"
#include "ui_test_support.h"

namespace torvix::test {
namespace {

using vorn::ui::test::Pump;
using vorn::ui::test::TimedSteps;

const CSize kMove(40, 30);

class BoxDragWindow : public PlotWindowTest {
 protected:
  void BuildGraph(CGraphObject& graph) override {
    const DPOINT points[] = {{0, 0}, {10, 100}};
    graph.CreateCurve(2, points, kAxisY)->SetName("Oil rate");
    graph.SetLegendShow(TRUE);
    graph.m_Window.Legend.m_bFloat = 1;
    graph.m_Window.Legend.m_dptPercent = DPOINT{0.5, 0.2};
    CResultsWnd& results = graph.m_ResultsWnd;
    results.SetString(0, 0, "N", RGB(0, 0, 0));
    results.SetString(1, 0, "12.5 MMSTB", RGB(0, 0, 0));
    results.m_dptPercent = DPOINT{0.7, 0.6};
    graph.ShowResultsWnd(TRUE);
    auto* note = new CGraphAnnotation(&graph, kAxisY);
    auto* text = new CText;
    text->SetText("Workover");
    text->SetPosition(DPOINT{0.1, 0.1});
    note->Add(text);
    graph.m_GraphAnnotations.Add(note);
    graph.ReScaleLimits();
    for (int axis : {kAxisX, kAxisY}) {
      graph.SetAxisScaling(axis, SCALE_USER);
      graph.SetAxisMinimum(axis, 0);
      graph.SetAxisMaximum(axis, axis == kAxisX ? 10 : 100);
    }
  }

  // Drags from the middle of box by kMove (or cancels with the right button).
  void DragBox(const CRect& box, bool cancel = false) {
    const CPoint from = box.CenterPoint();
    TimedSteps steps;
    MoveTo(steps, CPoint(from.x + kMove.cx / 2, from.y + kMove.cy / 2)).Settle();
    MoveTo(steps, CPoint(from.x + kMove.cx, from.y + kMove.cy)).Settle();
    if (cancel) steps.Do([&] { simulator.MouseClick(wxMOUSE_BTN_RIGHT); }).Settle();
    steps.Do([&] { simulator.MouseUp(); });
    PressAndRun(from, steps);
  }

  // Lays the graph out for the window and shows it; from then on a press on the legend or
  // the results box drags it, one on the note's text drags that.
  void ShowAndTrack() {
    pad.graph.UpdateGraphWindow(&pad);
    Pump(100);
    pad.onPress = [](CPlotPad& p, CPoint point) {
      CGraphObject& g = p.graph;
      switch (g.GetHitRegion(point)) {
        case REGION_LEGEND: g.TrackLegend(&p, point); return;
        case REGION_RESULTS: g.TrackResultsWnd(&p, point); return;
        default: break;
      }
      CGraphAnnotation* note = g.m_GraphAnnotations.GetAt(0);
      CText* text = note->GetAt(0);
      if (CRect(text->GetBounds()).PtInRect(point)) note->TrackText(&p, text, point, 1);
    };
  }

  CRect DrawRect() {
    RECT d;
    pad.graph.GetDrawRect(&d);
    return d;
  }
};

struct CornerCase {
  int position;
  bool leftCorner;
};
void PrintTo(const CornerCase& c, std::ostream* os) { *os << "position " << c.position; }

class LegendDrag : public BoxDragWindow, public testing::WithParamInterface<CornerCase> {};

TEST_P(LegendDrag, StoresTheCornerItsPositionNames) {
  pad.graph.m_Window.Legend.m_nPosition = GetParam().position;
  ShowAndTrack();
  RECT r;
  pad.graph.GetLegendPos(&r);
  const CRect before(r);
  DragBox(before);

  const CPoint corner(GetParam().leftCorner ? before.left + kMove.cx : before.right + kMove.cx, before.top + kMove.cy);
  const CRect d = DrawRect();
  DPOINT percent, anchor;
  pad.graph.GetLegendPercent(&percent);
  pad.graph.GetLegendXY(&anchor);
  EXPECT_DOUBLE_EQ(percent.x, static_cast<double>(corner.x - d.left) / d.Width());
  EXPECT_DOUBLE_EQ(percent.y, static_cast<double>(corner.y - d.top) / d.Height());
  EXPECT_DOUBLE_EQ(anchor.x, pad.graph.LogicaltoGraph(kAxisX, corner.x));
  EXPECT_DOUBLE_EQ(anchor.y, pad.graph.LogicaltoGraph(kAxisY, corner.y));
}

INSTANTIATE_TEST_SUITE_P(Positions, LegendDrag,
                         testing::Values(CornerCase{1, true}, CornerCase{0, false}, CornerCase{2, false}));

class ResultsDrag : public BoxDragWindow, public testing::WithParamInterface<CornerCase> {};

TEST_P(ResultsDrag, StoresTheCornerItsPositionNames) {
  pad.graph.m_ResultsWnd.m_nPosition = GetParam().position;
  ShowAndTrack();
  RECT r;
  pad.graph.GetResultsWndPos(&r);
  const CRect before(r);
  DPOINT legendBefore;
  pad.graph.GetLegendXY(&legendBefore);
  DragBox(before);

  const int cornerX = GetParam().leftCorner ? before.left : before.right;
  const CRect d = DrawRect();
  DPOINT percent, legendAfter;
  pad.graph.GetResultPercent(&percent);
  pad.graph.GetLegendXY(&legendAfter);
  EXPECT_DOUBLE_EQ(percent.x, static_cast<double>(cornerX + kMove.cx - d.left) / d.Width());
  EXPECT_DOUBLE_EQ(percent.y, static_cast<double>(before.top + kMove.cy - d.top) / d.Height());
  EXPECT_EQ(legendAfter.x, legendBefore.x);
  EXPECT_EQ(legendAfter.y, legendBefore.y);
}

INSTANTIATE_TEST_SUITE_P(Positions, ResultsDrag, testing::Values(CornerCase{0, false}, CornerCase{1, true}));

TEST_F(BoxDragWindow, ACancelledDragLeavesTheLegendWhereItWas) {
  ShowAndTrack();
  RECT r;
  pad.graph.GetLegendPos(&r);
  DPOINT before;
  pad.graph.GetLegendPercent(&before);
  DragBox(r, true);
  DPOINT after;
  pad.graph.GetLegendPercent(&after);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  RECT now;
  pad.graph.GetLegendPos(&now);
  EXPECT_EQ(CRect(now), CRect(r));
}

TEST_F(BoxDragWindow, ANoteTextKeepsItsNewPlaceAsFractionsOfTheDrawRectangle) {
  ShowAndTrack();
  CText* text = pad.graph.m_GraphAnnotations.GetAt(0)->GetAt(0);
  const CPoint was = text->GetLocation();
  const CRect d = DrawRect();
  ASSERT_EQ(was, CPoint(d.Width() / 10, d.Height() / 10));
  DragBox(text->GetBounds());
  EXPECT_EQ(CPoint(text->GetLocation()), CPoint(was.x + kMove.cx, was.y + kMove.cy));
  EXPECT_DOUBLE_EQ(text->GetPosition().x, static_cast<double>(was.x + kMove.cx) / d.Width());
  EXPECT_DOUBLE_EQ(text->GetPosition().y, static_cast<double>(was.y + kMove.cy) / d.Height());

  // Dragged and cancelled, the text keeps its position exactly.
  const DPOINT kept = text->GetPosition();
  DragBox(text->GetBounds(), true);
  EXPECT_EQ(text->GetPosition().x, kept.x);
  EXPECT_EQ(text->GetPosition().y, kept.y);
}

TEST_F(BoxDragWindow, BothSizeFormsGiveTheSameLayout) {
  CGraphObject& g = pad.graph;
  g.FullWndGraphOnSize(&pad, 400, 300);
  const _GEOMETRY plain = g.m_Geometry;
  g.FullWndGraphOnSize(&pad, 2u, 560, 420);
  g.FullWndGraphOnSize(&pad, 2u, 400, 300);
  EXPECT_EQ(CRect(g.m_Geometry.LPPlotLoc), CRect(plain.LPPlotLoc));
  EXPECT_EQ(CRect(g.m_Geometry.LPGraphLoc), CRect(0, 0, 400, 300));
  g.FullWndCreateGraph(&pad);
  CRect client;
  pad.GetClientRect(&client);
  EXPECT_EQ(CRect(g.m_Geometry.LPGraphLoc), client);
}

// New texts given with the window are measured with the window's fonts and shown by its next
// paint; given with no window they are only kept.
TEST_F(BoxDragWindow, ResultsTextsGivenWithTheWindowResizeTheBoxAndRepaintIt) {
  ShowAndTrack();
  CResultsWnd& results = pad.graph.m_ResultsWnd;
  const CRect before = results.m_rect;
  CRStringArray texts;
  for (const char* t : {"Original oil in place", "Gas cap ratio"}) texts.Add(t);
  const int paintsBefore = pad.paints;
  results.SetStrings(&pad, 0, texts);
  Pump(100);
  EXPECT_GT(pad.paints, paintsBefore);
  EXPECT_GT(results.m_rect.Width(), before.Width());
  EXPECT_EQ(results.m_ptSize.y, 3 * results.m_sizeChar.cy);
  EXPECT_EQ(results.GetTextColor(0, 1), RGB(0, 0, 0));
  // The same measure as a client context of the window gives.
  const CRect measured = results.m_rect;
  {
    CClientDC dc(&pad);
    results.Init(&dc);
  }
  EXPECT_EQ(CRect(results.m_rect), measured);

  // Emptied, the box goes from the screen.
  const int paintsShown = pad.paints;
  results.SetStrings(&pad, 0, CRStringArray());
  Pump(100);
  EXPECT_GT(pad.paints, paintsShown);

  texts.Add("Aquifer constant, a longer line than the others");
  results.m_rect = CRect(1, 2, 3, 4);
  results.SetStrings(static_cast<CWnd*>(nullptr), 0, texts);
  results.SetStrings(nullptr, 0, texts);
  EXPECT_EQ(results.m_saText[0].GetSize(), 3);
  EXPECT_EQ(CRect(results.m_rect), CRect(1, 2, 3, 4));
}

}  // namespace
}  // namespace torvix::test
