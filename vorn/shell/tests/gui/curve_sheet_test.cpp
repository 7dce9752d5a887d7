// The curve property sheet and point selection in the running program: a colour chosen on the
// curve's "Symbols" page restyles the curve, is kept in the settings and is the colour of the
// next plot's curves; a selection on an analysis plot too short for its line shows why and
// changes nothing, a good one reaches the case; an edited case reloads its open plots.
#include <gtest/gtest.h>

#include <vector>

#include <wx/grid.h>
#include <wx/image.h>

#include "analysis_rock.h"
#include "controls/colour_combo.h"
#include "core/profile.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "model/dataentry/page_commit.h"
#include "model/plotdata/default_curve.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "plots/ui/curve_pages.h"
#include "plots/ui/plot_view.h"
#include "plot_program_fixture.h"
#include "program_fixture.h"
#include "shell/app/shell_ids.h"
#include "shell/sheets/point_selection_pages.h"
#include "text_fit.h"
#include "controls/stringex.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

constexpr UINT ID_FORMAT_CURVE = 32880;
constexpr UINT ID_SELECT_POINTS = 32020;
constexpr int kLineColourBox = 1194;
constexpr COLORREF kBlue = RGB(0, 0, 255);

CPropertySheet* SheetOf(wxDialog& dialog) { return dynamic_cast<CPropertySheet*>(CWnd::FromWxWindow(&dialog)); }

class CurveSheetTest : public PlotProgramTest {
 protected:
  // A click on point i of the view's first curve, as the mouse gives it.
  static void ClickPoint(CGraphViewEx& view, int i) {
    CGraphObject& graph = view.GetGraph();
    CURVEPOINT p{};
    graph.m_Curves.GetAt(0)->GetCurvePoint(i, &p);
    const DPOINT value{p.x, p.y};
    POINT at{};
    graph.GPtoLP(kAxisY, &value, &at);
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }
  std::vector<int> StoredSelection(int kind) const {
    std::vector<int> flags;
    for (int i = 0; i < vornCase_->GetPressureArray().GetCount(); ++i)
      flags.push_back(vornCase_->GetPressureArray().GetAt(i)->IsPointSelected(kind));
    return flags;
  }
  template <class View>
  View* PlotView(int kind) const {
    const auto views = PlotViews<View>(kind);
    return views.empty() ? nullptr : views.front();
  }
};

TEST_F(CurveSheetTest, AColourChosenOnTheSymbolsPageIsKeptAndUsedByTheNextPlot) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(15);
  CPlotView* bgz = PlotView<CPlotView>(15);
  ASSERT_NE(bgz, nullptr);
  CCurveObj* curve = bgz->GetGraph().m_Curves.GetAt(0);
  ASSERT_NE(curve->GetLineColor(), kBlue);

  CString title;
  int pages = 0;
  ModalDriver sheet;
  sheet.Settle(5)
      .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
        CPropertySheet* found = SheetOf(dialog);
        if (!found) return false;
        title = dialog.GetTitle().utf8_str().data();
        pages = found->GetPageCount();
        auto* colour = dynamic_cast<CColorComboBox*>(found->GetDescendantWindow(kLineColourBox));
        if (!colour) return false;
        colour->SetCurSel(kBlue);
        found->GetActivePage()->SendMessage(
            WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kLineColourBox), CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(colour->GetSafeHwnd()));
        return true;
      }))
      .Settle(5)
      .Then([&](wxDialog& dialog) {
        SaveScreenshot(&dialog, "curve_sheet_symbols");
        CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDOK), BN_CLICKED), 0);
      });
  sheet.Start();
  Command(ID_FORMAT_CURVE);
  Pump(50);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(title, CString(curve->GetName()));
  EXPECT_EQ(pages, 2) << "Symbols and Data: the Bg curve has no labels";

  EXPECT_EQ(curve->GetLineColor(), kBlue);
  EXPECT_EQ(curve->GetReadOnly(), 0) << "the sheet gave the curve back";
  EXPECT_TRUE(Project()->IsModified());
  EXPECT_EQ(GetProfileString(kCurveDefaultsSection, "Line Color", ""), "16711680.");
  RunItem(16);
  CPlotView* bw = PlotView<CPlotView>(16);
  ASSERT_NE(bw, nullptr);
  ASSERT_GT(bw->GetGraph().m_Curves.GetSize(), 0);
  EXPECT_EQ(bw->GetGraph().m_Curves.GetAt(0)->GetLineColor(), kBlue);
  SaveScreenshot(MainFrame()->GetWxWindow(), "curve_sheet_next_plot");
}

// The "Data" page of a double-clicked curve: a cell typed and Cancel leave the curve as it was
// and unlocked; typed again and OK store it.
TEST_F(CurveSheetTest, TheDataPageStoresOnlyOnOkAndNeverLeavesTheCurveLocked) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(16);
  CPlotView* bw = PlotView<CPlotView>(16);
  ASSERT_NE(bw, nullptr);
  CCurveObj* curve = bw->GetGraph().m_Curves.GetAt(0);
  // A point inside the plot, away from its edges and axes.
  const int middle = curve->GetNumPoints() / 2;
  CURVEPOINT first{};
  curve->GetCurvePoint(middle, &first);
  const DPOINT value{first.x, first.y};
  POINT at{};
  bw->GetGraph().GPtoLP(kAxisY, &value, &at);
  ASSERT_EQ(bw->GetGraph().ChkCurves(CPoint(at)), 0);

  for (const int button : {IDCANCEL, IDOK}) {
    int readOnlyWhileOpen = -1;
    ModalDriver sheet;
    sheet.Settle(5)
        .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
          CPropertySheet* found = SheetOf(dialog);
          if (!found) return false;
          readOnlyWhileOpen = curve->GetReadOnly();
          return found->SetActivePage(found->GetPageCount() - 1) != FALSE;
        }))
        .Settle(5)
        .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
          CPropertySheet* found = SheetOf(dialog);
          auto* data = dynamic_cast<CCurveDataPage*>(found->GetActivePage());
          if (!data || !data->GetGrid().GetSafeHwnd()) return false;
          if (button == IDOK) {
            // The points' titles and numbers show whole.
            auto* grid = dynamic_cast<wxGrid*>(data->GetGrid().GetWxWindow());
            if (!grid) return false;
            vorn::ui::test::ExpectGridTextsWhole(*grid, "the Data page");
          }
          data->GetGrid().SetValueRange(CGXRange(static_cast<ROWCOL>(middle + 1), 2), "1.5");
          if (button == IDOK) SaveScreenshot(&dialog, "curve_sheet_data");
          return true;
        }))
        .Then([&](wxDialog& dialog) {
          CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(button), BN_CLICKED), 0);
        });
    sheet.Start();
    bw->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(at.x, at.y));
    Pump(50);
    ASSERT_TRUE(sheet.Finished()) << button;
    EXPECT_EQ(readOnlyWhileOpen, 1);
    EXPECT_EQ(curve->GetReadOnly(), 0) << button;
    CURVEPOINT now{};
    curve->GetCurvePoint(middle, &now);
    EXPECT_EQ(now.x, first.x);
    EXPECT_EQ(now.y, button == IDOK ? 1.5 : first.y) << button;
  }
}

TEST_F(CurveSheetTest, ASelectionTooShortForTheLineIsRefusedAndAGoodOneReachesTheCase) {
  OpenExample("dry_gas_volumetric.vrn");
  CompleteRockForAnalyses(*vornCase_);
  RunItem(28);
  auto* view = PlotView<CApparentOHIPPlotView>(2);
  ASSERT_NE(view, nullptr);
  const int points = view->GetGraph().m_Curves.GetAt(0)->GetNumPoints();
  ASSERT_GE(points, 4);
  const std::vector<int> before = StoredSelection(2);

  // Everything but the first point deselected: one point is too few for a line with an intercept.
  ASSERT_TRUE(view->CanSelectPoints());
  CFrameWnd* frame = view->GetParentFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetActiveView(), view);
  EXPECT_EQ(MainFrame()->MDIGetActive(), frame);
  Command(ID_SELECT_POINTS);
  ASSERT_TRUE(view->IsSelectingPoints());
  for (int i = 1; i < points; ++i) ClickPoint(*view, i);
  EXPECT_EQ(view->GetGraph().m_Curves.GetAt(0)->GetPointFlag(1), 0);
  messages_.Clear();
  Command(ID_SELECT_POINTS);
  EXPECT_FALSE(view->IsSelectingPoints());
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.LastText(), "You must select at least two points.");
  EXPECT_EQ(StoredSelection(2), before);
  EXPECT_EQ(view->GetGraph().m_Curves.GetAt(0)->GetPointFlag(1), 1) << "the plot shows the case's choice again";

  // One point left out: the case keeps it out and the plot refits.
  Command(ID_SELECT_POINTS);
  ClickPoint(*view, 2);
  Command(ID_SELECT_POINTS);
  EXPECT_EQ(messages_.Messages().size(), 1u);
  EXPECT_NE(StoredSelection(2), before);
  SaveScreenshot(MainFrame()->GetWxWindow(), "analysis_plot_selection");
}

// Format > Curve... on the p/z analysis opens the sheet whose last page lists the analysis'
// points, a Point and a Selected column and a row for each, ticked as the case has them.
TEST_F(CurveSheetTest, TheSelectionPageListsTheAnalysisPointsWithTheirSelection) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(28);
  auto* view = PlotView<CApparentOHIPPlotView>(2);
  ASSERT_NE(view, nullptr);
  const int points = view->GetGraph().m_Curves.GetAt(0)->GetNumPoints();
  ASSERT_GE(points, 4);
  int rows = -1;
  int columns = -1;
  CString pointTitle;
  CString selectedTitle;
  std::vector<CString> numbers;
  std::vector<CString> ticks;
  CString picture;
  ModalDriver sheet;
  sheet.Settle(5)
      .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
        CPropertySheet* found = SheetOf(dialog);
        return found && found->SetActivePage(found->GetPageCount() - 1) != FALSE;
      }))
      .Settle(10)
      .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
        CPropertySheet* found = SheetOf(dialog);
        auto* page = dynamic_cast<CSelectionPage*>(found->GetActivePage());
        if (!page || !page->Grid().GetSafeHwnd()) return false;
        CAnalysisDataGrid& grid = page->Grid();
        rows = static_cast<int>(grid.GetRowCount());
        columns = static_cast<int>(grid.GetColCount());
        pointTitle = grid.GetValueRowCol(0, 1);
        selectedTitle = grid.GetValueRowCol(0, 2);
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r) {
          numbers.push_back(grid.GetValueRowCol(r, 1));
          ticks.push_back(grid.GetValueRowCol(r, 2));
        }
        picture = SaveScreenshot(&dialog, "curve_sheet_selection");
        return true;
      }))
      .Then([&](wxDialog& dialog) {
        CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
      });
  sheet.Start();
  Command(ID_FORMAT_CURVE);
  Pump(50);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(pointTitle, "Point");
  EXPECT_EQ(selectedTitle, "Selected");
  // A row for every pressure entry, numbered from 0, ticked as the case keeps the analysis'
  // (the first entry's tick follows the case's Pi option instead).
  const std::vector<int> stored = StoredSelection(2);
  ASSERT_EQ(rows, static_cast<int>(stored.size()));
  for (int i = 0; i < rows; ++i) {
    EXPECT_EQ(numbers[i], CStringEx::FormatS("%d", i)) << i;
    if (i > 0) {
      EXPECT_EQ(ticks[i] == "TRUE", stored[i] != 0) << i << " " << ticks[i].GetString();
    }
  }
  // And it is drawn: the Point cells' grey fills the picture (a page built behind the sheet's
  // first page once drew an empty grid).
  wxImage image;
  ASSERT_TRUE(image.LoadFile(wxString(picture.GetString()), wxBITMAP_TYPE_PNG));
  int grey = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (image.GetRed(x, y) == 192 && image.GetGreen(x, y) == 192 && image.GetBlue(x, y) == 192) ++grey;
    }
  }
  EXPECT_GT(grey, 20 * 190) << "the Point column's cells are not drawn";
}

TEST_F(CurveSheetTest, AnEditedCaseReloadsItsOpenPlots) {
  OpenExample("dry_gas_volumetric.vrn");
  RunItem(16);
  CPlotView* bw = PlotView<CPlotView>(16);
  ASSERT_NE(bw, nullptr);
  CURVEPOINT shown{};
  bw->GetGraph().m_Curves.GetAt(0)->GetCurvePoint(0, &shown);
  CURVEPOINT changed = shown;
  changed.y += 1.0;
  bw->GetGraph().m_Curves.GetAt(0)->SetCurvePoint(0, changed);
  vorn::model::NoteCaseEdited(*vornCase_);
  Pump(50);
  CURVEPOINT reloaded{};
  bw->GetGraph().m_Curves.GetAt(0)->GetCurvePoint(0, &reloaded);
  EXPECT_EQ(reloaded.y, shown.y) << "the plot was built again from the case";
}

}  // namespace
}  // namespace vorn::shell::test
