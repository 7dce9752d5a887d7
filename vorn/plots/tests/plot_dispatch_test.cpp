// The routing of the dynamic command ids 1 to 200 against a golden table.
#include "plots/plot_dispatch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "test_data.h"

using namespace vorn::plots;

namespace {

std::string RoutingTable() {
  std::ostringstream out;
  for (UINT n = 1; n <= 200; ++n) {
    const CRoutedCommand routed = RouteCommand(n);
    if (routed.kind == CRoutedCommand::kNone) continue;
    out << n << (routed.kind == CRoutedCommand::kPlot ? " plot " : " report ") << routed.id << "\n";
  }
  return out.str();
}

TEST(PlotRouting, CommandIdsRouteToThePlotOfTheIdMinusOneThenTheReport) {
  const std::string path = TestDataFile("routing.txt");
  std::ifstream golden(path);
  ASSERT_TRUE(golden) << path;
  std::stringstream expected;
  expected << golden.rdbuf();
  EXPECT_EQ(RoutingTable(), expected.str());
}

TEST(PlotRouting, TheNamedEdgesOfTheIdSpace) {
  EXPECT_EQ(RouteCommand(26).kind, CRoutedCommand::kPlot);
  EXPECT_EQ(RouteCommand(26).id, 25);
  EXPECT_EQ(RouteCommand(127).kind, CRoutedCommand::kNone);
  EXPECT_EQ(RouteCommand(128).id, 127);
  EXPECT_EQ(RouteCommand(129).id, 128);
  EXPECT_EQ(RouteCommand(129).kind, CRoutedCommand::kPlot);
  EXPECT_EQ(RouteCommand(22).kind, CRoutedCommand::kNone);
  EXPECT_EQ(RouteCommand(168).kind, CRoutedCommand::kNone);
}

TEST(PlotRouting, EntriesCarryWindowKindReportAndTitle) {
  EXPECT_EQ(FindPlotEntry(19)->kind, 19);
  // The Kg/Ko plot is titled as its outline item, not as the relative-permeability plot.
  EXPECT_EQ(FindPlotEntry(19)->titleId, 2503u);
  EXPECT_EQ(FindPlotEntry(20)->titleId, 2509u);
  EXPECT_EQ(FindPlotEntry(28)->kind, 2);
  EXPECT_EQ(FindPlotEntry(28)->window, EPlotWindow::kApparentOHIP);
  EXPECT_EQ(FindPlotEntry(32)->window, EPlotWindow::kPoverZ);
  EXPECT_EQ(FindPlotEntry(58)->window, EPlotWindow::kAnalysisResults);
  EXPECT_EQ(EntryTitle(*FindPlotEntry(52), 0), 2324u);
  EXPECT_EQ(EntryTitle(*FindPlotEntry(89), 3), 2332u);
  // A review plot's number is no analysis kind's report.
  EXPECT_FALSE(FindReportEntry(17));
  EXPECT_EQ(FindReportEntry(39)->kind, 6);
  EXPECT_FALSE(FindPlotEntry(13));
}

}  // namespace

namespace {

TEST(PlotRouting, SaveResultsBelongsToAnalysisWindowsNeverToReviewPlots) {
  using C = EViewCategory;
  // Review plots 12 to 20 carry numbers that are analysis kinds too.
  for (int kind : {12, 14, 15, 16, 19, 20}) {
    EXPECT_FALSE(SaveResultsApplies(C::kReview, kind, false)) << kind;
    EXPECT_TRUE(SaveResultsApplies(C::kAnalysis, kind, false)) << kind;
  }
  for (int kind : {1, 2, 6, 12, 13}) EXPECT_FALSE(SaveResultsApplies(C::kAnalysis, kind, true)) << kind;
  EXPECT_TRUE(SaveResultsApplies(C::kAnalysis, 3, true));
  EXPECT_TRUE(SaveResultsApplies(C::kAnalysis, 30, true));
  EXPECT_FALSE(SaveResultsApplies(C::kPrediction, 126, false));
}

}  // namespace
