// Every case report for the fixture projects, byte for byte against its reviewed report file
// in tests/data/reports; generating a report again gives the same bytes.
//
// After a deliberate change of a report, write the files again with
//   vorn_reports_tests --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_WriteGoldenReports'
// (from any folder: they go to vorn/reports/tests/data) and review every changed file before
// committing it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "reports/history_reports.h"
#include "reports/predict_report.h"
#include "reports/pvt_report.h"
#include "report_fixture.h"

namespace vorn::reports::testing {
namespace {

using P = EReportProject;

struct ReportKind {
  const char* name;
  std::function<std::unique_ptr<CVornReport>(CVornCase&)> make;
};

template <int kind>
std::unique_ptr<CVornReport> Predict(CVornCase& c) {
  return std::make_unique<CPredictReport>(&c, kind);
}

const ReportKind kReportKinds[] = {
    {"126_rates_ratios", Predict<126>},
    {"130_cumulative_production", Predict<130>},
    {"133_pressure", Predict<133>},
    {"137_voidage_rates", Predict<137>},
    {"140_voidage_cumulatives", Predict<140>},
    {"144_cumulative_drive_indices", Predict<144>},
    {"147_incremental_drive_indices", Predict<147>},
    {"150_sweep", Predict<150>},
    {"153_fluid_volumes", Predict<153>},
    {"157_pressure_vs_recovery", Predict<157>},
    {"160_wor_vs_recovery", Predict<160>},
    {"163_recovery_vs_injection", Predict<163>},
    {"production_history", [](CVornCase& c) { return std::make_unique<CProductionReport>(&c); }},
    {"pressure_history", [](CVornCase& c) { return std::make_unique<CPressureReport>(&c); }},
    {"relative_permeability", [](CVornCase& c) { return std::make_unique<CRelPermReport>(&c); }},
    {"pvt", [](CVornCase& c) { return std::make_unique<CPVTReport>(&c); }},
};

struct ReportProject {
  const char* name;
  EReportProject project;
};

const ReportProject kProjects[] = {
    {"dry_gas", P::kDryGas}, {"aquifer_gas", P::kAquiferGas}, {"wet_gas", P::kWetGas},
    {"gas_cap_oil", P::kGasCapOil}, {"oil", P::kOil},
};

struct GoldenReport {
  std::string name;
  EReportProject project;
  const ReportKind* kind;
};

std::vector<GoldenReport> GoldenReports() {
  std::vector<GoldenReport> all;
  for (const ReportProject& project : kProjects) {
    for (const ReportKind& kind : kReportKinds) all.push_back({std::string(project.name) + "_" + kind.name, project.project, &kind});
  }
  return all;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GoldenReportTest : public ReportTest, public ::testing::WithParamInterface<GoldenReport> {
 protected:
  CVornReport& Prepare(const GoldenReport& golden) {
    CVornCase& vornCase = Open(golden.project);
    report_ = golden.kind->make(vornCase);
    return *report_;
  }
  std::unique_ptr<CVornReport> report_;
};

TEST_P(GoldenReportTest, MatchesItsReviewedReportFile) {
  const GoldenReport& golden = GetParam();
  CVornReport& report = Prepare(golden);
  const std::string expected = ReadFile(GoldenReportPath(golden.name));
  ASSERT_FALSE(expected.empty()) << GoldenReportPath(golden.name);
  EXPECT_EQ(GenerateFile(report), expected) << golden.name;
}

TEST_P(GoldenReportTest, GeneratesTheSameBytesAgain) {
  CVornReport& report = Prepare(GetParam());
  const std::string first = Generate(report);
  EXPECT_EQ(Generate(report), first);
}

INSTANTIATE_TEST_SUITE_P(Reports, GoldenReportTest, ::testing::ValuesIn(GoldenReports()),
                         [](const ::testing::TestParamInfo<GoldenReport>& info) { return info.param.name; });

// Writes every golden report file from the current code.
TEST_F(ReportTest, DISABLED_WriteGoldenReports) {
  for (const GoldenReport& golden : GoldenReports()) {
    SCOPED_TRACE(golden.name);
    CVornCase& vornCase = Open(golden.project);
    std::unique_ptr<CVornReport> report = golden.kind->make(vornCase);
    const std::string bytes = GenerateFile(*report);
    std::filesystem::create_directories(std::filesystem::path(GoldenReportPath(golden.name)).parent_path());
    std::ofstream(GoldenReportPath(golden.name), std::ios::binary) << bytes;
  }
}

}  // namespace
}  // namespace vorn::reports::testing
