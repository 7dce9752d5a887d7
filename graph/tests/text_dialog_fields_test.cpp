// The exchange of the title, axis-title, legend, results and font dialogs, without a window.
#include <gtest/gtest.h>

#include <cstring>

#include "graph/graph_object.h"
#include "graph/text_dialog_fields.h"

using namespace torvix;

TEST(FontChoice, TheChooserEditsTheCharacterHeightAndGivesItBack) {
  LOGFONT font{};
  font.lfHeight = 10;
  font.lfWidth = 7;
  font.lfEscapement = font.lfOrientation = 900;
  const LOGFONT editable = FontForChooser(font);
  EXPECT_EQ(editable.lfHeight, -10);
  EXPECT_EQ(editable.lfWidth, 0);
  LOGFONT chosen = editable;
  chosen.lfHeight = -16;
  chosen.lfEscapement = chosen.lfOrientation = 0;
  std::strcpy(chosen.lfFaceName, "Arial");
  const LOGFONT stored = FontFromChooser(font, chosen);
  EXPECT_EQ(stored.lfHeight, 16);
  EXPECT_STREQ(stored.lfFaceName, "Arial");
  // The chooser knows nothing of turned text: the item keeps its own.
  EXPECT_EQ(stored.lfEscapement, 900);
  EXPECT_EQ(stored.lfOrientation, 900);
}

TEST(AxisTitleFields, NinetyDegreesIsStoredAsNineHundredTenthsInBothFields) {
  CGraphObject graph;
  const _TEXT& x = graph.m_Axis[kAxisX].Title;
  AxisTitleFields f = LoadAxisTitleFields(graph.m_Axis[kAxisY].Title);
  EXPECT_EQ(f.orientation, 1);
  EXPECT_EQ(LoadAxisTitleFields(x).orientation, 0);
  EXPECT_EQ(LoadAxisTitleFields(graph.m_Axis[kAxisX2].Title).hide, 1);

  _TEXT copy = x;
  copy.Color = RGB(0, 0, 255);
  copy.Font.lfHeight = 14;
  _TEXT target = x;
  target.LocTop = 33;
  f = AxisTitleFields{"Cumulative Gas", 1, 1};
  SaveAxisTitleFields(f, copy, target);
  EXPECT_EQ(target.Font.lfEscapement, 900);
  EXPECT_EQ(target.Font.lfOrientation, 900);
  EXPECT_EQ(target.Font.lfHeight, 14);
  EXPECT_EQ(target.Color, RGB(0, 0, 255));
  EXPECT_STREQ(target.Wording, "Cumulative Gas");
  EXPECT_EQ(target.Show, FALSE);
  EXPECT_EQ(target.LocTop, 33);
}

TEST(AxisTitleFields, CaptionsFollowTheAxisNumber) {
  EXPECT_STREQ(AxisTitleCaption(0), "X Axis Label");
  EXPECT_STREQ(AxisTitleCaption(1), "Y Axis Label");
  EXPECT_STREQ(AxisTitleCaption(2), "Y Alternate Axis Label");
  EXPECT_STREQ(AxisTitleCaption(3), "X Alternate Axis Label");
  EXPECT_STREQ(AxisTitleCaption(-1), "Axis Title");
}

TEST(TitleLineFields, WordingFontColourAndShownAreWrittenAndThePlacesKept) {
  CGraphObject graph;
  _TEXT& line = graph.m_Window.Title[1];
  line.ObjBnd = CRect(1, 2, 3, 4);
  const TitleLineFields f = LoadTitleLineFields(line);
  EXPECT_EQ(f.hide, 1);
  _TEXT copy = line;
  copy.Color = RGB(200, 0, 0);
  SaveTitleLineFields(TitleLineFields{"Field North", 0}, copy, line);
  EXPECT_STREQ(line.Wording, "Field North");
  EXPECT_EQ(line.Show, TRUE);
  EXPECT_EQ(line.Color, RGB(200, 0, 0));
  EXPECT_EQ(CRect(line.ObjBnd), CRect(1, 2, 3, 4));
}

TEST(LegendFields, TheDialogsSixSettingsGoBackIntoTheLegend) {
  CLegend legend;
  legend.m_bShow = TRUE;
  legend.m_nPosition = 1;
  LegendFields f = LoadLegendFields(legend);
  EXPECT_EQ(f.hide, 0);
  f.hide = 1;
  f.floating = 1;
  f.showAnnotations = 1;
  f.display = 2;
  f.colour = RGB(0, 128, 0);
  f.font.lfHeight = 12;
  SaveLegendFields(f, legend);
  EXPECT_EQ(legend.m_bShow, FALSE);
  EXPECT_EQ(legend.m_bFloat, TRUE);
  EXPECT_EQ(legend.m_bShowAnnotations, TRUE);
  EXPECT_EQ(legend.m_nDisplay, 2);
  EXPECT_EQ(legend.m_crColor, RGB(0, 128, 0));
  EXPECT_EQ(legend.m_lfFont.lfHeight, 12);
  EXPECT_EQ(legend.m_nPosition, 1);
}

TEST(ResultsFields, AFontOfSixteenUnitsAtNinetySixPixelsPerInchIsTwelvePoints) {
  CGraphObject graph;
  ResultsFields f = LoadResultsFields(graph.m_ResultsWnd);
  EXPECT_EQ(f.hide, 1);
  f.hide = 0;
  f.font.lfHeight = 16;
  SaveResultsFields(f, 96, graph.m_ResultsWnd);
  EXPECT_EQ(graph.m_ResultsWnd.m_nPointSize, 12);
  EXPECT_EQ(graph.m_ResultsWnd.m_lfFont.lfHeight, 16);
  EXPECT_EQ(graph.m_ResultsWnd.m_bShow, TRUE);
}
