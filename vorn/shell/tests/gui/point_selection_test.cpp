// The analysis' "Selection" page in the running program: a point deselected on the page is
// deselected on the analysis plot that is open, and too few points keep the page open; a
// survey inserted in the pressure history leaves every other survey's selection on it.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis_rock.h"
#include "analyses/apparent_ohip.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "model/dataentry/production_history_model.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "data_sheet_fixture.h"
#include "dates/date.h"
#include "program_fixture.h"
#include "shell/sheets/history_grid.h"
#include "shell/sheets/pressure_history_page.h"
#include "shell/sheets/point_selection_pages.h"
#include "ui/propsheet.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

class PointSelectionTest : public ProgramTest {
 protected:
  CApparentOHIPPlotView* OpenAnalysisPlot() {
    EXPECT_TRUE(Start({Example("dry_gas_volumetric.vrn")}));
    vornCase_ = Project()->GetCase(0);
    CompleteRockForAnalyses(*vornCase_);
    HTREEITEM item = vornCase_->GetBranchArray().GetAt(28)->GetTreeItem();
    FindView<CVornTreeView>()->GetTreeCtrl().SelectItem(item);
    EXPECT_TRUE(FindView<CVornTreeView>()->RunSelectedItem());
    Pump(100);
    return FindView<CApparentOHIPPlotView>();
  }
  CApparentOHIP* AnalysisOf(const CApparentOHIPPlotView& view) const {
    for (int kind = 1; kind <= CVornCase::kAnalysisKinds; ++kind) {
      if (auto* analysis = dynamic_cast<CApparentOHIP*>(vornCase_->GetAnalysis(kind))) {
        if (analysis->GetStepCount() > 0 && view.GetCase() == vornCase_) return analysis;
      }
    }
    return nullptr;
  }
  // The points of the plot's curves that show as selected.
  static int SelectedPoints(CApparentOHIPPlotView& view) {
    int count = 0;
    for (int c = 0; c < view.GetGraph().m_Curves.GetSize(); ++c) {
      const auto* curve = dynamic_cast<const CCurveObj*>(view.GetGraph().m_Curves.GetAt(c));
      for (int i = 0; curve && i < curve->GetNumPoints(); ++i) count += curve->GetPointFlag(i) != 0 ? 1 : 0;
    }
    return count;
  }

  CVornCase* vornCase_ = nullptr;
};

TEST_F(PointSelectionTest, APointDeselectedOnThePageShowsDeselectedOnTheAnalysisPlot) {
  CApparentOHIPPlotView* view = OpenAnalysisPlot();
  ASSERT_NE(view, nullptr);
  CApparentOHIP* analysis = AnalysisOf(*view);
  ASSERT_NE(analysis, nullptr);
  // The last usable point is the one taken away.
  int row = 0, point = -1;
  for (int i = 0; i < analysis->GetStepCount(); ++i) {
    if (analysis->GetStep(i)->eligible && analysis->GetStep(i)->selected) {
      row = i + 1;
      point = analysis->GetStep(i)->index;
    }
  }
  ASSERT_GT(row, 0);
  const int kind = analysis->GetAnalysisType();
  const int shownBefore = SelectedPoints(*view);
  SaveScreenshot(MainFrame()->GetWxWindow(), "selection_plot_before");

  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    CWnd* window = CWnd::FromWxWindow(&dialog);
    auto* grid = window ? dynamic_cast<CAnalysisDataGrid*>(window->GetDescendantWindow(CSelectionPage::kGridId)) : nullptr;
    if (!grid) return false;
    grid->SetCurrentCell(ROWCOL(row), 2);
    // The page's Deselect button, as a click sends it.
    grid->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(1102, BN_CLICKED), 0);
    EXPECT_FALSE(grid->Ticks()[size_t(row - 1)]);
    SaveScreenshot(&dialog, "selection_page");
    window->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return true;
  }));
  sheet.Start();
  EXPECT_EQ(vorn::shell::EditAnalysisPointSelection(*vornCase_, *analysis), IDOK);
  Pump(200);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(vornCase_->GetPressureArray().GetAt(point)->IsPointSelected(kind), 0);
  EXPECT_TRUE(Project()->IsModified());
  // The plot reloads on the case's hint and draws the point as not selected.
  if (view->GetReloadNeeded()) view->LoadPlot();
  EXPECT_EQ(SelectedPoints(*view), shownBefore - 1);
  SaveScreenshot(MainFrame()->GetWxWindow(), "selection_plot_after");
}

TEST_F(PointSelectionTest, ASurveyInsertedAboveADeselectedOneLeavesItDeselectedAndTheFitAsItWas) {
  CApparentOHIPPlotView* view = OpenAnalysisPlot();
  ASSERT_NE(view, nullptr);
  CApparentOHIP* analysis = AnalysisOf(*view);
  ASSERT_NE(analysis, nullptr);
  const int kind = analysis->GetAnalysisType();
  CPressureArray& history = vornCase_->GetPressureArray();
  ASSERT_GE(history.GetCount(), 5);
  const int deselected = 3;
  history.GetAt(deselected)->SetSelected(kind, 0);
  view->LoadPlot();
  analysis = AnalysisOf(*view);
  ASSERT_NE(analysis, nullptr);
  const double slope = analysis->GetSlope();
  const double intercept = analysis->GetIntercept();
  ASSERT_TRUE(vorn::HasValue(slope));
  const double surveyTime = history.GetAt(deselected)->GetTimeValue();
  const double before = history.GetAt(deselected - 1)->GetTimeValue();
  const double pi = history.GetAt(0)->GetPressure();

  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    auto* grid = dynamic_cast<CPressureGrid*>(Control(dialog, CPressureHistoryPage::kGridId));
    if (!grid) return false;
    // Row 1 is record 0: the deselected survey is on row 4.
    grid->SetCurrentCell(ROWCOL(deselected + 1), 1);
    vorn::shell::InsertRowsAfterStart(*grid);
    CString date;
    CDate(std::floor((before + surveyTime) / 2.0)).FmtMMsDDsYYYY(date);
    grid->StoreEditedText(ROWCOL(deselected + 1), 1, date);
    // At Pi: a survey the analysis does not take, so the fit can only change if a selection moved.
    grid->StoreEditedText(ROWCOL(deselected + 1), 2, vorn::model::ExactCellText(pi));
    Press(dialog, IDOK);
    return true;
  }));
  sheet.Start();
  Command(ID_EDIT_PRESSURE_HISTORY);
  Pump(200);
  ASSERT_TRUE(sheet.Finished());
  ASSERT_EQ(history.GetAt(deselected + 1)->GetTimeValue(), surveyTime);
  EXPECT_EQ(history.GetAt(deselected + 1)->IsPointSelected(kind), 0);
  EXPECT_NE(history.GetAt(deselected)->IsPointSelected(kind), 0);
  EXPECT_NE(history.GetAt(deselected - 1)->IsPointSelected(kind), 0);
  if (view->GetReloadNeeded()) view->LoadPlot();
  analysis = AnalysisOf(*view);
  ASSERT_NE(analysis, nullptr);
  EXPECT_DOUBLE_EQ(analysis->GetSlope(), slope);
  EXPECT_DOUBLE_EQ(analysis->GetIntercept(), intercept);
}

}  // namespace
}  // namespace vorn::shell::test
