// A dry gas with a Fetkovich aquifer whose history the engine made: chosen G and aquifer
// (so its W and J), a production history, and the pressures a review of that history solves
// with the engine's own influx. The Havlena & Odeh and Tehrani kinds with an influx term,
// which leave out the first entry, must give G back and see the influx the engine saw.
#include <gtest/gtest.h>

#include <cmath>

#include "analyses/tehrani_analysis.h"
#include "analyses/tehrani_runs.h"
#include "engine_fixture.h"
#include "graph/graph_object.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/commands/case_analysis_commands.h"
#include "model/engine/engine.h"
#include "model/history/pressure.h"
#include "model/plotdata/plot_data.h"

namespace vorn::analyses::testing {
namespace {

using vorn::model::EAnalysisKind;
using vorn::model::KindId;

constexpr double kG = 100.0;
constexpr double kPi = 4000.0;

class FetkovichGasTest : public vorn::model::testing::EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  // Radial, rD 5, 60 ft thick, porosity 0.2, 100 md, 0.5 cp; 5 Bscf a year for eight years.
  void SetUp() override {
    EngineTest::SetUp();
    UseDryGas(kPi, kG, 3e-6, 4e-6);
    UseRadialAquifer(GetParam(), {60.0, 3000.0, 15000.0, 100.0, 0.5});
    for (int year = 0; year <= 8; ++year)
      vorn::model::testing::AddProduction(case_, {{365.0 * year, 0.0, 5.0 * year, 0.0, 0.0, 0.0}});
    MakeHistory();
  }

  // The pressures a review of the production history solves become the measured history.
  void MakeHistory() {
    CPredictionData& prediction = case_.GetPredictionData();
    prediction.SetHistory(1);
    prediction.SetPredictions(0);
    ASSERT_EQ(vorn::model::RunPrediction(case_), 1);
    ASSERT_EQ(Steps().GetSize(), 9);
    ASSERT_TRUE(sink_.Messages().empty()) << sink_.LastText().GetString();
    for (int i = 0; i < Steps().GetSize(); ++i) {
      const double p = i == 0 ? kPi : Step(i).pressure;
      case_.GetPressureArray().Add(new CPressure(Step(i).time, p));
    }
    // The aquifer gave real support: the last pressure is well above volumetric depletion's.
    ASSERT_GT(Step(8).We, 0.05 * Step(8).F);
  }

  const CApparentOHIP& Plot(EAnalysisKind kind) {
    CGraphObject graph;
    CApparentOHIPPlotData data(&graph);
    data.SetOwnsContents(1);
    EXPECT_TRUE(vorn::model::FillAnalysisPlotData(case_, KindId(kind), &data));
    return dynamic_cast<const CApparentOHIP&>(*case_.GetAnalysis(KindId(kind)));
  }

  // Each plotted step's influx sum is the one the engine's run had at that date.
  void ExpectTheEnginesInflux(const CApparentOHIP& analysis) {
    int compared = 0;
    for (int i = 1; i < analysis.GetStepCount(); ++i) {
      const CApparentOHIPStep& step = *analysis.GetStep(i);
      if (!step.eligible || !step.selected) continue;
      EXPECT_NEAR(step.influxSum, Step(i).influxSum, 1e-9 * std::fabs(Step(i).influxSum)) << "step " << i;
      ++compared;
    }
    EXPECT_EQ(compared, 8);
  }
};

constexpr double kTolerance = 1e-4;

TEST_P(FetkovichGasTest, HavlenaOdehWithTheInfluxGivesBackG) {
  // U fitted: F / E = G + U S / E.
  const CApparentOHIP& fitted = Plot(EAnalysisKind::kOGIPUHO);
  EXPECT_NEAR(fitted.GetIntercept(), kG, kTolerance * kG);
  const double u = vorn::model::GetAquiferU(case_, 0);
  EXPECT_NEAR(fitted.GetSlope(), u, kTolerance * u);
  ExpectTheEnginesInflux(fitted);
  // U from the aquifer data: F / E = G + We / E, a line of slope 1.
  const CApparentOHIP& known = Plot(EAnalysisKind::kOGIPHOUfromAqData);
  EXPECT_NEAR(known.GetIntercept(), kG, kTolerance * kG);
  ExpectTheEnginesInflux(known);
}

TEST_P(FetkovichGasTest, TehraniWithTheInfluxGivesBackG) {
  // U known: F - U S = G E through the origin.
  const CApparentOHIP& known = Plot(EAnalysisKind::kOGIPTehraniUspec);
  EXPECT_NEAR(known.GetSlope(), kG, kTolerance * kG);
  ExpectTheEnginesInflux(known);
  // G and U regressed together.
  EXPECT_EQ(RunTehraniOGIPUAnalysis(case_), FALSE);
  const auto& plane = dynamic_cast<const CTehraniAnalysis&>(*case_.GetAnalysis(KindId(EAnalysisKind::kOGIPUTehrani)));
  EXPECT_NEAR(plane.GetSlope(), kG, kTolerance * kG);
  const double u = vorn::model::GetAquiferU(case_, 0);
  EXPECT_NEAR(plane.GetFittedU(), u, kTolerance * u);
  ExpectTheEnginesInflux(plane);
}

INSTANTIATE_TEST_SUITE_P(FetkovichModels, FetkovichGasTest,
                         ::testing::Values(CAquiferData::kFetkovichSteadyState,
                                           CAquiferData::kFetkovichPseudoSteadyState));

}  // namespace
}  // namespace vorn::analyses::testing
