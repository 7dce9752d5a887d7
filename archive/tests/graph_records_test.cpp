// The graph's setting records: the golden file, the version gates and what a reader refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "archive/graph_records.h"
#include "archive_fixture.h"
#include "graph/graph_object.h"
#include "test_data.h"

namespace vorn::archive::testing {
namespace {

std::string DataPath(const char* name) { return TestDataFile(name); }

std::string Header(const char* archiveVersion, const char* applicationVersion) {
  return std::string("[Archive Header]\r\nArchive Version Number=") + archiveVersion +
         "\r\nApplication Name=Vorn\r\nApplication Version Number=" + applicationVersion + "\r\n";
}

LOGFONT ArialFont() {
  LOGFONT f{};
  f.lfHeight = 16;
  f.lfEscapement = 900;
  f.lfOrientation = 900;
  f.lfWeight = 700;
  f.lfItalic = 1;
  f.lfOutPrecision = 3;
  f.lfClipPrecision = 2;
  f.lfQuality = 1;
  f.lfPitchAndFamily = 34;
  std::strcpy(f.lfFaceName, "Arial");
  return f;
}

// One of each record, as the golden file holds them, in its order.
struct Records {
  Records() {
    text.Show = 1;
    text.Color = RGB(10, 20, 30);
    text.LocTop = 5;
    text.LocLeft = 7;
    text.ObjBnd = {1, 2, 300, 40};
    text.Font = font;
    text.Wording = "Pressure History";
    tracker.m_nStyle = 4;
    tracker.m_rect = CRect(10, 20, 110, 220);
    tracker.m_sizeMin = CSize(8, 9);
    tracker.m_nHandleSize = 6;

    CLegend& legend = graph.m_Window.Legend;
    legend.m_rect = CRect(400, 30, 560, 120);
    legend.m_bShow = 1;
    legend.m_bFloat = 0;
    legend.m_nPosition = 1;
    legend.m_nDisplay = 0;
    legend.m_dptPercent = {0.8, 0.25};
    legend.m_ptSize = {160, 90};
    legend.m_crColor = RGB(0, 0, 128);
    legend.m_nFontHeight = 14;

    CResultsWnd& r = graph.m_ResultsWnd;
    r.m_rect = CRect(300, 40, 460, 140);
    r.m_bShow = 1;
    r.m_ptSize = {160, 100};
    r.m_nPointSize = 9;
    r.m_nLeftMargin = 6;
    r.m_nTopMargin = 7;
    r.m_sizeChar = CSize(6, 14);

    _GEOMETRY& g = graph.m_Geometry;
    g.LPStartX = 60;
    g.LPStartY = 400;
    g.LPEndX = 500;
    g.LPEndY = 40;
    g.LPDeltaX = 440;
    g.LPDeltaY = 360;
    g.LPPlotLoc = {60, 40, 500, 400};
    g.LPGraphLoc = {0, 0, 640, 480};
    const double blocks[4][7] = {{0.5, 0, 100, 0, 100, 100, 100},
                                 {1, -5, 37.5, -10, 40, 42.5, 50},
                                 {0.25, 0.25, 1000, 0.1, 1000, 999.75, 999.9},
                                 {0.1, 0, 1, 0, 1, 0, 0}};
    for (int a = 0; a < 4; ++a) {
      g.GPPosMin[a] = blocks[a][0];
      g.GPMin[a] = blocks[a][1];
      g.GPMax[a] = blocks[a][2];
      g.GPMinS[a] = blocks[a][3];
      g.GPMaxS[a] = blocks[a][4];
      g.GPDelta[a] = blocks[a][5];
      g.GPDeltaS[a] = blocks[a][6];
    }
    g.YFactor = 1.25;
    g.XAdjScreen = 1;
    g.YAdjScreen = 2;
    g.XScreen = 1024;
    g.YScreen = 768;
    g.YCaption = 20;
    g.YMenuBar = 18;
    g.XScalingFactor = 3;
    g.YScalingFactor = 4;

    _AXIS& a = graph.m_Axis[kAxisY];
    a.Title.Wording = "Pressure, psia";
    a.Location = {10, 40, 58, 400};
    a.Type = AXIS_LOG;
    a.Scaling = SCALE_RANGE;
    a.Direction = 1;
    a.TickLabel.NumDigits = 2;
    a.TickLabel.Color = RGB(0, 128, 0);
    a.TickLabel.Notation = NOTATION_SCIENTIFIC;
    a.TickMark.MajorTicks = 0;
    a.TickMark.TotalTicks = 19;
    a.TickMark.TickIncValue = 2;
    a.TickMark.MinorOutside = 0;
    a.Color = RGB(255, 0, 0);
    a.GPLogOrder = 2;
    a.GPAxisMin = 1;
    a.GPAxisMax = 1000;
    a.GPIncrement = 30.5;

    _WINDOW& w = graph.m_Window;
    w.Modify = 1;
    w.CalcGeometryFlag = 1;
    w.EncloseGraph = 1;
    w.GraphType = 2;
    w.Title[1].Wording = "Case 1";
    w.TitleCount = 2;
    w.BackgroundColor = RGB(255, 255, 224);
  }

  void Serialize(CArchiveEx& ar) {
    const bool store = ar.IsStoring();
    const auto each = [&](auto& record) { EXPECT_TRUE(store ? WriteRecord(ar, record) : ReadRecord(ar, record)); };
    each(font);
    each(text);
    each(tracker);
    each(graph.m_Window.Legend);
    each(graph.m_ResultsWnd);
    each(graph.m_Geometry);
    each(graph.m_Axis[kAxisY]);
    each(graph.m_Axis[kAxisY].TickLabel);
    each(graph.m_Axis[kAxisY].TickMark);
    each(graph.m_Window);
  }

  LOGFONT font = ArialFont();
  _TEXT text{};
  CRectTracker tracker;
  CGraphObject graph;
};

void ExpectSameFont(const LOGFONT& a, const LOGFONT& b) {
  EXPECT_EQ(std::memcmp(&a, &b, sizeof(LOGFONT)), 0) << a.lfFaceName << " " << a.lfHeight;
}

void ExpectSameText(const _TEXT& a, const _TEXT& b) {
  EXPECT_EQ(a.Show, b.Show);
  EXPECT_EQ(a.Color, b.Color);
  EXPECT_EQ(a.LocTop, b.LocTop);
  EXPECT_EQ(a.LocLeft, b.LocLeft);
  EXPECT_EQ(CRect(a.ObjBnd), CRect(b.ObjBnd));
  ExpectSameFont(a.Font, b.Font);
  EXPECT_EQ(a.Wording, b.Wording);
}

void ExpectSameRecords(Records& a, Records& b) {
  ExpectSameFont(a.font, b.font);
  ExpectSameText(a.text, b.text);
  EXPECT_EQ(a.tracker.m_nStyle, b.tracker.m_nStyle);
  EXPECT_EQ(a.tracker.m_rect, b.tracker.m_rect);
  EXPECT_EQ(a.tracker.m_sizeMin, b.tracker.m_sizeMin);
  EXPECT_EQ(a.tracker.m_nHandleSize, b.tracker.m_nHandleSize);

  const CLegend& la = a.graph.m_Window.Legend;
  const CLegend& lb = b.graph.m_Window.Legend;
  EXPECT_EQ(la.m_bShow, lb.m_bShow);
  EXPECT_EQ(la.m_bFloat, lb.m_bFloat);
  EXPECT_EQ(la.m_nPosition, lb.m_nPosition);
  EXPECT_EQ(la.m_nDisplay, lb.m_nDisplay);
  EXPECT_EQ(la.m_dptPercent.y, lb.m_dptPercent.y);
  EXPECT_EQ(la.m_ptSize.y, lb.m_ptSize.y);
  EXPECT_EQ(la.m_crColor, lb.m_crColor);
  EXPECT_EQ(la.m_nFontHeight, lb.m_nFontHeight);
  ExpectSameFont(la.m_lfFont, lb.m_lfFont);

  const CResultsWnd& ra = a.graph.m_ResultsWnd;
  const CResultsWnd& rb = b.graph.m_ResultsWnd;
  EXPECT_EQ(ra.m_bShow, rb.m_bShow);
  EXPECT_EQ(ra.m_dptPercent.x, rb.m_dptPercent.x);
  EXPECT_EQ(ra.m_dptPercent.y, rb.m_dptPercent.y);
  EXPECT_EQ(ra.m_ptSize.x, rb.m_ptSize.x);
  EXPECT_EQ(ra.m_nPointSize, rb.m_nPointSize);
  EXPECT_EQ(ra.m_nTopMargin, rb.m_nTopMargin);
  EXPECT_EQ(ra.m_sizeChar, rb.m_sizeChar);

  const _GEOMETRY& ga = a.graph.m_Geometry;
  const _GEOMETRY& gb = b.graph.m_Geometry;
  EXPECT_EQ(ga.LPEndY, gb.LPEndY);
  EXPECT_EQ(CRect(ga.LPGraphLoc), CRect(gb.LPGraphLoc));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ga.GPPosMin[i], gb.GPPosMin[i]) << i;
    EXPECT_EQ(ga.GPMin[i], gb.GPMin[i]) << i;
    EXPECT_EQ(ga.GPMaxS[i], gb.GPMaxS[i]) << i;
    EXPECT_EQ(ga.GPDeltaS[i], gb.GPDeltaS[i]) << i;
  }
  EXPECT_EQ(ga.YFactor, gb.YFactor);
  EXPECT_EQ(ga.YScalingFactor, gb.YScalingFactor);

  const _AXIS& xa = a.graph.m_Axis[kAxisY];
  const _AXIS& xb = b.graph.m_Axis[kAxisY];
  EXPECT_EQ(xa.Active, xb.Active);
  ExpectSameText(xa.Title, xb.Title);
  EXPECT_EQ(CRect(xa.Location), CRect(xb.Location));
  EXPECT_EQ(xa.Type, xb.Type);
  EXPECT_EQ(xa.Scaling, xb.Scaling);
  EXPECT_EQ(xa.Direction, xb.Direction);
  ExpectSameFont(xa.TickLabel.Font, xb.TickLabel.Font);
  EXPECT_EQ(xa.TickLabel.NumDigits, xb.TickLabel.NumDigits);
  EXPECT_EQ(xa.TickLabel.Notation, xb.TickLabel.Notation);
  EXPECT_EQ(std::memcmp(&xa.TickMark, &xb.TickMark, sizeof(TICKMARK)), 0);
  EXPECT_EQ(xa.Color, xb.Color);
  EXPECT_EQ(xa.GPLogOrder, xb.GPLogOrder);
  EXPECT_EQ(xa.GPAxisMax, xb.GPAxisMax);
  EXPECT_EQ(xa.GPIncrement, xb.GPIncrement);

  const _WINDOW& wa = a.graph.m_Window;
  const _WINDOW& wb = b.graph.m_Window;
  EXPECT_EQ(wa.Modify, wb.Modify);
  EXPECT_EQ(wa.CalcGeometryFlag, wb.CalcGeometryFlag);
  EXPECT_EQ(wa.EncloseGraph, wb.EncloseGraph);
  EXPECT_EQ(wa.GraphType, wb.GraphType);
  EXPECT_EQ(wa.OriginLocation, wb.OriginLocation);
  for (int t = 0; t < 3; ++t) ExpectSameText(wa.Title[t], wb.Title[t]);
  EXPECT_EQ(wa.TitleCount, wb.TitleCount);
  EXPECT_EQ(wa.BackgroundColor, wb.BackgroundColor);
}

using GraphRecords = ArchiveTest;

TEST_F(GraphRecords, WriteTheGoldenFileByteForByte) {
  Records records;
  const std::string written = Written([&](CArchiveEx& ar) { records.Serialize(ar); });
  EXPECT_EQ(written, Contents(DataPath("graph_records.golden")));
}

TEST_F(GraphRecords, ReadTheGoldenFileBackEqual) {
  Records expected;
  Records read;
  read.font = LOGFONT{};
  read.text = _TEXT{};
  read.tracker = CRectTracker();
  read.graph.Init_Graph();
  read.graph.m_Geometry = _GEOMETRY{};
  Reading(Contents(DataPath("graph_records.golden")), [&](CArchiveEx& ar) { read.Serialize(ar); });
  ExpectSameRecords(read, expected);
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(GraphRecords, ThisProgramsOwnFontsReadBackAsWritten) {
  Records records;
  const std::string bytes = Written([&](CArchiveEx& ar) {
    ar.WriteHeader();
    records.Serialize(ar);
  });
  Records read;
  Reading(bytes, [&](CArchiveEx& ar) {
    ASSERT_TRUE(ar.ReadHeader());
    read.Serialize(ar);
  });
  EXPECT_EQ(read.font.lfHeight, 16);
  EXPECT_EQ(read.graph.m_Window.Title[0].Font.lfHeight, 36);
  ExpectSameRecords(read, records);
}

struct HeightCase {
  const char* version;
  LONG written;
  LONG read;
};

class FontHeights : public GraphRecords, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(FontHeights, OlderProgramsHeightsAreHalved) {
  const HeightCase& c = GetParam();
  LOGFONT font = ArialFont();
  font.lfHeight = c.written;
  const std::string record = Written([&](CArchiveEx& ar) { WriteRecord(ar, font); });
  LOGFONT read{};
  Reading(Header("1.03", c.version) + record, [&](CArchiveEx& ar) {
    ASSERT_TRUE(ar.ReadHeader());
    EXPECT_TRUE(ReadRecord(ar, read));
  });
  EXPECT_EQ(read.lfHeight, c.read);
}

INSTANTIATE_TEST_SUITE_P(Versions, FontHeights,
                         ::testing::Values(HeightCase{"3.51", 13, 6}, HeightCase{"3.51", 25, 12},
                                           HeightCase{"3.51", 12, 12}, HeightCase{"3.51", -13, -13},
                                           HeightCase{"3.52", 13, 13}, HeightCase{"2.16", 36, 36}),
                         [](const ::testing::TestParamInfo<HeightCase>& info) {
                           return CaseName(info.index, info.param.version);
                         });

TEST_F(GraphRecords, FaceNamesMustLeaveRoomForTheTerminatingZero) {
  for (const auto& [length, accepted] : {std::pair{31, true}, std::pair{32, false}}) {
    LOGFONT font = ArialFont();
    std::string bytes = Written([&](CArchiveEx& ar) { WriteRecord(ar, font); });
    bytes.replace(bytes.find("Face Name=Arial"), 15, "Face Name=" + std::string(static_cast<size_t>(length), 'F'));
    LOGFONT read = ArialFont();
    read.lfHeight = 99;
    Reading(bytes, [&](CArchiveEx& ar) { EXPECT_EQ(ReadRecord(ar, read) != 0, accepted); }, FALSE);
    EXPECT_EQ(read.lfHeight, accepted ? 16 : 99) << length;
    EXPECT_EQ(std::strlen(read.lfFaceName), accepted ? 31u : 5u);
  }
}

TEST_F(GraphRecords, OutOfRangeSettingsFailRightAfterTheirLine) {
  struct RangeCase {
    const char* line;
    std::function<void(Records&)> spoil;
  };
  const RangeCase cases[] = {
      {"Legend Position=3\r\n", [](Records& r) { r.graph.m_Window.Legend.m_nPosition = 3; }},
      {"Legend Display=3\r\n", [](Records& r) { r.graph.m_Window.Legend.m_nDisplay = 3; }},
      {"Graph type=4\r\n", [](Records& r) { r.graph.m_Window.GraphType = 4; }},
      {"Orgin location=2\r\n", [](Records& r) { r.graph.m_Window.OriginLocation = 2; }},
      {"Title Count=7\r\n", [](Records& r) { r.graph.m_Window.TitleCount = 7; }},
  };
  for (const RangeCase& c : cases) {
    Records records;
    c.spoil(records);
    int result = -1;
    const std::string bytes = Written([&](CArchiveEx& ar) { result = WriteRecord(ar, records.graph.m_Window); }, FALSE);
    EXPECT_EQ(result, FALSE) << c.line;
    ASSERT_GE(bytes.size(), std::strlen(c.line));
    EXPECT_EQ(bytes.substr(bytes.size() - std::strlen(c.line)), c.line);  // the line is the last one

    Records good;
    std::string file = Written([&](CArchiveEx& ar) { WriteRecord(ar, good.graph.m_Window); });
    const std::string key(c.line, std::strchr(c.line, '=') + 1);
    const std::size_t at = file.find(key);
    file.replace(at, file.find("\r\n", at) - at + 2, c.line);
    Records read;
    read.graph.m_Window.Modify = 42;
    Reading(file, [&](CArchiveEx& ar) { EXPECT_FALSE(ReadRecord(ar, read.graph.m_Window)); }, FALSE);
    EXPECT_EQ(read.graph.m_Window.Modify, 42) << c.line;
  }
}

TEST_F(GraphRecords, ResultsAnchorIsWrittenAsFixedTextAndRaisedToATenthOnReading) {
  CResultsWnd box;
  box.m_dptPercent = {0.00001, 1234567.0};
  const std::string bytes = Written([&](CArchiveEx& ar) { WriteRecord(ar, box); });
  EXPECT_NE(bytes.find("lpszResultsPercent=0.00001 1234567.\r\n"), std::string::npos);
  CResultsWnd read;
  Reading(bytes, [&](CArchiveEx& ar) { EXPECT_TRUE(ReadRecord(ar, read)); });
  EXPECT_EQ(read.m_dptPercent.x, 0.1);
  EXPECT_EQ(read.m_dptPercent.y, 1234567.0);
  std::string older = bytes;
  older.replace(older.find("0.00001 1234567."), 16, " 0.05   0.5");
  Reading(older, [&](CArchiveEx& ar) { EXPECT_TRUE(ReadRecord(ar, read)); });
  EXPECT_EQ(read.m_dptPercent.x, 0.1);
  EXPECT_EQ(read.m_dptPercent.y, 0.5);
}

TEST_F(GraphRecords, LegendAndResultsKeepTheirOwnTrackerAndTexts) {
  Records records;
  const std::string bytes = Written([&](CArchiveEx& ar) {
    WriteRecord(ar, records.graph.m_Window.Legend);
    WriteRecord(ar, records.graph.m_ResultsWnd);
  });
  CGraphObject graph;
  graph.m_Window.Legend.m_rect = CRect(1, 2, 3, 4);
  graph.m_Window.Legend.m_dptXY = {5, 6};
  graph.m_ResultsWnd.m_rect = CRect(7, 8, 9, 10);
  graph.GetResultsWnd()->SetString(0, 0, "Kept", RGB(1, 2, 3));
  Reading(bytes, [&](CArchiveEx& ar) {
    EXPECT_TRUE(ReadRecord(ar, graph.m_Window.Legend));
    EXPECT_TRUE(ReadRecord(ar, graph.m_ResultsWnd));
  });
  EXPECT_EQ(graph.m_Window.Legend.m_rect, CRect(1, 2, 3, 4));
  EXPECT_EQ(graph.m_Window.Legend.m_dptXY.x, 5);
  EXPECT_EQ(graph.m_Window.Legend.m_nPosition, 1);
  EXPECT_EQ(graph.m_ResultsWnd.m_rect, CRect(7, 8, 9, 10));
  EXPECT_EQ(graph.m_ResultsWnd.m_nPointSize, 9);
  EXPECT_EQ(graph.m_ResultsWnd.m_saText[0].GetAt(0), "Kept");
  // The results box's assignment appended colours: the column held its colour twice.
  ASSERT_EQ(graph.m_ResultsWnd.m_crText[0].GetSize(), 1);
  EXPECT_EQ(graph.m_ResultsWnd.GetTextColor(0, 0), RGB(1, 2, 3));
}

// A place read from a file is where its user put the box: the layout no longer moves it clear
// of the plot.
TEST_F(GraphRecords, LegendAndResultsReadFromAFileKeepTheirStoredPlace) {
  Records records;
  records.graph.m_ResultsWnd.m_dptPercent = {0.4, 0.3};
  const std::string bytes = Written([&](CArchiveEx& ar) {
    WriteRecord(ar, records.graph.m_Window.Legend);
    WriteRecord(ar, records.graph.m_ResultsWnd);
  });
  CGraphObject graph;
  graph.SetBoxesAutoPlaced(TRUE);
  Reading(bytes, [&](CArchiveEx& ar) {
    EXPECT_TRUE(ReadRecord(ar, graph.m_Window.Legend));
    EXPECT_TRUE(ReadRecord(ar, graph.m_ResultsWnd));
  });
  EXPECT_EQ(graph.m_Window.Legend.m_bAutoPlace, 0);
  EXPECT_EQ(graph.m_ResultsWnd.m_bAutoPlace, 0);
  EXPECT_EQ(graph.m_ResultsWnd.m_dptPercent.x, 0.4);
}

TEST_F(GraphRecords, LayoutOfOlderArchivesHasThreeAxisBlocks) {
  Records records;
  std::string bytes = Written([&](CArchiveEx& ar) { WriteRecord(ar, records.graph.m_Geometry); });
  EXPECT_NE(bytes.find("\r\nX Alt Axis\r\n"), std::string::npos);
  // An older file: the fourth block is not there, and the name lines may say anything.
  const std::size_t fourth = bytes.find("X Alt Axis\r\n");
  const std::size_t factors = bytes.find("X Factor=");
  bytes.erase(fourth, factors - fourth);
  bytes.replace(bytes.find("Y Alt Axis"), 10, "whatever");
  _GEOMETRY read{};
  read.GPMax[kAxisX2] = 77;
  Reading(Header("1.02", "2.16") + bytes, [&](CArchiveEx& ar) {
    ASSERT_TRUE(ar.ReadHeader());
    EXPECT_TRUE(ReadRecord(ar, read));
  });
  EXPECT_EQ(read.GPMax[kAxisX2], 77);
  EXPECT_EQ(read.GPMax[kAxisY2], 1000);
  EXPECT_EQ(read.YScalingFactor, 4);
}

TEST_F(GraphRecords, AKeyOutOfPlaceFailsTheRecordAndKeepsEveryValue) {
  LOGFONT font = ArialFont();
  std::string bytes = Written([&](CArchiveEx& ar) { WriteRecord(ar, font); });
  bytes.replace(bytes.find("Weight="), 7, "Height=");
  LOGFONT read{};
  read.lfWidth = 5;
  read.lfHeight = 3;
  Reading(bytes, [&](CArchiveEx& ar) { EXPECT_FALSE(ReadRecord(ar, read)); }, FALSE);
  EXPECT_EQ(read.lfHeight, 3);
  EXPECT_EQ(read.lfWidth, 5);
  EXPECT_TRUE(sink_.Messages().empty());
  _AXIS axis = CGraphObject().m_Axis[kAxisX];
  Records records;
  std::string axisBytes = Written([&](CArchiveEx& ar) { WriteRecord(ar, records.graph.m_Axis[kAxisY]); });
  axisBytes.replace(axisBytes.find("Num Digits="), 11, "Num Digit=");
  EXPECT_TRUE(ThrowsArchiveError([&] { Reading(axisBytes, [&](CArchiveEx& ar) { ReadRecord(ar, axis); }); }));
  EXPECT_EQ(axis.Title.Wording, "X Axis");
  ASSERT_EQ(sink_.Messages().size(), 1u);
}

}  // namespace
}  // namespace vorn::archive::testing
