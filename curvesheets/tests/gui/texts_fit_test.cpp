// Every text of the Curve Data dialog and of the quick plot whole on the screen, measured in
// the fonts the windows draw with against the room their controls give: the dialog's caption
// and its grid's titles and numbers, the plot's title, with the example's curve and with the
// longest names a curve can have.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/stattext.h>

#include <string>
#include <utility>
#include <vector>

#include "curvesheets/sheet_hooks.h"
#include "curvesheets/sheet_pages.h"
#include "data_pool_fixture.h"
#include "dataobjects/curve_obj.h"
#include "gdi/dc.h"
#include "graph/graph_object.h"
#include "ui/windc.h"
#include "text_fit.h"
#include "ui_test_support.h"

namespace {

using vorn::ui::test::ExpectGridTextsWhole;
using vorn::ui::test::ExpectStaticTextsWhole;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::SaveScreenshot;

// A name of the most a curve name holds (20) of the widest capital.
const CString kWidestName = "WWWWWWWWWWWWWWWWWWWW";
// An identifier as long as a well name, status and type make them in a field study.
const CString kLongIdentifier = "Tarn Valley North Fault Block 101-ST2|Shut In (Awaiting Workover)|Oil Well";

class TextsFitTest : public DataPoolFixture {
 public:
  CCurveObj ExampleCurve() {
    CDatabaseLink link;
    return ReadExampleCurve(link);
  }
  // The example's curve under the longest names.
  CCurveObj LongestNames() {
    CCurveObj curve = ExampleCurve();
    curve.SetIdentifier(kLongIdentifier);
    curve.SetName(kWidestName);
    return curve;
  }
  // A curve of 100,000 points with numbers of the most characters the dialog shows.
  CCurveObj WidestNumbers() {
    CCurveObj curve = LongestNames();
    curve.SetXType('N');
    curve.SetNumPoints(100000);
    for (int i = 0; i < curve.GetNumPoints(); ++i) curve.SetCurveData(i, -1.23456789e-300 * (i + 1), -987654.321 * (i + 1));
    return curve;
  }
};

struct CurveCase {
  const char* name;
  CCurveObj (TextsFitTest::*make)();
};

const CurveCase kDataCurves[] = {{"example", &TextsFitTest::ExampleCurve},
                                 {"longest_names", &TextsFitTest::LongestNames},
                                 {"widest_numbers", &TextsFitTest::WidestNumbers}};
const CurveCase kPlotCurves[] = {{"example", &TextsFitTest::ExampleCurve}, {"longest_names", &TextsFitTest::LongestNames}};

TEST_F(TextsFitTest, TheCurveDataDialogShowsItsCaptionTitlesAndNumbersWhole) {
  for (const CurveCase& which : kDataCurves) {
    SCOPED_TRACE(which.name);
    CCurveObj curve = (this->*which.make)();
    const CString caption = curve.GetIdentifier() + "  " + curve.GetName();
    ModalDriver driver;
    driver.Settle(5);
    driver.Then([&](wxDialog& w) {
      EXPECT_EQ(w.GetTitle(), "Curve Data");
      bool captionShown = false;
      for (wxWindow* child : w.GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
          wxString shown = label->GetLabel();
          shown.Replace("\n", " ");
          captionShown |= shown == caption.str();
        }
      }
      EXPECT_TRUE(captionShown) << "the curve's identifier and name over its points";
      ExpectStaticTextsWhole(w, which.name);
      auto* grid = dynamic_cast<wxGrid*>(w.FindWindow(1121));
      ASSERT_NE(grid, nullptr);
      ExpectGridTextsWhole(*grid, which.name);
      EXPECT_LE(w.GetSize().x, wxGetDisplaySize().x) << "the dialog fits the screen";
      SaveScreenshot(&w, (std::string("curve_data_") + which.name).c_str());
      w.EndModal(wxID_CANCEL);
    });
    driver.Start();
    EXPECT_EQ(ShowCurveDataDialog(curve), 0);
    EXPECT_FALSE(driver.TimedOut());
  }
}

// The length of a title as the screen draws it in its font.
int TitleWidth(CWnd& view, const _TEXT& title) {
  CClientDC dc(&view);
  LOGFONT upright = title.Font;
  upright.lfEscapement = upright.lfOrientation = 0;
  CFont font;
  font.CreateFontIndirect(&upright);
  CFont* previous = dc.SelectObject(&font);
  const CSize extent = dc.GetTextExtent(title.Wording);
  dc.SelectObject(previous);
  return extent.cx;
}

TEST_F(TextsFitTest, TheQuickPlotsTitlesAreWholeInsideThePlot) {
  for (const CurveCase& which : kPlotCurves) {
    SCOPED_TRACE(which.name);
    CCurveObj curve = (this->*which.make)();
    CCurveQuickPlot plot(nullptr, &curve);
    ModalDriver driver;
    driver.Settle(5);
    driver.Then([&](wxDialog& w) {
      CWnd* view = plot.GetDlgItem(1102)->GetDlgItem(1001);
      ASSERT_NE(view, nullptr);
      CRect client;
      view->GetClientRect(&client);
      CGraphObject& graph = plot.Graph();
      CString shown;
      for (int line = 0; line < kTitleLines; ++line) {
        const _TEXT& title = graph.m_Window.Title[line];
        if (!title.Show || title.Wording.IsEmpty()) continue;
        shown += title.Wording;
        const int width = TitleWidth(*view, title);
        EXPECT_GE(title.LocLeft, client.left) << "line " << line << " \"" << title.Wording << "\" starts left of the plot";
        EXPECT_LE(title.LocLeft + width, client.right) << "line " << line << " \"" << title.Wording << "\" ends right of the plot";
      }
      EXPECT_EQ(shown, curve.GetIdentifier() + "::" + curve.GetName()) << "the title's lines hold the whole title";
      // The curve's name along the Y axis, drawn upwards from its place.
      const _TEXT& name = graph.m_Axis[kAxisY].Title;
      EXPECT_EQ(name.Wording, curve.GetName());
      EXPECT_GE(name.LocTop - TitleWidth(*view, name), graph.m_Geometry.LPEndY) << "the name runs above the plot box";
      EXPECT_LE(name.LocTop, graph.m_Geometry.LPStartY) << "the name runs below the plot box";
      SaveScreenshot(&w, (std::string("quick_plot_") + which.name).c_str());
      plot.EndDialog(IDCANCEL);
    });
    driver.Start();
    EXPECT_EQ(plot.DoModal(), IDCANCEL);
  }
}

// The sheet's pages and its bar: every label whole on each page, and the bar's connection
// table with every column whole.
TEST_F(TextsFitTest, TheSheetsPagesAndBarShowTheirLabelsAndColumnsWhole) {
  ModalDriver driver;
  for (int page = 0; page < 3; ++page) {
    driver.Settle(3);
    driver.Then([&, page](wxDialog& w) {
      auto& sheet = *dynamic_cast<CSkelmPPSheet*>(CWnd::FromWxWindow(&w));
      const std::string where = "page " + std::to_string(page);
      ExpectStaticTextsWhole(w, where);
      auto* table = dynamic_cast<wxGrid*>(sheet.GetBar().GetDlgItem(1003) ? sheet.GetBar().GetDlgItem(1003)->GetWxWindow() : nullptr);
      if (page == 0) {
        ASSERT_NE(table, nullptr);
        ExpectGridTextsWhole(*table, "the bar");
        // A database's name and folder, longer than its list is wide, whole in the list's tip.
        for (const auto& [list, name] : {std::pair{1089, "datapool.sqlite in "}, std::pair{1088, "tarn_valley.sqlite in "}}) {
          wxWindow* box = sheet.GetBar().GetDlgItem(list)->GetWxWindow();
          EXPECT_EQ(box->GetToolTipText(), wxString::FromUTF8(name + folder_.string())) << list;
        }
      }
      if (page < 2) sheet.SetActivePage(page + 1);
      else sheet.ApplicationExit();
    });
  }
  driver.Start();
  CDatabaseLink link;
  EXPECT_EQ(DoDatabaseDlg(0, &link), IDOK);
  EXPECT_FALSE(driver.TimedOut());
}

}  // namespace
