// The legend and the results box measured, placed, drawn and hit on devices whose characters
// are all one size.
#include "paint_support.h"

using namespace paint_test;

namespace {

CFixedTextMetrics Metrics(int charWidth, int lineHeight) {
  CFixedTextMetrics m;
  m.charWidth = charWidth;
  m.charHeight = lineHeight;
  m.ascent = lineHeight - 3;
  return m;
}

class Legend : public testing::Test {
 protected:
  Legend() : dc(Metrics(8, 16), 640, 480) {
    graph.SetDrawRect(RECT{0, 0, 640, 480});
    graph.SetLegendShow(TRUE);
  }
  CCurveObj* AddCurve(const char* name, const char* identifier = "") {
    const DPOINT points[] = {{0, 10}, {100, 90}};
    CCurveObj* curve = graph.CreateCurve(2, points, kAxisY);
    curve->SetName(name);
    curve->SetIdentifier(identifier);
    curve->ScaleCurve();
    graph.ReScaleLimits();
    return curve;
  }
  CGraphAnnotation* AddNote(const char* name) {
    auto* note = new CGraphAnnotation(&graph, kAxisY);
    note->SetName(name);
    auto* text = new CText;
    text->SetText(name);
    text->SetPosition(DPOINT{50, 50});
    note->Add(text);
    graph.m_PlotAnnotations.Add(note);
    return note;
  }
  CRect Box() {
    RECT r;
    graph.GetLegendPos(&r);
    return r;
  }
  std::vector<CString> Draw() {
    graph.CalcGeometry(&dc);
    dc.texts.clear();
    graph.m_Window.Legend.DrawLegend(&dc);
    return dc.Texts();
  }

  CGraphObject graph;
  RecordingDC dc;
};

}  // namespace

// Three curves: the widest name (9 characters, 72) plus eleven characters, and a line per
// entry plus one.
TEST_F(Legend, SizeOfThreeCurves) {
  for (const char* name : {"Oil", "Water cut", "Gas"}) AddCurve(name);
  graph.CalcGeometry(&dc);
  POINT size;
  graph.GetLegendSize(&size);
  EXPECT_EQ(size.x, 72 + 11 * 8);
  EXPECT_EQ(size.y, 4 * 16);
  EXPECT_EQ(Box().Size(), CSize(160, 64));
}

TEST_F(Legend, EntryTextsFollowTheDisplayChoice) {
  AddCurve("Oil rate", "ABC|def");
  AddCurve("Gas rate", "|x|y");
  AddNote("Note");
  graph.m_Window.Legend.m_nDisplay = 2;
  EXPECT_EQ(Draw(), (std::vector<CString>{"Oil rate", "Gas rate", "A", "Note"}));
  graph.m_Window.Legend.m_nDisplay = 1;
  EXPECT_EQ(Draw(), (std::vector<CString>{"ABC|def", "|x|y", "A", ""}));
  graph.m_Window.Legend.m_nDisplay = 0;
  EXPECT_EQ(Draw(), (std::vector<CString>{"ABC", "x", "A", ""}));
  graph.m_Window.Legend.m_bShowAnnotations = 0;
  EXPECT_EQ(Draw(), (std::vector<CString>{"ABC", "x"}));
}

TEST_F(Legend, AnAnnotationWithoutANameTakesNoEntry) {
  AddCurve("Oil rate");
  AddNote("");
  AddNote("Note");
  EXPECT_EQ(Draw(), (std::vector<CString>{"Oil rate", "A", "Note"}));
}

TEST_F(Legend, ColumnsOfSamplesAndTexts) {
  AddCurve("Oil")->SetLineColor(kRed);
  Draw();
  const CRect box = Box();
  // Text after a character, eight for the sample and one more; half a line from the top.
  EXPECT_EQ(dc.Find("Oil")->at, CPoint(box.left + 10 * 8, box.top + 8));
  // The sample line runs through the middle of the text line.
  EXPECT_EQ(dc.GetPixel(box.left + 8 + 30, box.top + 16), kRed);
  EXPECT_EQ(dc.GetPixel(box.left + 4, box.top + 16), kWhite);
}

TEST_F(Legend, CurveWithoutANameShowsNoSymbol) {
  CCurveObj* curve = AddCurve("");
  curve->SetLineOn(0);
  curve->SetSymbolOn(1);
  curve->SetSymbolType(SYMBOL_SQUARE);
  curve->SetSymbolColor(kGreen);
  Draw();
  const CRect box = Box();
  EXPECT_EQ(CountColor(dc, box, kGreen), 0);
  curve->SetName("Named");
  Draw();
  EXPECT_EQ(dc.GetPixel(Box().left + 8 + 32, Box().top + 16), kGreen);
}

TEST_F(Legend, TooTallABoxIsCutToWholeLinesAndStillDrawsEveryEntry) {
  graph.SetDrawRect(RECT{0, 0, 640, 100});
  for (int i = 0; i < 10; ++i) AddCurve("Curve");
  EXPECT_EQ(Draw().size(), 10u);
  EXPECT_EQ(Box().Height(), 96);
}

struct PlacementCase {
  const char* name;
  DPOINT percent;
  int position;
  CRect box;  // a box of 120 by 32 in the draw rectangle (0, 0, 640, 480)
};

class LegendPlacement : public Legend, public testing::WithParamInterface<PlacementCase> {};

TEST_P(LegendPlacement, KeptInsideTheDrawRectangle) {
  AddCurve("Oil");  // 3 characters: 24 + 88 = 112 wide
  graph.m_Geometry.GPDelta[kAxisX] = 1.0;  // keeps the anchor in fractions
  graph.m_Window.Legend.m_dptPercent = GetParam().percent;
  graph.m_Window.Legend.m_nPosition = GetParam().position;
  graph.m_Window.Legend.SetLegendInfo(&dc);
  EXPECT_EQ(Box(), GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(
    Legend, LegendPlacement,
    testing::Values(PlacementCase{"TopRightCorner", {0.5, 0.5}, 0, {208, 240, 320, 272}},
                    PlacementCase{"TopLeftCorner", {0.5, 0.5}, 1, {320, 240, 432, 272}},
                    PlacementCase{"TwoIsLikeZero", {0.5, 0.5}, 2, {208, 240, 320, 272}},
                    PlacementCase{"MovedUpFromTheBottom", {0.5, 0.99}, 0, {208, 448, 320, 480}},
                    PlacementCase{"MovedInFromTheLeft", {0.05, 0.5}, 0, {0, 240, 112, 272}},
                    PlacementCase{"MovedInFromTheRight", {0.95, 0.5}, 1, {528, 240, 640, 272}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(Legend, FloatingAnchorFollowsTheDataOnceStored) {
  AddCurve("Oil");
  graph.CalcGeometry(&dc);
  DPOINT anchor;
  graph.GetLegendXY(&anchor);
  ASSERT_NE(anchor.x * anchor.y, 0.0);
  // Placed at 80% of the draw rectangle against the finished plot box.
  EXPECT_EQ(Box().TopLeft(), CPoint(512 - 112, 384));
  graph.CalcGeometry(&dc);
  EXPECT_EQ(Box().TopLeft(), CPoint(512 - 112, 384));
}

TEST_F(Legend, HitAreas) {
  AddCurve("Oil");
  AddCurve("Gas");
  AddNote("Note");
  graph.m_SymbolGroups.Add(new CSymbolObjectArray);
  graph.m_SymbolGroups.GetAt(0)->Add(new CSymbolObj(DPOINT{50, 50}, SYMBOL_SQUARE, kGreen, 9));
  graph.CalcGeometry(&dc);
  const CRect box = Box();
  CLegendHit hit;
  EXPECT_FALSE(hit.HitTest(&dc, &graph, box.BottomRight() + CPoint(1, 1)));
  EXPECT_EQ(hit.m_nHitArea, CLegendHit::AREA_OUTSIDE);
  ASSERT_TRUE(hit.HitTest(&dc, &graph, box.TopLeft() + CPoint(2, 3)));
  EXPECT_EQ(hit.m_nHitArea, CLegendHit::AREA_TOP);
  ASSERT_TRUE(hit.HitTest(&dc, &graph, box.TopLeft() + CPoint(100, 8 + 16 + 2)));
  EXPECT_EQ(hit.m_nHitArea, CLegendHit::AREA_CURVE);
  EXPECT_EQ(hit.m_nEntry, 1);
  EXPECT_TRUE(hit.m_bOnText);
  ASSERT_TRUE(hit.HitTest(&dc, &graph, box.TopLeft() + CPoint(20, 8 + 32 + 2)));
  EXPECT_EQ(hit.m_nHitArea, CLegendHit::AREA_PLOT_ANNOTATION);
  EXPECT_EQ(hit.m_nEntry, 0);
  EXPECT_FALSE(hit.m_bOnText);
  // The symbol group's line and the bottom margin are no entry.
  ASSERT_TRUE(hit.HitTest(&dc, &graph, box.TopLeft() + CPoint(20, 8 + 48 + 2)));
  EXPECT_EQ(hit.m_nHitArea, CLegendHit::AREA_INSIDE);
  EXPECT_EQ(hit.m_nEntry, -1);
}

TEST_F(Legend, HiddenOrOwnerlessLegendTakesNoRoomAndDrawsNothing) {
  AddCurve("Oil");
  graph.m_Window.Legend.m_bFloat = 0;
  graph.SetLegendShow(FALSE);
  EXPECT_EQ(graph.m_Window.Legend.SetLegendInfo(&dc), 0);
  EXPECT_TRUE(Draw().empty());
  CLegend loose;
  loose.m_bFloat = 0;
  EXPECT_EQ(loose.SetLegendInfo(&dc), 0);
  loose.DrawLegend(&dc);
}

TEST_F(Legend, PointSizeForTheDevice) {
  graph.m_Window.Legend.SetLegendPtSize(&dc, 12);
  EXPECT_EQ(graph.GetLgndFont()->lfHeight, 16);
}

namespace {

class Results : public testing::Test {
 protected:
  Results() : dc(Metrics(10, 16), 640, 480) {
    graph.SetDrawRect(RECT{0, 0, 640, 480});
    graph.ShowResultsWnd(TRUE);
    box().m_dptPercent = DPOINT{0.5, 0.25};
  }
  CResultsWnd& box() { return graph.m_ResultsWnd; }
  // Column 0 of 4-character texts (40), column 1 of up to 6 (60) in three rows.
  void Fill() {
    box().SetString(0, 0, "abcd", kBlack);
    box().SetString(0, 1, "ab", kBlack);
    box().SetString(1, 0, "abcdef", kRed);
    box().SetString(1, 1, "abc", kRed);
    box().SetString(1, 2, "a", kBlue);
  }

  CGraphObject graph;
  RecordingDC dc;
};

}  // namespace

// Columns as wide as their longest texts plus two characters; a line per row plus one.
TEST_F(Results, SizeAndPlace) {
  Fill();
  box().Init(&dc);
  EXPECT_EQ(box().m_nColWidth[0], 60);
  EXPECT_EQ(box().m_nColWidth[1], 80);
  EXPECT_EQ(CPoint(box().m_ptSize), CPoint(140, 64));
  EXPECT_EQ(box().m_nTopMargin, 8);
  EXPECT_EQ(box().m_sizeChar, CSize(10, 16));
  // The top-right corner on the anchor (320, 120).
  EXPECT_EQ(box().m_rect, CRect(180, 120, 320, 184));
  box().m_nPosition = 1;
  box().Init(&dc);
  EXPECT_EQ(box().m_rect, CRect(320, 120, 460, 184));
}

TEST_F(Results, TextsLeftAndRightInTheirColumns) {
  Fill();
  box().Update(&dc);
  const CRect r = box().m_rect;
  // A character from the column's edges: left-justified after its start, right-justified
  // before its end, so that the last column ends a character short of the frame.
  EXPECT_EQ(dc.Find("abcd")->at, CPoint(r.left + 10, r.top + 8));
  EXPECT_EQ(dc.Find("abc")->at, CPoint(r.left + 60 + 80 - 10 - 30, r.top + 8 + 16));
  EXPECT_EQ(dc.Find("a")->at, CPoint(r.left + 60 + 80 - 10 - 10, r.top + 8 + 32));
}

TEST_F(Results, EmptyFirstColumnShowsNothing) {
  box().SetString(1, 0, "value", kBlack);
  box().m_rect = CRect(1, 2, 3, 4);
  box().Init(&dc);
  EXPECT_EQ(box().m_rect, CRect(1, 2, 3, 4));
  box().DrawResultsWnd(&dc);
  EXPECT_TRUE(dc.texts.empty());
}

TEST_F(Results, NewTextsAppendBlackColours) {
  box().SetString(0, 0, "a", kRed);
  box().SetString(0, 1, "b", kBlue);
  CRStringArray texts;
  for (const char* t : {"1", "2", "3", "4", "5"}) texts.Add(t);
  box().SetStrings(nullptr, 0, texts);
  EXPECT_EQ(box().GetTextColor(0, 0), kRed);
  EXPECT_EQ(box().GetTextColor(0, 1), kBlue);
  for (int row = 2; row < 5; ++row) EXPECT_EQ(box().GetTextColor(0, row), kBlack);
}

TEST_F(Results, CellsWithoutAColourDrawBlack) {
  Fill();
  box().Update(&dc);
  box().SetAndDrawString(&dc, 1, 3, "x");  // no colour of its own
  EXPECT_EQ(box().GetTextColor(1, 3), kBlack);
  EXPECT_NO_THROW(box().Update(&dc));
}

TEST_F(Results, OneCellRedrawnAtItsColumnOrTheWholeBoxWhenItNoLongerFits) {
  Fill();
  box().Update(&dc);
  const CRect r = box().m_rect;
  dc.texts.clear();
  // Where the whole box draws a cell's text, left- or right-justified.
  box().SetAndDrawString(&dc, 0, 1, "xy");
  ASSERT_EQ(dc.texts.size(), 1u);
  EXPECT_EQ(dc.texts[0].at, CPoint(r.left + 10, r.top + 8 + 16));
  dc.texts.clear();
  box().SetAndDrawString(&dc, 1, 1, "abc");
  ASSERT_EQ(dc.texts.size(), 1u);
  EXPECT_EQ(dc.texts[0].at, CPoint(r.left + 60 + 80 - 10 - 30, r.top + 8 + 16));
  dc.texts.clear();
  box().SetAndDrawString(&dc, 0, 1, "abcde");  // 50 + 20 > 60, left-justified too
  EXPECT_EQ(box().m_nColWidth[0], 70);
  EXPECT_EQ(dc.texts.size(), 5u);
  dc.texts.clear();
  box().SetAndDrawString(&dc, 1, 1, "abcdefgh");  // 80 + 20 > 80: the box grows
  EXPECT_EQ(box().m_nColWidth[1], 100);
  EXPECT_EQ(dc.texts.size(), 5u);
}

TEST_F(Results, HitAreas) {
  Fill();
  box().Init(&dc);
  const CRect r = box().m_rect;
  EXPECT_FALSE(box().HitTest(&dc, CPoint(r.right + 1, r.top)));
  EXPECT_EQ(box().m_nHitArea, 0);
  EXPECT_TRUE(box().HitTest(&dc, CPoint(r.left + 5, r.top + 7)));
  EXPECT_EQ(box().m_nHitArea, 1);
  EXPECT_TRUE(box().HitTest(&dc, CPoint(r.left + 5, r.top + 8)));
  EXPECT_EQ(box().m_nHitArea, 3);
  EXPECT_EQ(box().m_nHitRow, -1);
}

TEST_F(Results, PointSizeForTheDevice) {
  box().m_nPointSize = 9;
  box().CalcFontSize(&dc);
  EXPECT_EQ(box().GetFontSize(), 12);
}

// A printed results box leaves the module's print scale at 3.17; a legend painted on the
// next page, even by a paint of the legend alone, must not grow by it. Printed, the frame is
// the box the layout gave it.
TEST(PrintScale, LegendOfTheNextPrintedPageKeepsItsSize) {
  CGraphObject graph;
  SamplePlot::Build(graph);
  graph.SetLgndColor(kMagenta);
  PrinterImageDC page(1700, 1300, 200);
  graph.ScaleObjectRect(RECT{50, 50, 1650, 1250}, &page);
  RECT laidOut;
  graph.GetLegendPos(&laidOut);
  std::vector<CRect> frames;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0) {
      graph.DefaultGraphOnPaint(&page);
      EXPECT_NEAR(g_dPrintScale, 3.1667, 1e-4);
    } else {
      graph.PreGraphDraw(&page, TRUE);
      graph.m_Window.Legend.DrawLegend(&page);
      graph.PostGraphDraw(&page);
    }
    int left = 1700, bottom = 0;
    for (int y = 0; y < 1300; ++y) {
      for (int x = 0; x < 1700; ++x) {
        if (page.GetPixel(x, y) != kMagenta) continue;
        left = std::min(left, x);
        bottom = std::max(bottom, y + 1);
      }
    }
    frames.push_back(CRect(left, laidOut.top, laidOut.right, bottom));
  }
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(frames[0].left, laidOut.left);
  EXPECT_EQ(frames[0].bottom, laidOut.bottom);
}
