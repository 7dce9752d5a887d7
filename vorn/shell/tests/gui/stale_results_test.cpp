// Open windows never show superseded numbers: switching the predictions off redraws the open
// prediction plots without the predicted steps and writes their report again; OK on the Sensitivities sheet rewrites an
// open report of the refitted analysis; a cancelled sheet answers 0 and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/apparent_ohip.h"
#include "analyses/reports/vorn_report.h"
#include "data_sheet_fixture.h"
#include "plots/ui/apparent_ohip_plot_view.h"
#include "model/commands/prediction_options.h"
#include "plot_program_fixture.h"
#include "plots/ui/prediction_plot_view.h"
#include "reports/ui/vorn_report_view.h"
#include "shell/app/case_commands.h"
#include "shell/sheets/sensitivity_sheet.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::Pump;

class StaleResultsTest : public PlotProgramTest {
 protected:
  void SetUp() override {
    PlotProgramTest::SetUp();
    OpenExample("gas_with_aquifer.vrn");
    // The predictions need the gas in place, which the sample leaves to its analyses.
    vornCase_->SetInitialOGIP(180.0);
  }
  // The latest x of the view's curves.
  static double LastX(CPlotView& view) {
    double last = -1e300;
    for (int c = 0; c < view.GetGraph().m_Curves.GetSize(); ++c) {
      const CCurveObj* curve = view.GetGraph().m_Curves.GetAt(c);
      for (int i = 0; i < curve->GetNumPoints(); ++i) {
        double x = 0, y = 0;
        if (curve->GetCurveData(i, &x, &y)) last = std::max(last, x);
      }
    }
    return last;
  }
  CVornReportView* ActiveReportView() const {
    CMDIChildWnd* active = MainFrame()->MDIGetActive();
    return active ? dynamic_cast<CVornReportView*>(active->GetActiveView()) : nullptr;
  }
};

TEST_F(StaleResultsTest, SwitchingPredictionsOffRedrawsTheOpenPredictionPlotsWithoutThem) {
  CPredictionData& prediction = vornCase_->GetPredictionData();
  PredictTwoYearsFromTheLastRecord(*vornCase_);
  const int kinds[] = {137, 140, 153};
  for (int kind : kinds) RunItem(kind + 1);
  std::vector<double> predictedTo;
  for (int kind : kinds) {
    ASSERT_EQ(PlotViews<CPredictionPlotView>(kind).size(), 1u) << kind << " " << messages_.LastText();
    predictedTo.push_back(LastX(*PlotViews<CPredictionPlotView>(kind)[0]));
  }
  // The rates' report, open beside them.
  const int reportId = PlotViews<CPredictionPlotView>(137)[0]->GetReportId();
  vorn::shell::RunCaseCommand(*vornCase_, {ECaseCommand::kShowReport, reportId});
  Pump(200);
  CVornReportView* report = ActiveReportView();
  ASSERT_NE(report, nullptr);
  const int written = report->GetGenerations();
  prediction.SetPredictions(0);
  EXPECT_EQ(vorn::model::ApplyPredictionOptions(*vornCase_, 137), IDOK);
  Pump(200);
  EXPECT_GT(report->GetGenerations(), written) << "the report is written again without the predictions";
  // The two predicted years are gone from every open plot (its x is the date).
  for (size_t k = 0; k < std::size(kinds); ++k) {
    EXPECT_LT(LastX(*PlotViews<CPredictionPlotView>(kinds[k])[0]), predictedTo[k] - 700.0) << kinds[k];
  }
}

TEST_F(StaleResultsTest, OkOnTheSensitivitiesSheetRewritesTheOpenReportOfTheAnalysis) {
  constexpr int kKind = 7;
  constexpr int kFolder = 40;
  CAquiferData& aquifer = vornCase_->GetAquiferData();
  ASSERT_NE(PrepareRadialSensitivity(*vornCase_, kKind), nullptr);
  RunItem(kFolder + 1);
  std::vector<CApparentOHIPPlotView*> plots = PlotViews<CApparentOHIPPlotView>(kKind);
  ASSERT_EQ(plots.size(), 1u) << messages_.LastText();
  vorn::shell::RunCaseCommand(*vornCase_, {ECaseCommand::kShowReport, plots[0]->GetReportId()});
  Pump(200);
  CVornReportView* report = ActiveReportView();
  ASSERT_NE(report, nullptr);
  ASSERT_EQ(report->GetCase(), vornCase_);

  auto runSheet = [&](int button) {
    vorn::ui::test::ModalDriver sheet;
    sheet.Settle(5).Then([button](wxDialog& dialog) { Press(dialog, button); });
    sheet.Start();
    const int answer = vorn::shell::EditSensitivity(*vornCase_, kFolder);
    Pump(200);
    EXPECT_TRUE(sheet.Finished());
    return answer;
  };
  const int written = report->GetGenerations();
  EXPECT_EQ(runSheet(IDCANCEL), 0);
  EXPECT_EQ(report->GetGenerations(), written);
  EXPECT_EQ(runSheet(IDOK), 1);
  // The report was written again from the refitted analysis.
  EXPECT_GT(report->GetGenerations(), written);
  // Without an active aquifer there is no sheet and nothing is confirmed.
  aquifer.SetActive(0);
  EXPECT_EQ(vorn::shell::EditSensitivity(*vornCase_, kFolder), 0);
}

}  // namespace
}  // namespace vorn::shell::test
