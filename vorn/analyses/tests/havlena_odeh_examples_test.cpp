// The Havlena & Odeh plots of the sample projects of examples/ (see its README): each gives
// back the in-place volume and aquifer constant its history was constructed from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/apparent_ohip.h"
#include "graph/graph_object.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/commands/analysis_results.h"
#include "model/commands/case_analysis_commands.h"
#include "model/plotdata/plot_data.h"
#include "model/case/vorn_case.h"
#include "havlena_odeh_fixture.h"
#include "model_fixture.h"
#include "project_examples.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::FillAnalysisPlotData;

class HavlenaOdehExampleTest : public vorn::model::testing::ModelTest {
 protected:
  CVornCase& Open(const char* file) {
    const std::string path = vorn::model::testing::ExamplePath(file);
    EXPECT_TRUE(doc_.OnOpenDocument(path.c_str())) << path;
    EXPECT_EQ(doc_.GetCaseCount(), 1);
    return *doc_.GetCase(0);
  }

  // The plot's result lines; the analysis the case keeps afterwards.
  std::vector<std::string> Build(CVornCase& vornCase, int kind) {
    CApparentOHIPPlotData data(&graph_);
    data.SetOwnsContents(1);
    EXPECT_TRUE(FillAnalysisPlotData(vornCase, kind, &data)) << kind;
    analysis_ = dynamic_cast<const CApparentOHIP*>(vornCase.GetAnalysis(kind));
    return ResultLines(data);
  }

  CGraphObject graph_;
  const CApparentOHIP* analysis_ = nullptr;
};

TEST_F(HavlenaOdehExampleTest, TheVolumetricGasGivesItsOGIPThroughTheOrigin) {
  CVornCase& gas = Open("dry_gas_volumetric.vrn");
  EXPECT_EQ(Build(gas, 4), (std::vector<std::string>{" OGIP = 250.000 Bscf", " Error = 0.0%"}));
  EXPECT_NEAR(analysis_->GetSlope(), 250.0, 250.0 * 1e-9);
}

TEST_F(HavlenaOdehExampleTest, TheGasWithAPotAquiferGivesItsOGIPAndU) {
  CVornCase& gas = Open("gas_with_aquifer.vrn");
  const double u = gas.GetAquiferData().GetU();
  EXPECT_EQ(Build(gas, 10), (std::vector<std::string>{" OGIP = 180.000 Bscf", " Error = 0.0%"}));
  EXPECT_NEAR(analysis_->GetIntercept(), 180.0, 180.0 * 1e-9);
  EXPECT_NEAR(analysis_->GetSlope(), u, u * 1e-9);
  EXPECT_NEAR(u, 0.011277, 5e-7);

  // U from the aquifer data: the history was solved with the stored U, the same to the digits
  // it was written with, so the slope-1 line gives G to about as many digits.
  const std::vector<std::string> known = Build(gas, 7);
  ASSERT_EQ(known.size(), 2u);
  EXPECT_EQ(known[0].rfind(" OGIP = 180.0", 0), 0u) << known[0];
  EXPECT_EQ(known[1], " Error = 0.0%");
  EXPECT_EQ(analysis_->GetSlope(), 1.0);
  EXPECT_NEAR(analysis_->GetIntercept(), 180.0, 180.0 * 1e-4);
  EXPECT_LT(analysis_->GetError(), 0.01);
}

TEST_F(HavlenaOdehExampleTest, TheGasCapOilGivesItsOOIPWithMGiven) {
  CVornCase& oil = Open("black_oil_gas_cap.vrn");
  EXPECT_EQ(Build(oil, 15), (std::vector<std::string>{" OOIP = 45000.000 MSTB", " Error = 0.0%"}));
  EXPECT_NEAR(analysis_->GetSlope(), 45000.0, 45000.0 * 1e-9);

  // The same history split into oil zone and gas cap: G = m N Boi / Bgi.
  const double pi = oil.GetReservoirData().GetInitialPressure();
  const double g = 0.4 * 45000.0 * oil.GetPVTData().GetBo(pi) / oil.GetPVTData().GetBg(pi);
  Build(oil, 16);
  EXPECT_NEAR(analysis_->GetIntercept(), 45000.0, 45000.0 * 1e-9);
  EXPECT_NEAR(analysis_->GetSlope(), g, g * 1e-9);
  EXPECT_NEAR(analysis_->GetError(), 0.0, 1e-6);
}

// The condensate's gas equivalent in F: the line through the origin gives the total gas.
TEST_F(HavlenaOdehExampleTest, TheWetGasGivesItsTotalOGIP) {
  CVornCase& gas = Open(vorn::model::testing::kWetGasExampleFile);
  EXPECT_EQ(Build(gas, 4), (std::vector<std::string>{" OGIP = 200.000 Bscf", " Error = 0.0%"}));
  EXPECT_NEAR(analysis_->GetSlope(), 200.0, 200.0 * 1e-9);
}

TEST_F(HavlenaOdehExampleTest, TheRetrogradeGasGivesItsTotalOGIP) {
  CVornCase& gas = Open(vorn::model::testing::kRetrogradeGasExampleFile);
  EXPECT_EQ(Build(gas, 4), (std::vector<std::string>{" OGIP = 120000.000 MMscf", " Error = 0.0%"}));
  EXPECT_NEAR(analysis_->GetSlope(), 120000.0, 120000.0 * 1e-9);
}

// The oil's history was solved with the unsteady influx of its aquifer data: with S unknown the
// line gives N as its intercept and U as its slope; with U from the aquifer data, N again. The
// points carry the full digits of their pressures, so both come back to about 1e-9; 1e-7 is
// the tolerance stated for them.
TEST_F(HavlenaOdehExampleTest, TheOilWithAnUnsteadyAquiferGivesItsOOIPAndU) {
  constexpr double kTolerance = 1e-7;
  CVornCase& oil = Open(vorn::model::testing::kAquiferOilExampleFile);
  const double n = vorn::model::testing::kAquiferOilOOIP;
  const double u = vorn::model::GetAquiferU(oil, 0);
  EXPECT_NEAR(u, 0.70497, 5e-6);

  const std::vector<std::string> unknown = Build(oil, 21);
  EXPECT_EQ(unknown, (std::vector<std::string>{" OOIP = 100000.000 MSTB", " Error = 0.0%"}));
  EXPECT_NEAR(analysis_->GetIntercept(), n, n * kTolerance);
  EXPECT_NEAR(analysis_->GetSlope(), u, u * kTolerance);

  Build(oil, 18);
  EXPECT_EQ(analysis_->GetSlope(), 1.0);
  EXPECT_NEAR(analysis_->GetIntercept(), n, n * kTolerance);
  EXPECT_LT(analysis_->GetError(), 1e-6);

  // Leaving the water out puts the OOIP far above the oil there is.
  Build(oil, 14);
  EXPECT_GT(analysis_->GetSlope(), 1.5 * n);
}

// "Save Results" after the plot stores what the line gave: the gas with its fitted U, the oil
// with the m its OOIP and OGIP make.
TEST_F(HavlenaOdehExampleTest, SavingTheResultsStoresTheLinesValues) {
  CVornCase& gas = Open("gas_with_aquifer.vrn");
  Build(gas, 10);
  sink_.PushAnswer(IDOK);
  ASSERT_TRUE(vorn::model::SaveResults(gas, 10));
  EXPECT_NEAR(gas.GetInitialOGIP(), 180.0, 180.0 * 1e-9);
  const double u = gas.GetAquiferData().GetU();
  EXPECT_NEAR(gas.GetPredictionData().GetUAnalysis(), u, u * 1e-9);

  CVornCase& oil = Open("black_oil_gas_cap.vrn");
  oil.SetInitialOOIP(1.0);
  oil.SetMRatio(0.0);
  Build(oil, 16);
  sink_.PushAnswer(IDOK);
  ASSERT_TRUE(vorn::model::SaveResults(oil, 16));
  EXPECT_NEAR(oil.GetInitialOOIP(), 45000.0, 45000.0 * 1e-9);
  EXPECT_NEAR(oil.GetMRatio(), 0.4, 1e-9);
}

// A line without value is shown, never stored.
TEST_F(HavlenaOdehExampleTest, ALineWithoutValueIsNotSaved) {
  CVornCase& gas = Open("gas_with_aquifer.vrn");
  for (int i = 0; i < gas.GetPressureArray().GetCount(); ++i) gas.GetPressureArray().GetAt(i)->SetSelected(10, 0);
  const double before = gas.GetInitialOGIP();
  EXPECT_EQ(Build(gas, 10), (std::vector<std::string>{" OGIP = ?? Bscf", " Error = ??"}));
  EXPECT_FALSE(vorn::model::SaveResults(gas, 10));
  EXPECT_EQ(gas.GetInitialOGIP(), before);
}

}  // namespace
}  // namespace vorn::analyses::testing
