// The "Review / Predict Performance" sheet in the running program, on the samples with an
// aquifer: it opens from a prediction plot's "Analysis Options" and from the outline, a new
// duration applied moves the forecast's end in the open plot, and a refused or cancelled sheet
// leaves the saved project as it was. Screenshots in <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data_sheet_fixture.h"
#include "dataobjects/curve_obj.h"
#include "model/case/branch.h"
#include "model/case/case_outline.h"
#include "model/prediction/prediction_data.h"
#include "plots/ui/prediction_plot_view.h"
#include "shell/sheets/prediction_pages.h"
#include "shell/sheets/prediction_sheet.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

constexpr int kDurationEdit = 1303;
constexpr int kStartEdit = 1302;
constexpr int kPressureHistoryKind = 133;

class PredictionSheetTest : public DataSheetsTest {
 protected:
  void OpenWithPredictions(const char* sample) {
    OpenExample(sample);
    vornCase_ = Project()->GetCase(0);
    // The predictions need the fluids in place, which the samples leave to their analyses.
    vornCase_->SetInitialOGIP(180.0);
    vornCase_->SetInitialOOIP(100000.0);
    CPredictionData& prediction = vornCase_->GetPredictionData();
    const CProductionArray& history = vornCase_->GetProductionArray();
    lastRecord_ = history.GetAt(history.GetCount() - 1)->GetTime();
    prediction.SetHistory(1);
    prediction.SetPredictions(1);
    prediction.SetStartDate(lastRecord_);
    prediction.SetEndDate(lastRecord_ + 730.0);
    Project()->SetModifiedFlag(FALSE);
  }
  CPredictionPlotView* PressureHistoryPlot() const {
    for (IProjectView* view : Project()->GetViews()) {
      auto* plot = dynamic_cast<CPredictionPlotView*>(view);
      if (plot && plot->GetPlotKind() == kPressureHistoryKind) return plot;
    }
    return nullptr;
  }
  // The largest x of the plot's curves: where the forecast ends.
  static double LastX(CPredictionPlotView& view) {
    double last = -1e300;
    for (int c = 0; c < view.GetGraph().m_Curves.GetSize(); ++c) {
      const CCurveObj& curve = *view.GetGraph().m_Curves.GetAt(c);
      for (int i = 0; i < curve.GetNumPoints(); ++i) {
        double x = 0.0, y = 0.0;
        curve.GetCurveData(i, &x, &y);
        last = std::max(last, x);
      }
    }
    return last;
  }
  // The outline opened all the way, as the items' states are saved with the project.
  void ExpandOutline() {
    FindView<CVornTreeView>()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_EXPAND_ALL), 0), 0);
    Pump(100);
  }
  // Runs the case's outline item of a branch, as a double click does.
  void RunBranch(int branch) {
    HTREEITEM item = vornCase_->GetBranchArray().GetAt(branch)->GetTreeItem();
    ASSERT_NE(item, 0u) << branch;
    Tree().SelectItem(item);
    EXPECT_TRUE(FindView<CVornTreeView>()->RunSelectedItem());
    Pump(200);
  }
  // Runs the outline item that carries the prediction mark for the plot kind.
  bool RunPredictionItem(int kind) {
    const CBranchArray& branches = vornCase_->GetBranchArray();
    for (int i = 0; i < branches.GetSize(); ++i) {
      const DWORD data = branches.GetAt(i)->GetItemData();
      if (HIWORD(data) == vorn::model::kPredictionMark && LOWORD(data) == kind) {
        Tree().SelectItem(branches.GetAt(i)->GetTreeItem());
        return FindView<CVornTreeView>()->RunSelectedItem();
      }
    }
    ADD_FAILURE() << "no prediction item for " << kind;
    return false;
  }

  CVornCase* vornCase_ = nullptr;
  double lastRecord_ = 0.0;
};

TEST_F(PredictionSheetTest, AppliedDurationMovesTheForecastsEndInThePlot) {
  OpenWithPredictions("gas_with_aquifer.vrn");
  RunBranch(134);
  CPredictionPlotView* view = PressureHistoryPlot();
  ASSERT_NE(view, nullptr) << messages_.LastText();
  const double endBefore = LastX(*view);
  CString title;
  CString shownDuration;
  int pages = 0;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!dynamic_cast<CPredictionSheet*>(SheetOf(dialog))) return false;
    title = dialog.GetTitle().utf8_str().data();
    pages = SheetOf(dialog)->GetPageCount();
    shownDuration = TextOf(dialog, kDurationEdit);
    Control(dialog, kDurationEdit)->SetWindowText("4");
    SaveScreenshot(&dialog, "prediction_sheet_options");
    Press(dialog, ID_APPLY_NOW);
    return true;
  })).Settle(5).Then([&](wxDialog& dialog) { Press(dialog, IDOK); });
  sheet.Start();
  view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_ANALYSIS_OPTIONS), 0), 0);
  Pump(300);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(title, "Review / Predict Performance");
  // The active aquifer's page beside the options.
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(shownDuration, "2");
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  const CPredictionData& prediction = vornCase_->GetPredictionData();
  EXPECT_DOUBLE_EQ(prediction.GetEndDate(), lastRecord_ + 4 * 365.0);
  EXPECT_TRUE(Project()->IsModified());
  ASSERT_EQ(PressureHistoryPlot(), view) << "the plot stays open";
  EXPECT_GT(LastX(*view), endBefore + 600.0) << "the forecast reaches two years further";
  Pump(200);
  SaveScreenshot(MainFrame()->GetWxWindow(), "prediction_sheet_applied_plot");
}

TEST_F(PredictionSheetTest, RefusedOrCancelledSheetsLeaveTheSavedProjectAsItWas) {
  OpenWithPredictions("black_oil_aquifer.vrn");
  ExpandOutline();
  const std::string before = SavedText();
  Project()->SetModifiedFlag(FALSE);
  bool stayedOnBadDate = false;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!dynamic_cast<CPredictionSheet*>(SheetOf(dialog))) return false;
    Control(dialog, kStartEdit)->SetWindowText("13/45/1999");
    Control(dialog, kDurationEdit)->SetWindowText("9");
    Press(dialog, IDOK);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    stayedOnBadDate = dynamic_cast<CPredictionSheet*>(SheetOf(dialog)) != nullptr;
    SaveScreenshot(&dialog, "prediction_sheet_refused");
    Press(dialog, IDCANCEL);
    return true;
  }));
  sheet.Start();
  EXPECT_TRUE(RunPredictionItem(kPressureHistoryKind));
  Pump(200);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_TRUE(stayedOnBadDate);
  ASSERT_FALSE(messages_.Messages().empty());
  EXPECT_FALSE(Project()->IsModified());
  EXPECT_EQ(SavedText(), before);
}

TEST_F(PredictionSheetTest, TheGasCapScheduleIsCompletedAndResetOnlyInTheSheet) {
  OpenExample("black_oil_gas_cap.vrn");
  vornCase_ = Project()->GetCase(0);
  const CProductionArray& history = vornCase_->GetProductionArray();
  ASSERT_GT(history.GetCount(), 2);
  CGCPSeries stored;
  stored.InsertPoints(0, 2);
  stored.SetTime(1, history.GetAt(1)->GetTime());
  stored.SetGpg(1, 5.0);
  vornCase_->GetPredictionData().SetGasCapProduction(stored);
  ExpandOutline();
  ROWCOL rowsBefore = 0, rowsCompleted = 0, rowsReset = 0;
  CString lastGpg, lastGpAfter;
  bool completeEnabled = false, completeAfter = true;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!dynamic_cast<CPredictionSheet*>(SheetOf(dialog))) return false;
    SheetOf(dialog)->SetActivePage(1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    auto* page = dynamic_cast<CPredictionGasCapProdPage*>(SheetOf(dialog)->GetActivePage());
    if (!page || !page->Grid().GetSafeHwnd()) return false;
    rowsBefore = page->Grid().GetRowCount();
    lastGpg = TextOf(dialog, 1338);
    completeEnabled = Control(dialog, 1339)->IsWindowEnabled() != FALSE;
    Click(dialog, 1339);
    rowsCompleted = page->Grid().GetRowCount();
    lastGpAfter = TextOf(dialog, 1337);
    completeAfter = Control(dialog, 1339)->IsWindowEnabled() != FALSE;
    SaveScreenshot(&dialog, "prediction_sheet_gas_cap");
    messages_.PushAnswer(IDYES);
    Click(dialog, 1340);
    rowsReset = page->Grid().GetRowCount();
    Press(dialog, IDCANCEL);
    return true;
  }));
  sheet.Start();
  EXPECT_TRUE(RunPredictionItem(144));
  Pump(200);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(rowsBefore, 2u);
  EXPECT_TRUE(completeEnabled);
  EXPECT_EQ(lastGpg, "5.000");
  EXPECT_EQ(rowsCompleted, 3u) << "a row at the last production record";
  EXPECT_TRUE(lastGpAfter.IsEmpty());
  EXPECT_FALSE(completeAfter);
  EXPECT_EQ(rowsReset, static_cast<ROWCOL>(history.GetCount()));
  ASSERT_FALSE(messages_.Messages().empty());
  EXPECT_NE(messages_.LastText().Find("clear the Gas Cap Production table"), -1) << messages_.LastText();
  EXPECT_TRUE(vornCase_->GetPredictionData().GasCapProductionEquals(stored)) << "cancelled: the stored schedule stays";
}

TEST_F(PredictionSheetTest, TheSweepPlotsSheetShowsTheSaturationsTheFluidsHave) {
  OpenExample("black_oil_gas_cap.vrn");
  vornCase_ = Project()->GetCase(0);
  ExpandOutline();
  std::vector<CString> captions;
  bool sgowsEnabled = false, sgtEnabled = true;
  ModalDriver sheet;
  sheet.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!dynamic_cast<CPredictionSheet*>(SheetOf(dialog))) return false;
    for (int i = 0; i < SheetOf(dialog)->GetPageCount(); ++i) captions.push_back(SheetOf(dialog)->GetPage(i)->GetCaption());
    SheetOf(dialog)->SetActivePage(SheetOf(dialog)->GetPageCount() - 1);
    return true;
  })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
    if (!Control(dialog, 1090)) return false;
    sgowsEnabled = Control(dialog, 1328)->IsWindowEnabled() != FALSE;
    sgtEnabled = Control(dialog, 1090)->IsWindowEnabled() != FALSE;
    SaveScreenshot(&dialog, "prediction_sheet_sweep");
    Press(dialog, IDCANCEL);
    return true;
  }));
  sheet.Start();
  EXPECT_TRUE(RunPredictionItem(150));
  Pump(200);
  ASSERT_TRUE(sheet.Finished());
  ASSERT_EQ(captions.size(), 3u);
  EXPECT_EQ(captions[1], "Gas Cap Production");
  EXPECT_EQ(captions[2], "Sweep Analysis");
  EXPECT_TRUE(sgowsEnabled) << "black oil";
  EXPECT_FALSE(sgtEnabled);
}

}  // namespace
}  // namespace vorn::shell::test
