// The graph's attribute dialogs under a display: each opens through its launcher with its
// caption and controls; OK writes the settings back; Cancel leaves the graph's records as
// they were; the axis dialog's checks keep it open and name the field.
#include <cstring>

#include "core/resources.h"
#include "gdi/dc.h"
#include "ui/docview.h"
#include "ui/windc.h"

#include "graph_dialog_fixture.h"

namespace torvix::test {
namespace {

using vorn::ui::test::SaveScreenshot;

struct DialogCase {
  const char* name;
  std::function<int(CGraphObject&)> launch;
  const char* caption;
  std::vector<int> controls;
};

std::vector<DialogCase> DialogCases() {
  return {
      {"XAxis", [](CGraphObject& g) { return g.DisplayAxisDialog(kAxisX); }, "X Axis Attributes",
       {1004, 1007, 1008, 1010, 1011, 1013, 1018, 1019, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031,
        1033, 1034, 1035, 1036, 1037, IDOK, IDCANCEL}},
      {"YAlternateAxis", [](CGraphObject& g) { return g.DisplayAxisDialog(kAxisY2); }, "Y Alternate Axis Attributes",
       {1004, 1008, 1019, 1022, 1023, IDOK, IDCANCEL}},
      {"AxisTitle", [](CGraphObject& g) { return g.DisplayAxisTitleDialog(kAxisY); }, "Y Axis Label",
       {1514, 1515, 1517, 1518, 2000, IDOK, IDCANCEL}},
      {"GraphTitle", [](CGraphObject& g) { return g.DisplayTitleDialog(); }, "Graph Title",
       {1100, 1101, 1102, 1110, 1111, 1112, 1130, 1131, 1132, IDOK, IDCANCEL}},
      {"Legend", [](CGraphObject& g) { return g.LegendDlg(nullptr); }, "Legend",
       {1052, 1053, 1054, 1055, 1061, IDOK, IDCANCEL}},
      {"Results", [](CGraphObject& g) { return g.ResultsDlg(nullptr); }, "Results", {1056, 1058, IDOK, IDCANCEL}},
  };
}

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class EachGraphDialog : public GraphDialogTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(EachGraphDialog, OpensWithItsCaptionAndControlsAndCancelChangesNothing) {
  const DialogCase& c = GetParam();
  graph.SetAxisMinimum(kAxisX, 2);
  graph.SetAxisMaximum(kAxisX, 40);
  const std::string before = ArchivedRecords(graph);
  const int result = Run([&] { return c.launch(graph); },
                         {[&](CDialog& d) {
                            CString caption;
                            d.GetWindowText(caption);
                            EXPECT_STREQ(caption, c.caption);
                            for (int id : c.controls) EXPECT_NE(d.GetDlgItem(id), nullptr) << id;
                            // Change what can be changed, then cancel.
                            for (int id : {1022, 1514, 1110}) {
                              if (d.GetDlgItem(id)) SetText(d, id, "17");
                            }
                            for (int id : {1052, 1056, 1518, 1100, 1026}) {
                              if (d.GetDlgItem(id)) Check(d, id, true);
                            }
                            if (d.GetDlgItem(1004)) Select(d, 1004, AXIS_LOG);
                          },
                          [&](CDialog& d) {
                            EXPECT_FALSE(SaveScreenshot(d.GetWxWindow(), (std::string("graph_dialog_") + c.name).c_str())
                                             .IsEmpty());
                            Click(d, IDCANCEL);
                          }});
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(ArchivedRecords(graph), before);
  EXPECT_TRUE(messages.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachGraphDialog, ::testing::ValuesIn(DialogCases()),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

using AxisDialogWindow = GraphDialogTest;

TEST_F(AxisDialogWindow, SwitchingToLogPutsOneTenthIntoAZeroMinimumAndOkWritesTheAxis) {
  graph.SetAxisScaling(kAxisX, SCALE_RANGE);
  graph.SetAxisMinimum(kAxisX, 0);
  graph.SetAxisMaximum(kAxisX, 100);
  const int result = Run([&] { return graph.DisplayAxisDialog(kAxisX); },
                         {[&](CDialog& d) {
                            EXPECT_STREQ(Text(d, 1022), "0.");
                            EXPECT_FALSE(Item(d, 1024).IsWindowEnabled());
                            EXPECT_FALSE(Item(d, 1033).IsWindowVisible());
                            Select(d, 1004, AXIS_LOG);
                          },
                          [&](CDialog& d) {
                            EXPECT_STREQ(Text(d, 1022), "0.1");
                            Select(d, 1019, SCALE_USER);
                          },
                          [&](CDialog& d) {
                            EXPECT_TRUE(Item(d, 1024).IsWindowEnabled());
                            EXPECT_TRUE(Item(d, 1025).IsWindowEnabled());
                            SetText(d, 1024, "0.1");
                            SetText(d, 1025, "9");
                            Select(d, 1036, 1);
                            Check(d, 1028, false);
                            Click(d, IDOK);
                          }});
  EXPECT_EQ(result, IDOK);
  const _AXIS& x = graph.m_Axis[kAxisX];
  EXPECT_EQ(x.Type, AXIS_LOG);
  EXPECT_EQ(x.Scaling, SCALE_USER);
  EXPECT_EQ(x.GPAxisMin, 0.1);
  EXPECT_EQ(x.GPAxisMax, 100);
  EXPECT_EQ(x.TickMark.TickIncValue, 0.1);
  EXPECT_EQ(x.TickMark.MinorTicks, 9);
  EXPECT_EQ(x.TickMark.MajorGrid, 0);
  EXPECT_EQ(x.TickLabel.Font.lfEscapement, 900);
  EXPECT_EQ(x.TickLabel.Font.lfOrientation, 900);
}

TEST_F(AxisDialogWindow, ALogLimitOfZeroBeepsNamesTheFieldAndKeepsTheDialogOpen) {
  graph.SetAxisType(kAxisX, AXIS_LOG);
  graph.SetAxisScaling(kAxisX, SCALE_RANGE);
  graph.SetAxisMinimum(kAxisX, 1);
  graph.SetAxisMaximum(kAxisX, 100);
  const std::string before = ArchivedRecords(graph);
  bool stayedOpen = false;
  const int result = Run([&] { return graph.DisplayAxisDialog(kAxisX); },
                         {[&](CDialog& d) {
                            SetText(d, 1022, "0");
                            Click(d, IDOK);
                          },
                          [&](CDialog& d) {
                            stayedOpen = d.GetSafeHwnd() != nullptr;
                            ASSERT_EQ(messages.Messages().size(), 1u);
                            EXPECT_STREQ(messages.LastText(),
                                         "0.0 is INVALID Range for a LOG type Axis.\nMinimum: a LOG type Axis takes "
                                         "only values greater than 0.");
                            EXPECT_EQ(messages.Messages()[0].type & MB_TYPEMASK, MB_OK);
                            ASSERT_EQ(messages.Beeps().size(), 1u);
                            EXPECT_EQ(messages.Beeps()[0], 0xFFFFFFFFu);
                            Click(d, IDCANCEL);
                          }});
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(ArchivedRecords(graph), before);
}

TEST_F(AxisDialogWindow, ADateAxisShowsDatesAndTheDateListsAndAYAxisItsOwnDirections) {
  graph.SetAxisType(kAxisY, AXIS_DATE);
  graph.SetAxisScaling(kAxisY, SCALE_USER);
  graph.SetAxisMinimum(kAxisY, 2451545);
  graph.SetAxisMaximum(kAxisY, 2451910);
  graph.SetTickIncValue(kAxisY, 7.0);
  graph.SetTickLabelNotation(kAxisY, NOTATION_MY);
  const int result = Run([&] { return graph.DisplayAxisDialog(kAxisY); },
                         {[&](CDialog& d) {
                            EXPECT_STREQ(Text(d, 1022), "01/01/2000");
                            EXPECT_FALSE(Item(d, 1010).IsWindowVisible());
                            EXPECT_FALSE(Item(d, 1024).IsWindowVisible());
                            EXPECT_TRUE(Item(d, 1033).IsWindowEnabled());
                            EXPECT_EQ(Selected(d, 1033), 0);  // 7 days is not "Week" (7.8)
                            EXPECT_TRUE(Item(d, 1035).IsWindowVisible());
                            EXPECT_FALSE(Item(d, 1034).IsWindowVisible());
                            EXPECT_EQ(Selected(d, 1035), 1);
                            auto& direction = static_cast<CComboBox&>(Item(d, 1008));
                            CString first;
                            direction.GetLBText(0, first);
                            EXPECT_STREQ(first, "Bottom to Top");
                            Select(d, 1033, 3);
                            Select(d, 1019, SCALE_RANGE);
                          },
                          [&](CDialog& d) {
                            EXPECT_FALSE(Item(d, 1033).IsWindowEnabled());
                            Select(d, 1019, SCALE_USER);
                            Click(d, IDOK);
                          }});
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(graph.m_Axis[kAxisY].TickMark.TickIncValue, 30.5);
  EXPECT_EQ(graph.m_Axis[kAxisY].Pos, 2);
  EXPECT_EQ(graph.m_Axis[kAxisY].TickLabel.Notation, NOTATION_MY);
}

TEST_F(AxisDialogWindow, ColourAndFontButtonsChangeOnlyTheCopyUntilOk) {
  chooser.chosenColour = RGB(0, 128, 0);
  chooser.chosenFont.lfHeight = -16;
  std::strcpy(chooser.chosenFont.lfFaceName, "Arial");
  graph.m_Axis[kAxisX].TickLabel.Font.lfHeight = 10;
  const int result = Run([&] { return graph.DisplayAxisDialog(kAxisX); },
                         {[&](CDialog& d) {
                            Click(d, 1007);
                            Click(d, 1013);
                            EXPECT_EQ(graph.m_Axis[kAxisX].Color, 0u);
                          },
                          [&](CDialog& d) { Click(d, IDOK); }});
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(chooser.offeredFont.lfHeight, -10);
  ASSERT_EQ(chooser.fontFlags.size(), 1u);
  EXPECT_EQ(chooser.fontFlags[0], 257u);
  EXPECT_EQ(graph.m_Axis[kAxisX].Color, RGB(0, 128, 0));
  EXPECT_EQ(graph.m_Axis[kAxisX].TickLabel.Font.lfHeight, 16);
  EXPECT_EQ(graph.m_Axis[kAxisX].TickLabel.Color, RGB(0, 128, 0));
  EXPECT_STREQ(graph.m_Axis[kAxisX].TickLabel.Font.lfFaceName, "Arial");
}

using TextDialogWindow = GraphDialogTest;

TEST_F(TextDialogWindow, AxisTitleOkStoresTextOrientationVisibilityAndFont) {
  graph.m_HideControlCodes = TRUE;
  chooser.chosenFont = graph.m_Axis[kAxisX].Title.Font;
  chooser.chosenFont.lfHeight = -16;
  chooser.chosenColour = RGB(255, 0, 0);
  const int result = Run([&] { return graph.DisplayAxisTitleDialog(kAxisX); },
                         {[&](CDialog& d) {
                            EXPECT_FALSE(Item(d, 2000).IsWindowVisible());
                            SetText(d, 1514, "Cumulative Oil (MSTB)");
                            Select(d, 1517, 1);
                            Check(d, 1518, true);
                            Click(d, 1515);
                          },
                          [&](CDialog& d) { Click(d, IDOK); }});
  EXPECT_EQ(result, IDOK);
  const _TEXT& title = graph.m_Axis[kAxisX].Title;
  EXPECT_STREQ(title.Wording, "Cumulative Oil (MSTB)");
  EXPECT_EQ(title.Font.lfEscapement, 900);
  EXPECT_EQ(title.Font.lfOrientation, 900);
  EXPECT_EQ(title.Font.lfHeight, 16);
  EXPECT_EQ(title.Color, RGB(255, 0, 0));
  EXPECT_EQ(title.Show, FALSE);
}

TEST_F(TextDialogWindow, GraphTitleEnablesOnlyEditableLinesAndOkWritesEachLine) {
  graph.m_TitleEditable[1] = FALSE;
  graph.SetGraphTitle(2, "Old third line");
  const int result = Run([&] { return graph.DisplayTitleDialog(); },
                         {[&](CDialog& d) {
                            EXPECT_TRUE(Item(d, 1110).IsWindowEnabled());
                            EXPECT_FALSE(Item(d, 1111).IsWindowEnabled());
                            EXPECT_STREQ(Text(d, 1112), "Old third line");
                            SetText(d, 1110, "Apparent OGIP");
                            Check(d, 1102, false);
                            Check(d, 1100, true);
                            Click(d, IDOK);
                          }});
  EXPECT_EQ(result, IDOK);
  EXPECT_STREQ(graph.m_Window.Title[0].Wording, "Apparent OGIP");
  EXPECT_EQ(graph.m_Window.Title[0].Show, FALSE);
  EXPECT_EQ(graph.m_Window.Title[2].Show, TRUE);
  EXPECT_STREQ(graph.m_Window.Title[2].Wording, "Old third line");
}

TEST_F(TextDialogWindow, LegendTakesTheFontsColourAndResultsOfferNoColour) {
  chooser.chosenColour = RGB(128, 0, 128);
  chooser.chosenFont.lfHeight = -12;
  graph.m_LegendDisplayEnabled = FALSE;
  int result = Run([&] { return graph.LegendDlg(nullptr); },
                   {[&](CDialog& d) {
                      EXPECT_FALSE(Item(d, 1054).IsWindowEnabled());
                      Check(d, 1052, false);
                      Check(d, 1053, true);
                      Check(d, 1061, true);
                      Click(d, 1055);
                    },
                    [&](CDialog& d) { Click(d, IDOK); }});
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(graph.m_Window.Legend.m_crColor, RGB(128, 0, 128));
  EXPECT_EQ(graph.m_Window.Legend.m_lfFont.lfHeight, 12);
  EXPECT_EQ(graph.m_Window.Legend.m_bFloat, TRUE);
  EXPECT_EQ(graph.m_Window.Legend.m_bShowAnnotations, TRUE);
  EXPECT_EQ(graph.m_Window.Legend.m_bShow, TRUE);

  chooser.chosenFont.lfHeight = -16;
  result = Run([&] { return graph.ResultsDlg(nullptr); },
               {[&](CDialog& d) {
                  Check(d, 1056, false);
                  Click(d, 1058);
                },
                [&](CDialog& d) { Click(d, IDOK); }});
  EXPECT_EQ(result, IDOK);
  ASSERT_EQ(chooser.fontFlags.size(), 2u);
  EXPECT_EQ(chooser.fontFlags[1], 1u);
  EXPECT_EQ(graph.m_ResultsWnd.m_lfFont.lfHeight, 16);
  EXPECT_EQ(graph.m_ResultsWnd.m_nPointSize, 12);
  EXPECT_EQ(graph.m_ResultsWnd.m_bShow, TRUE);
}

TEST_F(TextDialogWindow, TheBackgroundColourGoesToTheGraphAndEveryAnnotationOnlyWhenChosen) {
  auto* onGraph = new CGraphAnnotation(&graph, kAxisY);
  auto* onPlot = new CGraphAnnotation(&graph, kAxisY2);
  onGraph->SetAllBackgroundColor(RGB(1, 2, 3));
  onPlot->SetAllBackgroundColor(RGB(1, 2, 3));
  graph.m_GraphAnnotations.Add(onGraph);
  graph.m_PlotAnnotations.Add(onPlot);
  chooser.chosenColour = RGB(240, 240, 200);
  chooser.acceptColour = false;
  EXPECT_EQ(graph.BackgroundColorDlg(nullptr), 0);
  EXPECT_EQ(graph.GetBkgnColor(), RGB(255, 255, 255));
  EXPECT_EQ(onGraph->GetAttributes().crBackground, RGB(1, 2, 3));
  chooser.acceptColour = true;
  EXPECT_EQ(graph.BackgroundColorDlg(nullptr), 1);
  EXPECT_EQ(graph.GetBkgnColor(), RGB(240, 240, 200));
  EXPECT_EQ(onGraph->GetAttributes().crBackground, RGB(240, 240, 200));
  EXPECT_EQ(onPlot->GetAttributes().crBackground, RGB(240, 240, 200));
}

TEST_F(TextDialogWindow, LegendAndResultsLayTheGraphOutAgainForTheirParentAfterOk) {
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "Plot", WS_OVERLAPPEDWINDOW, CRect(40, 40, 680, 520)));
  graph.SetDrawRect(RECT{0, 0, 600, 440});
  ASSERT_EQ(graph.m_Geometry.LPEndX, 0);
  int result = Run([&] { return graph.LegendDlg(frame); },
                   {[&](CDialog& d) {
                      Check(d, 1052, false);
                      Click(d, IDOK);
                    }});
  EXPECT_EQ(result, IDOK);
  EXPECT_GT(graph.m_Geometry.LPEndX, 0);
  graph.m_Geometry.LPEndX = 0;
  result = Run([&] { return graph.ResultsDlg(frame); },
               {[&](CDialog& d) {
                  Check(d, 1056, false);
                  Click(d, IDOK);
                }});
  EXPECT_EQ(result, IDOK);
  EXPECT_GT(graph.m_Geometry.LPEndX, 0);
  CClientDC dc(frame);
  EXPECT_EQ(graph.m_ResultsWnd.m_nPointSize,
            MulDiv(graph.m_ResultsWnd.m_lfFont.lfHeight, 72, dc.GetDeviceCaps(LOGPIXELSY)));
  frame->DestroyWindow();
}

TEST_F(TextDialogWindow, LaunchersRunOnTheLibrarysTemplatesAndLeaveTheCallersResourceModule) {
  const CResourceModule other{"caller", nullptr, 0, nullptr, 0};
  CResourceModuleScope callers(&other);
  HINSTANCE during = nullptr;
  const int result = Run([&] { return graph.DisplayAxisTitleDialog(kAxisX); },
                         {[&](CDialog& d) {
                            during = AfxGetResourceHandle();
                            Click(d, IDCANCEL);
                          }});
  EXPECT_EQ(result, IDCANCEL);
  ASSERT_NE(during, nullptr);
  EXPECT_STREQ(during->name, "torvix32");
  EXPECT_EQ(AfxGetResourceHandle(), &other);
}

}  // namespace
}  // namespace torvix::test
