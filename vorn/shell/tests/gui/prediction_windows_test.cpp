// The prediction plots and the sensitivity pane in the running program, on the sample gas with
// an aquifer: a prediction plot opens from its outline item and its start-date slider moves the
// prediction's start; the analysis window's sensitivity pane reruns the analysis by its slider,
// takes its active curve from a right click on a curve's legend entry and prints under a title
// of its own. Screenshots in <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <wx/utils.h>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "analyses/sensitivity_defaults.h"
#include "dataobjects/curve_obj.h"
#include "graph/legend.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "model/engine/calc_state.h"
#include "model/prediction/sensitivity_data.h"
#include "plots/prediction_start.h"
#include "plots/prediction_plots.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "plots/ui/prediction_plot_view.h"
#include "plots/ui/sensitivity_plot_view.h"
#include "program_fixture.h"
#include "ui/print.h"
#include "ui/statusbar.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

class PredictionWindowsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Start({Example("gas_with_aquifer.vrn")}));
    ASSERT_NE(Project(), nullptr);
    vornCase_ = Project()->GetCase(0);
    // The predictions need the gas in place, which the sample leaves to its analyses.
    vornCase_->SetInitialOGIP(180.0);
  }
  CTreeCtrl& Tree() const { return FindView<CVornTreeView>()->GetTreeCtrl(); }
  void RunItem(int branch) {
    HTREEITEM item = vornCase_->GetBranchArray().GetAt(branch)->GetTreeItem();
    ASSERT_NE(item, 0u) << branch;
    Tree().SelectItem(item);
    EXPECT_TRUE(FindView<CVornTreeView>()->RunSelectedItem());
    Pump(200);
  }
  template <class View>
  std::vector<View*> Views(int kind) const {
    std::vector<View*> views;
    for (IProjectView* view : Project()->GetViews()) {
      auto* found = dynamic_cast<View*>(view);
      if (found && found->GetPlotKind() == kind) views.push_back(found);
    }
    return views;
  }
  // Two years of predictions from the last production record, and the pressure history plot
  // opened from its item; the record's day.
  double OpenPressureHistoryWithPredictions() {
    const double lastRecord = PredictTwoYearsFromTheLastRecord(*vornCase_);
    RunItem(134);
    return lastRecord;
  }
  static void Click(CWnd* view, UINT message, CPoint at) {
    view->SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
  }
  // The analysis window of the aquifer's study of the first parameter "rD" and, unless the
  // aquifer is off, a second "a" of two values; its sensitivity pane.
  CSensitivityPlotView* OpenSensitivityWindow(bool aquiferActive) {
    CAquiferData& aquifer = vornCase_->GetAquiferData();
    aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
    aquifer.SetGeometry(CAquiferData::kRadial);
    CApparentOHIP* analysis = vorn::analyses::GetOrCreateAnalysis(*vornCase_, kSensitivityKind);
    if (!analysis) return nullptr;
    CSensitivityData& study = analysis->GetSensitivityData();
    vorn::analyses::SetSensitivityDefaults(*vornCase_, study, CAquiferData::kUnsteadyState, CAquiferData::kRadial);
    study.SetActive(1);
    study.SetPoints(12);
    study.SetParameter2("a");
    study.SetCurves(2);
    study.SetCurveValue(1, study.GetA() / 10.0);
    study.SetCurveValue(2, study.GetA() * 10.0);
    aquifer.SetActive(aquiferActive ? 1 : 0);
    RunItem(41);
    const std::vector<CSensitivityPlotView*> views = Views<CSensitivityPlotView>(kSensitivityKind);
    return views.size() == 1 ? views[0] : nullptr;
  }
  // A point of the legend on curve i's entry and off every curve; (-1, -1) when there is none.
  static CPoint LegendEntryOf(CSensitivityPlotView* view, int curve) {
    RECT box{};
    view->GetGraph().GetLegendPos(&box);
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; x += 3) {
        CLegendHit hit;
        if (hit.HitTest(view, &view->GetGraph(), CPoint(x, y)) && hit.m_nHitArea == CLegendHit::AREA_CURVE &&
            hit.m_nEntry == curve && view->GetGraph().ChkCurves(CPoint(x, y)) < 0) {
          return {x, y};
        }
      }
    }
    return {-1, -1};
  }
  static void RightClick(CWnd* view, CPoint at) {
    view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    Pump(100);
  }

  static constexpr int kSensitivityKind = 7;

  CVornCase* vornCase_ = nullptr;
};

TEST_F(PredictionWindowsTest, EveryPredictionPlotOfTheGasOpensFromItsItem) {
  // The gas has no recovery plots; its sweep plot follows the aquifer.
  for (int kind : {126, 128, 130, 133, 137, 140, 144, 147, 150, 153}) {
    // The plot items: 127 and 128 under 126, else the row after the kind's.
    RunItem(kind == 126 ? 127 : kind == 128 ? 128 : kind + 1);
    ASSERT_EQ(Views<CPredictionPlotView>(kind).size(), 1u) << kind << " " << messages_.LastText();
    CPredictionPlotView* view = Views<CPredictionPlotView>(kind)[0];
    EXPECT_EQ(view->GetCase(), vornCase_);
    EXPECT_GT(view->GetGraph().m_Curves.GetSize(), 0) << kind;
    EXPECT_STREQ(view->GetGraph().GetGraphTitle(2, nullptr), "Dry Gas / Radial Pot Aquifer") << kind;
  }
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  Pump(300);
  SaveScreenshot(MainFrame()->GetWxWindow(), "prediction_plot_sweep");
}

TEST_F(PredictionWindowsTest, APredictionRunShowsTheWaitCursorUntilItEnds) {
  vorn::model::IRunIndicator* program = vorn::model::GetRunIndicator();
  ASSERT_NE(program, nullptr);
  // Watches the program's indicator at work.
  struct CWatch final : vorn::model::IRunIndicator {
    vorn::model::IRunIndicator* inner = nullptr;
    int runs = 0;
    bool busyDuring = true;
    void RunStarted() override {
      inner->RunStarted();
      ++runs;
      busyDuring = busyDuring && wxIsBusy();
    }
    void RunEnded() override { inner->RunEnded(); }
  } watch;
  watch.inner = program;
  vorn::model::SetRunIndicator(&watch);
  vornCase_->SetRecalculationFlag(1);
  RunItem(127);
  vorn::model::SetRunIndicator(program);
  ASSERT_EQ(Views<CPredictionPlotView>(126).size(), 1u) << messages_.LastText();
  EXPECT_GT(watch.runs, 0);
  EXPECT_TRUE(watch.busyDuring);
  EXPECT_FALSE(wxIsBusy());
}

TEST_F(PredictionWindowsTest, TheStartDateSliderMovesThePredictionsStart) {
  CPredictionData& prediction = vornCase_->GetPredictionData();
  const double lastRecord = OpenPressureHistoryWithPredictions();
  ASSERT_EQ(Views<CPredictionPlotView>(133).size(), 1u) << messages_.LastText();
  CPredictionPlotView* view = Views<CPredictionPlotView>(133)[0];
  Pump(200);
  ASSERT_TRUE(view->IsIndicatorShown());
  auto* slider = dynamic_cast<CPredictionStartDateIndicatorSlider*>(view->GetIndicator());
  ASSERT_NE(slider, nullptr);
  // The slider moves the prediction's start, no sensitivity: the status bar keeps a plot's panes.
  auto* bar = dynamic_cast<CStatusBar*>(MainFrame()->GetDescendantWindow(AFX_IDW_STATUS_BAR));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetPaneText(1), "X:");
  EXPECT_EQ(bar->GetPaneText(5), "Alt Y:");
  CRect client;
  view->GetClientRect(&client);
  RECT plot{};
  view->GetGraph().GetPlotRect(&plot);
  EXPECT_LE(plot.bottom, client.bottom - CSliderObj::kBandSize) << "the band is the slider's";
  const CPoint grab(slider->GetSlider().GetXPos(), client.bottom - 8);
  const int target = (plot.left + plot.right) / 2;
  const POINT at{target, plot.top};
  DPOINT released{};
  view->GetGraph().LPtoGP(kAxisY, &at, &released);
  Click(view, WM_LBUTTONDOWN, grab);
  Click(view, WM_MOUSEMOVE, CPoint(target, grab.y));
  Click(view, WM_LBUTTONUP, CPoint(target, grab.y));
  Pump(200);
  const double start = prediction.GetStartDate();
  EXPECT_LT(start, lastRecord - 30.0) << "moved left into the history";
  EXPECT_NEAR(prediction.GetEndDate() - start, 730.0, 1e-6) << "the prediction keeps its length";
  // The start is the date under the released slider (the plot's axis as it was then).
  EXPECT_NEAR(start, vorn::plots::PredictionStartForX(*vornCase_, released.x), 1e-6);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  Pump(300);
  SaveScreenshot(MainFrame()->GetWxWindow(), "prediction_plot_start_slider");
}

TEST_F(PredictionWindowsTest, WithoutHistoryAMovedStartIsRefusedAndPutBack) {
  CPredictionData& prediction = vornCase_->GetPredictionData();
  const double lastRecord = OpenPressureHistoryWithPredictions();
  ASSERT_EQ(Views<CPredictionPlotView>(133).size(), 1u);
  CPredictionPlotView* view = Views<CPredictionPlotView>(133)[0];
  prediction.SetHistory(0);
  RECT plot{};
  view->GetGraph().GetPlotRect(&plot);
  view->SetStartDateFromX((plot.left + plot.right) / 2);
  Pump(100);
  EXPECT_EQ(prediction.GetStartDate(), lastRecord);
  EXPECT_EQ(prediction.GetEndDate(), lastRecord + 730.0);
  ASSERT_FALSE(messages_.Messages().empty());
  EXPECT_NE(messages_.LastText().Find("Prediction must start at the overall start date"), -1) << messages_.LastText();
}

TEST_F(PredictionWindowsTest, TheSensitivitySliderRerunsTheAnalysis) {
  CAquiferData& aquifer = vornCase_->GetAquiferData();
  aquifer.SetFlowModel(CAquiferData::kUnsteadyState);
  aquifer.SetGeometry(CAquiferData::kRadial);
  constexpr int kKind = 7;
  CApparentOHIP* analysis = vorn::analyses::GetOrCreateAnalysis(*vornCase_, kKind);
  ASSERT_NE(analysis, nullptr);
  CSensitivityData& study = analysis->GetSensitivityData();
  vorn::analyses::SetSensitivityDefaults(*vornCase_, study, CAquiferData::kUnsteadyState, CAquiferData::kRadial);
  study.SetActive(1);
  study.SetPoints(12);
  RunItem(41);
  ASSERT_EQ(Views<CSensitivityPlotView>(kKind).size(), 1u) << messages_.LastText();
  CSensitivityPlotView* view = Views<CSensitivityPlotView>(kKind)[0];
  ASSERT_EQ(Views<CApparentOHIPPlotView>(kKind).size(), 1u);
  CApparentOHIPPlotView* left = Views<CApparentOHIPPlotView>(kKind)[0];
  Pump(200);
  ASSERT_EQ(view->GetGraph().m_Curves.GetSize(), 1);
  ASSERT_NE(view->GetSlider(), nullptr);
  const double interceptBefore = left->GetIntercept();
  CRect client;
  view->GetClientRect(&client);
  const CSliderObj& bar = *view->GetSlider();
  const CPoint grab(bar.GetXPos(), client.bottom - 8);
  const int target = bar.GetButtonMin() + (bar.GetButtonMax() - bar.GetButtonMin()) * 3 / 4;
  Click(view, WM_LBUTTONDOWN, grab);
  Click(view, WM_MOUSEMOVE, CPoint(target, grab.y));
  Click(view, WM_LBUTTONUP, CPoint(target, grab.y));
  Pump(200);
  // The value rests on a point of the curve, and the analysis pane was run with it.
  const double value = study.GetParameter1Value();
  const CCurveObj& curve = *view->GetGraph().m_Curves.GetAt(0);
  bool onPoint = false;
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    double x = 0.0, y = 0.0;
    curve.GetCurveData(i, &x, &y);
    onPoint = onPoint || std::abs(x - value) < 1e-9 * x;
  }
  EXPECT_TRUE(onPoint) << value;
  EXPECT_GT(value, 5.0);
  EXPECT_NE(left->GetIntercept(), interceptBefore);
  EXPECT_EQ(analysis->GetSensitivityData().GetRD(), value);
  Pump(300);
  SaveScreenshot(MainFrame()->GetWxWindow(), "sensitivity_slider");
}

TEST_F(PredictionWindowsTest, TheSensitivityPaneTitlesTellItsStudy) {
  struct Case {
    bool aquiferActive;
    const char* thirdLine;
  };
  for (const Case& c : {Case{true, "Dry Gas / Radial Unsteady-State Aquifer"}, Case{false, "Dry Gas / No Aquifer"}}) {
    SCOPED_TRACE(c.thirdLine);
    CSensitivityPlotView* view = OpenSensitivityWindow(c.aquiferActive);
    ASSERT_NE(view, nullptr) << messages_.LastText();
    EXPECT_STREQ(view->GetGraph().GetGraphTitle(2, nullptr), c.thirdLine);
    EXPECT_FALSE(view->GetGraph().GetGraphTitleAttributes(2).Show);
    CApparentOHIPPlotView* left = Views<CApparentOHIPPlotView>(kSensitivityKind)[0];
    EXPECT_STREQ(left->GetGraph().GetGraphTitle(2, nullptr), c.thirdLine);
    // Printed, the pane says what it is; the analysis plot beside it keeps the plain title.
    const std::filesystem::path pdf = settings_ / "sensitivity.pdf";
    CPrintToFile file(pdf.c_str());
    left->OnFilePrint();
    const CString plain = file.LastJobTitle();
    view->OnFilePrint();
    EXPECT_EQ(file.LastJobPages(), 1);
    EXPECT_FALSE(plain.IsEmpty());
    EXPECT_EQ(std::string(file.LastJobTitle()), std::string(plain) + " (Sensitivity)");
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump(100);
  }
}

TEST_F(PredictionWindowsTest, ARightClickOnALegendEntryChoosesTheActiveCurve) {
  CSensitivityPlotView* view = OpenSensitivityWindow(true);
  ASSERT_NE(view, nullptr) << messages_.LastText();
  Pump(200);
  CGraphObject& graph = view->GetGraph();
  ASSERT_EQ(graph.m_Curves.GetSize(), 3);
  ASSERT_TRUE(graph.ShowLegend());
  const CSensitivityData& study = view->GetAnalysis()->GetSensitivityData();
  ASSERT_EQ(study.GetActiveCurve(), 0);
  const CPoint second = LegendEntryOf(view, 2);
  ASSERT_GE(second.x, 0);

  // While points are being selected the click is not a choice.
  view->PrepareSelectPoints();
  RightClick(view, second);
  EXPECT_EQ(study.GetActiveCurve(), 0);
  view->CompleteSelectPoints();

  Project()->SetModifiedFlag(FALSE);
  RightClick(view, second);
  EXPECT_EQ(study.GetActiveCurve(), 2);
  EXPECT_EQ(graph.m_Curves.GetAt(2)->GetLineColor(), RGB(255, 0, 0));
  EXPECT_EQ(graph.m_Curves.GetAt(0)->GetLineColor(), RGB(0, 0, 0));
  EXPECT_TRUE(Project()->IsModified());
  // The first curve's entry takes the choice back.
  RightClick(view, LegendEntryOf(view, 0));
  EXPECT_EQ(study.GetActiveCurve(), 0);
  Pump(300);
  SaveScreenshot(MainFrame()->GetWxWindow(), "sensitivity_legend_pick");
}

}  // namespace
}  // namespace vorn::shell::test
