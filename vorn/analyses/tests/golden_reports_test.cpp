// Every analysis report for the fixture projects, byte for byte against its reviewed report
// file in tests/data/reports; generating a report again gives the same bytes and leaves its
// analysis as it was.
//
// After a deliberate change of a report, write the files again with
//   vorn_analyses_tests --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_WriteGoldenReports'
// (from any folder: they go to vorn/analyses/tests/data) and review every changed file before
// committing it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "analyses/reports/report_factory.h"
#include "model/history/pressure.h"
#include "report_fixture.h"

namespace vorn::analyses::testing {
namespace {

using P = EReportProject;

struct GoldenReport {
  const char* name;
  EReportProject project;
  int kind;
  // Changes the case before the analysis runs (point selection, options).
  std::function<void(CVornCase&)> prepare;
};

void Deselect(CVornCase& vornCase, int kind, std::initializer_list<int> entries) {
  for (int i : entries) vornCase.GetPressureArray().GetAt(i)->SetSelected(kind, 0);
}

// Every entry but the second: a line with intercept has one point.
void KeepOnlyTheSecond(CVornCase& vornCase, int kind) {
  for (int i = 0; i < vornCase.GetPressureArray().GetCount(); ++i)
    vornCase.GetPressureArray().GetAt(i)->SetSelected(kind, i == 1 ? 1 : 0);
}

const GoldenReport kGoldenReports[] = {
    {"dry_gas_01_apparent_ogip_time", P::kDryGas, 1, [](CVornCase& c) { Deselect(c, 1, {5}); }},
    {"dry_gas_02_apparent_ogip_voidage", P::kDryGas, 2, nullptr},
    {"dry_gas_02_failed_fit", P::kDryGas, 2, [](CVornCase& c) { KeepOnlyTheSecond(c, 2); }},
    {"dry_gas_03_pz", P::kDryGas, 3, nullptr},
    {"dry_gas_03_pz_pi_from_regression", P::kDryGas, 3, [](CVornCase& c) {
       c.SetPiOption(CVornCase::kPiFromRegression);
       vorn::model::ApplyPiOption(c);
     }},
    {"dry_gas_04_havlena_odeh_ogip", P::kDryGas, 4, [](CVornCase& c) { Deselect(c, 4, {3}); }},
    {"dry_gas_05_roach", P::kDryGas, 5, nullptr},
    {"aquifer_gas_05_roach", P::kAquiferGas, 5, [](CVornCase& c) { Deselect(c, 5, {4}); }},
    {"aquifer_gas_06_pz_water_out", P::kAquiferGas, 6, nullptr},
    {"aquifer_gas_06_pz_water_out_first_deselected", P::kAquiferGas, 6, [](CVornCase& c) { Deselect(c, 6, {0}); }},
    {"aquifer_gas_07_havlena_odeh_u_from_aquifer", P::kAquiferGas, 7, nullptr},
    {"aquifer_gas_08_tehrani_u_specified", P::kAquiferGas, 8, [](CVornCase& c) { Deselect(c, 8, {2}); }},
    {"aquifer_gas_09_caret", P::kAquiferGas, 9, nullptr},
    {"aquifer_gas_10_havlena_odeh_ogip_u", P::kAquiferGas, 10, nullptr},
    {"aquifer_gas_11_tehrani_ogip_u", P::kAquiferGas, 11, nullptr},
    {"wet_gas_03_pz", P::kWetGas, 3, nullptr},
    {"wet_gas_06_pz_water_out", P::kWetGas, 6, nullptr},
    {"gas_cap_oil_12_apparent_ooip_time", P::kGasCapOil, 12, [](CVornCase& c) { Deselect(c, 12, {2}); }},
    {"gas_cap_oil_13_apparent_ooip_voidage", P::kGasCapOil, 13, nullptr},
    {"gas_cap_oil_15_havlena_odeh_m_specified", P::kGasCapOil, 15, nullptr},
    {"gas_cap_oil_16_havlena_odeh_ooip_ogip", P::kGasCapOil, 16, nullptr},
    {"gas_cap_oil_17_tehrani_ooip_ogip", P::kGasCapOil, 17, nullptr},
    {"gas_cap_oil_23_havlena_odeh_m_u_specified", P::kGasCapOilUnsteady, 23, nullptr},
    {"gas_cap_oil_24_tehrani_m_u_specified", P::kGasCapOilUnsteady, 24, nullptr},
    {"gas_cap_oil_25_caret", P::kGasCapOilUnsteady, 25, nullptr},
    {"gas_cap_oil_26_havlena_odeh_ooip_u_m_specified", P::kGasCapOilUnsteady, 26, nullptr},
    {"gas_cap_oil_27_tehrani_ooip_u_m_specified", P::kGasCapOilUnsteady, 27, nullptr},
    {"gas_cap_oil_28_tehrani_ooip_ogip_u_specified", P::kGasCapOilUnsteady, 28, nullptr},
    {"gas_cap_oil_29_tehrani_ooip_ogip_u", P::kGasCapOilUnsteady, 29, nullptr},
    {"oil_fetkovich_14_havlena_odeh_ooip", P::kOilFetkovich, 14, nullptr},
    {"oil_fetkovich_18_havlena_odeh_u_specified", P::kOilFetkovich, 18, nullptr},
    {"oil_fetkovich_19_tehrani_u_specified", P::kOilFetkovich, 19, nullptr},
    {"oil_fetkovich_20_caret", P::kOilFetkovich, 20, nullptr},
    {"oil_fetkovich_21_havlena_odeh_ooip_u", P::kOilFetkovich, 21, nullptr},
    {"oil_fetkovich_22_tehrani_ooip_u", P::kOilFetkovich, 22, nullptr},
    {"oil_30_sills", P::kOil, 30, [](CVornCase& c) { Deselect(c, 30, {3}); }},
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GoldenReportTest : public ReportTest, public ::testing::WithParamInterface<GoldenReport> {
 protected:
  // The case's report of the golden's kind, after its analysis ran.
  CAnalysisReport& Prepare(const GoldenReport& golden) {
    CVornCase& vornCase = Open(golden.project);
    if (golden.prepare) golden.prepare(vornCase);
    Run(vornCase, golden.kind);
    report_ = MakeAnalysisReport(vornCase, golden.kind);
    EXPECT_NE(report_, nullptr);
    return *report_;
  }

  std::unique_ptr<CAnalysisReport> report_;
};

TEST_P(GoldenReportTest, MatchesItsReviewedReportFile) {
  const GoldenReport& golden = GetParam();
  CAnalysisReport& report = Prepare(golden);
  const std::string expected = ReadFile(GoldenReportPath(golden.name));
  ASSERT_FALSE(expected.empty()) << GoldenReportPath(golden.name);
  EXPECT_EQ(GenerateFile(report), expected) << golden.name;
}

TEST_P(GoldenReportTest, GeneratesTheSameBytesAgainAndLeavesItsAnalysisAsItWas) {
  CAnalysisReport& report = Prepare(GetParam());
  const CApparentOHIP& analysis = *report.GetAnalysis();
  const double slope = analysis.GetSlope();
  const double intercept = analysis.GetIntercept();
  const double error = analysis.GetError();
  const std::string first = Generate(report);
  EXPECT_EQ(Generate(report), first);
  // Bit for bit: no value stays no value.
  EXPECT_EQ(analysis.GetSlope(), slope);
  EXPECT_EQ(analysis.GetIntercept(), intercept);
  EXPECT_EQ(analysis.GetError(), error);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoldenReportTest, ::testing::ValuesIn(kGoldenReports),
                         [](const ::testing::TestParamInfo<GoldenReport>& info) { return std::string(info.param.name); });

// Writes every golden report file from the current code.
TEST_F(ReportTest, DISABLED_WriteGoldenReports) {
  for (const GoldenReport& golden : kGoldenReports) {
    SCOPED_TRACE(golden.name);
    CVornCase& vornCase = Open(golden.project);
    if (golden.prepare) golden.prepare(vornCase);
    Run(vornCase, golden.kind);
    std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, golden.kind);
    ASSERT_NE(report, nullptr);
    const std::string bytes = GenerateFile(*report);
    std::filesystem::create_directories(std::filesystem::path(GoldenReportPath(golden.name)).parent_path());
    std::ofstream(GoldenReportPath(golden.name), std::ios::binary) << bytes;
  }
}

// An oil without gas (a dead oil: no gas gravity nor pseudo-criticals, so no Z and no Bg): its Havlena & Odeh
// report's PVT table says "n/a" for Bg and Z, never the -1 of a Z not computed nor a Bg of 0.
TEST_F(ReportTest, AnOilWithoutGasShowsNoGasPropertiesInItsPVTTable) {
  ASSERT_TRUE(doc_.OnOpenDocument(vorn::model::testing::ExamplePath(vorn::model::testing::kAquiferOilExampleFile).c_str()));
  CVornCase& vornCase = *doc_.GetCase(0);
  vornCase.GetPVTData().SetSGg(-1.0);
  vornCase.GetPVTData().SetTc(-1.0);
  vornCase.GetPVTData().SetPc(-1.0);
  vornCase.SetRecalculationFlag(1);
  vorn::model::BuildStepTable(vornCase);
  Run(vornCase, 21);
  std::unique_ptr<CAnalysisReport> report = MakeAnalysisReport(vornCase, 21);
  ASSERT_NE(report, nullptr);
  const std::string text = Generate(*report);
  EXPECT_EQ(text.find("-1.00000"), std::string::npos);
  EXPECT_EQ(text.find(" 0.00000 "), std::string::npos);
  EXPECT_NE(text.find("n/a"), std::string::npos);
}

}  // namespace
}  // namespace vorn::analyses::testing
