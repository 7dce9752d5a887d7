// Looking is not editing: every analysis run and every report opened on every sample leaves
// the project saved byte for byte as it was saved before.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "analyses/analysis_kinds.h"
#include "analyses/reports/report_factory.h"
#include "analyses/reports/vorn_report.h"
#include "graph/graph_object.h"
#include "model/commands/case_analysis_commands.h"
#include "model/engine/engine.h"
#include "model/plotdata/plot_data.h"
#include "model/case/vorn_case.h"
#include "project_fixture.h"
#include "report_output.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::testing::ProjectTest;

// The first line where two saved projects part, with its number.
std::string FirstDifference(const std::string& before, const std::string& after) {
  std::istringstream a(before), b(after);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return "";
    if (!moreA || !moreB || la != lb) return "line " + std::to_string(line) + ": '" + la + "' became '" + lb + "'";
  }
}

class ViewingKeepsProjectTest : public ProjectTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ViewingKeepsProjectTest, EveryAnalysisAndReportLeavesTheSavedProjectAsItWas) {
  const char* file = GetParam();
  ASSERT_TRUE(doc_.OnOpenDocument(vorn::model::testing::ExampleFile(file).c_str())) << file;
  CVornCase& vornCase = *doc_.GetCase(0);
  doc_.SetModifiedFlag(FALSE);
  const std::string before = Saved(doc_);
  vorn::model::BuildStepTable(vornCase);
  for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
    SCOPED_TRACE(::testing::Message() << file << " kind " << kind);
    // The analysis window's plot, then the report as its window opens it.
    CGraphObject graph;
    CApparentOHIPPlotData plot(&graph);
    plot.SetOwnsContents(1);
    vorn::model::FillAnalysisPlotData(vornCase, kind, &plot);
    if (GetOrCreateAnalysis(vornCase, kind) == nullptr) continue;
    vorn::model::FillAnalysisPlotData(vornCase, kind, nullptr);
    if (std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, kind))
      vorn::model::testing::ReportText(*report, doc_.GetTitle(), 60, {"03/14/25", "09:30:00"});
    EXPECT_EQ(FirstDifference(before, Saved(doc_)), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, ViewingKeepsProjectTest,
                         ::testing::Values(vorn::model::testing::kDryGasExampleFile,
                                           vorn::model::testing::kAquiferGasExampleFile,
                                           vorn::model::testing::kGasCapOilExampleFile,
                                           vorn::model::testing::kWetGasExampleFile,
                                           vorn::model::testing::kRetrogradeGasExampleFile,
                                           vorn::model::testing::kAquiferOilExampleFile),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace vorn::analyses::testing
