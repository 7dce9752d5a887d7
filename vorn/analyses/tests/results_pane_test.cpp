// The text of the analysis results pane for each Tehrani analysis that has no plot of its own,
// against its reviewed text in tests/data/results_pane; a fit that failed shows "??" in every
// value, and the line under the values follows the sensitivity study.
//
// After a deliberate change, write the files again with
//   vorn_analyses_tests --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_WriteGoldenPanes'
// (from any folder: they go to vorn/analyses/tests/data) and review every changed file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "analyses/reports/analysis_results_text.h"
#include "analyses/tehrani_runs.h"
#include "model/history/pressure.h"
#include "report_fixture.h"
#include "test_data.h"

namespace vorn::analyses::testing {
namespace {

using P = EReportProject;

struct Pane {
  const char* name;
  EReportProject project;
  int kind;
  UINT titleId;
};

const Pane kPanes[] = {
    {"aquifer_gas_11", P::kAquiferGas, 11, 2325},
    {"gas_cap_oil_17", P::kGasCapOil, 17, 2329},
    {"oil_fetkovich_22", P::kOilFetkovich, 22, 2333},
    {"gas_cap_oil_unsteady_27", P::kGasCapOilUnsteady, 27, 2338},
    {"gas_cap_oil_unsteady_28", P::kGasCapOilUnsteady, 28, 2339},
    {"gas_cap_oil_unsteady_29", P::kGasCapOilUnsteady, 29, 2340},
};

std::string GoldenPanePath(const std::string& name) {
  return TestDataFile("results_pane/" + name + ".txt");
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ResultsPaneTest : public ReportTest, public ::testing::WithParamInterface<Pane> {
 protected:
  // The pane's text after the case's analysis ran as the window runs it.
  std::string PaneText(CVornCase* vornCase, const Pane& pane, bool sensitivity) {
    const CApparentOHIP* analysis = nullptr;
    if (vornCase != nullptr) {
      RunTehraniAnalysis(*vornCase, pane.kind);
      analysis = dynamic_cast<const CApparentOHIP*>(vornCase->GetAnalysis(pane.kind));
    }
    std::ostringstream out;
    CBandedReport writer(out, doc_.GetTitle(), "1.0", kReportRowsPerPage, kReportStamp);
    WriteAnalysisResults(writer, vornCase, analysis, {pane.kind, pane.titleId, sensitivity});
    return out.str();
  }
};

TEST_P(ResultsPaneTest, MatchesItsReviewedText) {
  const Pane& pane = GetParam();
  const std::string expected = ReadFile(GoldenPanePath(pane.name));
  ASSERT_FALSE(expected.empty()) << GoldenPanePath(pane.name);
  EXPECT_EQ(PaneText(&Open(pane.project), pane, false), expected);
}

TEST_P(ResultsPaneTest, AFailedFitShowsNoValueForEveryResult) {
  const Pane& pane = GetParam();
  CVornCase& vornCase = Open(pane.project);
  for (int i = 0; i < vornCase.GetPressureArray().GetCount(); ++i) vornCase.GetPressureArray().GetAt(i)->SetSelected(pane.kind, 0);
  const std::string text = PaneText(&vornCase, pane, false);
  int values = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find(" = ") == std::string::npos) continue;
    ++values;
    // U of the kinds that take it from the aquifer data does not come from the fit.
    const bool fittedValue = line.find("U     =") == std::string::npos || pane.kind != 28;
    if (fittedValue) {
      EXPECT_NE(line.find("??"), std::string::npos) << line;
    }
    for (const char* wrong : {"INF", "nan"}) EXPECT_EQ(line.find(wrong), std::string::npos) << line;
  }
  EXPECT_GE(values, 2) << text;
}

TEST_P(ResultsPaneTest, TheLineUnderTheValuesFollowsTheSensitivityStudy) {
  const Pane& pane = GetParam();
  CVornCase& vornCase = Open(pane.project);
  const std::string alone = PaneText(&vornCase, pane, false);
  const std::string withPlot = PaneText(&vornCase, pane, true);
  const bool both = pane.kind == 17;
  EXPECT_NE(alone.find(both ? "This analysis does not have a plot or a sensitivity" : "This analysis does not have a plot\n"),
            std::string::npos)
      << alone;
  EXPECT_EQ(withPlot.find("This analysis does not have"), std::string::npos) << withPlot;
  EXPECT_EQ(alone.substr(0, withPlot.size()), withPlot);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ResultsPaneTest, ::testing::ValuesIn(kPanes),
                         [](const ::testing::TestParamInfo<Pane>& info) { return std::string(info.param.name); });

TEST_F(ResultsPaneTest, WithoutACaseThePaneIsEmptyAndHasNoPageHeader) {
  Open(P::kAquiferGas);
  EXPECT_EQ(PaneText(nullptr, kPanes[0], false), "");
  const std::string text = PaneText(doc_.GetCase(0), kPanes[0], false);
  EXPECT_EQ(text.find("Page"), std::string::npos) << text;
  EXPECT_EQ(text.find('\f'), std::string::npos) << text;
}

TEST_F(ResultsPaneTest, ACaseWithoutAnActiveAquiferHasNoULine) {
  CVornCase& vornCase = Open(P::kAquiferGas);
  vornCase.GetAquiferData().SetActive(0);
  const std::string text = PaneText(&vornCase, kPanes[0], false);
  EXPECT_NE(text.find("OGIP  ="), std::string::npos) << text;
  EXPECT_EQ(text.find("U     ="), std::string::npos) << text;
}

// Writes every golden pane from the current code.
TEST_F(ResultsPaneTest, DISABLED_WriteGoldenPanes) {
  for (const Pane& pane : kPanes) {
    const std::string text = PaneText(&Open(pane.project), pane, false);
    std::filesystem::create_directories(std::filesystem::path(GoldenPanePath(pane.name)).parent_path());
    std::ofstream(GoldenPanePath(pane.name), std::ios::binary) << text;
  }
}

}  // namespace
}  // namespace vorn::analyses::testing
